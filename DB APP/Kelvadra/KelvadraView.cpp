// The Kelvadra view.
#include "DB APP/Kelvadra/KelvadraView.h"

#include "DB APP/Kelvadra/KelvadraDoc.h"
#include "DB APP/Kelvadra/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "yq/signal/NSignal.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kelvadra {

namespace ui = platform::ui;
namespace chart = platform::chart;
namespace prop = chart::prop;

namespace {

// The look of the x-y chart, in the order it is set.
constexpr std::array<std::pair<int, int>, 20> kXYLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                       {3281, 0}, {3200, 1}, {2621, 1}, {3640, 0}, {3401, 0},
                                                       {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1},
                                                       {3208, 1}, {2620, 3}, {2621, 1}, {2620, 3}, {3152, 0}}};
// Property and value pairs that CreateBarChart sets before the colours, line types and point
// types.
constexpr std::array<std::pair<int, int>, 8> kBarLook{
    {{2155, 1}, {2240, 1}, {2632, 0}, {3090, 1}, {3100, 3}, {3091, 1}, {3282, 3}, {3154, 1}}};
// Set after the types. Property 3090 stands in both lists, as 1 in the first and as 6 here, so
// this list has to run second for the 6 to remain.
constexpr std::array<std::pair<int, int>, 17> kBarLookAfterTypes{
    {{3305, 0}, {3090, 6}, {2938, 1}, {2703, 1}, {2672, 7}, {2974, 1}, {2973, 1}, {2975, 1}, {3178, 8}, {2122, 1},
     {2450, 1}, {2490, 1}, {2530, 1}, {3177, 1}, {2435, 0}, {3355, 2}, {2425, 3}}};
// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000C6 is a dark red and
// 0xC6C600 a dark cyan, not a yellow.
constexpr std::array<chart::COLORREF, 4> kBarColours{0x0000C6, 0xC6C600, 0x00C6C6, 0x00C600};
constexpr std::array<int, 8> kBarLineTypes{5, 5, 5, 5, 5, 5, 5, 5};
constexpr std::array<int, 8> kBarPointTypes{3, 9, 5, 11, 2, 8, 4, 10};
constexpr chart::COLORREF kReferenceColour = 0x0000FF;
// Limit on curves times points, above which FillXYChart gives property 3104 another value.
constexpr int kManyValues = 10000;
constexpr int kShowAnnotationLines = 2623;

// A zero-length array drops what a reused chart still holds from an earlier plot. The element type
// is double for type and colour properties too, as no element is passed.
void ClearArray(chart::HCHART h, int property) { chart::ChartSetArray(h, property, std::span<const double>()); }

} // namespace

CKelvadraView::CKelvadraView() { AddMessage(WM_PLOT_SELECTED, &CKelvadraView::OnPlotSelected); }

CKelvadraView::~CKelvadraView() = default;

// Null when the view has no document or one of another class. OnUpdate, OnPlotSelected and OnSize
// test for that; the drawing methods don't, as they are reached through OnUpdate after its test.
CKelvadraDoc* CKelvadraView::GetDocument() const { return dynamic_cast<CKelvadraDoc*>(CView::GetDocument()); }

void CKelvadraView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    CKelvadraDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    if (lHint == kHintOpened) {
        // Posted, so the open command can finish before the list is refilled. The kind goes along
        // so that CMainFrame::OnFillPlotTypes can select the matching entry; it then posts
        // WM_PLOT_SELECTED back to this view.
        if (ui::CWnd* main = ui::AfxGetMainWnd())
            main->PostMessage(WM_FILL_PLOT_TYPES, static_cast<ui::WPARAM>(doc->GetCurrentPlotKind()), 0);
        return;
    }
    if (lHint == kHintPlotComputed) {
        BuildChart();
        return;
    }
    // The document clears its handle and the view its chart kind together, so the next plot starts
    // with a new chart.
    doc->DestroyChart();
    m_chartKind = kNoChart;
    Invalidate();
}

// ShowPlot computes the plot and, on success, comes back into OnUpdate with kHintPlotComputed
// before it returns, so the chart is already drawn when this handler ends.
ui::LRESULT CKelvadraView::OnPlotSelected(ui::WPARAM kind, ui::LPARAM)
{
    if (CKelvadraDoc* doc = GetDocument())
        doc->ShowPlot(static_cast<int>(kind));
    return 0;
}

// Picks the chart for the current plot, makes one if the present chart can't be reused, fills it
// and has it rebuilt. A plot that is neither an x-y plot nor a bar chart leaves the view as it
// was.
void CKelvadraView::BuildChart()
{
    CKelvadraDoc* doc = GetDocument();
    const auto& plot = doc->GetCurrentPlot();
    if (!plot)
        return;
    if (plot->IsXYPlot()) {
        // A plot without data gets a chart of its own, so that no curve of the plot before stays on it.
        const bool reuse = m_chartKind == kXY && chart::IsChart(doc->m_hChart) && !doc->GetArrays().IsEmpty();
        if (!reuse && !CreateXYChart())
            return;
        FillXYChart();
    } else if (plot->IsBarChart()) {
        // The kind alone isn't enough: an open destroys the chart through the document, which
        // leaves m_chartKind at its old value. IsChart catches that case.
        if ((m_chartKind != kBar || !chart::IsChart(doc->m_hChart)) && !CreateBarChart())
            return;
        FillBarChart();
    } else {
        return;
    }
    // The rebuild comes last, once the properties and data of the plot are in place.
    chart::ChartRebuild(doc->m_hChart);
    Invalidate();
}

// The old chart goes first and m_chartKind returns to kNoChart, so that a failed creation leaves a
// view that knows it has no chart. The kind is set when the chart is ready.
bool CKelvadraView::CreateXYChart()
{
    CKelvadraDoc* doc = GetDocument();
    doc->DestroyChart();
    m_chartKind = kNoChart;
    doc->m_hChart = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, GetClientRect(), this, IDC_XY_CHART);
    if (doc->m_hChart == 0)
        return false;
    for (const auto& [property, value] : kXYLook)
        chart::ChartSetInt(doc->m_hChart, property, value);
    // The chart is told the document's null value for both axes, so that it can tell missing
    // points from data. The properties take arrays, hence the spans of one element.
    const double null = doc->GetNullValue();
    chart::ChartSetArray(doc->m_hChart, prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(doc->m_hChart, prop::NullX, std::span<const double>(&null, 1));
    m_chartKind = kXY;
    return true;
}

// Follows the same order as CreateXYChart, with the chart kind set last. The looks are set in two
// parts around the colours and types, and the second part overrides a value of the first.
bool CKelvadraView::CreateBarChart()
{
    CKelvadraDoc* doc = GetDocument();
    doc->DestroyChart();
    m_chartKind = kNoChart;
    doc->m_hChart =
        chart::ChartCreate(chart::CHART_GRAPH, chart::CHART_STYLE_VISIBLE, GetClientRect(), this, IDC_BAR_CHART);
    const chart::HCHART h = doc->m_hChart;
    if (h == 0)
        return false;
    for (const auto& [property, value] : kBarLook)
        chart::ChartSetInt(h, property, value);
    chart::ChartSetRun(h, prop::CurveColours, 0, std::span<const chart::COLORREF>(kBarColours));
    chart::ChartSetArray(h, prop::LineTypes, std::span<const int>(kBarLineTypes));
    chart::ChartSetArray(h, prop::PointTypes, std::span<const int>(kBarPointTypes));
    for (const auto& [property, value] : kBarLookAfterTypes)
        chart::ChartSetInt(h, property, value);
    m_chartKind = kBar;
    return true;
}

void CKelvadraView::FillXYChart()
{
    CKelvadraDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const yqres::CPlotArrays& arrays = doc->GetArrays();
    if (!chart::IsChart(h) || arrays.IsEmpty())
        return;
    const yqres::CPlotTitles& titles = doc->GetTitles();
    // The counts come before the data, since they tell the chart how the flat x and y arrays
    // divide into curves. One point count serves all curves.
    chart::ChartSetInt(h, prop::CurveCount, arrays.curveCount);
    chart::ChartSetInt(h, prop::PointCount, arrays.pointCount);
    // One curve of 10000 points is not above the limit and gives 3; two curves of 6000 points make
    // 12000 and give 10. The product is taken in long long, so large counts can't overflow an int.
    chart::ChartSetInt(h, 3104, static_cast<long long>(arrays.curveCount) * arrays.pointCount > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, prop::XData, std::span<const double>(arrays.x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, prop::YData, std::span<const double>(arrays.y));
    chart::ChartSetText(h, prop::YAxisLabel, titles.yLabel);
    chart::ChartSetText(h, prop::XAxisLabel, titles.xLabel);
    // The chart is reused from plot to plot: the labels are set every time, so that none of an earlier plot stays.
    std::string labels;
    // Each label is followed by a tab, the last one too, and the chart gets the number of curves
    // beside the text: two curves "A" and "B" give "A", tab, "B", tab and the count 2.
    for (const std::string& label : doc->GetSignalLabels())
        labels += label + "\t";
    chart::ChartSetTextList(h, prop::CurveLabels, labels, arrays.curveCount);
    // Title and subtitle describe a single curve. With several curves they are blanked, which also
    // removes those of an earlier plot, and the curve labels tell the curves apart.
    chart::ChartSetText(h, prop::Title, arrays.curveCount == 1 ? titles.title : "");
    chart::ChartSetText(h, prop::Subtitle, arrays.curveCount == 1 ? titles.subtitle : "");
    chart::ChartSetInt(h, prop::YExponent, 0);
    chart::ChartSetInt(h, prop::XExponent, 0);
    chart::ChartRefresh(h);
    // Lines take precedence: a plot with both lines and segments shows its lines. A plot with
    // neither must still clear, because a reused chart keeps the annotations of the plot before.
    const auto& plot = doc->GetCurrentPlot();
    if (plot->GetLineCount() >= 1)
        DrawReferenceLines();
    else if (plot->GetSegmentCount() >= 1)
        DrawReferenceSegments();
    else
        ClearAnnotations();
}

// Builds three arrays of equal length, one entry per line, and hands them to the chart as
// horizontal lines.
void CKelvadraView::DrawReferenceLines()
{
    CKelvadraDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const auto& plot = doc->GetCurrentPlot();
    // The chart keeps its axis unscaled, so the lines stand at their values.
    std::vector<int> types;
    std::vector<double> positions;
    std::vector<chart::COLORREF> colours;
    for (int i = 0; i < plot->GetLineCount(); ++i) {
        types.push_back(1);
        positions.push_back(plot->GetLineValue(i));
        colours.push_back(kReferenceColour);
    }
    chart::ChartSetInt(h, prop::ShowAnnotations, 1);
    // DrawReferenceSegments turns the markers on, and the chart may be the same one, so they are
    // turned off here.
    chart::ChartSetInt(h, prop::ShowMarkers, 0);
    chart::ChartSetInt(h, prop::ShowVLines, 0);
    chart::ChartSetInt(h, prop::LinesInFront, plot->GetShowFlag() ? 1 : 0);
    chart::ChartSetInt(h, kShowAnnotationLines, 1);
    chart::ChartSetInt(h, prop::ShowHLines, 1);
    chart::ChartSetArray(h, prop::HLineTypes, std::span<const int>(types));
    chart::ChartSetArray(h, prop::HLinePositions, std::span<const double>(positions));
    chart::ChartSetArray(h, prop::HLineColours, std::span<const chart::COLORREF>(colours));
}

// Draws each segment from two successive points of the plot, a start and an end, held at the same
// index in four arrays of equal length.
void CKelvadraView::DrawReferenceSegments()
{
    CKelvadraDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const auto& plot = doc->GetCurrentPlot();
    std::vector<int> types;
    std::vector<double> xs, ys;
    std::vector<chart::COLORREF> colours;
    // Points are taken in pairs, and the bound i + 1 leaves out a last point without a partner:
    // five points give the segments 0-1 and 2-3, and point 4 is not used.
    for (int i = 0; i + 1 < plot->GetSegmentCount(); i += 2) {
        for (const int point : {i, i + 1}) {
            types.push_back(point == i ? chart::ANNOTATION_SEGMENT_START : chart::ANNOTATION_SEGMENT_END);
            xs.push_back(plot->GetSegmentX(point));
            ys.push_back(plot->GetSegmentY(point));
            colours.push_back(kReferenceColour);
        }
    }
    chart::ChartSetInt(h, prop::LinesInFront, plot->GetShowFlag() ? 1 : 0);
    chart::ChartSetInt(h, kShowAnnotationLines, 1);
    chart::ChartSetInt(h, prop::ShowAnnotations, 1);
    chart::ChartSetInt(h, prop::ShowMarkers, 1);
    chart::ChartSetArray(h, prop::AnnotationTypes, std::span<const int>(types));
    chart::ChartSetArray(h, prop::AnnotationX, std::span<const double>(xs));
    chart::ChartSetArray(h, prop::AnnotationY, std::span<const double>(ys));
    chart::ChartSetArray(h, prop::AnnotationColours, std::span<const chart::COLORREF>(colours));
    chart::ChartSetInt(h, prop::ShowVLines, 0);
    chart::ChartSetInt(h, prop::ShowHLines, 0);
    // Lines left by an earlier plot on this chart are dropped as well as hidden.
    for (const int property : {prop::VLineTypes, prop::VLinePositions, prop::HLineTypes, prop::HLinePositions})
        ClearArray(h, property);
}

// Turns the annotation switches off and empties the arrays behind them, so that a later plot that
// turns a switch back on doesn't bring old lines or positions back.
void CKelvadraView::ClearAnnotations()
{
    const chart::HCHART h = GetDocument()->m_hChart;
    if (!chart::IsChart(h))
        return;
    chart::ChartSetInt(h, prop::ShowAnnotations, 0);
    chart::ChartSetInt(h, kShowAnnotationLines, 0);
    chart::ChartSetInt(h, prop::ShowMarkers, 0);
    for (const int property : {prop::AnnotationTypes, prop::AnnotationX, prop::AnnotationY})
        ClearArray(h, property);
    chart::ChartSetInt(h, prop::ShowHLines, 0);
    for (const int property : {prop::HLineTypes, prop::HLinePositions, prop::HLineColours})
        ClearArray(h, property);
    chart::ChartSetInt(h, prop::ShowVLines, 0);
    for (const int property : {prop::VLineTypes, prop::VLinePositions, prop::VLineColours})
        ClearArray(h, property);
}

// Writes the bars one cell at a time, with the signal as the curve and its values as the points.
// The absolute value is drawn, so -0.8 and 0.8 give bars of the same height.
void CKelvadraView::FillBarChart()
{
    CKelvadraDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const yqres::CPlotArrays& arrays = doc->GetArrays();
    const auto& plot = doc->GetCurrentPlot();
    chart::ChartSetInt(h, prop::CurveCount, arrays.curveCount);
    chart::ChartSetInt(h, prop::PointCount, arrays.pointCount);
    const auto& signals = doc->GetPlotSignals();
    for (int curve = 0; curve < static_cast<int>(signals.size()); ++curve) {
        const std::vector<double>& values = signals[static_cast<std::size_t>(curve)]->GetYData();
        for (int point = 0; point < static_cast<int>(values.size()); ++point)
            chart::ChartSetCell(h, prop::YDataFloat, curve, point,
                                static_cast<float>(std::fabs(values[static_cast<std::size_t>(point)])));
    }
    // Here the signal labels name the points, that is the single bars, whereas in the x-y chart
    // they name the curves.
    const auto& labels = doc->GetSignalLabels();
    for (int point = 0; point < static_cast<int>(labels.size()); ++point)
        chart::ChartSetElement(h, prop::PointLabels, point, labels[static_cast<std::size_t>(point)]);
    chart::ChartSetElement(h, prop::CurveLabels, 0, std::string("Value/Reference"));
    chart::ChartSetText(h, prop::Title, plot->GetTitle());
    chart::ChartSetText(h, prop::Subtitle, plot->GetSubtitle());
    chart::ChartSetText(h, prop::YAxisLabel, plot->GetYAxisLabel());
    chart::ChartSetText(h, prop::XAxisLabel, plot->GetXAxisLabel());
}

// Size messages can arrive before there is a document or a chart, and then just the base class
// acts.
void CKelvadraView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const CKelvadraDoc* doc = GetDocument();
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout is set in shares of the view: with 100 units each way, the rectangle 0, 0, 100,
    // 100 covers all of it at any size, so cx and cy aren't needed. The message then has the chart
    // lay itself out anew.
    chart::ChartSetInt(doc->m_hChart, prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

} // namespace kelvadra
