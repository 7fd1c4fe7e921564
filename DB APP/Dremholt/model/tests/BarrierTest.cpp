// The barrier's layout from the test performer and the cell names, names and places both ways, and the force sum.
#include "DB APP/Dremholt/model/Barrier.h"
#include "DB APP/Dremholt/model/tests/Cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dremholt::CBarrier;
using dremholt::LoadCells;
using namespace dremholt::test;

// Checks how a CBarrier gets its grid, its cell names and its total force. DetermineLayout picks
// kind, grid and dimensions from the performer code and the cell names, and asks an editor
// callback when no rule fits. ParseCellName and FormatCellName then turn names into places and
// back under the naming and counting flags, with rows numbered from the top and columns from the
// left, both from zero. Some tests go through DetermineLayout, others set the same state with the
// setters. The editor callback is static, so a test that installs one has to remove it before it
// ends.
struct SLayoutCase {
    const char* name;
    std::string performer;
    LoadCells cells;
    LoadCells moments;
    int kind;
    int rows;
    int columns;
    double height;
    double rowPitch;
    double columnPitch;
};

TEST(Barrier, LayoutKindsFromThePerformerAndTheNames)
{
    // For MGA the names decide the kind: LCB cells give 1, LCA cells alone give 2, six-character
    // names give 3. Names that span 2 x 2 with an expected grid such as 12 x 16 show that the
    // performer's rule sets the grid there. TRC follows the span of the names instead: eight rows
    // give kind 9, four give kind 10, and three rows with moment cells fall to kind 0 with a 3 x 5
    // grid.
    const std::vector<SLayoutCase> cases = {
        {"four-character default", "CAL", Cells({"LCA1", "LCD9"}), {}, 0, 4, 9, 66.675, 241.3, 234.22},
        {"MGA with LCB cells", "MGA", Cells({"LCA1", "LCA2", "LCA3", "LCB1", "LCB2", "LCB3"}), {}, 1, 2, 3, 152.4,
         409.0, 714.33},
        {"MGA with LCA cells only", "MGA", Cells({"LCA1", "LCA2", "LCA3", "LCA4", "LCA5", "LCA6"}), {}, 2, 2, 3, 152.4,
         409.0, 714.33},
        {"MGA six-character", "MGA", SixCharacterCells(2, 2), {}, 3, 12, 16, 80.0, 125.0, 125.0},
        {"TRL", "TRL", SixCharacterCells(2, 2), {}, 4, 8, 16, 50.0, 125.0, 125.0},
        {"JAR", "JAR", SixCharacterCells(2, 2), {}, 5, 8, 16, 125.0, 125.0, 125.0},
        {"MIR", "MIR", SixCharacterCells(2, 2), {}, 6, 14, 40, 300.0, 50.0, 50.0},
        {"UTC", "UTC", SixCharacterCells(2, 2), {}, 7, 8, 16, 165.0, 125.0, 125.0},
        {"BAS", "BAS", Cells({"LCA1"}), {}, 8, 6, 8, 200.0, 241.3, 234.22},
        {"TRC with 8 rows", "TRC", SixCharacterCells(8, 3), {}, 9, 8, 3, 125.0, 125.0, 125.0},
        {"TRC with 4 rows", "TRC", SixCharacterCells(4, 8), {}, 10, 4, 8, 125.0, 125.0, 125.0},
        {"CAN", "CAN", SixCharacterCells(2, 2), {}, 11, 8, 16, 80.0, 125.0, 125.0},
        {"KAR with LCE cells", "KAR", Cells({"LCA1", "LCE1"}), {}, 12, 5, 9, 66.675, 241.3, 234.22},
        {"KAR without LCE cells", "KAR", Cells({"LCA1"}), {}, 0, 4, 9, 66.675, 241.3, 234.22},
        {"TRC with Y-moment cells keeps the spans", "TRC", SixCharacterCells(3, 5), SixCharacterCells(3, 4), 0, 3, 5,
         80.0, 125.0, 125.0},
        {"an unknown code with moment cells keeps the spans", "ZRV", SixCharacterCells(2, 3), SixCharacterCells(1, 1),
         0, 2, 3, 80.0, 125.0, 125.0},
        {"the code is compared whole", "DYS", Cells({"LCA1"}), {}, 0, 4, 9, 66.675, 241.3, 234.22},
    };
    for (const SLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBarrier barrier;
        // A failed ASSERT leaves the whole test, since the values below mean nothing without a
        // layout; a failed EXPECT lets the remaining cases run.
        ASSERT_TRUE(barrier.DetermineLayout(c.performer, c.cells, c.moments));
        EXPECT_EQ(barrier.GetLayoutKind(), c.kind);
        EXPECT_EQ(barrier.GetRowCount(), c.rows);
        EXPECT_EQ(barrier.GetColumnCount(), c.columns);
        EXPECT_DOUBLE_EQ(barrier.GetHeightAboveGround(), c.height);
        EXPECT_DOUBLE_EQ(barrier.GetRowPitch(), c.rowPitch);
        EXPECT_DOUBLE_EQ(barrier.GetColumnPitch(), c.columnPitch);
    }
}

TEST(Barrier, NamingFlagsOfTheRules)
{
    CBarrier trc;
    ASSERT_TRUE(trc.DetermineLayout("TRC", SixCharacterCells(3, 5), SixCharacterCells(3, 4)));
    EXPECT_TRUE(trc.IsSixCharacter());
    EXPECT_FALSE(trc.RowsAreLetters());
    EXPECT_TRUE(trc.RowsFromTopWriting());
    EXPECT_FALSE(trc.ColumnsFromLeftWriting());
    // The moment cells have a grid of their own, taken from the third argument: 3 x 4 here beside
    // 3 x 5 for the force cells.
    EXPECT_EQ(trc.GetMomentCellRows(), 3);
    EXPECT_EQ(trc.GetMomentCellColumns(), 4);

    CBarrier mga;
    ASSERT_TRUE(mga.DetermineLayout("MGA", SixCharacterCells(2, 2), {}));
    EXPECT_TRUE(mga.RowsFromTopReading());
    EXPECT_TRUE(mga.RowsFromTopWriting());
    EXPECT_TRUE(mga.ColumnsFromLeftWriting());

    // A second determination starts from the defaults again.
    ASSERT_TRUE(mga.DetermineLayout("CAL", Cells({"LCA1"}), {}));
    EXPECT_FALSE(mga.IsSixCharacter());
    EXPECT_EQ(mga.GetRowCount(), 4);
}

TEST(Barrier, AnUnknownPerformerAsksTheEditor)
{
    int asked = 0;
    // The callback holds a reference to the local counter, so it must be taken out again before
    // this test returns.
    CBarrier::SetLayoutEditor([&](CBarrier& barrier) {
        ++asked;
        // The editor sees the spans of the names, 4 x 16.
        EXPECT_EQ(barrier.GetRowCount(), 4);
        EXPECT_EQ(barrier.GetColumnCount(), 16);
        // False stands for a cancelled dialog and makes DetermineLayout fail in turn.
        return false;
    });
    CBarrier barrier;
    EXPECT_FALSE(barrier.DetermineLayout("ZRV", SixCharacterCells(4, 16), {}));
    EXPECT_EQ(asked, 1);
    CBarrier::SetLayoutEditor(nullptr);
    // With no callback installed there is nobody to ask, and EditLayout reports that as false.
    EXPECT_FALSE(barrier.EditLayout());

    // Read from the bottom, LC0101 is the bottom row.
    int row = 0, column = 0;
    // The refused layout still leaves the 4 x 16 grid of the names in place, so names can be read:
    // row 01 counted from the bottom of four is index 4 - 1 = 3.
    EXPECT_TRUE(barrier.ParseCellName("LC0101", row, column));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 0);
}

// One name and the place it should read as; -1 in either number marks a name that must be refused.
struct SNameCase {
    const char* name;
    std::string performer;
    LoadCells cells;
    std::string cell;
    int row;
    int column;
};

TEST(Barrier, CellNamesOfTheFixedLayouts)
{
    // Letter rows count from the bottom, so D of four rows is index 0 and E falls off at 4 - 5 =
    // -1, while the five rows of KAR take E as index 0. With LCA cells only, MGA numbers its cells
    // through the grid: LCA5 is (5 - 1) / 3 = row 1 and (5 - 1) % 3 = column 1. MIR puts row 14 on
    // top and row 13 at the bottom, and row 01 reads as index 12, just above the bottom one.
    const std::vector<SNameCase> cases = {
        {"default top left", "CAL", Cells({"LCA1"}), "LCD1", 0, 0},
        {"default bottom right", "CAL", Cells({"LCA1"}), "LCA9", 3, 8},
        {"default outside", "CAL", Cells({"LCA1"}), "LCE1", -1, 0},
        {"MGA LCB2", "MGA", Cells({"LCA1", "LCB1"}), "LCB2", 0, 1},
        {"MGA LCA5", "MGA", Cells({"LCA1", "LCA6"}), "LCA5", 1, 1},
        {"MGA LCA3", "MGA", Cells({"LCA1", "LCA6"}), "LCA3", 0, 2},
        {"KAR LCE1", "KAR", Cells({"LCE1"}), "LCE1", 0, 0},
        {"six-character from the bottom", "TRC", SixCharacterCells(4, 8), "LC0408", 0, 7},
        {"six-character row beyond the grid", "TRC", SixCharacterCells(4, 8), "LC0501", -1, 0},
        {"six-character too short", "TRC", SixCharacterCells(4, 8), "LC01", -1, -1},
        {"MIR row 14 on top", "MIR", SixCharacterCells(1, 1), "LC1401", 0, 0},
        {"MIR row 13 at the bottom", "MIR", SixCharacterCells(1, 1), "LC1301", 13, 0},
        {"MIR middle row", "MIR", SixCharacterCells(1, 1), "LC0140", 12, 39},
        {"shorter than four", "CAL", Cells({"LCA1"}), "LCA", -1, -1},
    };
    for (const SNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBarrier barrier;
        ASSERT_TRUE(barrier.DetermineLayout(c.performer, c.cells, {}));
        // Starting from 0 proves that a refused name writes its -1 itself.
        int row = 0, column = 0;
        // Both outputs are set on failure too: LC0501 on four rows gives row -1 but still column
        // 0, and the call returns false because one of the two is negative.
        EXPECT_EQ(barrier.ParseCellName(c.cell, row, column), c.row >= 0 && c.column >= 0);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

TEST(Barrier, EveryLabelReadsBackToItsPlace)
{
    struct SRoundTrip {
        const char* name;
        int kind;
        int rows, columns;
        bool six, rowsLetters, columnsDigits, topReading, topWriting;
    };
    // The flags for reading and writing from the top agree in each case, because a label counted
    // from one end and read from the other would land on a different row.
    const std::vector<SRoundTrip> cases = {
        {"default", 0, 4, 9, false, true, true, false, false},
        {"MGA LCB", 1, 2, 3, false, true, true, false, false},
        {"MGA LCA", 2, 2, 3, false, true, true, false, false},
        {"KAR", 12, 5, 9, false, true, true, false, false},
        {"user letters from the top", 13, 5, 12, false, true, true, true, true},
        {"user letters from the bottom", 13, 5, 12, false, true, false, false, false},
        {"user digits from the top", 13, 12, 4, false, false, true, true, true},
        {"user digits from the bottom", 13, 12, 4, false, false, true, false, false},
        {"six-character from the top", 10, 8, 16, true, false, true, true, true},
        {"six-character from the bottom", 10, 8, 16, true, false, true, false, false},
        {"MIR", 6, 14, 40, true, false, true, false, false},
    };
    for (const SRoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        CBarrier barrier;
        // The setters are used in place of DetermineLayout so that flag combinations can be tried
        // without a performer that leads to them.
        barrier.SetLayoutKind(c.kind);
        barrier.SetGrid(c.rows, c.columns);
        barrier.SetNaming(c.rowsLetters, c.columnsDigits, c.six);
        barrier.SetCounting(c.topReading, c.topWriting, true);
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) {
                const std::string label = barrier.FormatCellName(r, col);
                // -1 is no place in the grid, so a parse that left the outputs alone could not
                // pass.
                int row = -1, column = -1;
                EXPECT_TRUE(barrier.ParseCellName(label, row, column)) << label;
                EXPECT_EQ(row, r) << label;
                EXPECT_EQ(column, col) << label;
            }
    }
}

TEST(Barrier, LabelsOfSingleCells)
{
    CBarrier barrier;
    // A new barrier already has the 4 x 9 default layout, with D as the top row.
    EXPECT_EQ(barrier.FormatCellName(0, 0), "LCD1");
    EXPECT_EQ(barrier.FormatCellName(3, 8), "LCA9");
    // Digit rows counted from the top: the tenth row is "A" both ways.
    barrier.SetLayoutKind(CBarrier::kUser);
    barrier.SetGrid(12, 3);
    barrier.SetNaming(false, true, false);
    barrier.SetCounting(true, true, true);
    EXPECT_EQ(barrier.FormatCellName(9, 0), "LCA1");
    int row = 0, column = 0;
    EXPECT_TRUE(barrier.ParseCellName("LCA1", row, column));
    EXPECT_EQ(row, 9);
    // Twelve rows end at index 11. Row 12 gets an underscore in its place, while the column is
    // still written.
    EXPECT_EQ(barrier.FormatCellName(12, 0), "LC_1");
    // Six-character labels counted from the right.
    barrier.SetNaming(false, true, true);
    barrier.SetCounting(false, false, false);
    // Counted from the bottom and from the right, the top left cell of 12 x 3 is row 12, column
    // 03.
    EXPECT_EQ(barrier.FormatCellName(0, 0), "LC1203");
    // A kind that matches no naming rule gives underscores for both row and column.
    barrier.SetLayoutKind(CBarrier::kKar + 100);
    barrier.SetNaming(true, true, false);
    EXPECT_EQ(barrier.FormatCellName(0, 0), "LC__");
}

TEST(Barrier, SpansOfTheNames)
{
    EXPECT_EQ(CBarrier::NameRowSpan({}), 0);
    EXPECT_EQ(CBarrier::NameColumnSpan({}), 0);
    // A span is highest minus lowest plus one, gaps included: rows 02 to 05 give 4 and columns 03
    // to 12 give 10, although there are just three names.
    const LoadCells cells = Cells({"LC0203", "LC0512", "LC0307"});
    EXPECT_EQ(CBarrier::NameRowSpan(cells), 4);
    EXPECT_EQ(CBarrier::NameColumnSpan(cells), 10);
}

TEST(Barrier, SumOfTheCellForces)
{
    // Builds a cell whose signal runs from point nfp to nfp + count - 1 at steps of 0.001, so
    // three samples from nfp 1 end at point 3 and have times 0.001 to 0.003.
    const auto cell = [](std::vector<double> y, int nfp) {
        auto c = Cell("LCA1");
        c->m_signal->SetDEL(0.001);
        c->m_signal->SetNFP(nfp);
        c->m_signal->SetNLP(nfp + static_cast<int>(y.size()) - 1);
        std::vector<double> x;
        for (std::size_t i = 0; i < y.size(); ++i)
            x.push_back((nfp + static_cast<double>(i)) * 0.001);
        c->m_signal->SetXYData(x, y);
        return c;
    };
    CBarrier barrier;
    // No cells means no sum, which is reported as a failure.
    EXPECT_FALSE(barrier.SumForces({}));
    const LoadCells cells = {cell({1, 2, 3}, 0), cell({10, 20, 30}, 0), cell({100, 200, 300}, 0)};
    ASSERT_TRUE(barrier.SumForces(cells));
    // Samples are added index by index: 1 + 10 + 100 = 111 for the first.
    EXPECT_EQ(barrier.GetTotalForce()->GetYData(), (std::vector<double>{111, 222, 333}));
    EXPECT_EQ(barrier.GetTotalForce()->GetYMax(), 333.0);
    // The cells' own signals are untouched.
    EXPECT_EQ(cells[0]->m_signal->GetYData(), (std::vector<double>{1, 2, 3}));

    // Another time base stops the sum; the partial sum stays.
    EXPECT_FALSE(barrier.SumForces({cell({1, 2, 3}, 0), cell({1, 1, 1}, 0), cell({5, 5, 5}, 1)}));
    // The third cell starts at point 1 instead of 0 and is refused after the first two gave 1 + 1
    // = 2 and so on. The earlier total of 111 is gone, so each call starts a new sum.
    EXPECT_EQ(barrier.GetTotalForce()->GetYData(), (std::vector<double>{2, 3, 4}));
}

TEST(Barrier, LayoutValuesToAndFromTheDialog)
{
    CBarrier barrier;
    barrier.SetCounting(true, false, true);
    dremholt::SLayoutValues values = barrier.GetLayoutValues();
    EXPECT_EQ(values.rows, 4);
    // The dialog speaks of cell width and height where the barrier has column pitch and row pitch.
    EXPECT_DOUBLE_EQ(values.cellWidth, 234.22);
    EXPECT_DOUBLE_EQ(values.cellHeight, 241.3);
    // This value carries the counting used for reading names, and rowsFromTop the one used for
    // writing them; the two differ here so that a mix-up shows.
    EXPECT_TRUE(values.topAndLeft);
    EXPECT_FALSE(values.rowsFromTop);

    values.rows = 6;
    values.columns = 10;
    values.cellWidth = 100.0;
    values.cellHeight = 90.0;
    values.rowsFromTop = true;
    values.columnsFromLeft = false;
    values.topAndLeft = false;
    values.sixCharacterNames = true;
    // Copies let both ways of applying the values start from the same barrier.
    CBarrier edited = barrier;
    edited.ApplyEditedLayout(values);
    EXPECT_EQ(edited.GetRowCount(), 6);
    EXPECT_DOUBLE_EQ(edited.GetColumnPitch(), 100.0);
    EXPECT_DOUBLE_EQ(edited.GetRowPitch(), 90.0);
    EXPECT_TRUE(edited.RowsFromTopWriting());
    EXPECT_FALSE(edited.ColumnsFromLeftWriting());
    EXPECT_FALSE(edited.RowsFromTopReading());
    // An edited layout changes grid, pitches and counting but leaves the naming and the kind
    // alone, so the six-character request in the values has no effect.
    EXPECT_FALSE(edited.IsSixCharacter());
    EXPECT_EQ(edited.GetLayoutKind(), 0);

    CBarrier user = barrier;
    user.ApplyUserLayout(values);
    // A user layout takes the naming from the values as well and switches the kind to kUser.
    EXPECT_TRUE(user.IsSixCharacter());
    EXPECT_EQ(user.GetLayoutKind(), CBarrier::kUser);
    EXPECT_FALSE(user.RowsFromTopReading());
}

} // namespace
