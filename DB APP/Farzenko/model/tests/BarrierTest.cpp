// Farzenko's barrier: the layout table, cell names both ways, cell centres and the force sum.
#include "DB APP/Farzenko/model/Barrier.h"

#include "yq/model/veh/Barrier.h"
#include "yq/signal/tests/SignalMaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using farzenko::CBarrier;

// Checks the barrier geometry without a database or signal files. Cells builds load cells that
// carry just a name and WithShape a barrier that carries just a shape, which is what
// DetermineLayout gets to work with besides the performer. The tests go from choosing a layout,
// through turning names into rows and columns and back, to cell centres and the sum of the forces.
// The layout editor is static and shared by the tests, so one that sets it must clear it again.
farzenko::LoadCells Cells(const std::vector<std::string>& names)
{
    farzenko::LoadCells cells;
    for (const std::string& name : names) {
        auto cell = std::make_shared<farzenko::CLoadCell>();
        cell->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
        cell->m_Channel->SetSENATT(name);
        cells.push_back(cell);
    }
    return cells;
}

// The shape comes from the barrier's database record, so the record is filled first and then
// handed to the barrier under test.
CBarrier WithShape(const std::string& shape)
{
    auto record = std::make_shared<yq::veh::CBarrier>();
    record->SetBARSHP(shape);
    return CBarrier(record);
}

TEST(FarzenkoBarrier, EveryRowOfTheLayoutTable)
{
    struct Case {
        const char* performer;
        const char* shape;
        const char* firstCell;
        int kind, rows, columns;
        double ground, height, width;
        bool top, six;
    };
    // The performer alone does not decide: the three MGA rows share the shape FLB and differ only
    // in the first cell's name, and TRC changes its layout with the shape.
    const Case cases[] = {
        {"KAR", "FLB", "LCA1", 0, 4, 9, 66.675, 241.3, 234.22, false, false},
        {"TRC", "FLB", "LCA1", 0, 4, 9, 66.675, 241.3, 234.22, false, false},
        {"MGA", "FLB", "LC0101", 3, 9, 16, 80, 125, 125, true, true},
        {"MGA", "FLB", "LCB1", 1, 2, 3, 152.4, 409, 714.33, false, false},
        {"MGA", "FLB", "LCA1", 2, 2, 3, 152.4, 409, 714.33, false, false},
        {"JAR", "128", "LC0101", 5, 8, 16, 125, 125, 125, false, true},
        {"TRL", "128", "LC0101", 4, 8, 16, 50, 125, 125, true, true},
        {"TRC", "128", "LC0101", 9, 8, 16, 125, 125, 125, false, true},
        {"TRC", "134", "LC0101", 10, 9, 16, 125, 125, 125, false, true},
        {"BAS", "FLB", "LC0101", 8, 6, 8, 200, 125, 125, false, true},
        {"UTC", "128", "LC0101", 7, 8, 16, 165, 125, 125, true, true},
        {"MIR", "488", "LC1401", 6, 14, 40, 300, 50, 50, false, true},
        {"CAN", "128", "LC0101", 11, 8, 16, 80, 125, 125, false, true},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, as the expectations below are the same lines
        // for every row.
        SCOPED_TRACE(std::string(c.performer) + " " + c.shape + " " + c.firstCell);
        CBarrier barrier = WithShape(c.shape);
        ASSERT_TRUE(barrier.DetermineLayout(c.performer, Cells({c.firstCell})));
        EXPECT_EQ(barrier.m_LayoutKind, c.kind);
        EXPECT_EQ(barrier.m_Rows, c.rows);
        EXPECT_EQ(barrier.m_Columns, c.columns);
        EXPECT_DOUBLE_EQ(barrier.m_GroundHeight, c.ground);
        EXPECT_DOUBLE_EQ(barrier.m_CellHeight, c.height);
        EXPECT_DOUBLE_EQ(barrier.m_CellWidth, c.width);
        EXPECT_EQ(barrier.m_RowsFromTop, c.top);
        EXPECT_EQ(barrier.m_SixDigitNames, c.six);
        // In these layouts, names with six characters number their rows and the shorter ones
        // letter them, so one flag gives the other.
        EXPECT_EQ(barrier.m_RowLetters, !c.six);
        EXPECT_TRUE(barrier.m_ColumnNumbers);
    }
}

TEST(FarzenkoBarrier, AnUnknownPerformerAsksTheUser)
{
    CBarrier barrier = WithShape("FLB");
    // With no editor set there is nobody to ask, so an unknown performer must give false.
    CBarrier::SetLayoutEditor(nullptr);
    EXPECT_FALSE(barrier.DetermineLayout("ZRV", Cells({"LC0101"})));
    int shown = 0;
    CBarrier::SetLayoutEditor([&](CBarrier& edited) {
        ++shown;
        EXPECT_EQ(edited.m_Rows, 4); // the dialog starts from the defaults
        return false;
    });
    // JAR is known with shape 128 only. With FLB it falls through to the editor, and an editor
    // that returns false makes the layout fail.
    EXPECT_FALSE(barrier.DetermineLayout("JAR", Cells({"LC0101"}))); // JAR with another shape
    CBarrier::SetLayoutEditor([&](CBarrier& edited) {
        ++shown;
        edited.m_Rows = 12;
        edited.m_Columns = 11;
        edited.m_RowLetters = false;
        return true;
    });
    EXPECT_TRUE(barrier.DetermineLayout("ZRV", Cells({"LC0101"})));
    // One call for JAR and one for the last ZRV; the first ZRV ran without an editor and is not
    // counted.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(barrier.m_LayoutKind, CBarrier::kUser);
    EXPECT_EQ(barrier.m_Rows, 12);
    // Counted from the bottom with numbers: row 0 is number 12 ("C"), row 11 is "1".
    EXPECT_EQ(barrier.CellName(0, 0), "LCC1");
    // Column 9 is the tenth, written as A. Numbers above 9 go on as letters, which keeps the name
    // at four characters.
    EXPECT_EQ(barrier.CellName(11, 9), "LC1A");
    CBarrier::SetLayoutEditor(nullptr);
}

TEST(FarzenkoBarrier, NamesReadBackToTheirCellsInEveryKindAndCounting)
{
    struct Case {
        int kind, rows, columns;
        bool six, top, letters, numbers;
    };
    // Covers counting from the top and from the bottom, letters and numbers in either place, and
    // more than nine rows or columns in the four-character form, where a plain digit would no
    // longer do.
    const Case cases[] = {
        {0, 4, 9, false, false, true, true},    {1, 2, 3, false, false, true, true},
        {2, 2, 3, false, false, true, true},    {3, 9, 16, true, true, false, true},
        {9, 8, 16, true, false, false, true},   {6, 14, 40, true, false, false, true},
        {12, 12, 11, false, true, false, true}, {12, 12, 11, false, false, false, true},
        {12, 5, 9, false, true, true, false},   {12, 5, 9, false, false, true, false},
    };
    for (const Case& c : cases) {
        // The fields are set directly and not through DetermineLayout, so combinations that no
        // performer uses are tested as well.
        CBarrier barrier;
        barrier.m_LayoutKind = c.kind;
        barrier.m_Rows = c.rows;
        barrier.m_Columns = c.columns;
        barrier.m_SixDigitNames = c.six;
        barrier.m_RowsFromTop = c.top;
        barrier.m_RowLetters = c.letters;
        barrier.m_ColumnNumbers = c.numbers;
        for (int row = 0; row < c.rows; ++row) {
            for (int column = 0; column < c.columns; ++column) {
                const std::string name = barrier.CellName(row, column);
                int r = 0;
                int k = 0;
                // Stops at the first name that cannot be read, because the row and column compared
                // below would mean nothing.
                ASSERT_TRUE(barrier.ParseCellName(name, r, k)) << c.kind << " " << name;
                EXPECT_EQ(r, row) << c.kind << " " << name;
                EXPECT_EQ(k, column) << c.kind << " " << name;
            }
        }
    }
}

TEST(FarzenkoBarrier, PlacesAndCentresWorkedByHand)
{
    CBarrier barrier = WithShape("FLB");
    // The first cell is LCA1, which selects the lettered layout of 2 rows and 3 columns.
    ASSERT_TRUE(barrier.DetermineLayout("MGA", Cells({"LCA1", "LCA2", "LCA3", "LCB1", "LCB2", "LCB3"})));
    int row = 0;
    int column = 0;
    ASSERT_TRUE(barrier.ParseCellName("LCB2", row, column));
    // Rows are lettered from the bottom while row 0 is the top one, so in two rows B is row 0 and
    // A is row 1.
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    EXPECT_DOUBLE_EQ(barrier.RowHeight(row), 764.9);
    // Positions are measured from the middle of the barrier, and the second of three columns lies
    // on it.
    EXPECT_DOUBLE_EQ(barrier.ColumnPosition(column), 0.0);

    ASSERT_TRUE(barrier.DetermineLayout("KAR", Cells({"LCA1"})));
    ASSERT_TRUE(barrier.ParseCellName("LCD1", row, column));
    EXPECT_EQ(row, 0);
    // The rows are 260.35, 247.65 and 234.95 mm apart, so these heights cannot come from one
    // common cell height.
    EXPECT_DOUBLE_EQ(barrier.RowHeight(0), 923.925);
    EXPECT_DOUBLE_EQ(barrier.RowHeight(1), 663.575);
    EXPECT_DOUBLE_EQ(barrier.RowHeight(2), 415.925);
    EXPECT_DOUBLE_EQ(barrier.RowHeight(3), 180.975);
    ASSERT_TRUE(barrier.ParseCellName("LCA9", row, column));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 8);
    // Column 4 is the middle of nine, so column 8 lies (8 - 4) x 234.22 = 936.88 mm from it.
    EXPECT_DOUBLE_EQ(barrier.ColumnPosition(8), 936.88);
    // Cells are counted row by row: 3 x 9 + 8 = 35, the last of the 36.
    EXPECT_EQ(barrier.CellIndex(row, column), 35);
    // Row 4 is outside a barrier of four rows, and its height is 0.
    EXPECT_DOUBLE_EQ(barrier.RowHeight(4), 0.0);

    ASSERT_TRUE(barrier.DetermineLayout("MGA", Cells({"LC0101"})));
    ASSERT_TRUE(barrier.ParseCellName("LC0916", row, column));
    // This layout counts from the top, so row number 9 is row 8, the lowest.
    EXPECT_EQ(row, 8);
    EXPECT_EQ(column, 15);
    // 80 + 125 x (9 - 8 - 0.5); (15 - 7.5) x 125.
    EXPECT_DOUBLE_EQ(barrier.RowHeight(8), 142.5);
    EXPECT_DOUBLE_EQ(barrier.ColumnPosition(15), 937.5);

    CBarrier tall = WithShape("488");
    ASSERT_TRUE(tall.DetermineLayout("MIR", Cells({"LC1401"})));
    ASSERT_TRUE(tall.ParseCellName("LC1401", row, column));
    EXPECT_EQ(row, 0);
    EXPECT_DOUBLE_EQ(tall.RowHeight(0), 1025.0);
    ASSERT_TRUE(tall.ParseCellName("LC1340", row, column));
    // Row numbers do not simply run downwards here: 14 is the top row, while 13 is the last one,
    // with its centre at 200 mm, below the layout's ground height of 300.
    EXPECT_EQ(row, 13);
    EXPECT_EQ(column, 39);
    EXPECT_DOUBLE_EQ(tall.RowHeight(13), 200.0);
    EXPECT_DOUBLE_EQ(tall.RowHeight(1), 300.0 + 50.0 * 10.5);
}

// A six-character name outside the grid was placed on row 4 of a 4-row
// barrier (height 0); it now has no place, as a four-character name would.
TEST(FarzenkoBarrier, ASixCharacterNameOutsideTheGridHasNoPlace)
{
    CBarrier barrier = WithShape("128");
    ASSERT_TRUE(barrier.DetermineLayout("JAR", Cells({"LC0101"})));
    int row = 0;
    int column = 0;
    // Numbers in names begin at 1, so 00 names no row and no column.
    EXPECT_FALSE(barrier.ParseCellName("LC0000", row, column));
    // Both start at 0, which is a valid cell, so the -1 shows that the failed call wrote them.
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    // Both parts are one too high for 8 rows and 16 columns.
    EXPECT_FALSE(barrier.ParseCellName("LC0917", row, column));
    // Well formed in a lettered layout's length, but this layout needs six characters.
    EXPECT_FALSE(barrier.ParseCellName("LC01", row, column));
    EXPECT_TRUE(barrier.ParseCellName("LC0816", row, column));
    // Counted from the bottom, number 8 of 8 rows is the top row 0.
    EXPECT_EQ(row, 0);
}

TEST(FarzenkoBarrier, TheForceSumStopsAtSignalsOfOtherTimeData)
{
    const auto signal = [](const std::vector<double>& y) {
        return std::make_shared<yq::CNSignal>(yq::test::UniformSignal(y, 0.001));
    };
    farzenko::LoadCells cells = Cells({"LCA1", "LCA2", "LCA3"});
    cells[0]->m_Signal = signal({1, 2, 3});
    cells[1]->m_Signal = signal({10, 20, 30});
    cells[2]->m_Signal = signal({100, 200, 300});
    CBarrier barrier;
    // An empty list has no signal to start the sum from.
    EXPECT_FALSE(barrier.SumForces({}));
    ASSERT_TRUE(barrier.SumForces(cells));
    EXPECT_EQ(barrier.m_TotalForce->GetYData(), (std::vector<double>{111, 222, 333}));
    // The sum must have a signal of its own. Adding into the first cell's signal would spoil that
    // cell and make a second sum wrong.
    EXPECT_EQ(cells[0]->m_Signal->GetYData(), (std::vector<double>{1, 2, 3}));
    cells[2]->m_Signal = signal({1, 2});
    farzenko::Messages messages;
    EXPECT_FALSE(barrier.SumForces(cells, &messages));
    // The new sum replaces the 111, 222, 333 of before and holds the two cells ahead of the one
    // that does not fit.
    EXPECT_EQ(barrier.m_TotalForce->GetYData(), (std::vector<double>{11, 22, 33}));
    ASSERT_EQ(messages.size(), 1u);
    // Two samples against three differ in size and in time data, so the test accepts the message
    // of either check.
    EXPECT_TRUE(messages[0] == "Signals are different sizes" || messages[0] == "Signals have different Time Data");
}

} // namespace
