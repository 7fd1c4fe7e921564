// Dremholt's animation commands and timer, the frames written as a bitmap sequence, and the plot series saved as
// UDS or ASCII files.
#include "DB APP/Dremholt/app/DremholtView.h"

#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"
#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/Plot.h"
#include "platform/base/Cp1252.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/Question.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/DataSelection.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace dremholt {

namespace ui = platform::ui;
namespace chart = platform::chart;

namespace {

// Drives the animation of the current plot and writes its results to files. Menu commands and the
// timer move the frame position in the test info's CAnimate, and ShowFrame then has the document
// refill the chart from that position. The image sequence goes through the same two steps,
// exporting the chart after each one. The UDS and ASCII commands hand the document's plot series
// to the curve export, with rules that decide how each file gets its name.
constexpr int kMovieWidth = 640;
constexpr int kMovieHeight = 480;

// Asks for a name; false on Cancel.
bool AskName(const std::string& question, std::string& answer)
{
    yqres::CQuestion dialog(ui::AfxGetMainWnd());
    dialog.SetQuestion(question);
    // The caller's string is written only after OK, so a cancelled question leaves it as it was.
    if (dialog.DoModal() != ui::IDOK)
        return false;
    answer = dialog.GetAnswer();
    return true;
}

} // namespace

// Null without a document or test info, so callers must check. The pointer leads into the test
// info held by the document; fetch it anew for each command instead of keeping it.
CAnimate* CDremholtView::Animation() const
{
    CDremholtDoc* doc = GetDocument();
    return doc != nullptr && doc->GetTestInfo() ? &doc->GetTestInfo()->m_animate : nullptr;
}

void CDremholtView::StopAnimation()
{
    if (!m_animationRunning)
        return;
    KillTimer(kAnimationTimer);
    m_animationRunning = false;
}

// Does not check that the plot can be animated: if it cannot, ShowFrame stops the timer again at
// the first tick.
void CDremholtView::StartAnimation()
{
    const CAnimate* animate = Animation();
    if (animate == nullptr)
        return;
    m_animationRunning = true;
    // An interval of 0 or less becomes 1; a negative one would otherwise turn into a huge unsigned
    // value.
    SetTimer(kAnimationTimer, static_cast<ui::UINT>(std::max(animate->m_timerInterval, 1)));
}

// The frame shown is the one CAnimate currently points to, so move it before calling. When the
// plot is gone or has no animation, a running timer is stopped here.
void CDremholtView::ShowFrame()
{
    CDremholtDoc* doc = GetDocument();
    if (doc != nullptr && doc->GetPlot() && doc->GetPlot()->HasAnimation()) {
        doc->FillPlot(true);
        return;
    }
    StopAnimation();
}

void CDremholtView::OnTimer(std::uintptr_t id)
{
    // Timers other than the animation's belong to the base class.
    if (id != kAnimationTimer) {
        CView::OnTimer(id);
        return;
    }
    if (CAnimate* animate = Animation())
        animate->Next();
    ShowFrame();
}

// Shared by the four step commands, which differ only in the CAnimate method passed in. The timer
// is stopped first, so that the frame the user stepped to stays on the chart.
void CDremholtView::Step(void (CAnimate::*move)())
{
    StopAnimation();
    if (CAnimate* animate = Animation())
        (animate->*move)();
    ShowFrame();
}

void CDremholtView::OnAnimationBegin()
{
    Step(&CAnimate::First);
}

void CDremholtView::OnAnimationPrevious()
{
    Step(&CAnimate::Previous);
}

void CDremholtView::OnAnimationNext()
{
    Step(&CAnimate::Next);
}

void CDremholtView::OnAnimationEnd()
{
    Step(&CAnimate::Last);
}

void CDremholtView::OnAnimationRun()
{
    if (m_animationRunning)
        StopAnimation();
    else
        StartAnimation();
}

void CDremholtView::OnAnimationProperties()
{
    StopAnimation();
    CAnimate* animate = Animation();
    if (animate == nullptr)
        return;
    // The new angle and range show at once; the plot is not computed again.
    if (EditAnimationProperties(*animate, this))
        GetDocument()->UpdateAllViews(nullptr, CDremholtDoc::kHintArrays);
}

void CDremholtView::OnAnimationMovie()
{
    CAnimate* animate = Animation();
    if (animate == nullptr)
        return;
    ui::CFileDialog dialog(false, {}, {}, ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                           "Windows Bitmap(*.bmp)|*.bmp|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Enter Base Filename for Image Sequence";
    if (dialog.DoModal() != ui::IDOK)
        return;
    const std::filesystem::path chosen = dialog.GetPathName();
    // The typed extension is dropped because each frame adds its own: "/out/run.bmp" gives
    // "/out/run000.bmp", "/out/run001.bmp" and so on.
    const std::string base = (chosen.parent_path() / chosen.stem()).string();
    // Starting at the first frame makes the file numbers agree with the frame positions.
    animate->First();
    ui::CWaitCursor wait;
    for (int i = 0; i < animate->m_frameCount; ++i) {
        // The export takes its picture from m_hChart, so the frame must be filled in before it.
        ShowFrame();
        char number[16];
        // At least three digits: 7 gives "007.bmp", and 1000 simply grows to "1000.bmp".
        std::snprintf(number, sizeof number, "%.3d.bmp", i);
        const std::string file = base + number;
        // A frame that cannot be written ends the sequence, told with the file and why.
        std::string failure;
        if (!chart::ChartExportBitmap(m_hChart, kMovieWidth, kMovieHeight, file, &failure)) {
            ui::AfxMessageBox(yqres::ChartFailureText("Failure to write the image file: " +
                                                          platform::Utf8ToCp1252(file), failure),
                              ui::MB_OK | ui::MB_ICONWARNING);
            return;
        }
        animate->Next();
    }
}

void CDremholtView::OnSaveUds()
{
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const PlotSeries& series = doc->GetPlotSeries();
    const PlotNames& legends = doc->GetLegends();
    yqres::CCurveExportRules rules;
    rules.udsName = [](const yq::CNSignal&) { return std::string(); };
    // Captures by reference, which holds because the export runs and ends within this method.
    rules.askName = [&series, &legends](const yq::CNSignal& signal, std::string& name) {
        std::string legend;
        // The signal is recognised by its address, and its position selects the legend. With fewer
        // legends than series the label in the question stays empty.
        for (std::size_t i = 0; i < series.size() && i < legends.size(); ++i)
            if (series[i].get() == &signal)
                legend = legends[i];
        return AskName("Please enter a file name for the signal labeled: \"" + legend + "\"", name);
    };
    rules.cancelSkipsCurve = true;
    yqres::CCurveExport(rules).SaveUdsWithDialog(ui::AfxGetMainWnd(), series);
}

void CDremholtView::OnSaveAscii()
{
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    CDestination folderDialog(ui::AfxGetMainWnd());
    folderDialog.SetTitle("Select a Folder: To Save ASCII Data - EV5 Format");
    folderDialog.SetFlags(ui::BIF_RETURNONLYFSDIRS | ui::BIF_STATUSTEXT);
    if (!folderDialog.SelectFolder())
        return;
    ui::CWaitCursor wait;
    const std::string folder = folderDialog.GetSelectedFolder();
    // Without a usable folder the command ends before a name is asked for.
    if (!yqres::CCurveExport::CheckFolder(folder))
        return;
    const yqres::CDataSelection& selection = doc->GetDataSelection();
    const std::string letter = selection.GetDatabase() ? selection.GetDatabase()->GetLetter() : std::string("v");
    const int number = selection.GetTestNumber() ? selection.GetTestNumber()->GetTestNumber() : 0;
    std::string base;
    // Zero stands for no test number, in which case the user supplies the middle part of the name.
    // Letter "v" and number 1234 give "v01234."; the answer "abc" gives "vabc.".
    if (number != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%05d", number);
        base = letter + text + ".";
    } else {
        std::string answer;
        if (!AskName("Please enter a file name.", answer))
            return;
        base = letter + answer + ".";
    }
    yqres::CCurveExportRules rules;
    // The curve's place becomes the extension: base "v01234." and place 7 give "v01234.007".
    rules.asciiNameAt = [base](const yq::CNSignal&, int place) {
        char text[16];
        std::snprintf(text, sizeof text, "%03d", place);
        return base + text;
    };
    yqres::CCurveExport::ShowReport(yqres::CCurveExport(rules).SaveAscii(folder, doc->GetPlotSeries()));
}

} // namespace dremholt
