// The chart pane: creating the chart with its look and loading the document's arrays and texts.
#include "yqres/plot/view/PlotView.h"

#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/Document.h"

#include <array>
#include <span>
#include <utility>

namespace yqres {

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

} // namespace

// Casts from the document's class to the interface, so no document, or one that is not an
// IPlotSource, gives null; the callers test for it.
IPlotSource* CPlotView::GetPlotSource() const
{
    return dynamic_cast<IPlotSource*>(CView::GetDocument());
}

void CPlotView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    IPlotSource* source = GetPlotSource();
    if (source == nullptr)
        return;
    // The order matters: CreateChart stores the new chart's handle in the document, LoadChartData
    // fills the chart found there, and only then is it rebuilt. The handle is read again for the
    // rebuild because CreateChart has replaced it.
    if (lHint == kHintCurves) {
        CreateChart();
        LoadChartData();
        chart::ChartRebuild(source->ChartHandle());
    } else {
        DestroyChart();
    }
    Invalidate(true);
}

void CPlotView::DestroyChart()
{
    IPlotSource* source = GetPlotSource();
    if (source == nullptr || source->ChartHandle() == 0)
        return;
    chart::ChartDestroy(source->ChartHandle());
    // The handle is shared with the document, so it is zeroed at once: a second call returns early
    // and the frame's commands do not find a chart that is gone.
    source->ChartHandle() = 0;
}

void CPlotView::CreateChart()
{
    IPlotSource* source = GetPlotSource();
    if (source == nullptr)
        return;
    const ui::CRect client = GetClientRect();
    // Destroys the old chart while the document still holds its handle; storing the new one first
    // would lose it.
    DestroyChart();
    const chart::HCHART h = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, client, this, kChartId);
    source->ChartHandle() = h;
    for (const auto& [property, value] : kChartLook)
        chart::ChartSetInt(h, property, value);
    // The chart gets the arrays' own padding value as its null value on both axes, so it can tell
    // padding from samples. The local copy gives the one-element spans something to point to.
    const double null = source->PlotArrays().nullValue;
    chart::ChartSetArray(h, chart::prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(h, chart::prop::NullX, std::span<const double>(&null, 1));
}

void CPlotView::LoadChartData()
{
    IPlotSource* source = GetPlotSource();
    if (source == nullptr)
        return;
    const CPlotArrays& plot = source->PlotArrays();
    const CPlotTitles& titles = source->PlotTitles();
    // Without points the new chart stays as CreateChart left it, with its look but no data or
    // texts.
    if (plot.IsEmpty())
        return;
    const chart::HCHART h = source->ChartHandle();
    // The two counts give the shape of the flat arrays set below: 3 curves of 250 points are 750
    // values in each.
    chart::ChartSetInt(h, chart::prop::CurveCount, plot.curveCount);
    chart::ChartSetInt(h, chart::prop::PointCount, plot.pointCount);
    // Widened before the multiplication, as the product of two ints can overflow: 50000 curves of
    // 50000 points would be 2.5 billion. 40 curves of 250 points are exactly 10000 values and
    // still take 3 below; 41 curves take 10.
    const long long values = static_cast<long long>(plot.curveCount) * plot.pointCount;
    chart::ChartSetInt(h, 3104, values > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, chart::prop::XData, std::span<const double>(plot.x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, chart::prop::YData, std::span<const double>(plot.y));
    chart::ChartSetText(h, chart::prop::YAxisLabel, titles.yLabel);
    chart::ChartSetText(h, chart::prop::XAxisLabel, titles.xLabel);
    // The subtitle field has two meanings. For one curve it is the line of peaks; for several it
    // is the list of curve labels, each ended by a TAB, which goes to the legend and must not be
    // shown as a subtitle.
    if (plot.curveCount == 1) {
        chart::ChartSetText(h, chart::prop::Title, titles.title);
        chart::ChartSetText(h, chart::prop::Subtitle, titles.subtitle);
    } else {
        chart::ChartSetText(h, chart::prop::Title, "");
        chart::ChartSetText(h, chart::prop::Subtitle, "");
        chart::ChartSetTextList(h, chart::prop::CurveLabels, titles.subtitle, plot.curveCount);
    }
    chart::ChartSetInt(h, chart::prop::YExponent, 0);
    chart::ChartSetInt(h, chart::prop::XExponent, 0);
    chart::ChartRefresh(h);
}

void CPlotView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    IPlotSource* source = GetPlotSource();
    // A resize can come while there is no chart, before the first kHintCurves or after another
    // hint has removed it.
    if (source == nullptr || !chart::IsChart(source->ChartHandle()))
        return;
    const chart::HCHART h = source->ChartHandle();
    // With width and height counted as 100 units each, the rectangle 0, 0, 100, 100 covers the
    // whole window at any size.
    chart::ChartSetInt(h, chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(h, chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(h, chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(h, chart::WM_CHART_LAYOUT, 0, 0);
}

} // namespace yqres
