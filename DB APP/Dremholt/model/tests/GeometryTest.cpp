// Where the cells lie: cell numbers, list items, row heights and column offsets of centres and edges.
#include "DB APP/Dremholt/model/Barrier.h"

#include <gtest/gtest.h>

namespace {

using dremholt::CBarrier;

// Checks where a CBarrier places its cells: numbers and list items, then heights of rows and
// offsets of columns, for centres and for edges. The helper sets kind, grid and dimensions
// directly, without the performer rules, so a layout can be tried with pitches of the test's
// choosing. Some kinds have fixed positions that ignore part of these dimensions, others compute
// them from height and pitch, and the tests tell the two apart.
CBarrier Barrier(int kind, int rows, int columns, double height = 80.0, double rowPitch = 125.0,
                 double columnPitch = 125.0)
{
    CBarrier barrier;
    barrier.SetLayoutKind(kind);
    barrier.SetGrid(rows, columns);
    barrier.SetDimensions(height, rowPitch, columnPitch);
    return barrier;
}

TEST(BarrierGeometry, CellNumbersAndItems)
{
    const CBarrier barrier;
    // Row times columns plus column: 2 * 9 + 3 = 21.
    EXPECT_EQ(barrier.GetCellNumber(2, 3), 21);
    // The number is not checked against the grid: column 9 of row 1 and column 0 of row 2 both
    // give 18.
    EXPECT_EQ(barrier.GetCellNumber(1, 9), barrier.GetCellNumber(2, 0));
    EXPECT_EQ(barrier.GetCellNumber(-1, -1), -10);
    int row = 0, column = 0;
    // The inverse does check its range: 35 is 3 * 9 + 8, the last cell, and 36 is refused.
    EXPECT_TRUE(barrier.CellFromItem(35, row, column));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 8);
    EXPECT_FALSE(barrier.CellFromItem(36, row, column));
    EXPECT_FALSE(barrier.CellFromItem(-1, row, column));
}

TEST(BarrierGeometry, TheDefaultBarrier)
{
    const CBarrier barrier;
    // These heights are fixed and uneven, 260.35 between the upper two and 234.95 between the
    // lower two, and do not follow the row pitch of 241.3.
    const double centres[] = {923.925, 663.575, 415.925, 180.975};
    for (int r = 0; r < 4; ++r)
        EXPECT_DOUBLE_EQ(barrier.GetRowHeight(r), centres[r]);
    const double edges[] = {1031.875, 777.875, 523.875, 295.275, 66.675};
    // Four rows have five edges, the last of them at the height above ground.
    for (int e = 0; e <= 4; ++e)
        EXPECT_DOUBLE_EQ(barrier.GetRowEdge(e), edges[e]);
    // Four columns left of the middle: -4 * 234.22 = -936.88.
    EXPECT_NEAR(barrier.GetColumnOffset(0), -936.88, 1e-9);
    EXPECT_NEAR(barrier.GetColumnOffset(8), 936.88, 1e-9);
    EXPECT_DOUBLE_EQ(barrier.GetColumnEdge(0), -1054.0);
    // Edges run from a fixed left edge: -1054 + 9 * 234.22 = 1053.98, so the two sides are not
    // quite symmetric.
    EXPECT_NEAR(barrier.GetColumnEdge(9), 1053.98, 1e-9);
    EXPECT_EQ(barrier.GetRowEdgeCount(), 5);
    EXPECT_EQ(barrier.GetColumnEdgeCount(), 10);
    // Outside the grid.
    EXPECT_EQ(barrier.GetRowHeight(-1), 0.0);
    EXPECT_EQ(barrier.GetRowHeight(4), 0.0);
    EXPECT_EQ(barrier.GetColumnOffset(9), 0.0);
    EXPECT_EQ(barrier.GetRowEdge(5), 0.0);
    EXPECT_EQ(barrier.GetColumnEdge(10), 0.0);
    // The centres do not follow the column pitch; the edges do.
    CBarrier wide = barrier;
    wide.SetDimensions(66.675, 241.3, 300.0);
    EXPECT_NEAR(wide.GetColumnOffset(0), -936.88, 1e-9);
    // One pitch from the left edge: -1054 + 300 = -754.
    EXPECT_DOUBLE_EQ(wide.GetColumnEdge(1), -754.0);
}

TEST(BarrierGeometry, FixedAndComputedLayouts)
{
    const CBarrier kar = Barrier(CBarrier::kKar, 5, 9);
    EXPECT_DOUBLE_EQ(kar.GetRowHeight(0), 1184.275);
    // Below the extra top row come the default heights, moved down by one index.
    EXPECT_DOUBLE_EQ(kar.GetRowHeight(1), 923.925);
    EXPECT_DOUBLE_EQ(kar.GetRowHeight(4), 180.975);
    EXPECT_DOUBLE_EQ(kar.GetRowEdge(0), 1302.0);
    EXPECT_DOUBLE_EQ(kar.GetRowEdge(5), 66.675);

    const CBarrier mga = Barrier(CBarrier::kMgaLcb, 2, 3, 152.4, 409.0, 714.33);
    EXPECT_DOUBLE_EQ(mga.GetRowHeight(0), 764.9);
    EXPECT_DOUBLE_EQ(mga.GetRowHeight(1), 355.9);
    EXPECT_DOUBLE_EQ(mga.GetColumnOffset(0), -688.5);
    // A fixed value, not the 1071.495 that one and a half column pitches would give.
    EXPECT_DOUBLE_EQ(mga.GetColumnEdge(3), 1071.5);
    EXPECT_DOUBLE_EQ(mga.GetRowEdge(2), 152.4);

    // Kind 6 has fixed top and bottom rows whatever the pitch.
    for (const double pitch : {50.0, 70.0}) {
        const CBarrier mir = Barrier(CBarrier::kMir, 14, 40, 300.0, pitch, pitch);
        EXPECT_DOUBLE_EQ(mir.GetRowHeight(0), 1025.0);
        EXPECT_DOUBLE_EQ(mir.GetRowHeight(13), 200.0);
        EXPECT_DOUBLE_EQ(mir.GetRowEdge(0), 1125.0);
        EXPECT_DOUBLE_EQ(mir.GetRowEdge(14), 100.0);
        // The rows between are computed: at pitch 50, row 1 has its centre at 10.5 * 50 + 300 =
        // 825 and its upper edge at 850.
        EXPECT_DOUBLE_EQ(mir.GetRowHeight(1), 10.5 * pitch + 300.0);
        EXPECT_DOUBLE_EQ(mir.GetRowEdge(1), 11 * pitch + 300.0);
    }

    const CBarrier grid = Barrier(CBarrier::kTrc, 4, 8, 125.0, 125.0, 125.0);
    // Centres lie half a pitch inside the cell, so the top one of four rows is at 562.5 and the
    // bottom one at 187.5.
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(0), 3.5 * 125.0 + 125.0);
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(3), 0.5 * 125.0 + 125.0);
    EXPECT_DOUBLE_EQ(grid.GetColumnOffset(0), -3.5 * 125.0);
    // The grid is centred: eight columns of 125 reach 500 to either side.
    EXPECT_DOUBLE_EQ(grid.GetColumnEdge(0), -500.0);
    EXPECT_DOUBLE_EQ(grid.GetColumnEdge(8), 500.0);
    EXPECT_DOUBLE_EQ(grid.GetRowEdge(4), 125.0);
}

} // namespace
