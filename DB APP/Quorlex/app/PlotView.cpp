// The chart view: creating the chart with its properties, loading the document's arrays and texts, and the table layout.
#include "DB APP/Quorlex/app/PlotView.h"

#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/Resource.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"

#include <array>
#include <utility>

namespace quorlex {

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

CQuorlexDoc* CPlotView::GetDocument() const
{
    // Hides the base class method and narrows its result; null means that the view has no document
    // or one of another type.
    return dynamic_cast<CQuorlexDoc*>(CView::GetDocument());
}

void CPlotView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The hint decides which chart the view holds: curves, table, or none. Every other hint takes
    // the last branch, so a new hint removes the chart unless it is given a branch here.
    if (lHint == kHintCurves) {
        // The chart has to be created first, because loading writes its properties through the new
        // handle in the document.
        CreateChart();
        LoadChartData();
        chart::ChartRebuild(doc->m_hChart);
    } else if (lHint == kHintTable) {
        CreateTableChart();
        FillTableChart();
        chart::ChartRebuild(doc->m_hChart);
    } else {
        DestroyChart();
    }
    Invalidate(true);
}

void CPlotView::DestroyChart()
{
    CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0)
        return;
    chart::ChartDestroy(doc->m_hChart);
    // Zeroing the handle makes a second call harmless and lets the frame's ChartExists() turn
    // false, which disables the chart commands.
    doc->m_hChart = 0;
}

void CPlotView::MakeChart(unsigned style)
{
    CQuorlexDoc* doc = GetDocument();
    const ui::CRect client = GetClientRect();
    // The old chart goes before the new one is made, since both use the same control id and the
    // document has room for one handle. The document is not tested here: OnUpdate has done so
    // before either Create method runs.
    DestroyChart();
    doc->m_hChart = chart::ChartCreate(chart::CHART_SCIENTIFIC, style, client, this, IDC_PLOT_CHART);
}

void CPlotView::CreateChart()
{
    MakeChart(0);
    const chart::HCHART h = GetDocument()->m_hChart;
    for (const auto& [property, value] : kChartLook)
        chart::ChartSetInt(h, property, value);
    // The null value belongs to the plot arrays, so these must already be built; the frame's
    // Refresh does that before it notifies the views. Both axes get the same value, passed as an
    // array of one element.
    const double null = GetDocument()->m_plot.nullValue;
    chart::ChartSetArray(h, chart::prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(h, chart::prop::NullX, std::span<const double>(&null, 1));
}

void CPlotView::LoadChartData()
{
    const CQuorlexDoc* doc = GetDocument();
    const yqres::CPlotArrays& plot = doc->m_plot;
    // With empty arrays the chart keeps its look but receives no counts, data or texts.
    if (plot.IsEmpty())
        return;
    const chart::HCHART h = doc->m_hChart;
    chart::ChartSetInt(h, chart::prop::CurveCount, plot.curveCount);
    chart::ChartSetInt(h, chart::prop::PointCount, plot.pointCount);
    // Widened before multiplying: 50000 curves of 50000 points would be 2500000000 values, too
    // many for a 32-bit int.
    const long long values = static_cast<long long>(plot.curveCount) * plot.pointCount;
    // The limit itself still counts as few: 4 curves of 2500 points make 10000 values and give 3,
    // while 4 of 2501 make 10004 and give 10.
    chart::ChartSetInt(h, 3104, values > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, chart::prop::XData, std::span<const double>(plot.x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, chart::prop::YData, std::span<const double>(plot.y));
    chart::ChartSetText(h, chart::prop::YAxisLabel, doc->m_titles.yLabel);
    chart::ChartSetText(h, chart::prop::XAxisLabel, doc->m_titles.xLabel);
    // A single curve uses the title and subtitle as headings. With several, both headings are
    // blanked and the subtitle text serves as the list of curve labels instead.
    if (plot.curveCount == 1) {
        chart::ChartSetText(h, chart::prop::Title, doc->m_titles.title);
        chart::ChartSetText(h, chart::prop::Subtitle, doc->m_titles.subtitle);
    } else {
        chart::ChartSetText(h, chart::prop::Title, "");
        chart::ChartSetText(h, chart::prop::Subtitle, "");
        chart::ChartSetTextList(h, chart::prop::CurveLabels, doc->m_titles.subtitle, plot.curveCount);
    }
    chart::ChartSetInt(h, chart::prop::YExponent, 0);
    chart::ChartSetInt(h, chart::prop::XExponent, 0);
    chart::ChartRefresh(h);
}

void CPlotView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout is given in units of a hundredth of the window, and the rectangle 0, 0, 100, 100
    // covers all of it. The chart therefore fills the view at any size, without using cx or cy.
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

void CPlotView::CreateTableChart()
{
    MakeChart(chart::CHART_STYLE_VISIBLE);
    const chart::HCHART h = GetDocument()->m_hChart;
    chart::ChartSetInt(h, 3290, 1);
    chart::ChartSetInt(h, 3244, 50);
    chart::ChartSetInt(h, 2943, 1);
    // The labels must be ready before the row loop below, which reads the first twelve by index.
    for (int i = 1; i <= 14; ++i)
        m_rowLabels.push_back("Row " + std::to_string(i));
    chart::ChartSetText(h, 3052, "Medium Value ");
    chart::ChartSetInt(h, 3027, 5);
    chart::ChartSetInt(h, 3050, 3);
    chart::ChartSetInt(h, 3106, 1);
    m_rowHeight = 100;
    m_rowCount = 12;
    // Twelve rows of height 100 give a vertical range from 0 to 1200.
    const double yMin = 0.0, yMax = m_rowHeight * m_rowCount;
    chart::ChartSetArray(h, 3055, std::span<const double>(&yMin, 1));
    chart::ChartSetArray(h, 3060, std::span<const double>(&yMax, 1));

    int index = 0;
    // Writes one horizontal annotation: position, type and text go to three parallel properties
    // under the same index, which then moves on.
    const auto hLine = [&](double position, int type, const std::string& text) {
        chart::ChartSetElement(h, 3213, index, position);
        chart::ChartSetElement(h, 3216, index, type);
        chart::ChartSetElement(h, 3214, index, text);
        ++index;
    };
    // A row of height 100 is divided in steps of 5, which makes 20.
    const int steps = static_cast<int>(m_rowHeight / 5);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 1; j <= steps; ++j) {
            // Row 0 gets lines at 5 to 95. Step 20 would fall on 100, where the next row draws its
            // own base line. Each row thus takes 22 places: 19 lines, the skipped one, the base
            // line and the label.
            if (j < steps)
                hLine(5.0 * j + m_rowHeight * i, 7, "|L");
            else
                ++index; // the last step draws no line but takes its place
        }
        hLine(m_rowHeight * i, 8, "|L0.0    ");
        // The label sits at half the row's height, as the 50 assumes a height of 100: row 2 has
        // its label at 250.
        hLine(50 + m_rowHeight * i, -1, "|L" + m_rowLabels[static_cast<std::size_t>(i)] + std::string(9, ' '));
    }

    // Leaves 25 letters; the twenty columns use the first twenty, A to T.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'W')
            m_columnLetters.emplace_back(1, c);
    chart::ChartSetInt(h, 3676, 4);
    chart::ChartSetText(h, 3053, "Top Margin");
    chart::ChartSetInt(h, 3029, 4);
    chart::ChartSetText(h, 3056, "Medium Value ");
    chart::ChartSetInt(h, 3108, 1);
    chart::ChartSetInt(h, 3615, 3);
    m_columnWidth = 150;
    m_columnCount = 20;
    const double xMin = 0.0, xMax = m_columnWidth * m_columnCount;
    chart::ChartSetArray(h, 3620, std::span<const double>(&xMin, 1));
    chart::ChartSetArray(h, 3625, std::span<const double>(&xMax, 1));

    // Counting starts again at 0 because the vertical annotations are kept in properties of their
    // own.
    index = 0;
    const auto vLine = [&](double position, int type, const std::string& text) {
        chart::ChartSetElement(h, 3218, index, position);
        chart::ChartSetElement(h, 3221, index, type);
        chart::ChartSetElement(h, 3219, index, text);
        ++index;
    };
    const std::string hundred = "|h" + std::to_string(100);
    // Each column takes four places. Column 2 starts at 300, has lines at 350 and 400, and carries
    // its letter at 375, the middle of its width of 150.
    for (int k = 0; k < m_columnCount; ++k) {
        vLine(50 + m_columnWidth * k, 7, "|h");
        vLine(100 + m_columnWidth * k, 7, hundred);
        vLine(m_columnWidth * k, 8, "|h0");
        vLine(75 + m_columnWidth * k, -1, "|H" + m_columnLetters[static_cast<std::size_t>(k)]);
    }
    // Closes the right edge at 3000, since the loop draws just the left border of each column.
    vLine(m_columnWidth * m_columnCount, 8, "");
}

void CPlotView::FillTableChart()
{
    CQuorlexDoc* doc = GetDocument();
    doc->m_plot.curveCount = static_cast<int>(doc->m_curves.size());
}

} // namespace quorlex
