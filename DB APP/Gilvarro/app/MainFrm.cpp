// Gilvarro's main frame: the splitter, the bars and the specification commands.
#include "DB APP/Gilvarro/app/MainFrm.h"

#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/ui/DocTemplate.h"
#include "yqres/plot/view/PlotView.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/UsageTracking.h"

#include <algorithm>

namespace gilvarro {

using namespace platform::ui;

CMainFrame::CMainFrame()
{
    for (const int id : {ID_VIEW_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, [this] {
            if (CGilvarroDoc* doc = ActiveDocument())
                doc->OnTestSpecification();
        });
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) {
            CGilvarroDoc* doc = ActiveDocument();
            pCmdUI->Enable(doc != nullptr && doc->CanShowTestSpecification());
        });
    }
}

CMainFrame::~CMainFrame() = default;

CGilvarroDoc* CMainFrame::ActiveDocument()
{
    return dynamic_cast<CGilvarroDoc*>(GetActiveDocument());
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Overlapped and maximised; the caption is the program's title alone.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

bool CMainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    if (!m_wndSplitter.CreateStatic(this, 2, 1))
        return true;
    const CRect client = GetClientRect();
    // The top pane starts as high as a third of the client area's width; the chart takes the rest.
    const int top = client.Width() / 3;
    if (m_wndSplitter.CreateView(0, 0, RuntimeClass<CGilvarroView>(), {client.Width(), top}, context) &&
        m_wndSplitter.CreateView(1, 0, RuntimeClass<yqres::CPlotView>(),
                                 {client.Width(), std::max(client.Height() - top, 1)}, context)) {
        m_pGridView = dynamic_cast<CGilvarroView*>(m_wndSplitter.GetPane(0, 0));
        m_pPlotView = dynamic_cast<yqres::CPlotView*>(m_wndSplitter.GetPane(1, 0));
        if (m_pGridView != nullptr)
            SetActiveView(m_pGridView, true);
    }
    return true;
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    if (!IsClosing() || m_usageTracked)
        return;
    if (!yqres::IsDataEntryMarkerMissing()) {
        m_usageTracked = true;
        yqres::TrackApplicationUsage(this);
    }
}

} // namespace gilvarro
