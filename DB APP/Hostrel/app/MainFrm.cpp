// Hostrel's main frame.
#include "DB APP/Hostrel/app/MainFrm.h"

#include "DB APP/Hostrel/app/HostrelDoc.h"
#include "DB APP/Hostrel/app/Resource.h"

#include "yqres/selection/UsageTracking.h"

namespace hostrel {

using namespace platform::ui;

CMainFrame::CMainFrame()
{
    // The menu item and the toolbar button of a command have different ids but share their
    // handlers, so both act alike and are enabled together.
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        // The command itself does nothing; its state comes from OnUpdateUdsSpecification, which
        // asks the document for signals.
        AddCommand(id, [] {});
        AddUpdateCommandUI(id, &CMainFrame::OnUpdateUdsSpecification);
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, &CMainFrame::OnUpdateTestSpecification);
    }
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Assigned, not combined, so styles set earlier are dropped and the frame opens maximized.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    // The toolbar must be complete before the rebar takes it in. A return of -1 from any step
    // makes the creation of the frame fail.
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (!m_wndStatusBar.CreateStandard(this))
        return -1;
    return 0;
}

void CMainFrame::OnClose()
{
    // The base class goes first, because IsClosing tells only afterwards whether the frame is
    // really closing.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

// Null when there is no active document or it is of another type; each caller tests for that.
CHostrelDoc* CMainFrame::ActiveDocument()
{
    return dynamic_cast<CHostrelDoc*>(GetActiveDocument());
}

void CMainFrame::OnTestSpecification()
{
    if (CHostrelDoc* document = ActiveDocument())
        document->OnTestSpecification();
}

void CMainFrame::OnUpdateTestSpecification(CCmdUI* pCmdUI)
{
    if (CHostrelDoc* document = ActiveDocument())
        pCmdUI->Enable(document->OnUpdateTestSpecification());
}

void CMainFrame::OnUpdateUdsSpecification(CCmdUI* pCmdUI)
{
    CHostrelDoc* document = ActiveDocument();
    pCmdUI->Enable(document != nullptr && document->HasSignals());
}

} // namespace hostrel
