// The barrier face charts over a 3 x 2 grid of hand-made cells: walk orders, row labels, cell values, value ranges,
// the contour charts' lines and titles.
#include "DB APP/Dremholt/plots/GridPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/AhofPlots.h"
#include "DB APP/Dremholt/plots/PlotCatalogue.h"
#include "DB APP/Dremholt/plots/tests/PlotFixture.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace dremholt;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Row centres and column centres of the standard face (layout kind 0).
constexpr double kTop = 923.925, kMiddle = 663.575, kBottom = 415.925;
// The column centres are 4 and 3 times 234.22 mm left of the middle, so both columns of this small
// grid lie on the left side of the face.
constexpr double kLeft = -936.88, kRight = -702.66;

// 3 rows x 2 columns, forces in kN over five 1 ms samples; (1, 1) has no cell:
//   row 0: 100 | 200
//   row 1: 300 | -
//   row 2: 400 | {0, 100, -600, 50, 0}  (its peak is the negative 600)
std::shared_ptr<CTestInfo> ThreeByTwo()
{
    auto info = std::make_shared<CTestInfo>();
    info->m_barrier = std::make_shared<CBarrier>();
    info->m_barrier->SetGrid(3, 2);
    // Five equal samples, 1 ms apart, given in kN and stored in N. Steady forces keep the expected
    // values simple: peak and frame value are the same, and the impulse is force x 4 ms.
    auto steady = [](double kn) { return std::vector<double>(5, kn * 1000.0); };
    info->m_loadCells = {test::Cell("LCA1", 0, 0, 2, steady(100)), test::Cell("LCA2", 0, 1, 2, steady(200)),
                         test::Cell("LCB1", 1, 0, 2, steady(300)), test::Cell("LCC1", 2, 0, 2, steady(400)),
                         test::Cell("LCC2", 2, 1, 2, {0.0, 100e3, -600e3, 50e3, 0.0})};
    info->m_barrier->SumForces(info->m_loadCells);
    // Frame 2 is the sample at which cell (2, 1) reaches its -600 kN, so the charts of one frame
    // and those of the peaks expect the same numbers.
    info->m_animate.m_currentIndex = 2;
    info->m_animate.m_maxForceMagnitude = 600e3;
    return info;
}

// The outcome of one Compute, with lists that start empty, so repeated runs in a test do not mix
// their curves.
struct SComputed {
    bool result{false};
    PlotSeries series;
    PlotNames names;
};

SComputed ComputeOn(CPlot& plot, const std::shared_ptr<CTestInfo>& info)
{
    SComputed out;
    out.result = plot.Compute(info, out.series, out.names);
    return out;
}

// The heights and the values of the grid signal by the chart's roles.
const std::vector<double>& Heights(const CPlot& plot, const yq::CNSignal& grid)
{
    // The roles of y and z are swapped between the chart kinds: a contour has the height on y and
    // the value on z, bars and surfaces have the value on y and the height on z.
    return plot.IsContour() ? grid.GetYData() : grid.GetZData();
}
const std::vector<double>& Values(const CPlot& plot, const yq::CNSignal& grid)
{
    return plot.IsContour() ? grid.GetZData() : grid.GetYData();
}

TEST(GridPlots, EachChartWalksTheFaceInItsOrderWithItsValues)
{
    // Bottom-first walk: (2,0) (2,1) (1,0) (1,1) (0,0) (0,1); top-first the reverse rows.
    const std::vector<double> bottomFirst{kBottom, kBottom, kMiddle, kMiddle, kTop, kTop};
    const std::vector<double> topFirst{kTop, kTop, kMiddle, kMiddle, kBottom, kBottom};
    // Impulses in N s of the steady cells over 4 ms; the last cell's integral is -0.45 kN s.
    const std::vector<double> impulseBottom{1600, 450, 1200, 0, 400, 800};
    // A steady 100 kN over 4 ms gives 100000 x 0.004 = 400 N s. For the last cell the trapezoids
    // add up to (100 - 600 + 50) kN x 1 ms = -450 N s, and the chart shows the magnitude. The
    // place without a cell holds 0, so that the grid keeps all six points.
    const std::vector<double> impulseTop{400, 800, 1200, 0, 1600, 450};
    const std::vector<double> peakBottom{400e3, 600e3, 300e3, 0, 100e3, 200e3};
    const std::vector<double> peakTop{100e3, 200e3, 300e3, 0, 400e3, 600e3};
    struct SCase {
        int kind;
        bool topFirst;
        const char* yType;
        const char* yUnits;
        std::vector<double> values;
    };
    const std::vector<SCase> cases{
        {plotkind::kBarForce, false, "FORCE", "NEWTONS", peakBottom}, // frame 2 holds each cell's peak
        {plotkind::kBarImpulse, false, "IMPULSE", "NEWTON SECONDS", impulseBottom},
        {plotkind::kBarPeakForce, false, "PEAK FORCE", "NEWTONS", peakBottom},
        {plotkind::kContourForce, false, "FORCE", "NEWTONS", peakBottom},
        {plotkind::kContourPeak, false, "PEAK FORCE", "NEWTONS", peakBottom},
        {plotkind::kContourImpulse, false, "IMPULSE", "NEWTON SECONDS", impulseBottom},
        {plotkind::kSurfaceForce, true, "FORCE", "NEWTONS", peakTop},
        {plotkind::kSurfaceImpulse, true, "IMPULSE", "NEWTON SECONDS", impulseTop},
        {plotkind::kSurfacePeakForce, true, "PEAK FORCE", "NEWTONS", peakTop},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        auto info = ThreeByTwo();
        // The chart is made from its kind number, so this also checks that the catalogue gives the
        // chart that belongs to each kind.
        auto plot = CreatePlot(c.kind);
        ASSERT_TRUE(plot);
        const SComputed out = ComputeOn(*plot, info);
        EXPECT_TRUE(out.result) << testing::PrintToString(info->m_messages);
        EXPECT_TRUE(info->m_messages.empty()) << testing::PrintToString(info->m_messages);
        ASSERT_EQ(out.series.size(), 1u);
        const yq::CNSignal& grid = *out.series[0];
        // There is one name per row, not per point: the centre height rounded to whole
        // millimetres, 663.575 to 664, in the order in which the rows are walked.
        EXPECT_THAT(out.names, c.topFirst ? ElementsAre("924", "664", "416") : ElementsAre("416", "664", "924"));
        // Within a row the walk goes from left to right in both orders; only the order of the rows
        // is reversed.
        EXPECT_THAT(grid.GetXData(), Pointwise(DoubleNear(1e-9), {kLeft, kRight, kLeft, kRight, kLeft, kRight}));
        EXPECT_THAT(Heights(*plot, grid), Pointwise(DoubleNear(1e-9), c.topFirst ? topFirst : bottomFirst));
        EXPECT_THAT(Values(*plot, grid), Pointwise(DoubleNear(1e-6), c.values));
        EXPECT_EQ(grid.GetNFP(), 0);
        // The last index of six points, 3 rows x 2 columns. The step is 0 because the points are
        // places on the face and not samples in time.
        EXPECT_EQ(grid.GetNLP(), 5);
        EXPECT_EQ(grid.GetDEL(), 0.0);
        EXPECT_EQ(grid.GetXType(), "Displacement");
        EXPECT_EQ(grid.GetXUnits(), "MILLIMETERS");
        EXPECT_EQ(grid.GetYType(), c.yType);
        EXPECT_EQ(grid.GetYUnits(), c.yUnits);
        EXPECT_EQ(grid.GetTestSource(), "Computed");
        // Only the surfaces can be copied as data.
        EXPECT_EQ(plot->CanCopyData(), plot->IsSurface() ? 1 : 0);
    }
}

TEST(GridPlots, AnimatedChartsFollowTheFrameAndKeepTheTestsForceRange)
{
    auto info = ThreeByTwo();
    // At frame 1 the last cell reads 100 kN instead of its peak, which tells a chart that follows
    // the frame from one that shows peaks.
    info->m_animate.m_currentIndex = 1;
    // A cell shorter than the frame reads 0 there, not past its end.
    info->m_loadCells[0]->m_signal = test::Force({7e3});
    CPlotContourForce contour;
    CPlotSurfaceForce surface;
    const SComputed c = ComputeOn(contour, info);
    const SComputed s = ComputeOn(surface, info);
    ASSERT_EQ(c.series.size(), 1u);
    ASSERT_EQ(s.series.size(), 1u);
    EXPECT_THAT(c.series[0]->GetZData(), ElementsAre(400e3, 100e3, 300e3, 0, 0, 200e3));
    EXPECT_THAT(s.series[0]->GetYData(), ElementsAre(0, 200e3, 300e3, 0, 400e3, 100e3));
    for (const CPlot* plot : {static_cast<const CPlot*>(&contour), static_cast<const CPlot*>(&surface)}) {
        EXPECT_EQ(plot->GetZMin(), 0.0);
        // The upper limit is the largest force of the whole test, not the 400 kN of this frame, so
        // the scale stays the same from frame to frame.
        EXPECT_EQ(plot->GetZMax(), 600e3);
        EXPECT_TRUE(plot->HasAnimation());
    }
}

TEST(GridPlots, AFaceWithoutRowsOrColumnsGivesNoSeries)
{
    for (const auto& [rows, columns] : {std::pair{0, 2}, std::pair{3, 0}}) {
        auto info = ThreeByTwo();
        // The cells stay in the list while the grid loses its rows or columns, so the charts have
        // to go by the grid and not by the number of cells.
        info->m_barrier->SetGrid(rows, columns);
        // Runs through the kind numbers as one unbroken range; each number in it must give a plot,
        // because the pointer is used unchecked.
        for (int kind = plotkind::kBarForce; kind <= plotkind::kSurfacePeakForce; ++kind) {
            auto plot = CreatePlot(kind);
            const SComputed out = ComputeOn(*plot, info);
            // Compute succeeds even though there is nothing to draw, so a true result does not
            // promise a first series.
            EXPECT_TRUE(out.result) << kind;
            EXPECT_TRUE(out.series.empty()) << kind;
            EXPECT_TRUE(out.names.empty()) << kind;
        }
    }
}

TEST(GridPlots, ACellThatCannotBeIntegratedCountsZeroAndIsTold)
{
    for (int kind : {plotkind::kBarImpulse, plotkind::kSurfaceImpulse, plotkind::kContourImpulse}) {
        SCOPED_TRACE(kind);
        auto info = ThreeByTwo();
        info->m_loadCells[1]->m_signal = test::Force({200e3, 200e3}); // cell (0, 1): two samples
        auto plot = CreatePlot(kind);
        const SComputed out = ComputeOn(*plot, info);
        ASSERT_EQ(out.series.size(), 1u);
        const auto& values = Values(*plot, *out.series[0]);
        // Cell (0, 1) is second in the walk from the top and last, index 5, in the walk from the
        // bottom.
        const std::size_t at = plot->IsSurface() ? 1 : 5;
        EXPECT_EQ(values[at], 0.0);
        ASSERT_FALSE(info->m_messages.empty());
        EXPECT_THAT(info->m_messages.front(), testing::StartsWith("Error Computing Impulse "));
        // The message must be longer than its prefix, that is, give a reason after it.
        EXPECT_GT(info->m_messages.front().size(), std::string("Error Computing Impulse ").size());
    }
}

TEST(GridPlots, TheStillContoursDrawTheAverageHeightFirstAndTheCellEdgesAfterIt)
{
    auto info = ThreeByTwo();
    CPlotAhof ahof;
    PlotSeries ignored;
    PlotNames ignoredNames;
    ASSERT_TRUE(ahof.Compute(info, ignored, ignoredNames));
    // Makes sure that a real average height was computed; otherwise two heights left at 0 could
    // agree below and prove nothing.
    ASSERT_GT(ahof.m_ahof, kBottom);
    for (int kind : {plotkind::kContourImpulse, plotkind::kContourPeak}) {
        SCOPED_TRACE(kind);
        auto plot = CreatePlot(kind);
        ASSERT_TRUE(ComputeOn(*plot, info).result);
        // The same AHOF as the average height of force plot, and the four row edges after it.
        ASSERT_EQ(plot->GetHorizontalLineCount(), 5);
        EXPECT_NEAR(plot->GetHorizontalLine(0), ahof.m_ahof, 1e-9);
        EXPECT_EQ(plot->GetHorizontalLine(1), 1031.875);
        EXPECT_EQ(plot->GetHorizontalLine(4), 295.275);
        // One past the last line: the getter answers 0 for this index.
        EXPECT_EQ(plot->GetHorizontalLine(5), 0.0);
        ASSERT_EQ(plot->GetVerticalLineCount(), 3);
        EXPECT_NEAR(plot->GetVerticalLine(0), -1054.0, 1e-9);
        // Column edges start at -1054 mm and lie 234.22 mm apart, so the right edge of the second
        // column is at -585.56 mm.
        EXPECT_NEAR(plot->GetVerticalLine(2), 2 * 234.22 - 1054.0, 1e-9);
        // The cell without a load cell pulls the smallest value down to 0.
        EXPECT_EQ(plot->GetZMin(), 0.0);
        EXPECT_GT(plot->GetZMax(), 0.0);
    }
    CPlotContourImpulse impulse;
    ComputeOn(impulse, info);
    // Called after Compute, since this title carries the time span of the run.
    impulse.SetTitles();
    EXPECT_EQ(impulse.m_title, "Impulse, computed from 0.0 to 4.0 ms");
    EXPECT_EQ(impulse.m_yLabel, "Height (mm) ");
    EXPECT_EQ(impulse.m_xLabel, "Distance From Center (mm)");
}

TEST(GridPlots, TheContourImpulseRunsToTheEndOfTheSpan)
{
    auto info = ThreeByTwo();
    CPlotContourImpulse whole;
    const SComputed byDefault = ComputeOn(whole, info);
    // A span chosen over the same samples gives the same values.
    info->m_spanStartIndex = 0;
    info->m_spanStopIndex = 4;
    CPlotContourImpulse chosen;
    const SComputed bySpan = ComputeOn(chosen, info);
    EXPECT_EQ(byDefault.series[0]->GetZData(), bySpan.series[0]->GetZData());
    // Up to sample 2: the steady 100 kN cell has 0.2 kN s.
    info->m_spanStartIndex = 1;
    info->m_spanStopIndex = 2;
    CPlotContourImpulse shorter;
    const SComputed part = ComputeOn(shorter, info);
    // Index 4 is cell (0, 0) in the walk from the bottom. 100 kN x 2 ms = 200 N s: the integral
    // covers samples 0 to 2, so the start of the span at sample 1 does not cut off the first
    // millisecond.
    EXPECT_NEAR(part.series[0]->GetZData()[4], 200.0, 1e-6);
    shorter.SetTitles();
    EXPECT_EQ(shorter.m_title, "Impulse, computed from 1.0 to 2.0 ms");
}

TEST(GridPlots, OnlyTheAnimatedContourKeepsTheEdgesOfItsFirstRun)
{
    auto info = ThreeByTwo();
    CPlotContourForce animated;
    CPlotCountourPeak still;
    ComputeOn(animated, info);
    ComputeOn(still, info);
    // Only the four row edges: the animated contour has no line for the average height, so its top
    // edge is at index 0.
    ASSERT_EQ(animated.GetHorizontalLineCount(), 4);
    // The layout is edited: three 100 mm rows from 200 mm up.
    SLayoutValues edited;
    edited.rows = 3;
    edited.columns = 2;
    edited.heightAboveGround = 200.0;
    edited.cellHeight = 100.0;
    info->m_barrier->ApplyUserLayout(edited);
    // The rows are stacked from the lower edge: 200 + 3 x 100 = 500 mm. Checking this first shows
    // that the barrier did take the new layout, so an old edge below can only come from the plot.
    const double newTop = info->m_barrier->GetRowEdge(0);
    ASSERT_EQ(newTop, 500.0);
    // The same two plot objects are run again, because the edges are kept in the object. The
    // animated one still has its old top edge after this; the still one replaces its lines in each
    // run.
    ComputeOn(animated, info);
    ComputeOn(still, info);
    EXPECT_EQ(animated.GetHorizontalLine(0), 1031.875);
    EXPECT_EQ(still.GetHorizontalLine(1), newTop);
}

TEST(GridPlots, TitlesAndLabels)
{
    struct SCase {
        int kind;
        const char* title;
        const char* y;
        const char* z;
    };
    // The blanks at the end of some labels are part of the expected text, as the comparison is
    // exact. The contour impulse is not in this table because its title depends on a computed
    // span.
    const std::vector<SCase> cases{
        {plotkind::kBarForce, "Barrier Force", "Force (N)", "Height (mm)"},
        {plotkind::kBarImpulse, "Impulse", "Impulse (N-s)", "Height (mm) "},
        {plotkind::kBarPeakForce, "Peak Force", "Force (N)", "Height (mm) "},
        {plotkind::kContourForce, "Barrier Force", "Height (mm)", "Force (N)"},
        {plotkind::kContourPeak, "Peak Force", "Height (mm) ", "kept"},
        {plotkind::kSurfaceForce, "Barrier Force", "Force (N)", "Height (mm)"},
        {plotkind::kSurfaceImpulse, "Barrier Impulse", "Impulse (N-s)", "Height (mm)"},
        {plotkind::kSurfacePeakForce, "Barrier Force", "Peak Force (N)", "Height (mm)"},
    };
    for (const SCase& c : cases) {
        auto plot = CreatePlot(c.kind);
        plot->m_subtitle = "Test 402";
        // A marker that shows which charts set the z label: the contour of the peaks leaves it
        // alone, the others here overwrite it.
        plot->m_zLabel = "kept";
        plot->SetTitles();
        EXPECT_EQ(plot->m_title, c.title) << c.kind;
        EXPECT_EQ(plot->m_xLabel, "Distance From Center (mm)") << c.kind;
        EXPECT_EQ(plot->m_yLabel, c.y) << c.kind;
        EXPECT_EQ(plot->m_zLabel, c.z) << c.kind;
        EXPECT_EQ(plot->m_subtitle, "Test 402") << c.kind;
    }
}

} // namespace
