// Dremholt's charts of the barrier face: 3-D bars, contours and surfaces, their level steps and colours, and the
// frame title of the animated ones.
#include "DB APP/Dremholt/app/DremholtView.h"

#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/Plot.h"
#include "platform/chart/ChartApi.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>

namespace dremholt {

namespace chart = platform::chart;
namespace prop = platform::chart::prop;

namespace {

// Draws the document's arrays as 3-D bars, contours or surfaces. For bars and surfaces a Prepare
// method makes the chart when another kind is showing and sets its look, while contours get theirs
// from CreateContourChart; the matching Fill method then sends data, labels and title and
// refreshes. Fill relies on the chart already being of its kind. Animated plots take their scales
// from the whole plot or test, not from the frame, so that heights and colours can be compared
// between frames. ComputeLevels and LevelColours turn a value range into level steps and a
// matching run of colours.
constexpr chart::COLORREF kWhite = 0xFFFFFF;
// Colours hold red in the lowest byte, then green, then blue, the same packing LevelColours uses.
constexpr chart::COLORREF kGreen = 0x00FF00;
constexpr unsigned kVisible = chart::CHART_STYLE_VISIBLE;
constexpr int k3DChartId = 1001;
constexpr int kContourChartId = 2;
// The levels of a surface that does not move.
constexpr int kStillSurfaceLevels = 60;

// The contour chart's look after the line chart's first seventeen settings (with its lines hidden).
constexpr std::array<std::pair<int, int>, 17> kContourBase{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                            {3281, 0}, {3200, 1}, {2621, 1}, {3640, 0}, {3401, 0},
                                                            {3416, 0}, {3642, 0}, {2928, 1}, {3290, 0}, {3223, 0},
                                                            {3208, 0}, {2620, 3}}};
// Applied after kContourBase, so an entry in both tables ends with the value given here: 3282 is
// first set to 3 and then to 0.
constexpr std::array<std::pair<int, int>, 31> kContourLook{
    {{3681, 1}, {3680, 1},        {3090, 24}, {3082, 2},        {3110, 1}, {3100, 3},        {2703, 1}, {2155, 1},
     {2574, 1}, {3279, 0},        {3280, 0},  {3022, 0},        {3254, 0}, {3274, 0},        {3287, 0}, {3288, 0},
     {3272, 0}, {3281, 0},        {3648, 0},  {2340, 0xFFFFFF}, {2335, 0}, {2320, 0xFFFFFF}, {2325, 0}, {3063, 0},
     {3282, 0}, {2937, 0},        {2936, 0},  {2932, 0},        {2435, 2}, {2938, 1},        {3684, 3}}};

// The chart takes floating-point properties as arrays, so a single value goes in as an array of
// one.
void SetDouble(chart::HCHART chart, int property, double value)
{
    chart::ChartSetArray(chart, property, std::span<const double>(&value, 1));
}

} // namespace

// Chooses a round level step from the larger magnitude of the two ends, so -350 to 20 gives the
// same levels as 0 to 350. For a nonzero finite range the count lies between 4 and 41.
SLevels ComputeLevels(double zMin, double zMax)
{
    const double m = std::fabs(zMax) > std::fabs(zMin) ? std::fabs(zMax) : std::fabs(zMin);
    // A zero range has no logarithm: one flat level.
    if (!(m > 0.0) || !std::isfinite(m))
        return {};
    // The unit is the power of ten at or below m, but not less than 1. For m = 350 the logarithm
    // 2.54 is cut to 2 and u is 100; for m = 0.5 it is 1.
    const int c = static_cast<int>(std::log10(m));
    const double u = c > 0 ? std::pow(10.0, c) : 1.0;
    // The smallest whole number of units that reaches m: 350 needs 4 units of 100.
    int f = 1;
    while (f * u < m)
        ++f;
    // Fewer units get finer steps, which keeps the count at 41 or less. With f = 4 and u = 100 the
    // step is 12.5, and 350 / 12.5 = 28 steps make 29 levels; m = 1.5 gives step 0.05 and 31
    // levels.
    const double step = f == 1 ? u / 40.0 : f == 2 ? u / 20.0 : f <= 5 ? u / 8.0 : u / 4.0;
    // The small margin keeps 1 / 0.025 at 40 where the division rounds just below it.
    const int count = static_cast<int>(m / step + 1e-9) + 1;
    // A very small range would give too few levels: m = 0.05 yields 3, raised to 4, the fewest
    // LevelColours works with.
    return {step, std::max(count, 4)};
}

// Runs from blue at the low levels to red at the high ones, with green strongest in the middle.
// The result can hold more colours than asked for, since at least 4 are made.
std::vector<chart::COLORREF> LevelColours(int count)
{
    // Four is the least that keeps the division by n - 3 below from dividing by zero.
    const int n = std::max(count, 4);
    // Whole-number steps for red and blue, and for green; 60 levels give 3 for both.
    const int s = 220 / n;
    const int t = 220 / (n - 3);
    std::vector<chart::COLORREF> colours;
    colours.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With 60 levels red climbs from 70 to 247 while blue falls from 200 to 23.
        const auto red = static_cast<unsigned char>(250 - n * s + i * s);
        const auto blue = static_cast<unsigned char>(s * (n - i) + 20);
        // The first level and the last two have no green. Between them it peaks at 240 in the
        // middle: with 60 levels, level 30 has 240 and level 1 has 240 - 29 * 3 = 153.
        const auto green = static_cast<unsigned char>(i > 0 && i < n - 2 ? 240 - std::abs(i - n / 2) * t : 0);
        colours.push_back(static_cast<chart::COLORREF>(red) + 256u * green + 65536u * blue);
    }
    return colours;
}

// A still plot keeps its plain title. An animated one gets the time of the current frame, read
// from the x values of the total force.
std::string CDremholtView::FrameTitle(const CPlot& plot) const
{
    if (!plot.HasAnimation())
        return plot.m_title;
    double time = 0.0;
    const CDremholtDoc* doc = GetDocument();
    if (doc != nullptr && doc->GetTestInfo() && doc->GetTestInfo()->m_barrier) {
        const auto& total = doc->GetTestInfo()->m_barrier->GetTotalForce();
        const int k = doc->GetTestInfo()->m_animate.m_currentIndex;
        // The frame position is checked against the curve's length; outside it, or without a total
        // force, the title says 0.0 ms.
        if (total && k >= 0 && static_cast<std::size_t>(k) < total->GetXData().size())
            time = total->GetXData()[static_cast<std::size_t>(k)];
    }
    char text[64];
    // The x values are in seconds: 0.0125 becomes " - 12.5 ms".
    std::snprintf(text, sizeof text, " - %.1f ms", time * 1000.0);
    return plot.m_title + text;
}

// Each name is followed by a tab, the last one too, so the list is empty only when there are no
// legends. Callers pass the number of names along with it.
std::string CDremholtView::LegendList() const
{
    std::string list;
    for (const std::string& name : GetDocument()->GetLegends())
        list += name + "\t";
    return list;
}

void CDremholtView::SetBackground(bool surface)
{
    // Style 0 is white paper with black writing; other styles are black, with a green graph
    // foreground and a white desk foreground.
    const bool white = GetDocument()->GetBackgroundStyle() == 0;
    chart::ChartSetInt(m_hChart, prop::GraphBackColour, white ? kWhite : 0);
    chart::ChartSetInt(m_hChart, prop::GraphForeColour, white ? 0 : kGreen);
    chart::ChartSetInt(m_hChart, prop::DeskBackColour, white ? kWhite : 0);
    chart::ChartSetInt(m_hChart, prop::DeskForeColour, white ? 0 : kWhite);
    if (surface) {
        chart::ChartSetInt(m_hChart, prop::WallColour, white ? kWhite : 0);
        chart::ChartSetInt(m_hChart, prop::FloorColour, white ? kWhite : 0);
    }
}

void CDremholtView::SetLevelColours(int count)
{
    // Curves and levels get the same colours, so both properties must be set together.
    m_levelColours = LevelColours(count);
    chart::ChartSetArray(m_hChart, prop::CurveColours, std::span<const chart::COLORREF>(m_levelColours));
    chart::ChartSetArray(m_hChart, prop::LevelColours, std::span<const chart::COLORREF>(m_levelColours));
}

// Sends the x, y and z values in single precision. False means there was nothing to send or one of
// the arrays was shorter than series times points; the chart's data and the float copies are then
// left alone.
bool CDremholtView::CopyToFloats()
{
    const CDremholtArrays& arrays = GetDocument()->GetArrays();
    // Negative counts are raised to 0 before the conversion, where they would otherwise become
    // enormous sizes.
    const auto values =
        static_cast<std::size_t>(std::max(arrays.SeriesCount(), 0)) * static_cast<std::size_t>(std::max(arrays.PointCount(), 0));
    if (values == 0 || arrays.xy.x.size() < values || arrays.xy.y.size() < values || arrays.z.size() < values)
        return false;
    m_xValues.assign(arrays.xy.x.begin(), arrays.xy.x.begin() + static_cast<std::ptrdiff_t>(values));
    m_yValues.assign(arrays.xy.y.begin(), arrays.xy.y.begin() + static_cast<std::ptrdiff_t>(values));
    m_zValues.assign(arrays.z.begin(), arrays.z.begin() + static_cast<std::ptrdiff_t>(values));
    chart::ChartSetArray(m_hChart, prop::XDataFloat, std::span<const float>(m_xValues));
    chart::ChartSetArray(m_hChart, prop::YDataFloat, std::span<const float>(m_yValues));
    chart::ChartSetArray(m_hChart, prop::ZDataFloat, std::span<const float>(m_zValues));
    return true;
}

// ---- 3-D bars

void CDremholtView::PrepareBar3DChart(const CPlot& plot)
{
    // A chart already showing bars is reused, but the settings below are applied every time, so a
    // new view angle or background takes effect.
    if (m_chartKind != kBar3DChart)
        MakeChart(chart::CHART_3D, kVisible, k3DChartId);
    chart::ChartPrepare3D(m_hChart);
    chart::ChartSetInt(m_hChart, prop::Kind3D, chart::KIND3D_BARS);
    SetBackground(false);
    const std::array<chart::COLORREF, 4> colours{0x008000, 0x000080, 0x800000, 0x008080};
    chart::ChartSetArray(m_hChart, prop::CurveColours, std::span<const chart::COLORREF>(colours));
    // The document must have its test info by now; it is used without a check.
    const int angle = GetDocument()->GetTestInfo()->m_animate.m_viewAngle;
    for (const auto& [property, value] : std::initializer_list<std::pair<int, int>>{
             {prop::Elevation, 15}, {prop::ViewAngle, angle}, {prop::PlottingMethod, 2}, {prop::GridWalls, 2},
             {2938, 1}, {2435, 2}, {2155, 1}, {2574, 1}, {2632, 0}, {prop::Shading, 3}})
        chart::ChartSetInt(m_hChart, property, value);
    if (plot.HasAnimation())
        chart::ChartSetInt(m_hChart, prop::MouseRotation, 0);
    m_chartKind = kBar3DChart;
}

void CDremholtView::FillBar3DChart(const CPlot& plot)
{
    const CDremholtDoc& doc = *GetDocument();
    const CDremholtArrays& arrays = doc.GetArrays();
    const int series = arrays.SeriesCount();
    const int points = arrays.PointCount();
    const auto values = static_cast<std::size_t>(std::max(series, 0)) * static_cast<std::size_t>(std::max(points, 0));
    chart::ChartSetInt(m_hChart, prop::CurveCount, series);
    chart::ChartSetInt(m_hChart, prop::PointCount, points);
    chart::ChartSetInt(m_hChart, 3017, 1);
    // The span covers series times points values, so a shorter array must not be sent: it would be
    // read past its end.
    if (arrays.xy.y.size() >= values)
        chart::ChartSetArray(m_hChart, prop::YData, std::span<const double>(arrays.xy.y.data(), values));
    const std::string legends = LegendList();
    if (!legends.empty())
        chart::ChartSetTextList(m_hChart, prop::CurveLabels, legends, static_cast<int>(doc.GetLegends().size()));
    // The labels come from the first x values, one for each point, and stop early if there are
    // fewer of them. An x of 125.4 is shown as "125 ".
    for (int i = 0; i < points && static_cast<std::size_t>(i) < arrays.xy.x.size(); ++i) {
        char label[48];
        std::snprintf(label, sizeof label, "%.0f ", arrays.xy.x[static_cast<std::size_t>(i)]);
        chart::ChartSetElement(m_hChart, prop::PointLabels, i, std::string(label));
    }
    chart::ChartSetText(m_hChart, prop::YAxisLabel, plot.m_yLabel);
    chart::ChartSetText(m_hChart, prop::XAxisLabel, plot.m_xLabel);
    chart::ChartSetText(m_hChart, prop::ZAxisLabel, plot.m_zLabel);
    chart::ChartSetText(m_hChart, prop::Subtitle, plot.m_subtitle);
    if (plot.HasAnimation()) {
        // The same height scale in every frame: 0 to the test's largest force.
        chart::ChartSetInt(m_hChart, prop::YRangeMode, chart::RANGE_MANUAL);
        SetDouble(m_hChart, prop::YMin, 0.0);
        SetDouble(m_hChart, prop::YMax, doc.GetTestInfo()->m_animate.m_maxForceMagnitude);
    }
    chart::ChartSetText(m_hChart, prop::Title, FrameTitle(plot));
    chart::ChartRefresh(m_hChart);
}

// ---- contours

void CDremholtView::CreateContourChart(const CPlot& plot)
{
    MakeChart(chart::CHART_SCIENTIFIC, 0, kContourChartId);
    for (const auto& [property, value] : kContourBase)
        chart::ChartSetInt(m_hChart, property, value);
    SetDouble(m_hChart, prop::NullY, yqres::kPlotNullValue);
    SetDouble(m_hChart, prop::NullX, yqres::kPlotNullValue);
    for (const auto& [property, value] : kContourLook)
        chart::ChartSetInt(m_hChart, property, value);
    SetDouble(m_hChart, prop::ContourLevelMin, 0.0);
    // The upper end is the same larger magnitude that ComputeLevels divides into steps, so step,
    // count and colours fit together: 350 gives 28 steps of 12.5 and 29 colours.
    SetDouble(m_hChart, prop::ContourLevelMax, std::max(std::fabs(plot.GetZMin()), std::fabs(plot.GetZMax())));
    const SLevels levels = ComputeLevels(plot.GetZMin(), plot.GetZMax());
    SetDouble(m_hChart, prop::ContourLevelStep, levels.step);
    SetLevelColours(levels.count);
    chart::ChartSetInt(m_hChart, prop::LevelLegend, 1);
    chart::ChartSetInt(m_hChart, 3630, 0);
    // The two kinds are told apart because the level range, step and colours set above belong to
    // the plot this chart was made for.
    m_chartKind = plot.HasAnimation() ? kAnimatedContourChart : kStillContourChart;
}

void CDremholtView::FillContourChart(const CPlot& plot)
{
    const CDremholtDoc& doc = *GetDocument();
    chart::ChartSetInt(m_hChart, prop::CurveCount, doc.GetArrays().SeriesCount());
    chart::ChartSetInt(m_hChart, prop::PointCount, doc.GetArrays().PointCount());
    CopyToFloats();
    const std::string legends = LegendList();
    if (!legends.empty())
        chart::ChartSetTextList(m_hChart, prop::CurveLabels, legends, static_cast<int>(doc.GetLegends().size()));
    chart::ChartSetText(m_hChart, prop::YAxisLabel, plot.m_yLabel);
    chart::ChartSetText(m_hChart, prop::XAxisLabel, plot.m_xLabel);
    chart::ChartSetText(m_hChart, prop::Subtitle, plot.m_subtitle);
    chart::ChartSetText(m_hChart, prop::Title, FrameTitle(plot));
    chart::ChartRefresh(m_hChart);
    chart::ChartSetInt(m_hChart, prop::ShowAnnotations, 0);
    // The chart may still carry lines from an earlier fill, so each sort is either set anew or
    // cleared.
    ClearMarkerLine();
    if (plot.GetHorizontalLineCount() >= 1)
        SetHorizontalLines(plot);
    else
        ClearHorizontalLines();
    if (plot.GetVerticalLineCount() >= 1)
        SetVerticalLines(plot);
    else
        ClearVerticalLines();
}

// ---- surfaces

void CDremholtView::PrepareSurfaceChart(const CPlot& plot)
{
    if (m_chartKind != kSurfaceChart)
        MakeChart(chart::CHART_3D, kVisible, k3DChartId);
    chart::ChartPrepare3D(m_hChart);
    SetBackground(true);
    const std::array<chart::COLORREF, 2> run{0x0000FF, kWhite};
    chart::ChartSetRun(m_hChart, prop::CurveColours, 0, std::span<const chart::COLORREF>(run));
    const int angle = GetDocument()->GetTestInfo()->m_animate.m_viewAngle;
    for (const auto& [property, value] : std::initializer_list<std::pair<int, int>>{
             {prop::Elevation, 15}, {prop::ViewAngle, angle}, {prop::PlottingMethod, chart::METHOD_3D_LEVELS},
             {prop::GridWalls, 2}, {2435, 2}, {2938, 1}, {2937, 0}, {2936, 0}, {2932, 0}, {2155, 1}, {2632, 0},
             {2574, 1}, {2703, 1}})
        chart::ChartSetInt(m_hChart, property, value);
    // A still surface has a fixed number of colours; its level step depends on the data and is set
    // in FillSurfaceChart.
    int count = kStillSurfaceLevels;
    if (plot.HasAnimation()) {
        chart::ChartSetInt(m_hChart, prop::MouseRotation, 0);
        // Step, levels and height scale come from the plot's overall range, and manual modes hold
        // them there, so one colour means the same height in every frame.
        const SLevels levels = ComputeLevels(plot.GetZMin(), plot.GetZMax());
        SetDouble(m_hChart, prop::SurfaceLevelStep, levels.step);
        chart::ChartSetInt(m_hChart, prop::FacetEdges, 1);
        chart::ChartSetInt(m_hChart, prop::SurfaceLevelMode, chart::RANGE_MANUAL);
        chart::ChartSetInt(m_hChart, prop::YRangeMode, chart::RANGE_MANUAL);
        SetDouble(m_hChart, prop::YMin, plot.GetZMin());
        SetDouble(m_hChart, prop::SurfaceLevelMin, plot.GetZMin());
        SetDouble(m_hChart, prop::YMax, plot.GetZMax());
        SetDouble(m_hChart, prop::SurfaceLevelMax, plot.GetZMax());
        count = levels.count;
    }
    // Has to come after the branch above, which replaces the count for an animated plot.
    SetLevelColours(count);
    chart::ChartSetInt(m_hChart, prop::SurfaceContours, 1);
    chart::ChartSetInt(m_hChart, prop::EdgeColour, kWhite);
    chart::ChartSetInt(m_hChart, prop::LevelLegend, 1);
    chart::ChartSetInt(m_hChart, 3082, 2);
    m_chartKind = kSurfaceChart;
}

void CDremholtView::FillSurfaceChart(const CPlot& plot)
{
    const CDremholtDoc& doc = *GetDocument();
    chart::ChartSetInt(m_hChart, prop::CurveCount, doc.GetArrays().SeriesCount());
    chart::ChartSetInt(m_hChart, prop::PointCount, doc.GetArrays().PointCount());
    CopyToFloats();
    chart::ChartSetText(m_hChart, prop::YAxisLabel, plot.m_yLabel);
    chart::ChartSetText(m_hChart, prop::XAxisLabel, plot.m_xLabel);
    chart::ChartSetText(m_hChart, prop::ZAxisLabel, plot.m_zLabel);
    chart::ChartSetText(m_hChart, prop::Subtitle, plot.m_subtitle);
    chart::ChartSetText(m_hChart, prop::Title, FrameTitle(plot));
    if (!plot.HasAnimation() && !m_yValues.empty()) {
        // In the 3-D chart the y values are the heights, so they give the range of the levels.
        const auto [low, high] = std::minmax_element(m_yValues.begin(), m_yValues.end());
        // Zero is always part of the range: heights from 20 to 116 are treated as 0 to 116.
        const double h = std::max(static_cast<double>(*high), 0.0);
        const double l = std::min(static_cast<double>(*low), 0.0);
        // The range is cut into 58 steps, two fewer than the 60 colours: 0 to 116 gives a step of
        // 2.
        SetDouble(m_hChart, prop::SurfaceLevelStep, (h - l) / 58.0);
    }
    chart::ChartRefresh(m_hChart);
}

} // namespace dremholt
