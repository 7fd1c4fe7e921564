// Gilvarro's main frame: the splitter, the bars and the specification commands.
#include "DB APP/Gilvarro/app/MainFrm.h"

#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/core/Corridors.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/base/TempFile.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/DocTemplate.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/plot/view/PlotView.h"
#include "yqres/selection/UsageTracking.h"
#include "yqres/uds/UDSDialog.h"

#include <algorithm>

namespace gilvarro {

using namespace platform::ui;

namespace {

// The name a file of a signal is proposed under: its file name when it has
// one, else its label (a corridor's), else nothing.
std::string FileNameOrLabel(const yq::CNSignal& signal)
{
    return !signal.GetFileName().empty() ? signal.GetFileName() : signal.GetSignalLabel();
}

// The X-Y file's proposed name: the first ".uds" taken out, the first "."
// made "_" and ".txt" added ("AVG.uds" -> "AVG.txt", "T12.UDS" ->
// "T12_UDS.txt"); without a file name the bare label.
std::string AsciiName(const yq::CNSignal& signal)
{
    std::string name = signal.GetFileName();
    if (name.empty())
        return signal.GetSignalLabel();
    if (const std::size_t uds = name.find(".uds"); uds != std::string::npos)
        name.erase(uds, 4);
    if (const std::size_t dot = name.find('.'); dot != std::string::npos)
        name[dot] = '_';
    return name + ".txt";
}

} // namespace

yqres::CCurveExportRules CMainFrame::ExportRules()
{
    yqres::CCurveExportRules rules;
    rules.asciiName = AsciiName;
    rules.udsName = FileNameOrLabel;
    // Every file's name is asked with the proposal as the answer; Cancel ends the save.
    rules.askName = yqres::AskFileName;
    rules.copyLabel = TestCurveName;
    return rules;
}

CMainFrame::CMainFrame() : m_spawnPathDlg(std::make_unique<yqres::CSpawnPath>())
{
    m_spawnPath = m_spawnPathDlg->GetSpawnPath();
    AddDocumentCommands();
    AddOperateCommands();
    AddListCommands();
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

bool CMainFrame::ChartExists()
{
    const CGilvarroDoc* doc = ActiveDocument();
    return doc != nullptr && doc->m_chartHandle != 0 && platform::chart::IsChart(doc->m_chartHandle);
}

std::uint64_t CMainFrame::Chart()
{
    return ChartExists() ? ActiveDocument()->m_chartHandle : 0;
}

void CMainFrame::Rebuild(CGilvarroDoc& doc)
{
    doc.BuildPlotArrays();
    doc.UpdateTitles();
    doc.UpdateAllViews(nullptr, CGilvarroDoc::kHintSignalsChanged);
}

// ---- saves, copies, the chart's commands, the spawn path and the UDS specification

void CMainFrame::AddDocumentCommands()
{
    for (const int id : {ID_SAVE_ASCII, ID_SAVE_GRAPH, ID_SAVE_UDS, ID_PRINT_GRAPH, ID_COPY_PLOT, ID_COPY_DATA,
                         ID_CUSTOMIZE_GRAPH})
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(ChartExists()); });
    AddCommand(ID_SAVE_ASCII, &CMainFrame::OnSaveAscii);
    AddCommand(ID_SAVE_UDS, &CMainFrame::OnSaveUds);
    AddCommand(ID_COPY_DATA, &CMainFrame::OnCopyData);
    AddCommand(ID_SAVE_GRAPH, [this] { yqres::SaveChart(Chart()); });
    AddCommand(ID_CUSTOMIZE_GRAPH, [this] { yqres::CustomizeChart(Chart()); });
    AddCommand(ID_PRINT_GRAPH, [this] { yqres::PrintChart(Chart()); });
    AddCommand(ID_COPY_PLOT, [this] { yqres::CopyChartPicture(Chart()); });
    AddCommand(ID_SPAWN_PATH, &CMainFrame::OnSpawnPath);
    for (const int id : {ID_VIEW_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) {
            CGilvarroDoc* doc = ActiveDocument();
            pCmdUI->Enable(doc != nullptr && doc->HasSignals());
        });
    }
    // The grid's "View Selected Signals": the Signal List command, when there is a document.
    AddMessage(WM_SHOW_SIGNAL_LIST, [this](WPARAM, LPARAM) -> LRESULT {
        if (ActiveDocument() != nullptr)
            OnCmdMsg(ID_VIEW_SIGNAL_LIST, CmdMsg::Command);
        return 0;
    });
}

void CMainFrame::OnSaveAscii()
{
    if (CGilvarroDoc* doc = ActiveDocument())
        yqres::CCurveExport(ExportRules()).SaveAsciiWithDialog(this, doc->GetBatch().GetSignals());
}

void CMainFrame::OnSaveUds()
{
    if (CGilvarroDoc* doc = ActiveDocument())
        yqres::CCurveExport(ExportRules()).SaveUdsWithDialog(this, doc->GetBatch().GetSignals());
}

void CMainFrame::OnCopyData()
{
    if (CGilvarroDoc* doc = ActiveDocument())
        yqres::CCurveExport(ExportRules()).CopyData(this, doc->GetBatch().GetSignals());
}

void CMainFrame::OnSpawnPath()
{
    if (m_spawnPathDlg->DoModal() != IDCANCEL)
        m_spawnPath = m_spawnPathDlg->GetSpawnPath();
}

void CMainFrame::OnUdsSpecification()
{
    CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    yqres::CUDSDialog dialog;
    dialog.SetSignals(doc->GetBatch().GetSignals());
    dialog.DoModal();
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
    if (!m_wndStatusBar.CreateStandard(this))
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
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

} // namespace gilvarro
