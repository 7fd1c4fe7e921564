// The Belvantis view: grid refills, file information, Save, Copy, printing, options and the criterion programs of rows.
#include "DB APP/Belvantis/BelvantisView.h"

#include "DB APP/Belvantis/BelvantisApp.h"
#include "DB APP/Belvantis/BelvantisDoc.h"
#include "DB APP/Belvantis/Resource.h"
#include "criteria/auto/Belvantis.h"
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/print/DC.h"
#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/Directory.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SignalDialogs.h"

#include <QRect>

#include <exception>
#include <stdexcept>

namespace belvantis {

using namespace platform::ui;
using platform::grid::CUGCell;
namespace fs = std::filesystem;

namespace {

// The result's channels as UDS files under their own names in a new private folder.
std::unique_ptr<platform::CTempFolder> WriteChannels(const YqBelvantis& result)
{
    // The private folder belongs to the returned object, so the caller has to keep it for as long
    // as the files are needed.
    auto folder = std::make_unique<platform::CTempFolder>(platform::PrivateTempFolder() / "criterion");
    for (const std::shared_ptr<yq::CNSignal>& signal : result.GetSignals()) {
        if (!signal)
            continue;
        const std::string& name = signal->GetFileName();
        // The name is joined to the folder's path below, where an absolute name would replace the
        // folder and one with ".." could lead out of it; a plain name keeps the file inside.
        if (!yq::CFile::IsPlainFileName(name))
            throw std::runtime_error("the channel file name \"" + name + "\" is no plain file name");
        signal->SaveAsUDS((folder->GetPath() / name).string());
    }
    return folder;
}

} // namespace

// Adds the extension of the chosen kind unless the name already ends in it. For Text, "run.txt"
// stays, "run" becomes "run.txt" and "run.v2" becomes "run.v2.txt"; a different extension is kept,
// not replaced. The comparison is case-sensitive.
fs::path SavePath(const fs::path& chosen, ESaveKind kind)
{
    const std::string name = chosen.filename().string();
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    const char* wanted = kind == ESaveKind::Html ? "html" : "txt";
    if (extension == wanted)
        return chosen;
    fs::path path = chosen;
    path += std::string(".") + wanted;
    return path;
}

CBelvantisView::CBelvantisView()
{
    const auto whenResults = [this](CCmdUI* ui) { ui->Enable(HasResults()); };
    const auto whenDocument = [this](CCmdUI* ui) { ui->Enable(GetDocument() != nullptr); };
    AddCommand(ID_FILE_SAVE, &CBelvantisView::OnFileSave);
    AddUpdateCommandUI(ID_FILE_SAVE, whenResults);
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddUpdateCommandUI(ID_FILE_PRINT, whenResults);
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
    AddUpdateCommandUI(ID_FILE_PRINT_PREVIEW, whenResults);
    AddUpdateCommandUI(ID_FILE_PRINT_SETUP, whenResults);
    AddCommand(ID_EDIT_COPY, &CBelvantisView::OnEditCopy);
    AddUpdateCommandUI(ID_EDIT_COPY, whenResults);
    AddCommand(ID_EDIT_PATH_OPTIONS, &CBelvantisView::OnPathOptions);
    AddUpdateCommandUI(ID_EDIT_PATH_OPTIONS, whenDocument);
    AddCommand(ID_EDIT_TRUNCATE_OPTIONS, &CBelvantisView::OnTruncateOptions);
    AddUpdateCommandUI(ID_EDIT_TRUNCATE_OPTIONS, whenDocument);
    AddCommand(ID_EDIT_QUESTIONABLE_OPTION, &CBelvantisView::OnQuestionableOption);
    AddUpdateCommandUI(ID_EDIT_QUESTIONABLE_OPTION, [this](CCmdUI* ui) {
        const CBelvantisDoc* doc = GetDocument();
        ui->Enable(doc != nullptr);
        if (doc != nullptr)
            ui->SetCheck(doc->m_acceptQuestionable ? 1 : 0);
    });
    AddCommand(ID_EDIT_INJURY_OPTIONS, &CBelvantisView::OnInjuryOptions);
    AddUpdateCommandUI(ID_EDIT_INJURY_OPTIONS, [this](CCmdUI* ui) {
        const CBelvantisDoc* doc = GetDocument();
        // HasResults comes first because it also rules out a null document and makes front()
        // valid.
        ui->Enable(HasResults() && !doc->IsComputing() && doc->GetResults().front()->HasOptions());
    });
    AddCommand(ID_VIEW_ERROR_MESSAGES, &CBelvantisView::OnErrorMessages);
    AddUpdateCommandUI(ID_VIEW_ERROR_MESSAGES, [this](CCmdUI* ui) {
        ui->Enable(GetDocument() != nullptr && !GetDocument()->GetMessages().empty());
    });
    AddMessage(WM_RUN_CRITERION_PROGRAM, &CBelvantisView::OnRunCriterionProgram);
}

CBelvantisView::~CBelvantisView() = default;

CBelvantisDoc* CBelvantisView::GetDocument() const
{
    return dynamic_cast<CBelvantisDoc*>(CView::GetDocument());
}

bool CBelvantisView::HasResults() const
{
    const CBelvantisDoc* doc = GetDocument();
    return doc != nullptr && !doc->GetResults().empty();
}

// The grid becomes a child of the view's widget, so it can be created only after the base class
// has made that. It starts with an empty rectangle and gets its size from OnSize.
QWidget* CBelvantisView::CreateViewWidget(QWidget* parent)
{
    QWidget* widget = CView::CreateViewWidget(parent);
    m_grid.SetOwner(this);
    m_grid.CreateGrid(widget, IDC_RESULTS_GRID, QRect());
    return widget;
}

// Answers only the results hint; an update that arrives before the grid has its window is dropped.
void CBelvantisView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (lHint == kResultsHint && m_grid.HasWindow())
        ShowInjuryInformation();
}

void CBelvantisView::OnDraw(CDC* pDC)
{
    if (GetDocument() == nullptr)
        return;
    // Both tests are needed: m_printing stays set from OnBeginPrinting to OnEndPrinting, and a
    // screen repaint in that time comes with a context that is not printing.
    if (m_printing && pDC->IsPrinting()) {
        m_grid.PrintPage(pDC, m_page);
        return;
    }
    CRect area;
    pDC->GetClipBox(&area);
    pDC->FillSolidRect(area, 0xFFFFFF);
}

void CBelvantisView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    m_grid.SetPaintMode(false);
    // The move comes before FitColumns, which compares the column widths with the new area.
    m_grid.MoveWindow(0, 0, cx, cy);
    FitColumns();
    m_grid.RedrawAll();
    m_grid.SetPaintMode(true);
}

void CBelvantisView::FitColumns()
{
    const CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const int columns = m_grid.GetNumberCols();
    // The layout widths are put back before fitting. With a layout of 600 pixels fitted to a
    // window of 900, a shrink to 700 would otherwise find a sum of 900 and leave it; starting
    // again from 600, the columns are fitted to 700.
    CColumnLayout(doc->GetCriterionId(), m_grid);
    m_grid.FitColumnsToWidth(columns);
}

void CBelvantisView::ShowInjuryInformation()
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    CWaitCursor wait;
    m_grid.ShowResults(doc->GetCriterionId(), doc->GetResults());
}

// Replaces the result rows by one row per result with its test number and channel file names. The
// cells are given no parameter, so GetRowResult finds nothing for them and a double click starts
// no program.
void CBelvantisView::ShowFileInformation()
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetResults().empty())
        return;
    const int font = m_grid.GetFont();
    m_grid.SetPaintMode(false);
    m_grid.DeleteAllRows();
    m_grid.DeleteAllColumns();
    const int slots = doc->GetResults().front()->GetSignalCount();
    // One column for the test number plus one per slot of the first result: 3 slots give 4
    // columns, headed Test Number and File Name: 1 to File Name: 3. A negative count is taken as
    // 0.
    const int columns = 1 + std::max(slots, 0);
    m_grid.SetNumberCols(columns);
    m_grid.SetTH_NumberRows(2);
    m_grid.SetTH_RowHeight(-2, 0);
    m_grid.SetTH_RowHeight(-1, 20);
    m_grid.SetTH_Height(20);
    for (int c = 0; c < columns; ++c) {
        m_grid.QuickSetText(c, -2, "1");
        m_grid.QuickSetText(c, -1, c == 0 ? std::string("Test Number") : "File Name: " + std::to_string(c));
        m_grid.QuickSetCellType(c, -1, platform::grid::UGCT_NORMAL);
        m_grid.QuickSetCellTypeEx(c, -1, platform::grid::UGCT_NORMALELLIPSIS);
        m_grid.QuickSetAlignment(c, -1, platform::grid::UG_ALIGNCENTER);
        if (c > 0)
            m_grid.QuickSetFont(c, -1, font);
    }
    for (const auto& result : doc->GetResults()) {
        m_grid.AppendRow();
        const long row = m_grid.GetNumberRows() - 1;
        const auto set = [&](int col, const std::string& text) {
            m_grid.QuickSetText(col, row, text);
            m_grid.QuickSetReadOnly(col, row, true);
            m_grid.QuickSetFont(col, row, font);
        };
        set(0, std::to_string(result->GetTestNumber()));
        // Both bounds are needed: a result may have fewer or more slots than the first one, which
        // set the columns.
        for (int slot = 0; slot < result->GetSignalCount() && slot + 1 < columns; ++slot) {
            const auto signal = result->GetSignal(static_cast<std::size_t>(slot));
            set(slot + 1, signal ? signal->GetFileName() : std::string("NONE"));
        }
    }
    m_grid.FitColumnsToWidth(columns);
    m_grid.RedrawAll();
    m_grid.SetPaintMode(true);
}

// Writes to the path SavePath gives and returns that path, which can differ from the chosen one.
// Errors leave as exceptions; OnFileSave shows them.
fs::path CBelvantisView::SaveResults(const fs::path& chosen, ESaveKind kind) const
{
    const fs::path path = SavePath(chosen, kind);
    if (kind == ESaveKind::Html)
        platform::WriteFileAtomic(path, HtmlAllWithHeadings());
    else
        platform::WriteTextFileAtomic(path, TabAllWithHeadings());
    return path;
}

void CBelvantisView::OnFileSave()
{
    CFileDialog dialog(false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       "Text File (*.txt)|*.txt|HMTL File (*.html)|*.html||", this);
    dialog.m_ofn.lpstrTitle = "Save Injury Data";
    if (dialog.DoModal() != IDOK)
        return;
    // nFilterIndex counts from 1 in the order of the filter string, so 2 is the HTML entry.
    const ESaveKind kind = dialog.m_ofn.nFilterIndex == 2 ? ESaveKind::Html : ESaveKind::Text;
    try {
        SaveResults(dialog.GetPathName(), kind);
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CBelvantisView::OnEditCopy()
{
    CopyTextAndHtmlToClipboard(TabAllWithHeadings(), HtmlAllWithHeadings(), this);
}

void CBelvantisView::OnPathOptions()
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    if (doc->m_spawnPathDialog.DoModal() != IDCANCEL)
        doc->m_spawnPath = doc->m_spawnPathDialog.GetSpawnPath();
}

// Fills the dialog from the document and stores its answer there. A limit switched off is stored
// as 0.0. The stored values take effect in the next ComputeAll; nothing is recomputed here.
void CBelvantisView::OnTruncateOptions()
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    yqres::CTruncateDlg dialog;
    dialog.SetMaxTime(doc->m_maxTime, doc->m_maxTimeOn);
    dialog.SetMinTime(doc->m_minTime, doc->m_minTimeOn);
    if (dialog.DoModal() == IDCANCEL)
        return;
    doc->m_maxTimeOn = dialog.IsMaxEnabled();
    doc->m_maxTime = doc->m_maxTimeOn ? dialog.GetMaxTime() : 0.0;
    doc->m_minTimeOn = dialog.IsMinEnabled();
    doc->m_minTime = doc->m_minTimeOn ? dialog.GetMinTime() : 0.0;
}

// Rebuilds the results with settings the user edits once. BuildResults supplies one entry per
// occupant, a single model shows the options dialog, and each entry is then replaced by a fresh
// criterion with the model's settings. Computing comes last because it needs those settings.
void CBelvantisView::OnInjuryOptions()
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsComputing())
        return;
    doc->GetResults().clear();
    doc->GetMessages().clear();
    doc->BuildResults();
    const std::shared_ptr<YqBelvantis> model = doc->CreateCriterion();
    if (model) {
        model->ShowOptions();
        CWaitCursor wait;
        for (auto& result : doc->GetResults()) {
            // The identity is read before the entry is replaced, because the fresh criterion has
            // not been given one and ComputeAll finds the test by its number.
            const int testNumber = result->GetTestNumber();
            const int vehicleNumber = result->GetVehicleNumber();
            const std::string location = result->GetOccupantLocation();
            std::shared_ptr<YqBelvantis> fresh = doc->CreateCriterion();
            fresh->CopySettings(model);
            fresh->SetTestNumber(testNumber);
            fresh->SetVehicleNumber(vehicleNumber);
            fresh->SetOccupantLocation(location);
            result = std::move(fresh);
        }
    }
    doc->ComputeResults();
    doc->RefreshViews();
    doc->ShowErrorMessages();
}

// Only flips the flag; ComputeAll reads it at the next computation.
void CBelvantisView::OnQuestionableOption()
{
    if (CBelvantisDoc* doc = GetDocument())
        doc->m_acceptQuestionable = !doc->m_acceptQuestionable;
}

void CBelvantisView::OnErrorMessages()
{
    if (CBelvantisDoc* doc = GetDocument())
        doc->ShowErrorMessages();
}

// Handles the message a double click in the grid posts: finds the row's result, prepares the
// folder with its channel files and starts the criterion's program. The column is not used. Up to
// the check for signals and spawn path the method ends without a message.
LRESULT CBelvantisView::OnRunCriterionProgram(WPARAM, LPARAM lRow)
{
    CBelvantisDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetResults().empty())
        return 0;
    const yqres::CBatchSelection& batch = doc->GetBatchSelection();
    const int source = batch.GetSourceKind();
    if (source == 3 || source == 4)
        return 0;
    const long row = static_cast<long>(lRow);
    if (m_grid.QuickGetText(0, row).empty())
        return 0;
    // The row's own result, also after sorting (not the first of its test).
    const std::shared_ptr<YqBelvantis> result = m_grid.GetRowResult(row);
    if (!result || !result->HasAllSignals() || doc->m_spawnPath.empty())
        return 0;
    // Every failure from here on is told, with its reason.
    const auto cannotStart = [&result](const std::string& why) {
        AfxMessageBox("Cannot start " + result->GetProgramName() + ": " + why, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    };
    std::string udsFolder;
    std::unique_ptr<platform::CTempFolder> channels;
    // For source kind 2 the channels are written out as files first; otherwise the batch's
    // directory names the folder. If there is no directory either, udsFolder stays empty and the
    // check below reports it.
    if (source == 2) {
        try {
            channels = WriteChannels(*result);
            udsFolder = channels->GetPath().string();
            result->SetUdsFolder(udsFolder);
        } catch (const std::exception& error) {
            return cannotStart(error.what());
        }
    } else if (const auto directory = batch.GetDirectory()) {
        try {
            // The directory comes from the batch and not from the result, so it is set to this
            // result's test before it is asked for the path.
            directory->SetTestNumber(result->GetTestNumber());
            udsFolder = directory->GetUdsPath().string();
            // The program is handed no file that a link leads out of the archive's drive from.
            result->SetArchiveUdsFolder(*directory);
        } catch (const std::exception& error) {
            return cannotStart(error.what());
        }
    }
    if (udsFolder.empty())
        return cannotStart("the UDS folder of Test Number: " + std::to_string(result->GetTestNumber()) +
                           " is not known.");
    try {
        const fs::path program = platform::ProgramPath(result->GetProgramName(), doc->m_spawnPath);
        platform::StartProgram(program, result->GetCommandArguments(0));
        // The view keeps the folder object after the handler returns, since the started program
        // may still be reading its files then. If the start throws, this is skipped and the folder
        // object ends with the handler.
        if (channels)
            m_channelFolders.push_back(std::move(channels));
    } catch (const platform::CProgramError& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONEXCLAMATION);
    } catch (const std::exception& error) {
        return cannotStart(error.what());
    }
    return 0;
}

// Takes the document's margins and sets the widths back to the layout, so the print does not
// depend on how far the columns were stretched to the window.
bool CBelvantisView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (const CBelvantisDoc* doc = GetDocument()) {
        m_grid.SetPrintMargins(doc->m_leftMargin, doc->m_rightMargin, doc->m_topMargin, doc->m_bottomMargin);
        CColumnLayout(doc->GetCriterionId(), m_grid);
    }
    return DoPreparePrinting(pInfo);
}

void CBelvantisView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    const auto* app = dynamic_cast<const CBelvantisApp*>(AfxGetApp());
    // Unless the application reports a chosen printer, the page is turned to landscape. This must
    // precede PrintInit, whose page count depends on the page size.
    if (pDC->IsPrinting() && (app == nullptr || !app->IsPrinterChosen())) {
        pInfo->m_devMode.dmOrientation = platform::print::DMORIENT_LANDSCAPE;
        pDC->ResetDC(pInfo->m_devMode);
    }
    const int pages = m_grid.PrintInit(pDC, 0, 0, m_grid.GetNumberCols() - 1, m_grid.GetNumberRows() - 1);
    pInfo->SetMaxPage(static_cast<unsigned>(std::max(pages, 1)));
    m_printing = true;
}

void CBelvantisView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Stored before the base call, because CView::OnPrint calls OnDraw, which prints this page.
    m_page = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void CBelvantisView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_printing = false;
    const CBelvantisDoc* doc = GetDocument();
    // Sets up headings and widths again from the first result; front() needs a list that is not
    // empty.
    if (doc != nullptr && !doc->GetResults().empty())
        m_grid.SetUpColumns(*doc->GetResults().front());
}

} // namespace belvantis
