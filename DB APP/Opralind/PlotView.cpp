// The rating chart: made anew for every batch and every change of the ticks, its bands and points, and the cursor
// labels.
#include "DB APP/Opralind/PlotView.h"

#include "DB APP/Opralind/MainFrm.h"
#include "DB APP/Opralind/OpralindDoc.h"
#include "DB APP/Opralind/OpralindView.h"
#include "DB APP/Opralind/Resource.h"
#include "DB APP/Opralind/rating/StarRating.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/print/DC.h"
#include "platform/ui/WinApp.h"

#include <array>
#include <utility>

namespace opralind {

namespace ui = platform::ui;
namespace chart = platform::chart;

namespace {

// The look of a new chart, property by value, in the order they are set.
constexpr std::array<std::pair<int, int>, 17> kChartLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                          {3281, 0}, {3200, 1}, {3640, 0}, {3401, 0}, {3416, 0},
                                                          {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1}, {3208, 1},
                                                          {2666, 0}, {2620, 3}}};
// The control id handed to ChartCreate; OnCommand recognises the chart by its handle instead.
constexpr int kChartId = 1;
// Subsets 0 to 3 are the star bands and 4 the occupants. The arrays, the legends and CursorLabel
// rely on this order.
constexpr int kSubsets = 5;
// Above this many values the chart draws in its faster mode.
constexpr int kManyValues = 10000;
constexpr const char* kOccupantLegend = "HIC & Chest Points";
constexpr const char* kExtraTitle = "|*Combined Probability of Serious Injury|";

} // namespace

COpralindDoc* CPlotView::GetDocument() const
{
    return dynamic_cast<COpralindDoc*>(CView::GetDocument());
}

// A new batch or changed ticks make the chart anew; any other hint removes it.
void CPlotView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    COpralindDoc* doc = GetDocument();
    if (doc != nullptr) {
        if (lHint == HINT_BATCH_LOADED || lHint == HINT_PLOT_POINTS) {
            // The order matters: CreateChart replaces the handle, LoadChartData fills the new
            // chart, and the rebuild then reads the new handle from the document.
            CreateChart();
            LoadChartData();
            chart::ChartRebuild(doc->GetChart());
        } else {
            doc->DestroyChart();
        }
    }
    // Once the chart is gone, the repaint lets OnDraw clear its place to white.
    Invalidate(true);
}

// Needs a document; OnUpdate has tested for one before calling.
void CPlotView::CreateChart()
{
    COpralindDoc* doc = GetDocument();
    const ui::CRect client = GetClientRect();
    // SetChart merely overwrites the handle, so the old chart has to be destroyed first or nothing
    // could reach it any more.
    doc->DestroyChart();
    doc->SetChart(chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, client, this, kChartId));
    const chart::HCHART h = doc->GetChart();
    for (const auto& [property, value] : kChartLook)
        chart::ChartSetInt(h, property, value);
    // The marker for empty slots. LoadChartData pads its arrays with the same value, so the two
    // must stay equal or the padding would be drawn as points.
    const double null = doc->m_nullData;
    chart::ChartSetArray(h, chart::prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(h, chart::prop::NullX, std::span<const double>(&null, 1));
    // The vertical limits are HIC and the horizontal ones chest G, matching how LoadChartData
    // fills y and x.
    const double yMin = 200.0, yMax = 1500.0, xMin = 20.0, xMax = 80.0;
    chart::ChartSetInt(h, 3050, 3);
    chart::ChartSetArray(h, 3055, std::span<const double>(&yMin, 1));
    chart::ChartSetArray(h, 3060, std::span<const double>(&yMax, 1));
    chart::ChartSetInt(h, 3615, 3);
    chart::ChartSetArray(h, 3620, std::span<const double>(&xMin, 1));
    chart::ChartSetArray(h, 3625, std::span<const double>(&xMax, 1));
    // Lines for the bands, points for the occupants.
    const std::array<int, kSubsets> kinds{0, 0, 0, 0, 2};
    chart::ChartSetArray(h, 3103, std::span<const int>(kinds));
    std::array<chart::COLORREF, kSubsets> colours{};
    // Band and subset share an index, so StarBands must hold at least four bands in the order of
    // the legends.
    for (int band = 0; band < 4; ++band)
        colours[band] = StarBands()[band].colour;
    colours[4] = kRed;
    chart::ChartSetRun(h, chart::prop::CurveColours, 0, std::span<const chart::COLORREF>(colours));
    chart::ChartSetElement(h, 3270, 4, 3);
    const std::array<int, kSubsets> sizes{5, 5, 5, 5, 5};
    chart::ChartSetArray(h, 3271, std::span<const int>(sizes));
    chart::ChartSetInt(h, 2617, 3);
    chart::ChartSetInt(h, chart::prop::CursorNotify, 1);
    chart::ChartSetInt(h, 3210, 1);
}

void CPlotView::LoadChartData()
{
    const COpralindDoc* doc = GetDocument();
    const chart::HCHART h = doc->GetChart();
    // The handle stays 0 if no chart could be created.
    if (h == 0)
        return;
    const auto& bands = StarBands();
    const auto& points = doc->GetPlotPoints();
    // Slots per subset. All subsets share one length in the flat arrays, and the sum of all sizes
    // is large enough for each of them. With four bands of 10 values and 3 ticked points g is 43,
    // each array has 215 entries and the occupants start at 172.
    int g = static_cast<int>(points.size());
    for (const auto& band : bands)
        g += static_cast<int>(band.hic.size());
    // Everything starts as the null value, so slots not filled below stay off the chart.
    std::vector<double> x(static_cast<std::size_t>(kSubsets) * g, doc->m_nullData);
    std::vector<double> y(x.size(), doc->m_nullData);
    // Band s fills the slots from s * g on. A fifth band would land in the occupants' part.
    for (std::size_t s = 0; s < bands.size(); ++s)
        for (std::size_t i = 0; i < bands[s].hic.size(); ++i) {
            x[s * g + i] = bands[s].chest[i];
            y[s * g + i] = bands[s].hic[i];
        }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The pairs hold HIC first, so they are swapped here: (700, 45) becomes x 45, y 700.
        x[4 * static_cast<std::size_t>(g) + i] = points[i].second;
        y[4 * static_cast<std::size_t>(g) + i] = points[i].first;
    }
    chart::ChartSetInt(h, chart::prop::CurveCount, kSubsets);
    // The two counts tell the chart how to cut the flat arrays into subsets, so they must agree
    // with the g used to fill them.
    chart::ChartSetInt(h, chart::prop::PointCount, g);
    for (int s = 0; s < 4; ++s)
        chart::ChartSetElement(h, chart::prop::CurveLabels, s, std::string(bands[s].legend));
    chart::ChartSetElement(h, chart::prop::CurveLabels, 4, std::string(kOccupantLegend));
    // The limit itself still counts as few: g of 2000 makes 10000 values and gives 3, while 2001
    // makes 10005 and gives 10.
    chart::ChartSetInt(h, 3104, kSubsets * g > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, chart::prop::XData, std::span<const double>(x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, chart::prop::YData, std::span<const double>(y));
    chart::ChartSetText(h, chart::prop::Title, doc->m_chartTitle);
    chart::ChartSetText(h, chart::prop::Subtitle, " ");
    chart::ChartSetText(h, chart::prop::YAxisLabel, doc->m_verticalLabel);
    chart::ChartSetText(h, chart::prop::XAxisLabel, doc->m_horizontalLabel);
    chart::ChartSetElement(h, chart::prop::ExtraTitles, 0, std::string(kExtraTitle));
    chart::ChartSetInt(h, chart::prop::YExponent, 0);
    chart::ChartSetInt(h, 3605, 0);
    chart::ChartRefresh(h);
}

void CPlotView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const COpralindDoc* doc = GetDocument();
    // Sizes can arrive before the first batch or after the chart was destroyed.
    if (doc == nullptr || !chart::IsChart(doc->GetChart()))
        return;
    // With 100 units each way, the rectangle 0, 0, 100, 100 below covers the whole view whatever
    // its pixel size.
    chart::ChartSetInt(doc->GetChart(), chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->GetChart(), chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->GetChart(), chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->GetChart(), chart::WM_CHART_LAYOUT, 0, 0);
}

// The band texts are fixed here and tied to the subset number, so a change to the bands in
// StarBands has to be repeated in them.
std::string CPlotView::CursorLabel(int subset, double x, double y) const
{
    switch (subset) {
    case 0: return "|l 5 Star - 10%";
    case 1: return "|l 4 Star - 20%";
    case 2: return "|l 3 Star - 35%";
    case 3: return "|l 2 Star - 45%";
    case 4: {
        // The grid view is reached through the main window, or through this view's own frame when
        // the main window is of another type.
        const auto* frame = dynamic_cast<const CMainFrame*>(ui::AfxGetMainWnd());
        if (frame == nullptr)
            frame = dynamic_cast<const CMainFrame*>(GetParentFrame());
        std::string test, location;
        // The arguments are swapped on purpose: y is HIC, which the lookup expects first. No
        // frame, no grid view or no matching row gives an empty label.
        if (frame == nullptr || frame->GetGridView() == nullptr ||
            !frame->GetGridView()->FindOccupantAtPoint(y, x, test, location))
            return {};
        return "|l Test Number: " + test + " Occupant Location: " + location;
    }
    default: return {};
    }
}

bool CPlotView::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam)
{
    COpralindDoc* doc = GetDocument();
    // The notification code is in the upper 16 bits of wParam: 0x00070001 would give code 7 for
    // control id 1.
    const int code = static_cast<int>((wParam >> 16) & 0xFFFF);
    // Anything but a cursor notice from the current chart, with occupants loaded, goes on to the
    // base class.
    if (doc == nullptr || code != chart::CHART_NOTIFY_CURSOR || doc->GetChart() == 0 ||
        static_cast<chart::HCHART>(lParam) != doc->GetChart() || doc->GetOccupants().empty())
        return CView::OnCommand(wParam, lParam);
    const chart::HCHART h = doc->GetChart();
    const int subset = chart::ChartGetInt(h, chart::prop::CursorCurve);
    const int point = chart::ChartGetInt(h, chart::prop::CursorPoint);
    // Preset, so both have a defined value even if a cell cannot be read.
    double x = 0.0, y = 0.0;
    chart::ChartGetCell(h, chart::prop::XData, subset, point, x);
    chart::ChartGetCell(h, chart::prop::YData, subset, point, y);
    // Slot 0 is written each time, so a new label takes the place of the last one, and an empty
    // text removes it.
    chart::ChartSetElement(h, chart::prop::AnnotationX, 0, x);
    chart::ChartSetElement(h, chart::prop::AnnotationY, 0, y);
    chart::ChartSetElement(h, chart::prop::AnnotationTypes, 0, 0);
    chart::ChartSetElement(h, chart::prop::AnnotationTexts, 0, CursorLabel(subset, x, y));
    chart::ChartRebuild(h);
    return true;
}

void CPlotView::OnDraw(ui::CDC* pDC)
{
    const COpralindDoc* doc = GetDocument();
    // An existing chart occupies this area itself; the white fill is for a view without one.
    if (doc != nullptr && chart::IsChart(doc->GetChart()))
        return;
    ui::CRect area;
    pDC->GetClipBox(&area);
    pDC->FillSolidRect(area, kWhite);
}

} // namespace opralind
