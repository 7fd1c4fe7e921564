// The Lumbrisk main frame: its bars, Save ASCII, Save UDS, Save List View and the tracking call at close.
#include "DB APP/Lumbrisk/MainFrm.h"

#include "DB APP/Lumbrisk/LumbriskDoc.h"
#include "DB APP/Lumbrisk/LumbriskView.h"
#include "DB APP/Lumbrisk/Resource.h"
#include "platform/base/FileIO.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/signal/NSignal.h"
#include "yqres/export/CurveExport.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/UsageTracking.h"

namespace lumbrisk {

using namespace platform::ui;

namespace {

// Lumbrisk's file names: the X-Y file by its own rule, the UDS file as the curve's.
yqres::CCurveExport LumbriskExport()
{
    // Starts from a shared rule set and replaces just the two naming rules, so every other export
    // rule stays common. Each save builds its own exporter.
    yqres::CCurveExportRules rules = yqres::QuorlexExportRules();
    rules.asciiName = [](const yq::CNSignal& curve) { return local_app::AsciiFileName(curve.GetFileName()); };
    rules.udsName = [](const yq::CNSignal& curve) { return curve.GetFileName(); };
    return yqres::CCurveExport(std::move(rules));
}

} // namespace

CMainFrame::CMainFrame()
{
    AddCommand(ID_FILE_SAVE_ASCII, &CMainFrame::OnSaveAscii);
    AddCommand(ID_FILE_SAVE_UDS, &CMainFrame::OnSaveUds);
    AddCommand(ID_FILE_SAVE_LIST_VIEW, &CMainFrame::OnSaveListView);
    // These two saves need curves, whereas Save List View below needs lines in the list. A batch
    // with curves but no rows therefore enables the first two and not the third.
    for (const int id : {ID_FILE_SAVE_ASCII, ID_FILE_SAVE_UDS})
        AddUpdateCommandUI(id, [this](CCmdUI* ui) {
            const CLumbriskDoc* doc = Document();
            ui->Enable(doc != nullptr && doc->HasResults());
        });
    AddUpdateCommandUI(ID_FILE_SAVE_LIST_VIEW, [this](CCmdUI* ui) {
        const CLumbriskView* view = ListView();
        ui->Enable(view != nullptr && view->HasLines());
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The base class goes first, so the changes below act on its final style and size.
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // Without this flag the framework does not add the document's title to the caption.
    cs.style &= ~FWS_ADDTOTITLE;
    // One missing dimension replaces both: 800 by 0 becomes 1100 by 600, while 800 by 500 is kept.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1100;
        cs.cy = 600;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    // Each step returns -1 on failure, which stops the creation of the window.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    // The toolbar must exist by now, because the rebar takes it in as a band.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    return 0;
}

void CMainFrame::OnClose()
{
    // The tracking call runs when the program closes, not when its objects go: once, on a data-entry workstation.
    if (!m_tracked && !yqres::IsDataEntryMarkerMissing()) {
        // Set before the call, so another close request, even one arriving during it, does not
        // track again.
        m_tracked = true;
        yqres::TrackApplicationUsage(this);
    }
    // The base class closes last, while the tracking call above can still use this frame as its
    // parent.
    CFrameWnd::OnClose();
}

CLumbriskDoc* CMainFrame::Document()
{
    // Null when no document is active or it is of another class; the commands and their enabling
    // both test for it.
    return dynamic_cast<CLumbriskDoc*>(GetActiveDocument());
}

CLumbriskView* CMainFrame::ListView()
{
    return dynamic_cast<CLumbriskView*>(GetActiveView());
}

void CMainFrame::OnSaveAscii()
{
    // The handlers repeat the enabling test because they are public and can be called directly.
    if (const CLumbriskDoc* doc = Document(); doc != nullptr && doc->HasResults())
        LumbriskExport().SaveAsciiWithDialog(this, doc->GetCurves());
}

void CMainFrame::OnSaveUds()
{
    if (const CLumbriskDoc* doc = Document(); doc != nullptr && doc->HasResults())
        LumbriskExport().SaveUdsWithDialog(this, doc->GetCurves());
}

void CMainFrame::OnSaveListView()
{
    const CLumbriskView* view = ListView();
    if (Document() == nullptr || view == nullptr)
        return;
    const std::string text = view->ListText();
    // The false argument makes this a save dialog; it asks before an existing file is overwritten.
    CFileDialog dialog(false, {}, "*.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Save List Data (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    SaveListText(dialog.GetPathName());
}

bool CMainFrame::SaveListText(const std::filesystem::path& file)
{
    const CLumbriskView* view = ListView();
    if (view == nullptr)
        return false;
    try {
        // The list is read at the moment of writing. An exception from the write ends in the
        // message below and a false result, so it does not reach the caller; a missing view gives
        // false without a message.
        platform::WriteFileAtomic(file, view->ListText());
        return true;
    } catch (const std::exception& error) {
        AfxMessageBox("Failure to open: " + file.string() + "\n" + error.what(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
}

} // namespace lumbrisk
