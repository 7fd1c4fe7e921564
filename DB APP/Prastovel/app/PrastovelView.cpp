// The Prastovel view: the polygon chart of the toe-pan plots and the IIHS bar chart.
#include "DB APP/Prastovel/app/PrastovelView.h"

#include "DB APP/Prastovel/app/PrastovelDoc.h"
#include "DB APP/Prastovel/app/Resource.h"
#include "DB APP/Prastovel/model/IihsChart.h"
#include "DB APP/Prastovel/model/IihsPoints.h"

#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/print/DC.h"
#include "yq/model/veh/Vehicle.h"
#include "yqres/plot/view/NoChartText.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace prastovel {

namespace ui = platform::ui;
namespace chart = platform::chart;

namespace {

// The look of a new polygon chart, property by value, in the order they are set.
constexpr std::array<std::pair<int, int>, 20> kPolygonLook{{{4013, 3}, {3029, 1}, {3027, 1}, {4018, 1}, {4008, 15},
                                                            {4001, 180}, {3090, 2}, {4031, 1}, {4005, 2},
                                                            {4011, 50}, {4004, 4}, {4003, 0}, {4010, 1}, {4012, 0},
                                                            {2703, 1}, {2672, 4}, {2155, 1}, {2632, 0}, {2574, 1},
                                                            {2936, 0}}};

// Returns a reference to one of its two arguments, so the result holds only while both live; the
// subtitle in ShowIihsChart uses it within a single expression. An empty code comes back empty.
const std::string& DescriptionOr(const std::string& description, const std::string& code)
{
    return description.empty() ? code : description;
}

} // namespace

CPrastovelView::CPrastovelView() = default;
CPrastovelView::~CPrastovelView() = default;

// Null when the view has no document or one of another class. The event handlers and DestroyChart
// test for that; the chart-building methods don't, so they must be called with a CPrastovelDoc
// attached, as OnUpdate makes sure.
CPrastovelDoc* CPrastovelView::GetDocument() const
{
    return dynamic_cast<CPrastovelDoc*>(CView::GetDocument());
}

// The chart's handle is kept in the document, and 0 there means no chart. Clearing it after the
// destroy keeps a stale handle from being used and makes a second call do nothing.
void CPrastovelView::DestroyChart()
{
    CPrastovelDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0)
        return;
    chart::ChartDestroy(doc->m_hChart);
    doc->m_hChart = 0;
}

// Rebuilds from the document's present state whatever the hint says, so changes made to the chart
// itself, such as a customised title, are lost at the next update.
void CPrastovelView::OnUpdate(ui::CView*, ui::LPARAM, ui::CObject*)
{
    CPrastovelDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // Comes before the plot type is looked at, so a type without a chart also loses the old one,
    // and the builders start with a handle of 0.
    DestroyChart();
    Invalidate(true);
    if (doc->m_plotType >= kBefore && doc->m_plotType <= kBoth) {
        CreatePolygonChart();
        LoadPolygonChart();
    } else if (doc->m_plotType == kIihsChart) {
        ShowIihsChart();
    }
    // The handle is still 0 when the type has no chart, the creation failed, or ShowIihsChart
    // found no test or vehicle record. The first Invalidate then has the view redrawn, which lets
    // OnDraw put its message there.
    if (doc->m_hChart != 0) {
        chart::ChartRefresh(doc->m_hChart);
        Invalidate(true);
    }
}

void CPrastovelView::OnDraw(ui::CDC* pDC)
{
    // The IIHS chart is made for a vehicle of the test's records only: without the chosen one's, the view says so.
    const CPrastovelDoc* doc = GetDocument();
    if (doc == nullptr || chart::IsChart(doc->m_hChart) || doc->m_plotType != kIihsChart || !doc->GetTest())
        return;
    yqres::DrawNoChartText(*pDC, GetClientRect(),
                           "IIHS Bar Chart\nThe test has no vehicle record of vehicle " +
                               std::to_string(doc->m_vehicleNumber) + ", whose intrusion points are listed.");
}

// Overwrites the document's handle without destroying a chart it may hold, so DestroyChart has to
// run first.
void CPrastovelView::CreatePolygonChart()
{
    CPrastovelDoc* doc = GetDocument();
    const ui::CRect client = GetClientRect();
    doc->m_hChart = chart::ChartCreate(chart::CHART_3D, chart::CHART_STYLE_VISIBLE, client, this, IDC_CHART);
    for (const auto& [property, value] : kPolygonLook)
        chart::ChartSetInt(doc->m_hChart, property, value);
}

void CPrastovelView::LoadPolygonChart()
{
    const CPrastovelDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    const std::shared_ptr<CPlot>& plot = doc->GetPlot();
    // Without a plot the 3-D chart stays up with its look but gets no titles, labels or triangles.
    if (h == 0 || !plot)
        return;
    chart::ChartSetText(h, chart::prop::Title, plot->GetTitle());
    chart::ChartSetText(h, chart::prop::Subtitle, plot->GetSubtitle());
    // The plot's triangles in the chart's own record of the same layout.
    std::vector<chart::PolygonData> triangles(static_cast<std::size_t>(std::max(plot->GetTriangleCount(), 0)));
    // The vector's size is the plot's count with a negative one taken as 0, since the cast to
    // size_t would otherwise ask for a huge vector. With no triangles the loop is skipped and an
    // empty array is set.
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const PolygonData& from = plot->GetTriangles()[static_cast<std::ptrdiff_t>(i)];
        // The four vertex slots are copied whatever vertexCount says; the count goes along so that
        // the chart can tell how many apply.
        for (int v = 0; v < 4; ++v)
            for (int c = 0; c < 3; ++c)
                triangles[i].vertices[v][c] = from.vertex[v][c];
        triangles[i].vertexCount = from.vertexCount;
        triangles[i].colour = from.colour;
    }
    chart::ChartSetArray(h, chart::prop::Polygons, std::span<const chart::PolygonData>(triangles));
    chart::ChartSetText(h, chart::prop::XAxisLabel, plot->GetHorizontalAxisLabel());
    chart::ChartSetText(h, chart::prop::YAxisLabel, plot->GetVerticalAxisLabel());
    chart::ChartSetText(h, chart::prop::ZAxisLabel, plot->GetDepthAxisLabel());
}

// Finds the vehicle and composes the titles before it touches the chart, so a missing test or
// vehicle record returns early and leaves the handle as it was.
void CPrastovelView::ShowIihsChart()
{
    CPrastovelDoc* doc = GetDocument();
    const std::shared_ptr<yq::CVehicleTest>& test = doc->GetTest();
    if (!test)
        return;
    std::shared_ptr<yq::veh::CVehicle> vehicle;
    // A vehicle number taken from the intrusion rows need not have a vehicle record in the test,
    // so the search can end with nothing. If two records share the number, the first is used.
    for (const auto& v : test->GetVehicles())
        if (v->GetVEHNO() == doc->m_vehicleNumber) {
            vehicle = v;
            break;
        }
    if (!vehicle)
        return;
    int testNumber = 0;
    // A throw leaves testNumber at 0, which picks the title by reference below and an empty
    // subtitle. Test 101 gives "Test Number: 00101 Intrusion Chart".
    try {
        testNumber = test->GetTestNumber();
    } catch (const std::exception&) {
        // Without its test record the test is named by its reference.
    }
    std::string title;
    std::string subtitle;
    if (testNumber != 0) {
        title = "Test Number: " + test->GetTestNumberPadded();
        subtitle = std::to_string(vehicle->GetYEAR()) + " " + DescriptionOr(vehicle->GetMAKED(), vehicle->GetMAKE()) +
                   " " + DescriptionOr(vehicle->GetMODELD(), vehicle->GetMODEL());
    } else {
        title = "Test Reference: " + (test->GetTest() ? test->GetTest()->GetTSTREF() : std::string());
    }
    title += " Intrusion Chart";

    const ui::CRect client = GetClientRect();
    // Does nothing when OnUpdate has already destroyed the chart, but a direct call of this public
    // method would otherwise overwrite the handle of a live one.
    DestroyChart();
    doc->m_hChart = chart::ChartCreate(chart::CHART_GRAPH, chart::CHART_STYLE_VISIBLE, client, this, IDC_CHART);
    const chart::HCHART h = doc->m_hChart;
    if (h == 0)
        return;
    for (const auto& [property, value] :
         std::array<std::pair<int, int>, 6>{{{2155, 1}, {3305, 0}, {2435, 2}, {3022, 1}, {2666, 0}, {3100, 3}}})
        chart::ChartSetInt(h, property, value);
    chart::ChartSetText(h, chart::prop::Title, title);
    chart::ChartSetText(h, chart::prop::Subtitle, subtitle);
    chart::ChartSetText(h, chart::prop::XAxisLabel, "");
    chart::ChartSetInt(h, chart::prop::CurveCount, kIihsSeriesCount);
    chart::ChartSetInt(h, chart::prop::PointCount, kIihsPlaceCount);
    // Axis 0 takes the first four series and axis 1 the fifth. The two numbers must add up to
    // kIihsSeriesCount, so a change of the series count has to be followed here.
    chart::ChartSetElement(h, chart::prop::CurvesPerAxis, 0, 4);
    chart::ChartSetElement(h, chart::prop::CurvesPerAxis, 1, 1);
    chart::ChartSetElement(h, chart::prop::OverlappingAxes, 0, 2);

    const SIihsChart layout = BuildIihsChart(doc->m_values, doc->m_showIntrusionPoints);
    const double zero = 0.0;
    const double top = layout.axisMaximum;
    // WorkingAxis selects the axis that the settings after it apply to, so the order of this block
    // matters. Axis 0 stacks its four series, while axis 1 draws the values as plain bars. Both
    // get the same fixed range, 0 to axisMaximum; with different ranges a value bar could not be
    // read against the bands behind it.
    chart::ChartSetInt(h, chart::prop::WorkingAxis, 0);
    chart::ChartSetInt(h, chart::prop::PlottingMethod, chart::METHOD_STACKED_BARS);
    chart::ChartSetText(h, chart::prop::YAxisLabel, "Resultant Intrusion (mm)");
    chart::ChartSetInt(h, chart::prop::YRangeMode, chart::RANGE_MANUAL);
    chart::ChartSetArray(h, chart::prop::YMin, std::span<const double>(&zero, 1));
    chart::ChartSetArray(h, chart::prop::YMax, std::span<const double>(&top, 1));
    chart::ChartSetInt(h, chart::prop::WorkingAxis, 1);
    chart::ChartSetInt(h, chart::prop::PlottingMethod, chart::METHOD_BARS);
    chart::ChartSetInt(h, 3027, 5);
    chart::ChartSetInt(h, chart::prop::YRangeMode, chart::RANGE_MANUAL);
    chart::ChartSetArray(h, chart::prop::YMin, std::span<const double>(&zero, 1));
    chart::ChartSetArray(h, chart::prop::YMax, std::span<const double>(&top, 1));
    chart::ChartSetInt(h, chart::prop::WorkingAxis, 0);
    for (int s = 0; s < kIihsSeriesCount; ++s)
        chart::ChartSetElement(h, chart::prop::CurveColours, s, static_cast<chart::COLORREF>(kIihsSeriesColours[s]));
    // Places beyond the end of m_pointNames get a single space as label, so a short list is never
    // read past its end.
    for (int place = 0; place < kIihsPlaceCount; ++place)
        chart::ChartSetElement(h, chart::prop::PointLabels, place,
                               place < static_cast<int>(doc->m_pointNames.size())
                                   ? doc->m_pointNames[static_cast<std::size_t>(place)]
                                   : std::string(" "));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetInt(h, 3016, 1);
    // Cells are addressed by series, then place. With the values 0, 80, 165, 240, 320, 120, 40,
    // 125, 0, the cell of series 4 at place 4 holds 320.
    for (int place = 0; place < kIihsPlaceCount; ++place)
        for (int s = 0; s < kIihsSeriesCount; ++s)
            chart::ChartSetCell(h, chart::prop::YData, s, place,
                                layout.series[static_cast<std::size_t>(s)][static_cast<std::size_t>(place)]);
    const std::array<double, 4> zeros{};
    chart::ChartSetArray(h, 3429, std::span<const double>(zeros));
    for (std::size_t n = 0; n < 4; ++n)
        chart::ChartSetArray(h, 3428, std::span<const double>(zeros.data(), n));
    AddIihsAnnotations();
}

// Builds the layout again from the same document values as ShowIihsChart, so the labels fit the
// bars as long as the document does not change between the two.
void CPrastovelView::AddIihsAnnotations()
{
    const CPrastovelDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    if (h == 0)
        return;
    for (const auto& [property, value] :
         std::array<std::pair<int, int>, 5>{{{3290, 1}, {3223, 1}, {3242, 90}, {3208, 1}, {2623, 1}}})
        chart::ChartSetInt(h, property, value);
    const SIihsChart layout = BuildIihsChart(doc->m_values, doc->m_showIntrusionPoints);
    // The first four annotations are the band labels, GOOD to POOR, and go on axis 0 with the
    // bands; the rest are value labels and go on axis 1. With the intrusion points shown, test 101
    // has 11 annotations: four 0s, then seven 1s. This relies on BuildIihsChart putting the band
    // labels first.
    std::vector<int> axes;
    for (std::size_t k = 0; k < layout.annotations.size(); ++k)
        axes.push_back(k < 4 ? 0 : 1);
    chart::ChartSetArray(h, chart::prop::AnnotationAxis, std::span<const int>(axes));
    // The annotation properties are parallel arrays, so the same index k must be used in each, and
    // in the axis array above.
    for (std::size_t k = 0; k < layout.annotations.size(); ++k) {
        const SIihsAnnotation& a = layout.annotations[k];
        const int index = static_cast<int>(k);
        chart::ChartSetElement(h, chart::prop::AnnotationX, index, a.x);
        chart::ChartSetElement(h, chart::prop::AnnotationY, index, a.y);
        chart::ChartSetElement(h, chart::prop::AnnotationTypes, index, 0);
        chart::ChartSetElement(h, chart::prop::AnnotationColours, index, static_cast<int>(a.colour));
        chart::ChartSetElement(h, chart::prop::AnnotationTexts, index, a.text);
    }
}

void CPrastovelView::OnSize(ui::UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    const CPrastovelDoc* doc = GetDocument();
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout is given in hundredths of the width and height, so the rectangle 0, 0, 100, 100
    // covers the whole area at any window size and cx and cy are not needed. The layout message
    // goes last, once the units and the rectangle are set.
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

} // namespace prastovel
