// TAB and HTML copies of a grid, byte for byte, with the cell texts escaped in HTML.
#include "platform/grid/GridCopy.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::grid;

// Two heading rows (the hidden flags in -2), three columns, two result rows.
CGridModel ResultsGrid()
{
    CGridModel model;
    model.SetNumberCols(3);
    // Heading rows count upwards from the body: -1 is the one next to the data, -2 the one above
    // it.
    model.SetTH_NumberRows(2);
    const char* headings[] = {"TSTNO", "HIC", "Chest G"};
    const char* flags[] = {"0", "1", "1"};
    for (int col = 0; col < 3; ++col) {
        model.EditCell(col, -1)->SetText(headings[col]);
        model.EditCell(col, -2)->SetText(flags[col]);
    }
    model.SetNumberRows(2);
    // Cell 2,0 is never given a text; the copies below need it to show what an empty cell yields.
    model.EditCell(0, 0)->SetText("1");
    model.EditCell(1, 0)->SetText("H3");
    // The leading zero shows that texts are copied as they stand and not as numbers.
    model.EditCell(0, 1)->SetText("01234");
    model.EditCell(1, 1)->SetText("512.000");
    model.EditCell(1, 1)->SetBackColor(RGB(255, 255, 0)); // yellow
    model.EditCell(2, 1)->SetText("61.500");
    model.EditCell(2, 1)->SetBackColor(RGB(0, 170, 0));
    return model;
}

TEST(GridCopyTest, TabTextJoinsCellsWithTabAndBlank)
{
    const CGridModel model = ResultsGrid();
    EXPECT_EQ(TabRowText(model, 0, 0, 1), "1\t H3") << "five characters, no line end";
    // The separator goes before every column but the first, so the row ends in tab and blank and
    // the columns stay aligned when pasted.
    EXPECT_EQ(TabRowText(model, 0, 0, 2), "1\t H3\t ") << "an empty cell keeps its separator";
    // The last two arguments are the first and last column, both included. Each row ends in a bare
    // line feed here, whereas the HTML lines end in carriage return and line feed.
    EXPECT_EQ(TabAllText(model, false, 0, 2), "1\t H3\t \n01234\t 512.000\t 61.500\n");
    EXPECT_EQ(TabAllText(model, true, 0, 2), "TSTNO\t HIC\t Chest G\n1\t H3\t \n01234\t 512.000\t 61.500\n")
        << "the hidden row -2 is never copied";
    EXPECT_EQ(TabAllText(model, true, 1, 2), "HIC\t Chest G\nH3\t \n512.000\t 61.500\n") << "columns left out";
    EXPECT_EQ(TabRowText(model, -1, 0, 0), "TSTNO");
    CGridModel empty;
    // A last column of -1 makes the range empty, as for a grid without columns; no row and no line
    // end comes out.
    EXPECT_EQ(TabAllText(empty, false, 0, -1), "");
}

TEST(GridCopyTest, HtmlTablesOfTheThreeKindsByteForByte)
{
    const CGridModel model = ResultsGrid();
    // The arguments after the kind are row, first column and last column. A single row opens and
    // closes on the table's own lines, unlike the kind for all rows below. RGB(255, 255, 0) from
    // the model becomes #ffff00.
    EXPECT_EQ(HtmlTableFragment(model, HtmlKind::Row, 1, 1, 2, HtmlHeadingColour::Window),
              "<TABLE BORDER=1 WIDTH=90%><TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffff00\" >512.000</TD>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#00aa00\" >61.500</TD>\r\n"
              "</TR></TABLE>\r\n");
    // The row argument is 0, yet both body rows come out: this kind copies the whole body. Cells
    // without a colour of their own get white.
    EXPECT_EQ(HtmlTableFragment(model, HtmlKind::All, 0, 0, 1, HtmlHeadingColour::Painted),
              "<TABLE BORDER=1 WIDTH=90%>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >1</TD>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >H3</TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >01234</TD>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffff00\" >512.000</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    // No line end after the table's start tag.
    EXPECT_EQ(HtmlTableFragment(model, HtmlKind::AllWithHeadings, 0, 0, 0, HtmlHeadingColour::Painted),
              "<TABLE BORDER=1 WIDTH=90%><TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#f0f0f0\" >TSTNO</TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >1</TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >01234</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
}

// Headings without a colour of their own are copied in the colour the program
// chose; one set on a heading cell is copied either way; the grid still paints
// its headings with the button face.
TEST(GridCopyTest, HeadingColourOfTheCopyIsTheProgramsChoice)
{
    CGridModel model = ResultsGrid();
    // Gives one heading a colour of its own, so each call below shows a chosen colour next to the
    // default ones.
    model.EditCell(2, -1)->SetBackColor(RGB(255, 0, 0));
    const auto headingCells = [&](HtmlHeadingColour headings) {
        const std::string html = HtmlTableFragment(model, HtmlKind::AllWithHeadings, 0, 0, 2, headings);
        // Cuts before the first row end, which leaves the table's start tag and the heading cells.
        // If no row end were found, the whole text would be returned and the comparison would
        // fail.
        return html.substr(0, html.find("</TR>"));
    };
    EXPECT_EQ(headingCells(HtmlHeadingColour::Window), "<TABLE BORDER=1 WIDTH=90%><TR>\r\n"
                                                       "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >TSTNO</TD>\r\n"
                                                       "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >HIC</TD>\r\n"
                                                       "<TD ALIGN=CENTER bgcolor=\"#ff0000\" >Chest G</TD>\r\n");
    EXPECT_EQ(headingCells(HtmlHeadingColour::Painted), "<TABLE BORDER=1 WIDTH=90%><TR>\r\n"
                                                        "<TD ALIGN=CENTER bgcolor=\"#f0f0f0\" >TSTNO</TD>\r\n"
                                                        "<TD ALIGN=CENTER bgcolor=\"#f0f0f0\" >HIC</TD>\r\n"
                                                        "<TD ALIGN=CENTER bgcolor=\"#ff0000\" >Chest G</TD>\r\n");
    // The heading row copied alone, and the body cells, are the same in both.
    EXPECT_EQ(HtmlTableFragment(model, HtmlKind::Row, -1, 0, 0, HtmlHeadingColour::Window),
              "<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >TSTNO</TD>\r\n</TR></TABLE>\r\n");
    // Column 2 is included although its heading is red: neither that colour nor the heading
    // setting may reach the body cells.
    EXPECT_EQ(HtmlTableFragment(model, HtmlKind::All, 0, 0, 2, HtmlHeadingColour::Window),
              HtmlTableFragment(model, HtmlKind::All, 0, 0, 2, HtmlHeadingColour::Painted));
    // The white used in the copy is not written back: the model still reports the button face for
    // a plain heading.
    EXPECT_EQ(model.GetCellIndirect(0, -1).GetBackColor(), kButtonFaceColour);
}

TEST(GridCopyTest, HtmlEscapesMarkupAndKeepsEveryOtherByte)
{
    struct Case {
        const char* text;
        const char* html;
    };
    const Case cases[] = {
        {"a<b", "a&lt;b"},
        {"R&D > 5", "R&amp;D &gt; 5"},
        {"&amp;", "&amp;amp;"},
        {"Pelvic G\x92s \"x\" 'y'", "Pelvic G\x92s \"x\" 'y'"},
        {"line\r\nbreak\tTAB", "line\r\nbreak\tTAB"},
        {"", ""},
    };
    // Each text is checked twice, through EscapeHtml alone and inside a table cell, so a copy that
    // skipped the escaping would fail. Only <, > and & change: "&amp;" is escaped again to
    // "&amp;amp;", while quotes, line ends, tabs and the byte 0x92 pass unchanged. An empty text
    // leaves the cell empty, with no filler.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeHtml(c.text), c.html);
        CGridModel model;
        model.SetNumberCols(1);
        model.SetNumberRows(1);
        model.EditCell(0, 0)->SetText(c.text);
        EXPECT_EQ(HtmlTableFragment(model, HtmlKind::Row, 0, 0, 0, HtmlHeadingColour::Window),
                  std::string("<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >") + c.html +
                      "</TD>\r\n</TR></TABLE>\r\n");
    }
    // Red is the lowest byte of the colour value but comes first in HTML, so the bytes are turned
    // round.
    EXPECT_EQ(FormatHtmlColour(0x0000FF), "#ff0000");
    // Three different bytes catch a swap that pure red might hide: 5A, 6E, F0 from high to low is
    // written f0, 6e, 5a.
    EXPECT_EQ(FormatHtmlColour(0x5A6EF0), "#f06e5a");
}

} // namespace
