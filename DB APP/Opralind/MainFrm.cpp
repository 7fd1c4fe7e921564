// The Opralind main frame.
#include "DB APP/Opralind/MainFrm.h"

#include "DB APP/Opralind/OpralindDoc.h"
#include "DB APP/Opralind/OpralindView.h"
#include "DB APP/Opralind/PlotView.h"
#include "DB APP/Opralind/Resource.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FrameworkIds.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/UsageTracking.h"

namespace opralind {

using namespace platform::ui;

// The handlers are tied to command ids here. The update lambdas keep no state: they look up the
// active document at each call, so a change of document, batch or chart needs no notice to the
// frame.
CMainFrame::CMainFrame()
{
    // Both ids share one handler and one enabling rule, so the two entries cannot disagree.
    for (const int id : {ID_VIEW_TEST_SPECIFICATION, ID_TOOL_TEST_SPECIFICATION}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* ui) {
            const COpralindDoc* doc = Document();
            ui->Enable(doc != nullptr && doc->HasTests());
        });
    }
    AddCommand(ID_VIEW_ERROR_MESSAGES, &CMainFrame::OnErrorMessages);
    AddUpdateCommandUI(ID_VIEW_ERROR_MESSAGES, [this](CCmdUI* ui) {
        const COpralindDoc* doc = Document();
        ui->Enable(doc != nullptr && !doc->GetMessages().empty());
    });
    // The graph commands work on the document's chart.
    AddCommand(ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph);
    AddCommand(ID_CUSTOMIZE_GRAPH, &CMainFrame::OnCustomizeGraph);
    AddCommand(ID_PRINT_GRAPH, &CMainFrame::OnPrintGraph);
    AddCommand(ID_COPY_PLOT, &CMainFrame::OnCopyPlot);
    for (const int id : {ID_SAVE_GRAPH, ID_CUSTOMIZE_GRAPH, ID_PRINT_GRAPH, ID_COPY_PLOT}) {
        // A chart handle of 0 means there is no chart; DestroyChart in the document sets it back
        // to 0, which disables these four commands.
        AddUpdateCommandUI(id, [this](CCmdUI* ui) {
            const COpralindDoc* doc = Document();
            ui->Enable(doc != nullptr && doc->GetChart() != 0);
        });
    }
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // This replaces the whole style, including whatever the base class has set, so it must follow
    // the base call.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    // The default replaces both sizes if either is not positive: 900 by 0 becomes 1200 by 800.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1200;
        cs.cy = 800;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    // A return of -1 tells the framework that creation failed. The base window must exist before
    // the bars are created as its children.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    // The rebar takes in the toolbar, so the toolbar has to be created first.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar, nullptr, nullptr))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    // The new flags are joined to the current style so that the bits already set stay.
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

bool CMainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    const CRect client = GetClientRect();
    // The grid's first height is a third of the client area's width, as the program always had it.
    const int upper = client.Width() / 3;
    // The splitter must exist before its panes. A client area 1200 wide and 900 high gives the
    // grid 400 and the plot the remaining 500.
    if (!m_splitter.CreateStatic(this, 2, 1) ||
        !m_splitter.CreateView(0, 0, RuntimeClass<COpralindView>(), {client.Width(), upper}, context) ||
        !m_splitter.CreateView(1, 0, RuntimeClass<CPlotView>(), {client.Width(), client.Height() - upper}, context))
        return false;
    // The panes belong to the splitter; these pointers only give typed access and are null if a
    // pane has another class.
    m_gridView = dynamic_cast<COpralindView*>(m_splitter.GetPane(0, 0));
    m_plotView = dynamic_cast<CPlotView*>(m_splitter.GetPane(1, 0));
    if (m_gridView != nullptr)
        SetActiveView(m_gridView, true);
    return true;
}

void CMainFrame::OnClose()
{
    // The base class handles the close first, so IsClosing() below is read after that.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_tracked);
}

COpralindDoc* CMainFrame::Document()
{
    // The result is null without an active document or with one of another class, so callers test
    // it before use.
    return dynamic_cast<COpralindDoc*>(GetActiveDocument());
}

void CMainFrame::OnTestSpecification()
{
    if (COpralindDoc* doc = Document())
        doc->ShowTestSpecification();
}

std::uint64_t CMainFrame::Chart()
{
    const COpralindDoc* doc = Document();
    // No document and no chart both give 0.
    return doc != nullptr ? doc->GetChart() : 0;
}

void CMainFrame::OnSaveGraph()
{
    yqres::SaveChart(Chart());
}

void CMainFrame::OnCustomizeGraph()
{
    yqres::CustomizeChart(Chart());
}

void CMainFrame::OnPrintGraph()
{
    yqres::PrintChart(Chart());
}

void CMainFrame::OnCopyPlot()
{
    yqres::CopyChartPicture(Chart());
}

void CMainFrame::OnErrorMessages()
{
    if (COpralindDoc* doc = Document())
        doc->ShowErrorMessages();
}

} // namespace opralind
