// Tables: widths, headings, row heights in both mappings, inches given back, cell sizes, and the descriptions and cells refused.
#include "platform/base/StringWarnings.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/tests/PageFixture.h"

using namespace platform::print;
using platform::print::test::FindInk;

namespace {

using PrintTable = PageFixture;

// Tables are described by a CPrintTableSpec that the caller fills in and DrawTable writes back to:
// column widths, the bottom and the table itself. PrintTableCell takes the same description
// afterwards and prints nothing if it holds no table or if the row or column is outside it. The
// tests read the results from the description, and use the last text's right edge to tell whether
// a cell was printed.
TEST_F(PrintTable, EqualWidthsHeadingsAndRowHeights)
{
    CPage& page = MakePage();
    CPrintTableSpec spec;
    spec.columnCount = 3;
    spec.rowCount = 2;
    spec.left = 0;
    spec.right = 1000;
    spec.top = 100;
    spec.columns[1].heading = "Value";
    page.DrawTable(&spec);
    ASSERT_NE(spec.table, nullptr);
    // 1000 / 3 leaves a remainder, and the last column takes it, so the table ends exactly at its
    // right edge.
    EXPECT_EQ(spec.columns[0].width, 333);
    EXPECT_EQ(spec.columns[1].width, 333);
    EXPECT_EQ(spec.columns[2].width, 334);
    EXPECT_EQ(spec.table->RowHeight(1), 15);
    EXPECT_EQ(spec.table->RowHeight(0), 15);
    // The bottom is the top plus one heading row and two body rows: 100 + 15 + 30 = 145.
    EXPECT_EQ(spec.bottom, 100 + 15 + 2 * 15);
    // The table reads the description again after drawing: with two heading lines RowHeight(0) is
    // the height of one line, so the heading takes 2 * 10 = 20.
    spec.headingLines = 2;
    EXPECT_EQ(spec.table->RowHeight(0), 10);
    EXPECT_EQ(spec.table->RowHeight(0) * spec.headingLines, 20);
    // The heading cell of the first column was "Col 1"; its frame ends where the second begins.
    EXPECT_EQ(page.GetLastTextRightUnits() > 666, true);
    EXPECT_EQ(page.GetSavedCount(), 0);

    CPage& text = MakePage(MM_TEXT, 2400, 3000, 600);
    CPrintTableSpec pixels;
    pixels.right = 2000;
    text.DrawTable(&pixels);
    ASSERT_NE(pixels.table, nullptr);
    EXPECT_EQ(pixels.table->RowHeight(1), 125);
}

TEST_F(PrintTable, InchesAreConvertedAndTheBottomGivenBack)
{
    CPage& page = MakePage();
    CPrintTableSpec spec;
    spec.inches = 1;
    // Without equal widths the columns keep their own, and here 2 + 5 inches fill the 7 between
    // left and right.
    spec.equalWidths = 0;
    spec.top = 7.1;
    spec.left = 0.5;
    spec.right = 7.5;
    spec.columnCount = 2;
    spec.columns[0].width = 2.0;
    spec.columns[1].width = 5.0;
    page.DrawTable(&spec);
    ASSERT_NE(spec.table, nullptr);
    // The edges and widths are overwritten in units: 0.5 inch is 62.5, cut to 62, and 7.5 is cut
    // to 937. Only the bottom goes back to inches, so after the call the description mixes both.
    EXPECT_EQ(spec.left, 62);
    EXPECT_EQ(spec.right, 937);
    EXPECT_EQ(spec.columns[0].width, 250);
    const int top = static_cast<int>(spec.top);
    // With a top of 710 units the bottom is 755, given back as 7.55 inches.
    EXPECT_NEAR(spec.bottom, (top + 15 + 2 * 15) * 0.01, 1e-9);
}

TEST_F(PrintTable, CellSizesAndCellsRefused)
{
    CPage& page = MakePage();
    CPrintTableSpec lined;
    lined.right = 1000;
    lined.columnCount = 2;
    lined.rowCount = 2;
    page.PrintTableCell(&lined, 0, 0, 10, 0, "before"); // no table yet: nothing
    EXPECT_EQ(page.GetLastTextRightUnits(), 0);
    page.DrawTable(&lined);
    page.PrintTableCell(&lined, 0, 0, 14, PT_LEFT, "%d%%", 50);
    EXPECT_EQ(page.GetState().fontSize, 10); // the state is popped
    // The right edge outlives the pop of the state. It is read here because the next MakePage
    // destroys this page.
    const int right = page.GetLastTextRightUnits();
    EXPECT_GT(right, 2);
    // A 14-point request prints at the table's 10: the text is as wide as a 10-point one.
    CPage& other = MakePage();
    // A left-aligned text in the first column starts at unit 2, so the comparison text does too.
    other.PrintBoxText(0, 2, 0, 0, PT_SINGLELINE, 10, "50%");
    EXPECT_EQ(right, other.GetLastTextRightUnits());

    CPage& again = MakePage();
    CPrintTableSpec t;
    t.right = 1000;
    again.DrawTable(&t);
    // Valid indexes are 0 and 1 each way, so these pairs step just outside on every side, and once
    // far outside.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{2, 0}, {-1, 0}, {0, 2}, {0, -1}, {0, 20}}) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
        // Set to 0 first, so any other value afterwards means that the cell was printed.
        again.SetLastTextRight(0);
        again.PrintTableCell(&t, row, column, 10, 0, "x");
        EXPECT_EQ(again.GetLastTextRightUnits(), 0);
    }

    CPrintTableSpec gridless;
    gridless.noGrid = 1;
    gridless.right = 1000;
    gridless.top = 500;
    again.DrawTable(&gridless);
    again.PrintTableCell(&gridless, 1, 1, 14, PT_SINGLELINE, "Gridless");
    // Column 1 starts at the middle of the 1000 units, so its text must end beyond that.
    EXPECT_GT(again.GetLastTextRightUnits(), 501);
}

TEST_F(PrintTable, DescriptionsOutsideTheContractDrawNothing)
{
    const struct {
        const char* name;
        int columns;
        double right;
    } cases[] = {{"no columns", 0, 1000}, {"21 columns", 21, 1000}, {"negative", -3, 1000}, {"past the limit", 2, 1001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPage& page = MakePage();
        CPrintTableSpec spec;
        spec.columnCount = c.columns;
        spec.right = c.right;
        page.DrawTable(&spec);
        EXPECT_EQ(spec.table, nullptr);
        // A description that was refused can still be passed on: the cell call finds no table and
        // leaves the page blank.
        page.PrintTableCell(&spec, 0, 0, 10, 0, "x");
        EXPECT_TRUE(FindInk(Dc().GetImage()).Empty());
    }
}

TEST_F(PrintTable, AHeadingOnlyTableTakesCellsInItsHeadingRow)
{
    CPage& page = MakePage();
    CPrintTableSpec spec;
    spec.right = 1000;
    spec.top = 100;
    // With no body rows, row 0 means the heading row, and the table ends one row down at 115. The
    // headings are single spaces because an unset one prints a default such as "Col 1", which
    // would share the row with the cell's text.
    spec.rowCount = 0;
    YQ_STRING_RESTRICT_BEGIN
    spec.columns[0].heading = " ";
    spec.columns[1].heading = " ";
    YQ_STRING_RESTRICT_END
    page.DrawTable(&spec);
    page.PrintTableCell(&spec, 0, 1, 10, PT_CENTER, "Heading 100%");
    EXPECT_GT(page.GetLastTextRightUnits(), 500);
    EXPECT_EQ(spec.bottom, 115);
    page.SetLastTextRight(0);
    page.PrintTableCell(&spec, 1, 1, 10, PT_CENTER, "no row 1");
    EXPECT_EQ(page.GetLastTextRightUnits(), 0);
}

} // namespace
