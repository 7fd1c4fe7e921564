// Morvatch's chart view.
#include "DB APP/Morvatch/MorvatchView.h"

#include "DB APP/Morvatch/MorvatchDoc.h"
#include "DB APP/Morvatch/Resource.h"
#include "DB APP/Morvatch/SettingDialogs.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"
#include "yq/signal/NSignal.h"

#include <array>
#include <utility>
#include <vector>

namespace morvatch {

namespace ui = platform::ui;
namespace chart = platform::chart;

namespace {

// The look of a new chart, property by value, in the order they are set.
constexpr std::array<std::pair<int, int>, 17> kChartLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                          {3281, 0}, {3200, 1}, {2621, 1}, {3640, 0}, {3401, 0},
                                                          {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1},
                                                          {3208, 1}, {2620, 3}}};

// Above this many values the chart draws in its faster mode.
constexpr long long kManyValues = 10000;
// A COLORREF holds its bytes as 0x00BBGGRR, so red is the lowest byte; 0xFF0000 would be blue.
constexpr ui::COLORREF kRed = 0x0000FF;
constexpr int kReferenceLineType = 5;
constexpr int kChartId = 1;

} // namespace

CMorvatchView::CMorvatchView()
{
    // The frame-to-view and view-to-frame messages both count from WM_APP, so WM_PLOT_CHOSEN has
    // the same value as WM_PLOT_LIST_READY. The receiving window alone decides the meaning: these
    // five must be posted to the view, not to the frame.
    AddMessage(WM_PLOT_CHOSEN, &CMorvatchView::OnPlotChosen);
    AddMessage(WM_SELECT_DISPLACEMENTS, &CMorvatchView::OnSelectDisplacements);
    AddMessage(WM_SELECT_FORCES, &CMorvatchView::OnSelectForces);
    AddMessage(WM_SET_VEHICLE_WEIGHT, &CMorvatchView::OnSetVehicleWeight);
    AddMessage(WM_SET_CRITICAL_DISPLACEMENT, &CMorvatchView::OnSetCriticalDisplacement);
}

CMorvatchDoc* CMorvatchView::GetDocument() const
{
    // Gives null when no document is attached or it is of another class, which is why the handlers
    // test the result before using it.
    return dynamic_cast<CMorvatchDoc*>(CView::GetDocument());
}

void CMorvatchView::PostToFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The message is posted, not sent, so the view finishes its own work before the frame acts on
    // it. Without a parent frame the request is dropped.
    if (ui::CWnd* frame = GetParentFrame())
        frame->PostMessage(message, wParam, lParam);
}

void CMorvatchView::OfferPlotList()
{
    // The frame reads the list from the document when the message arrives.
    if (CMorvatchDoc* doc = GetDocument())
        PostToFrame(WM_PLOT_LIST_READY, 0, doc->GetPlotKind());
}

void CMorvatchView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    OfferPlotList();
}

void CMorvatchView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The former test's curves must not stay on screen once another test is open, so the chart
    // goes at once; the next one comes with kHintComputed.
    if (lHint == CMorvatchDoc::kHintOpened) {
        OfferPlotList();
        DestroyChart();
    } else if (lHint == CMorvatchDoc::kHintComputed && doc->GetPlot()) {
        if (doc->GetPlot()->HasChart()) {
            CreateChart();
            LoadChartData();
        }
        chart::ChartRebuild(doc->m_hChart);
    } else {
        // Reached for a hint of 0 or another value, and also for kHintComputed when the document
        // has no current plot.
        DestroyChart();
    }
    Invalidate(true);
}

void CMorvatchView::DestroyChart()
{
    CMorvatchDoc* doc = GetDocument();
    // Calling this without a chart does nothing, so callers need not check first. The handle is
    // set to 0 after the chart is destroyed; otherwise OnSize or the document's destructor would
    // use a dead handle.
    if (doc == nullptr || doc->m_hChart == 0)
        return;
    chart::ChartDestroy(doc->m_hChart);
    doc->m_hChart = 0;
}

void CMorvatchView::CreateChart()
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The document holds a single handle, so the old chart is destroyed before the handle is
    // overwritten; it could not be reached afterwards. Each computed plot thus starts from a fresh
    // chart with the look set below, and nothing carries over from the former plot.
    DestroyChart();
    doc->m_hChart = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, GetClientRect(), this, kChartId);
    const chart::HCHART h = doc->m_hChart;
    for (const auto& [property, value] : kChartLook)
        chart::ChartSetInt(h, property, value);
    // The chart skips the null entries that fill the tables' blocks.
    const double null = doc->GetNullValue();
    chart::ChartSetArray(h, chart::prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(h, chart::prop::NullX, std::span<const double>(&null, 1));
}

void CMorvatchView::LoadChartData()
{
    const CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0 || !doc->GetPlot())
        return;
    const yq::morvatch::CRoofTest& roof = doc->GetRoofTest();
    // With empty tables or no series the new chart keeps its look but gets no data, titles or
    // lines.
    if (roof.GetXTable().empty() || roof.GetYTable().empty() || roof.GetSeriesCount() <= 0)
        return;
    const chart::HCHART h = doc->m_hChart;
    // Both tables are flat arrays with one block per curve, so the chart needs the number of
    // curves and the block length to divide them.
    chart::ChartSetInt(h, chart::prop::CurveCount, roof.GetSeriesCount());
    chart::ChartSetInt(h, chart::prop::PointCount, roof.GetPointsPerSeries());
    // One factor is widened before multiplying, so the product cannot overflow an int. Three
    // curves of 4000 points give 12000 values and the setting 10; two give 8000 and the setting 3.
    // Exactly 10000 still gives 3.
    const long long values = static_cast<long long>(roof.GetSeriesCount()) * roof.GetPointsPerSeries();
    chart::ChartSetInt(h, 3104, values > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, chart::prop::XData, std::span<const double>(roof.GetXTable()));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, chart::prop::YData, std::span<const double>(roof.GetYTable()));
    chart::ChartSetText(h, chart::prop::YAxisLabel, roof.GetYAxisTitle());
    chart::ChartSetText(h, chart::prop::XAxisLabel, roof.GetXAxisTitle());
    chart::ChartSetText(h, chart::prop::Title, roof.GetTitle());
    chart::ChartSetText(h, chart::prop::Subtitle, roof.GetSubtitle());
    std::string legends;
    // Each legend is followed by a tab, the last one too: "A" and "B" become "A\tB\t". The order
    // is that of the plotted series, which has to match the order of the blocks in the tables.
    for (const auto& series : roof.GetPlottedSeries())
        legends += series->GetLegend() + '\t';
    chart::ChartSetTextList(h, chart::prop::CurveLabels, legends, roof.GetSeriesCount());
    const int lines = doc->GetPlot()->GetLineCount();
    if (lines <= 0)
        ClearReferenceLines();
    else
        SetReferenceLines(lines);
    chart::ChartSetInt(h, chart::prop::YExponent, 0);
    chart::ChartSetInt(h, chart::prop::XExponent, 0);
    chart::ChartRefresh(h);
}

// Expects a document with a chart; LoadChartData has checked both before it calls this.
void CMorvatchView::ClearReferenceLines()
{
    const chart::HCHART h = GetDocument()->m_hChart;
    chart::ChartSetInt(h, chart::prop::ShowAnnotations, 0);
    chart::ChartSetInt(h, chart::prop::ShowHLines, 0);
    chart::ChartSetInt(h, 2623, 0);
    // Empty arrays take away the types and positions, so that no line is left to show if the lines
    // are switched on again.
    chart::ChartSetArray(h, chart::prop::HLineTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::HLinePositions, std::span<const double>());
}

// Expects a positive count no greater than the plot's own line count, because GetLineValue is
// asked for each index from 0 to count - 1. Types, positions and colours run in parallel: for a
// count of 2, entry 1 of each array describes the second line.
void CMorvatchView::SetReferenceLines(int count)
{
    const CMorvatchDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const auto& plot = *doc->GetPlot();
    std::vector<int> types(static_cast<std::size_t>(count), kReferenceLineType);
    std::vector<ui::COLORREF> colours(static_cast<std::size_t>(count), kRed);
    std::vector<double> values;
    for (int k = 0; k < count; ++k)
        values.push_back(plot.GetLineValue(k));
    chart::ChartSetInt(h, chart::prop::ShowAnnotations, 1);
    chart::ChartSetInt(h, chart::prop::LinesInFront, 0);
    chart::ChartSetInt(h, 2623, 1);
    chart::ChartSetInt(h, chart::prop::ShowHLines, 1);
    chart::ChartSetArray(h, chart::prop::HLineTypes, std::span<const int>(types));
    chart::ChartSetArray(h, chart::prop::HLinePositions, std::span<const double>(values));
    chart::ChartSetArray(h, chart::prop::HLineColours, std::span<const ui::COLORREF>(colours));
}

void CMorvatchView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const CMorvatchDoc* doc = GetDocument();
    // The view is also sized while no chart exists, before the first plot or after one was
    // dropped.
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout is measured in 100 by 100 units, so the rectangle 0, 0, 100, 100 covers the whole
    // view at any size in pixels. The units and the rectangle are set before the layout message
    // that applies them.
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

ui::LRESULT CMorvatchView::OnPlotChosen(ui::WPARAM kind, ui::LPARAM)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    // A value that names no plot leaves none current; the bands then stay as they are and
    // FillPlotData returns at once.
    doc->SelectPlot(static_cast<int>(kind));
    if (const auto& plot = doc->GetPlot()) {
        const std::pair<bool, int> bands[] = {{plot->UsesDisplacementSelection(), kDisplacementBand},
                                              {plot->UsesForceSelection(), kForceBand},
                                              {plot->UsesVehicleWeight(), kWeightBand},
                                              {plot->UsesCriticalDisplacement(), kCriticalBand}};
        // Every setting band gets a message, to show or to hide. Going from a plot that uses the
        // vehicle weight to one that does not therefore hides band 4 without remembering what was
        // shown before.
        for (const auto& [shown, band] : bands)
            PostToFrame(shown ? WM_SHOW_BAND : WM_HIDE_BAND, static_cast<ui::WPARAM>(band));
    }
    doc->FillPlotData();
    return 0;
}

ui::LRESULT CMorvatchView::OnSelectDisplacements(ui::WPARAM, ui::LPARAM)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetPlot())
        return 0;
    // Nothing is read back from the dialog here: it works on the test's displacement curves it is
    // given, and FillPlotData computes from the test again.
    CSelectSignals dialog(doc->GetRoofTest().GetDisplacementCurves());
    if (dialog.DoModal() != ui::IDCANCEL)
        doc->FillPlotData();
    return 0;
}

ui::LRESULT CMorvatchView::OnSelectForces(ui::WPARAM, ui::LPARAM)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetPlot())
        return 0;
    CSelectSignals dialog(doc->GetRoofTest().GetForceCurves());
    dialog.SetCaption("Select the Forces included in Total Force");
    // Cancel skips the computing, so the chart on screen stays.
    if (dialog.DoModal() != ui::IDCANCEL)
        doc->FillPlotData();
    return 0;
}

ui::LRESULT CMorvatchView::OnSetVehicleWeight(ui::WPARAM, ui::LPARAM)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetPlot())
        return 0;
    CVehicleWeightDlg dialog;
    // The dialog starts from the weight the current plot uses, so OK without a change computes the
    // same plot again.
    dialog.SetValue(doc->GetPlot()->GetVehicleWeight());
    if (dialog.DoModal() == ui::IDCANCEL)
        return 0;
    // The weight is the plot's: a new SWR plot starts again from the test's.
    doc->GetPlot()->SetVehicleWeight(dialog.GetValue());
    doc->FillPlotData();
    return 0;
}

ui::LRESULT CMorvatchView::OnSetCriticalDisplacement(ui::WPARAM, ui::LPARAM)
{
    CMorvatchDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetPlot())
        return 0;
    CCriticalDisplacment dialog;
    dialog.SetValue(doc->GetPlot()->GetCriticalDisplacement());
    // Only OK takes the value over; any other way out leaves the setting and the chart alone.
    if (dialog.DoModal() != ui::IDOK)
        return 0;
    // Unlike the vehicle weight, this value goes through the document to the roof test and not
    // straight to the plot, though the dialog was filled from the plot.
    doc->SetCriticalDisplacement(dialog.GetValue());
    doc->FillPlotData();
    return 0;
}

} // namespace morvatch
