// Shared load-cell name rules: characters of user layouts both ways, six-character names, standard faces.
#include "yq/barrier/CellNames.h"

#include <gtest/gtest.h>

namespace {

using namespace yq::barrier;

// Checks the cell name rules mainly by writing a name and reading it back, with fixed examples
// beside the round trips so that two errors that cancel out are still noticed. The three tests
// take user layouts, six-character names with the tall barrier, and the standard faces with their
// centres.
TEST(CellNames, RowAndColumnCharactersReadBackInEveryCounting)
{
    struct Case {
        int rows;
        bool fromTop;
        bool letters;
        int row;
        char c;
    };
    const Case cases[] = {
        {12, false, false, 0, 'C'},  // number 12 counted from the bottom
        {12, false, false, 11, '1'}, // the bottom row
        {12, true, false, 9, 'A'},   // the tenth row from the top
        {12, true, false, 8, '9'},
        {4, true, true, 0, 'A'},
        {4, false, true, 0, 'D'},
        {4, false, true, 3, 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.c));
        EXPECT_EQ(RowCharacter(c.row, c.rows, c.fromTop, c.letters), c.c);
        EXPECT_EQ(RowOfCharacter(c.c, c.rows, c.fromTop, c.letters), c.row);
    }
    // Twenty columns go past 9, where the digit form changes to letters.
    for (int column = 0; column < 20; ++column) {
        EXPECT_EQ(ColumnOfCharacter(ColumnCharacter(column, true), true), column);
        EXPECT_EQ(ColumnOfCharacter(ColumnCharacter(column, false), false), column);
    }
    EXPECT_EQ(ColumnCharacter(9, true), 'A');
    EXPECT_EQ(RowOfCharacter('_', 4, true, false), -1);
    // A digit is no row character when the rows are lettered, though it would be one in the
    // numbered form.
    EXPECT_EQ(RowOfCharacter('3', 4, true, true), -1);
    EXPECT_EQ(ColumnOfCharacter('0', true), -1);
}

TEST(CellNames, SixCharacterNamesAndTheTallBarrier)
{
    EXPECT_EQ(SixCharacterName(4, 16), "LC0416");
    EXPECT_EQ(SixCharacterRowNumber("LC0416"), 4);
    EXPECT_EQ(SixCharacterColumnNumber("LC0416"), 16);
    // A name that ends after the row number has no column digits and reads as 0.
    EXPECT_EQ(SixCharacterColumnNumber("LC04"), 0);
    EXPECT_EQ(LeadingNumber(" 12x"), 12);
    EXPECT_EQ(LeadingNumber("x12"), 0);
    // Going through all 14 rows shows that no two share a number, including the top and bottom
    // rows that leave the 13 - row rule.
    for (int row = 0; row < 14; ++row)
        EXPECT_EQ(TallBarrierRow(TallBarrierRowNumber(row)), row);
    EXPECT_EQ(TallBarrierRowNumber(0), 14);
    EXPECT_EQ(TallBarrierRowNumber(13), 13);
    EXPECT_EQ(TallBarrierRowNumber(1), 12);
}

TEST(CellNames, StandardFacesAndTheirCentres)
{
    int row = 0;
    int column = 0;
    ParseStandardName(StandardFace::Grid4x9, "LCA9", row, column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 8);
    ParseStandardName(StandardFace::Grid2x3, "LCB2", row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    ParseStandardName(StandardFace::Grid2x3OneRow, "LCA5", row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    for (StandardFace face : {StandardFace::Grid4x9, StandardFace::Grid2x3, StandardFace::Grid2x3OneRow}) {
        // Two rows and three columns exist on each of the three faces, so one pair of loops serves
        // them all.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                ParseStandardName(face, StandardName(face, r, c), row, column);
                EXPECT_EQ(row, r);
                EXPECT_EQ(column, c);
            }
        }
    }
    EXPECT_EQ(StandardName(StandardFace::Grid4x9, 0, 0), "LCD1");
    // Three characters are too few. Row was left at 1 by the loops, so the -1 must come from this
    // call.
    ParseStandardName(StandardFace::Grid4x9, "LC1", row, column);
    EXPECT_EQ(row, -1);
    // Worked by hand: 66.675 + 857.25, columns 234.22 apart about the fifth.
    EXPECT_DOUBLE_EQ(Grid4x9RowCentre(0), 923.925);
    EXPECT_DOUBLE_EQ(Grid4x9RowCentre(3), 180.975);
    EXPECT_DOUBLE_EQ(Grid4x9ColumnCentre(8), 936.88);
    EXPECT_DOUBLE_EQ(Grid2x3RowCentre(1), 355.9);
    EXPECT_DOUBLE_EQ(Grid2x3ColumnCentre(0), -688.5);
    // The bottom one of 8 rows: 125 + 125 * (8 - 7 - 0.5) = 187.5.
    EXPECT_DOUBLE_EQ(RegularRowCentre(7, 8, 125.0, 125.0), 187.5);
    // The middle of 16 columns lies at 7.5, between two cells, so column 0 is at -7.5 * 125.
    EXPECT_DOUBLE_EQ(RegularColumnCentre(0, 16, 125.0), -937.5);
}

} // namespace
