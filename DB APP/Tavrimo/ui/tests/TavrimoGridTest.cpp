// The values grid: set-up, menus by row kind, copies, the launch message, hints and sorting.
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"
#include "platform/grid/UGMenu.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/UiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace grid = platform::grid;
namespace ui = platform::ui;
using tavrimo::CTavrimoGrid;

// The window the grid lives in, noting the criterion numbers it is sent.
class CLaunchRecorder : public ui::CWnd {
public:
    // Exercises the values grid inside a small parent window that records the launch messages it
    // receives. The fixture fills seven rows, whose marker in column 0 ("1" for a criterion, "0"
    // for a heading or note) decides which menu a row gets, which rows are copied and which can
    // start a program. The tests call the grid's event handlers directly and read the results from
    // the popup menu, the clipboard or the parent's list. Sorting is checked on loose cells,
    // without a grid.
    explicit CLaunchRecorder(QWidget* widget) : CWnd(widget)
    {
        // The message carries the 1-based criterion number in the first parameter and always 0 in
        // the second.
        AddMessage(tavrimo::WM_LAUNCH_CRITERION_PROGRAM, [this](ui::WPARAM w, ui::LPARAM l) {
            launched.push_back(static_cast<int>(w));
            EXPECT_EQ(l, 0);
            return ui::LRESULT{0};
        });
    }
    std::vector<int> launched;
};

class TavrimoGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_grid.CreateGrid(&m_parent, tavrimo::IDC_VALUES_GRID, QRect(0, 0, 600, 300));
        // Three heading rows, three criteria, one note.
        const char* markers[] = {"0", "0", "0", "1", "1", "1", "0"};
        for (const char* marker : markers) {
            // Appending comes first, so the new row's index is the row count minus one.
            m_grid.AppendRow();
            m_grid.QuickSetText(0, m_grid.GetNumberRows() - 1, marker);
        }
        m_grid.QuickSetText(1, 0, "Test: 101");
        m_grid.QuickSetText(1, 2, "MEASURED QUANTITY");
        m_grid.QuickSetText(17, 2, "TVR");
        m_grid.QuickSetText(18, 2, "IARV");
        const char* rows[][3] = {{"HIC15", "512.000", "700.000  "}, {"Nij", "0.420", "1.000  "},
                                 {"Femur Left", "3120.000", "10000.000 N"}};
        // The three texts go to columns 1, 17 and 18, and criterion i to row 3 + i, below the
        // three heading rows.
        for (long i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c)
                m_grid.QuickSetText(c == 0 ? 1 : 16 + c, 3 + i, rows[i][c]);
        m_grid.QuickSetText(1, 6, "Truncate Max: 0.2 Min: 0");
    }

    std::vector<std::string> MenuTexts(long row)
    {
        // OnMenuStart fills the popup menu for the row clicked, so the items have to be read after
        // it and before the next call.
        EXPECT_EQ(m_grid.OnMenuStart(1, row, grid::UG_GRID), 1);
        std::vector<std::string> texts;
        for (const auto& item : m_grid.GetPopupMenu()->GetItems())
            texts.push_back(std::to_string(item.id) + " " + item.text);
        return texts;
    }

    // Members are initialised in the order declared, and a QWidget needs the application object
    // first. This one therefore has to stay above the widget, and the widget above the window and
    // grid that use it.
    bool m_application{(ui::test::Application(), true)};
    QWidget m_widget;
    CLaunchRecorder m_parent{&m_widget};
    CTavrimoGrid m_grid;
};

TEST_F(TavrimoGridTest, SetUpWithNineteenColumnsFontsAndTheBarType)
{
    EXPECT_EQ(m_grid.GetNumberCols(), 19);
    // Column 0 has no width: it holds the row marker and stays out of sight. The fifteen columns
    // of 25 are the ones a bar is joined across.
    const int widths[19] = {0, 150, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 90, 90};
    for (int col = 0; col < 19; ++col)
        EXPECT_EQ(m_grid.GetColWidth(col), widths[col]) << col;
    // The grid's own heading strips are closed, since the titles are ordinary rows of the grid.
    EXPECT_EQ(m_grid.GetSH_Width(), 0);
    EXPECT_EQ(m_grid.GetTH_Height(), 0);
    // The index is asserted because the next line looks up a cell type with it.
    ASSERT_GE(m_grid.GetProgressIndex(), 0);
    EXPECT_EQ(m_grid.GetCellType(m_grid.GetProgressIndex()), &m_grid.GetProgress());
    EXPECT_NE(m_grid.GetCellFont(), m_grid.GetDefaultFont());
    const grid::CUGFont* cellFont = m_grid.GetModel().GetFont(m_grid.GetCellFont());
    ASSERT_NE(cellFont, nullptr);
    EXPECT_EQ(cellFont->face, "Arial");
    EXPECT_EQ(cellFont->weight, 500);
    EXPECT_EQ(m_grid.GetModel().GetFont(m_grid.GetDefaultFont())->face, "MS Sans Serif");
    EXPECT_EQ(m_grid.PrintGetOption(grid::UG_PRINT_TOPMARGIN), 10);
    EXPECT_EQ(m_grid.PrintGetOption(grid::UG_PRINT_LEFTMARGIN), 5);
}

TEST_F(TavrimoGridTest, MenusByRowKindAndTheirCopies)
{
    // The same id can carry another text for another kind of row: 1004 reads "Copy All Data" here
    // and "Copy Titles & Values" on a criterion row. Both are compared for that reason.
    EXPECT_THAT(MenuTexts(1), testing::ElementsAre("1003 Clear Copy", "1004 Copy All Data", "1005 Copy Titles & Values"));
    EXPECT_THAT(MenuTexts(6), testing::SizeIs(3)) << "a note row";
    EXPECT_THAT(MenuTexts(3), testing::ElementsAre("1000 Injury Details", "1001 Lauch Appliction", "1002 ",
                                                   "1003 Clear Copy", "1004 Copy Titles & Values", "1005 Copy Values"));
    EXPECT_TRUE(m_grid.GetPopupMenu()->GetItems()[2].IsSeparator());
    EXPECT_EQ(m_grid.OnMenuStart(1, -1, grid::UG_TOPHEADING), 1);

    // The copy takes every criterion row, not just the one clicked, and leaves out headings and
    // the note. Trailing blanks in the reference, where a unit would stand, are kept.
    m_grid.OnMenuCommand(1, 3, grid::UG_GRID, tavrimo::ID_GRID_COPY_VALUES);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "512.000\t700.000  \n0.420\t1.000  \n3120.000\t10000.000 N\n");
    // Sent from heading row 0, it still copies the criteria, now with their names from column 1 in
    // front.
    m_grid.OnMenuCommand(1, 0, grid::UG_GRID, tavrimo::ID_GRID_COPY_TITLES_VALUES);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "HIC15\t512.000\t700.000  \nNij\t0.420\t1.000  \nFemur Left\t3120.000\t10000.000 N\n");
    // A known text shows whether the next command touches the clipboard.
    QApplication::clipboard()->setText("kept");
    m_grid.OnMenuCommand(1, 3, grid::UG_GRID, tavrimo::ID_GRID_CLEAR_COPY);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "kept") << "Clear Copy leaves the clipboard";
    EXPECT_TRUE(m_grid.GetSelectedCells().empty());

    CTavrimoGrid empty;
    empty.CreateGrid(&m_parent, 1, QRect(0, 0, 100, 100));
    empty.OnMenuCommand(1, 0, grid::UG_GRID, tavrimo::ID_GRID_COPY_VALUES);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "") << "an empty grid still replaces the clipboard";
}

TEST_F(TavrimoGridTest, DoubleClicksAndTheLaunchItemSendTheCriterionNumber)
{
    // Row 2 holds the column titles and lies directly above the first criterion, so the boundary
    // is tested on both ends.
    for (long row : {0L, 1L, 2L, 6L})
        m_grid.OnDClicked(5, row, QRect(), QPoint(), false);
    EXPECT_TRUE(m_parent.launched.empty()) << "heading and note rows";
    // Rows 3, 5 and 4 give the numbers 1, 3 and 2. The column does not matter, not even the hidden
    // column 0, and the menu item sends the same message as a double click.
    m_grid.OnDClicked(17, 3, QRect(), QPoint(), false);
    m_grid.OnDClicked(0, 5, QRect(), QPoint(), false);
    m_grid.OnMenuCommand(1, 4, grid::UG_GRID, tavrimo::ID_GRID_LAUNCH_APPLICATION);
    EXPECT_THAT(m_parent.launched, testing::ElementsAre(1, 3, 2));
}

TEST_F(TavrimoGridTest, HintsAndSorting)
{
    std::string hint;
    // Row 7 is one past the last filled row, and the hint still just names the position it was
    // given.
    EXPECT_EQ(m_grid.OnHint(2, 7, grid::UG_GRID, &hint), 1);
    EXPECT_EQ(hint, "Col:2 Row:7");

    const auto number = [](double v) {
        grid::CUGCell c;
        c.SetNumber(v);
        return c;
    };
    const auto text = [](const char* t) {
        grid::CUGCell c;
        c.SetText(t);
        return c;
    };
    // Cells with numbers, with text and with empty text are kept apart, so each rule of the
    // comparison is tested on its own.
    const grid::CUGCell one = number(1), two = number(2), a = text("a"), b = text("b"), none = text("");
    EXPECT_EQ(CTavrimoGrid::CompareCells(&one, &two, grid::UG_SORT_ASCENDING), -1);
    // Descending order reverses the sign for numbers.
    EXPECT_EQ(CTavrimoGrid::CompareCells(&one, &two, grid::UG_SORT_DESCENDING), 1) << "largest first";
    EXPECT_EQ(CTavrimoGrid::CompareCells(&a, &b, grid::UG_SORT_ASCENDING), -1);
    EXPECT_EQ(CTavrimoGrid::CompareCells(&none, &a, grid::UG_SORT_ASCENDING), 1) << "no text after text";
    EXPECT_EQ(CTavrimoGrid::CompareCells(&a, &none, grid::UG_SORT_ASCENDING), -1);
    EXPECT_EQ(CTavrimoGrid::CompareCells(&none, &none, grid::UG_SORT_ASCENDING), 0);
    // A null cell is ordered before the direction is considered, so the sign here is not reversed
    // and missing cells stay at the end.
    EXPECT_EQ(CTavrimoGrid::CompareCells(nullptr, &a, grid::UG_SORT_DESCENDING), 1) << "missing cells last, both ways";
    EXPECT_EQ(CTavrimoGrid::CompareCells(&a, nullptr, grid::UG_SORT_DESCENDING), -1);
    // Two missing cells must compare equal; otherwise the result would depend on the order of the
    // arguments.
    EXPECT_EQ(CTavrimoGrid::CompareCells(nullptr, nullptr, grid::UG_SORT_ASCENDING), 0);

}

} // namespace
