// Nestovar's main frame.
#include "DB APP/Nestovar/app/MainFrm.h"

#include "DB APP/Nestovar/app/Comments.h"
#include "DB APP/Nestovar/app/NestovarDoc.h"
#include "DB APP/Nestovar/app/Resource.h"

#include "yq/model/Database.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/UsageTracking.h"

namespace nestovar {

using namespace platform::ui;

// Binds the comment and specification commands to their handlers, builds the bars when the window
// is created, and passes the commands on to the active document. Menu item and toolbar button have
// separate ids, so each pair is bound to the same handler and the same update handler. The update
// handlers ask the document for its state to decide what is enabled.
CMainFrame::CMainFrame()
{
    AddCommand(ID_ADD_COMMENTS, &CMainFrame::OnAddComments);
    AddUpdateCommandUI(ID_ADD_COMMENTS, &CMainFrame::OnUpdateAddComments);
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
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
    // Overlapped and maximised.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    // The toolbar becomes a band of the rebar, so it is created and loaded first. A failure of
    // either returns -1, which makes the creation of the window fail.
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (!m_wndStatusBar.CreateStandard(this))
        return -1;
    return 0;
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    // Called after the base class has handled the close, so that IsClosing tells its outcome; the
    // call receives m_usageTracked, which WasUsageTracked reports.
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CNestovarDoc* CMainFrame::ActiveDocument()
{
    // Null without an active document or with one of another class, so callers test the result
    // before use.
    return dynamic_cast<CNestovarDoc*>(GetActiveDocument());
}

void CMainFrame::OnAddComments()
{
    CNestovarDoc* document = ActiveDocument();
    if (document == nullptr)
        return;
    CComments comments;
    // Leaves before the document is touched, so a cancelled dialog causes no rebuild of the
    // report.
    if (comments.DoModal() == IDCANCEL)
        return;
    document->AddComments(comments.GetComments());
}

void CMainFrame::OnUpdateAddComments(CCmdUI* pCmdUI)
{
    CNestovarDoc* document = ActiveDocument();
    // Without a document this is a null pointer, which the next line turns into a disabled
    // command.
    const auto database = document != nullptr ? document->GetDataSelection().GetDatabase() : nullptr;
    pCmdUI->Enable(database && database->GetDatabase() == yq::CDatabase::kBiomechanics);
}

void CMainFrame::OnUpdateUdsSpecification(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(false);
}

void CMainFrame::OnTestSpecification()
{
    if (CNestovarDoc* document = ActiveDocument())
        document->ShowTestSpecification();
}

void CMainFrame::OnUpdateTestSpecification(CCmdUI* pCmdUI)
{
    CNestovarDoc* document = ActiveDocument();
    pCmdUI->Enable(document != nullptr && document->HasTest());
}

} // namespace nestovar
