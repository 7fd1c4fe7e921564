// The force-time plots on a hand-made barrier: sums worked out by hand, labels, subtitles and failed additions.
#include "DB APP/Dremholt/plots/ForcePlots.h"

#include "DB APP/Dremholt/plots/tests/PlotFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dremholt;
using dremholt::test::ThreeByFour;
using testing::ElementsAre;
using testing::IsEmpty;

// Copies the values of each curve in drawing order, so that a whole plot compares with nested
// vectors in one matcher, which then checks the number of curves and their order too.
std::vector<std::vector<double>> Ys(const PlotSeries& series)
{
    std::vector<std::vector<double>> ys;
    for (const auto& s : series)
        ys.push_back(s->GetYData());
    return ys;
}

using Y = std::vector<double>;

TEST(ForcePlots, TotalForceSharesTheBarriersSignalAndNeverChangesIt)
{
    const auto info = ThreeByFour();
    CPlotTotalForce plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names));
    ASSERT_EQ(series.size(), 1u);
    // Two shared pointers are compared here, not their values: the plot hands out the barrier's
    // own signal. Whoever edits this curve edits the barrier's total force as well, unlike the row
    // and column sums, which are copies.
    EXPECT_EQ(series.front(), info->m_barrier->GetTotalForce());
    EXPECT_EQ(series.front()->GetYData(), (Y{1116, 2227, 3338}));
    EXPECT_THAT(names, ElementsAre("Total Force"));
}

TEST(ForcePlots, RowsAreSummedAndNumberedFromTheGroundColumnsFromTheLeft)
{
    const auto info = ThreeByFour();
    PlotSeries series;
    PlotNames names;
    CPlotRowForce rows;
    ASSERT_TRUE(rows.Compute(info, series, names));
    // A row's number is the row count minus its index: 3 - 0 = 3 for the top row and 3 - 2 = 1 for
    // the one at the ground. A row without cells adds neither a curve nor a name, so both lists
    // stay in step.
    EXPECT_THAT(names, ElementsAre("Row 3", "Row 1")); // row index 1 has no cells
    EXPECT_THAT(Ys(series), ElementsAre(Y{16, 27, 38}, Y{1100, 2200, 3300}));

    series.clear();
    names.clear();
    CPlotColForce columns;
    ASSERT_TRUE(columns.Compute(info, series, names));
    EXPECT_THAT(names, ElementsAre("Column 1", "Column 2", "Column 3", "Column 4"));
    EXPECT_THAT(Ys(series), ElementsAre(Y{101, 202, 303}, Y{5, 5, 5}, Y{10, 20, 30}, Y{1000, 2000, 3000}));
    // Sums are copies: the cells keep their forces.
    EXPECT_EQ(info->m_loadCells[0]->m_signal->GetYData(), (Y{1, 2, 3}));
    EXPECT_THAT(info->m_messages, IsEmpty());
}

TEST(ForcePlots, ACellOfAnotherTimeBaseIsLeftOutOfItsRowAndTheRestIsDrawn)
{
    const auto info = ThreeByFour();
    // Four samples against the three of the other cells make the addition fail. Row index 2 then
    // keeps the sum it has without this cell, 100 + 1000 = 1100 at the first sample.
    info->m_loadCells.push_back(dremholt::test::Cell("LCC2", 2, 1, 4, {7, 7, 7, 7}));
    PlotSeries series;
    PlotNames names;
    CPlotRowForce rows;
    ASSERT_TRUE(rows.Compute(info, series, names));
    EXPECT_THAT(Ys(series), ElementsAre(Y{16, 27, 38}, Y{1100, 2200, 3300}));
    EXPECT_THAT(info->m_messages, ElementsAre("Signals have different Time Data"));
    // Alone in its column, it is that column's curve.
    series.clear();
    names.clear();
    CPlotColForce columns;
    ASSERT_TRUE(columns.Compute(info, series, names));
    // Column 2 keeps the three-sample cell of the top row. The messages are not cleared between
    // the two plots, so the failed addition in this column is the second one in the list.
    EXPECT_EQ(series[1]->GetYData(), (Y{5, 5, 5}));
    EXPECT_EQ(info->m_messages.size(), 2u);
}

TEST(ForcePlots, SelectedCellsOneByOneInListOrderOrSummed)
{
    const auto info = ThreeByFour();
    // An index is row x 4 + column: 8 is row 2, column 0. The later index is put in first to show
    // that the order of selection does not decide the order of the curves.
    info->m_barrier->GetSelectedCells() = {8, 0}; // LCC1, LCA1
    PlotSeries series;
    PlotNames names;
    CPlotSelectForces individual;
    individual.m_subtitle = "Test 401, 2020 MAKE MODEL";
    ASSERT_TRUE(individual.Compute(info, series, names));
    EXPECT_THAT(names, ElementsAre("LCA1", "LCC1"));
    EXPECT_THAT(Ys(series), ElementsAre(Y{1, 2, 3}, Y{100, 200, 300}));
    // The pointers must differ: a single cell is drawn from a copy, so work on the curve cannot
    // reach the recorded force.
    EXPECT_NE(series[0], info->m_loadCells[0]->m_signal);
    // With several curves the names tell them apart, so the subtitle set above is emptied; only a
    // single cell puts its name there.
    EXPECT_EQ(individual.m_subtitle, "");

    series.clear();
    names.clear();
    CPlotGroupForce group;
    ASSERT_TRUE(group.Compute(info, series, names));
    EXPECT_THAT(Ys(series), ElementsAre(Y{101, 202, 303}));
    // The sum is one curve without a name; the cells it is made of are told in the subtitle
    // instead.
    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(group.m_subtitle, "Sum of LCA1, LCC1");

    // One cell: the same curve; its name is the subtitle of both.
    info->m_barrier->GetSelectedCells() = {2};
    for (CPlot* plot : std::initializer_list<CPlot*>{&individual, &group}) {
        series.clear();
        names.clear();
        ASSERT_TRUE(plot->Compute(info, series, names));
        EXPECT_THAT(Ys(series), ElementsAre(Y{10, 20, 30}));
    }
    EXPECT_EQ(individual.m_subtitle, "LCA3");
    EXPECT_EQ(group.m_subtitle, "Sum of LCA3");

    // Nothing selected that is there: nothing to draw.
    info->m_barrier->GetSelectedCells() = {5};
    // Index 5 is row 1, column 1, where the grid has no cell. Compute then returns false, and the
    // subtitle LCA3 of the run before must not survive.
    for (CPlot* plot : std::initializer_list<CPlot*>{&individual, &group}) {
        series.clear();
        names.clear();
        EXPECT_FALSE(plot->Compute(info, series, names));
        EXPECT_THAT(series, IsEmpty());
    }
    EXPECT_EQ(individual.m_subtitle, "");
}

TEST(ForcePlots, AGroupNamesOnlyTheCellsItSummed)
{
    const auto info = ThreeByFour();
    info->m_loadCells.push_back(dremholt::test::Cell("LCB2", 1, 1, 4, {7, 7, 7, 7}));
    // Index 5 now has a cell, but its four samples cannot be added. The sum is 1 + 10 = 11 at the
    // first sample, and the subtitle must leave out LCB2 although it was selected.
    info->m_barrier->GetSelectedCells() = {0, 5, 2};
    PlotSeries series;
    PlotNames names;
    CPlotGroupForce group;
    ASSERT_TRUE(group.Compute(info, series, names));
    EXPECT_THAT(Ys(series), ElementsAre(Y{11, 22, 33}));
    EXPECT_EQ(group.m_subtitle, "Sum of LCA1, LCA3");
    EXPECT_THAT(info->m_messages, ElementsAre("Signals have different Time Data"));
}

TEST(ForcePlots, TitlesAndAxes)
{
    struct Case {
        CPlot* plot;
        const char* title;
        const char* subtitle;
    };
    CPlotTotalForce total;
    CPlotSelectForces individual;
    CPlotGroupForce group;
    CPlotRowForce rows;
    CPlotColForce columns;
    for (const Case& c : {Case{&total, "Barrier Force", "Test 1"}, Case{&individual, "Force(s) on Barrier", "Test 1"},
                          Case{&group, "Barrier Force", "Test 1"},
                          Case{&rows, "Force by Rows", "Test 1, Rows numbered from Ground"},
                          Case{&columns, "Force by Columns", "Test 1"}}) {
        SCOPED_TRACE(c.title);
        // The subtitle is set before SetTitles because the row plot appends its note to what is
        // there, while the others leave it as it is. The leftover z label must be emptied by each
        // plot.
        c.plot->m_subtitle = "Test 1";
        c.plot->m_zLabel = "left over";
        c.plot->SetTitles();
        EXPECT_EQ(c.plot->m_title, c.title);
        EXPECT_EQ(c.plot->m_subtitle, c.subtitle);
        EXPECT_EQ(c.plot->m_xLabel, "Time (Seconds)");
        EXPECT_EQ(c.plot->m_yLabel, "Force (N)");
        EXPECT_EQ(c.plot->m_zLabel, "");
        EXPECT_TRUE(c.plot->IsLineGraph());
        EXPECT_FALSE(c.plot->IsBar3D() || c.plot->IsContour() || c.plot->IsSurface() || c.plot->HasAnimation() ||
                     c.plot->UsesAccelerometerSelection() || c.plot->UsesDisplacementSensor() ||
                     c.plot->UsesTimeSpan());
        EXPECT_EQ(c.plot->CanCopyData(), 1);
    }
    EXPECT_TRUE(individual.UsesLoadCellSelection());
    EXPECT_TRUE(group.UsesLoadCellSelection());
    EXPECT_FALSE(total.UsesLoadCellSelection() || rows.UsesLoadCellSelection() || columns.UsesLoadCellSelection());
}

TEST(ForcePlots, ForceSpanOverTheTotalForceFromTimeZero)
{
    struct Case {
        const char* name;
        std::vector<double> force;
        int nfp;
        int start;
        int end;
    };
    // The limit is exceeded only above 50000 N in magnitude, so 50000 itself does not count.
    // Indices count from the first stored sample: in the last case time zero is index 1, the 90000
    // at index 0 is passed over for the start, and the span is 3 to 5. With a single sample above,
    // the end is the last sample. In the case loaded before time zero only, the start is 0 but the
    // end is 1, the last loaded sample.
    const std::vector<Case> cases = {
        {"never above 50000 N", {0, 49000, -50000, 50000, 10}, 0, 0, 4},
        {"one sample k above", {0, 0, 60000, 0, 0}, 0, 2, 4},
        {"a span, negative force counts", {0, 51000, 70000, -60000, 100, 0}, 0, 1, 3},
        {"loaded before time zero only", {90000, 90000, 0, 0, 0}, -2, 0, 1},
        {"from time zero on", {90000, 0, 0, 80000, 0, 80000}, -1, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestInfo info;
        info.m_barrier = std::make_shared<CBarrier>();
        CBarrier& barrier = *info.m_barrier;
        info.m_loadCells = {dremholt::test::Cell("LCA1", 0, 0, 9, c.force)};
        // Replaces the signal made by Cell with one that starts at sample nfp, which must happen
        // before SumForces builds the total force from it.
        info.m_loadCells[0]->m_signal = dremholt::test::Force(c.force, c.nfp);
        barrier.SumForces(info.m_loadCells);
        // Values that no case expects show that both results are written, also when the force
        // never exceeds the limit.
        int start = -7;
        int end = -7;
        EXPECT_TRUE(CPlot::FindForceSpan(info, start, end));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

} // namespace
