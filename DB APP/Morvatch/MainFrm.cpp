// Morvatch's main frame.
#include "DB APP/Morvatch/MainFrm.h"

#include "DB APP/Morvatch/MorvatchDoc.h"
#include "DB APP/Morvatch/Resource.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "yq/signal/NSignal.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/UsageTracking.h"

namespace morvatch {

using namespace platform::ui;
namespace chart = platform::chart;

namespace {

// OnCreate builds one dialog bar from each entry and adds them to the rebar in this order, after
// the toolbar. Reordering the entries therefore changes which dialog a given band index shows or
// hides, and the loop there counts to the same five.
constexpr int kBarTemplates[5] = {IDD_PLOT_BAR, IDD_DISPLACEMENT_BAR, IDD_FORCE_BAR, IDD_WEIGHT_BAR,
                                  IDD_CRITICAL_BAR};
constexpr unsigned long kBandStyle = 160; // gripper always shown, fixed bitmap
// These bands start hidden and are hidden again when a test offers no plots. Otherwise they come
// and go one at a time through WM_SHOW_BAND and WM_HIDE_BAND.
constexpr int kSettingBands[] = {kDisplacementBand, kForceBand, kWeightBand, kCriticalBand};

} // namespace

// Starts from the shared Quorlex rules and replaces just the three naming rules, so the rest
// follows any change made there. Both name rules fall back to the curve's legend when its file
// name is empty; the ASCII one otherwise strips the dots, while the UDS one keeps the file name as
// it is.
yqres::CCurveExportRules MorvatchExportRules()
{
    yqres::CCurveExportRules rules = yqres::QuorlexExportRules();
    rules.asciiName = [](const yq::CNSignal& curve) {
        return curve.GetFileName().empty() ? curve.GetLegend() : yqres::AsciiNameWithoutDots(curve.GetFileName());
    };
    rules.udsName = [](const yq::CNSignal& curve) {
        return curve.GetFileName().empty() ? curve.GetLegend() : curve.GetFileName();
    };
    rules.askName = yqres::AskFileName;
    return rules;
}

// All routing is set up here. Button clicks on the bars are not handled by the frame but passed to
// the active view as messages, while menu commands run on the frame and reach the data through
// Document().
CMainFrame::CMainFrame()
{
    AddMessage(WM_PLOT_LIST_READY, &CMainFrame::OnPlotListReady);
    AddMessage(WM_SHOW_BAND, &CMainFrame::OnShowBand);
    AddMessage(WM_HIDE_BAND, &CMainFrame::OnHideBand);
    AddNotification(Notification::SelectionChanged, IDC_PLOT_COMBO, &CMainFrame::OnPlotComboChanged);
    AddNotification(Notification::Clicked, IDC_SELECT_DISPLACEMENTS,
                    [this] { PostToView(WM_SELECT_DISPLACEMENTS); });
    AddNotification(Notification::Clicked, IDC_SELECT_FORCES, [this] { PostToView(WM_SELECT_FORCES); });
    AddNotification(Notification::Clicked, IDC_SET_VEHICLE_WEIGHT, [this] { PostToView(WM_SET_VEHICLE_WEIGHT); });
    AddNotification(Notification::Clicked, IDC_SET_CRITICAL_DISPLACEMENT,
                    [this] { PostToView(WM_SET_CRITICAL_DISPLACEMENT); });

    // Uses the same test as the handlers, so a command is enabled exactly when its handler would
    // act.
    const auto withChart = [this](CCmdUI* pCmdUI) { pCmdUI->Enable(HasChart()); };
    const std::pair<int, void (CMainFrame::*)()> chartCommands[] = {
        {ID_SAVE_ASCII, &CMainFrame::OnSaveAscii},   {ID_SAVE_UDS, &CMainFrame::OnSaveUds},
        {ID_COPY_DATA, &CMainFrame::OnCopyData},     {ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph},
        {ID_PRINT_CHART, &CMainFrame::OnPrintChart}, {ID_COPY_PLOT, &CMainFrame::OnCopyPlot},
        {ID_CUSTOMIZE_GRAPH, &CMainFrame::OnCustomizeGraph}};
    for (const auto& [id, handler] : chartCommands) {
        AddCommand(id, handler);
        AddUpdateCommandUI(id, withChart);
    }
    AddCommand(ID_UDS_SPECIFICATION, &CMainFrame::OnUdsSpecification);
    // The specification and message commands depend on what the document holds, not on a chart
    // being shown, so each has its own test.
    AddUpdateCommandUI(ID_UDS_SPECIFICATION, [this](CCmdUI* pCmdUI) {
        const CMorvatchDoc* doc = Document();
        pCmdUI->Enable(doc != nullptr && doc->HasCurves());
    });
    AddCommand(ID_TEST_SPECIFICATION, &CMainFrame::OnTestSpecification);
    AddUpdateCommandUI(ID_TEST_SPECIFICATION, [this](CCmdUI* pCmdUI) {
        const CMorvatchDoc* doc = Document();
        pCmdUI->Enable(doc != nullptr && doc->HasComponentData());
    });
    AddCommand(ID_ERROR_MESSAGES, &CMainFrame::OnErrorMessages);
    AddUpdateCommandUI(ID_ERROR_MESSAGES, [this](CCmdUI* pCmdUI) {
        const CMorvatchDoc* doc = Document();
        pCmdUI->Enable(doc != nullptr && doc->HasMessages());
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // One unusable dimension replaces both: a request of 0 by 500 becomes 1100 by 720, not 1100 by
    // 500.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1100;
        cs.cy = 720;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    // Returning -1 from here makes window creation fail, so every step that cannot build its part
    // ends this way.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    for (int i = 0; i < 5; ++i)
        if (!m_bars[i].Create(this, kBarTemplates[i], CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
            return -1;
    // The bars must already exist as windows before the rebar can take them, and the order of the
    // AddBar calls settles the band indexes.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar, nullptr, nullptr, kBandStyle))
        return -1;
    for (auto& bar : m_bars)
        if (!m_reBar.AddBar(&bar, nullptr, nullptr, kBandStyle))
            return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    // Hiding waits until all bands have been added, because ShowBand addresses them by index.
    for (const int band : kSettingBands)
        m_reBar.ShowBand(band, false);
    return 0;
}

void CMainFrame::OnClose()
{
    // The base class deals with the close first, so that IsClosing() is asked after its decision.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

// Gives null both when no document is active and when the active one is of another type, so
// callers must test the result.
CMorvatchDoc* CMainFrame::Document()
{
    return dynamic_cast<CMorvatchDoc*>(GetActiveDocument());
}

bool CMainFrame::HasChart()
{
    const CMorvatchDoc* doc = Document();
    // The order matters: the document is tested before its members are read, and the handle is
    // checked before the plot is asked for. A true result also lets the chart handlers use
    // Document() without testing it again.
    return doc != nullptr && doc->m_hChart != 0 && chart::IsChart(doc->m_hChart) && doc->GetPlot();
}

void CMainFrame::PostToView(UINT message, WPARAM wParam)
{
    // The message is queued, so the view acts on it after the current handler has returned. With
    // no active view the request is dropped.
    if (CView* view = GetActiveView())
        view->PostMessage(message, wParam, 0);
}

// ---- the bands

LRESULT CMainFrame::OnPlotListReady(WPARAM, LPARAM kind)
{
    auto* combo = GetBar(1).GetDlgItemAs<CComboBox>(IDC_PLOT_COMBO);
    const CMorvatchDoc* doc = Document();
    if (combo == nullptr || doc == nullptr)
        return 0;
    // Emptied first, since this message can arrive again for another test and the old choices
    // would otherwise stay.
    combo->ResetContent();
    for (const auto& choice : doc->GetRoofTest().GetPlotChoices()) {
        const int item = combo->AddString(choice.text);
        // The kind travels with the item, so later lookups don't depend on the position or text of
        // an entry.
        combo->SetItemData(item, static_cast<DWORD_PTR>(choice.kind));
    }
    // Looks for the kind requested in lParam. With kinds 4, 7 and 9 in the list, a request for 7
    // selects item 1; a request for 5 leaves -1 and falls back to item 0.
    int chosen = -1;
    for (int i = 0; i < combo->GetCount() && chosen < 0; ++i)
        if (static_cast<LPARAM>(combo->GetItemData(i)) == kind)
            chosen = i;
    if (combo->GetCount() > 0) {
        combo->SetCurSel(chosen >= 0 ? chosen : 0);
    } else {
        // A test without curves asks for no settings.
        for (const int band : kSettingBands)
            m_reBar.ShowBand(band, false);
        RecalcLayout();
    }
    // Called directly because setting the selection from code raises no selection notification in
    // Win32. For an empty list it posts nothing.
    OnPlotComboChanged();
    return 0;
}

void CMainFrame::OnPlotComboChanged()
{
    auto* combo = GetBar(1).GetDlgItemAs<CComboBox>(IDC_PLOT_COMBO);
    if (combo == nullptr)
        return;
    const int item = combo->GetCurSel();
    // A negative index means nothing is selected.
    if (item >= 0)
        PostToView(WM_PLOT_CHOSEN, static_cast<WPARAM>(combo->GetItemData(item)));
}

LRESULT CMainFrame::OnShowBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), true);
    // The rebar's height can change with its bands, so the frame lays out its children again.
    RecalcLayout();
    return 0;
}

LRESULT CMainFrame::OnHideBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), false);
    RecalcLayout();
    return 0;
}

// ---- saves and copies of the plotted curves

void CMainFrame::OnSaveAscii()
{
    // HasChart() is tested again here, which also guards the use of Document() on the next line.
    if (HasChart())
        yqres::CCurveExport(MorvatchExportRules()).SaveAsciiWithDialog(this, Document()->GetPlottedSeries());
}

void CMainFrame::OnSaveUds()
{
    if (HasChart())
        yqres::CCurveExport(MorvatchExportRules()).SaveUdsWithDialog(this, Document()->GetPlottedSeries());
}

void CMainFrame::OnCopyData()
{
    if (HasChart())
        yqres::CCurveExport(MorvatchExportRules()).CopyData(this, Document()->GetPlottedSeries());
}

// ---- the chart's own commands

void CMainFrame::OnSaveGraph()
{
    if (HasChart())
        yqres::SaveChart(Document()->m_hChart);
}

void CMainFrame::OnPrintChart()
{
    if (HasChart())
        yqres::PrintChart(Document()->m_hChart);
}

void CMainFrame::OnCopyPlot()
{
    if (HasChart())
        yqres::CopyChartPicture(Document()->m_hChart);
}

void CMainFrame::OnCustomizeGraph()
{
    if (HasChart())
        yqres::CustomizeChart(Document()->m_hChart);
}

void CMainFrame::OnUdsSpecification()
{
    // No chart is needed here, just a document.
    if (CMorvatchDoc* doc = Document())
        doc->ShowUdsSpecification();
}

void CMainFrame::OnTestSpecification()
{
    if (CMorvatchDoc* doc = Document())
        doc->ShowTestSpecification();
}

void CMainFrame::OnErrorMessages()
{
    if (CMorvatchDoc* doc = Document())
        doc->ShowErrorMessages();
}

} // namespace morvatch
