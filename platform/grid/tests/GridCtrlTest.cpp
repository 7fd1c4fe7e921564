// The grid control in a window, offscreen, driven by real clicks and keys: set-up, frozen columns, joins, check boxes,
// sorting, menus, hints, fitting, redraw off and on, copies, printing and the pictures.
#include "platform/base/StringWarnings.h"
#include "platform/grid/UGCtrl.h"
#include "platform/print/ImageDC.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/View.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QPixmap>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace platform::grid;
namespace ui = platform::ui;
using testing::ElementsAre;

// The cast relies on the control's widget being a QTableView. It is not checked at run time, and a
// grid without a window gives a null pointer back.
QTableView* View(const CUGCtrl& grid)
{
    return static_cast<QTableView*>(grid.GetWidget());
}

// The rectangle is in the coordinates of the cell area, which is why the click goes to that widget
// and not to the view. One call sends press and release, so OnLClicked runs twice, with updn 1 and
// then 0. The cell has to be scrolled into view and have a width, or the centre lies on something
// else.
void Click(const CUGCtrl& grid, int col, long row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(grid.GetCellArea(), button, Qt::NoModifier, grid.GetCellRect(col, row).center());
}

// A results grid as the programs set theirs up: a hidden flag row and a heading
// row, a side heading, fonts, colours; it records what reaches its notifications.
class CResultsGrid : public CUGCtrl {
public:
    // One line per notification in order of arrival: "L1 0,0 p" is a press on column 0, row 0 that
    // the grid had already processed, "D 4,2" a double click, "row 0>1" a change of the current
    // row.
    std::vector<std::string> events;
    std::vector<unsigned> keys;
    // -1 until a heading is clicked; OnTH_LClicked uses it to take the arrow off the previous
    // column and to notice a second click on the same one.
    int sortCol{-1};
    bool ascending{true};
    int menuCommand{0};
    // Starts at a row that neither the cells (0 and up) nor the two heading rows (-1 and -2) use,
    // so a command that never came can't look like one for row 0.
    long menuRow{-99};
    int menuSection{0};

protected:
    // Sets both counts to 0, so cells must be filled after this has run.
    void OnSetup() override
    {
        m_font = AddFont("Arial", 14, 400);
        SetDefFont(m_font);
        EnableMenu(true);
        SetNumberCols(0);
        SetNumberRows(0);
        // Two heading rows: -1 next to the cells holds the captions, -2 above it holds flags. Row
        // -2 gets height 0, so its texts can be read while the heading shows 20 pixels of
        // captions.
        SetTH_NumberRows(2);
        SetTH_RowHeight(-2, 0);
        SetTH_Height(20);
        SetSH_Width(0);
        SetDefRowHeight(18);
        SetHighlightRow(true);
        UseHints(true);
    }
    void OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, bool processed) override
    {
        events.push_back("L" + std::to_string(updn) + " " + std::to_string(col) + "," + std::to_string(row) +
                         (processed ? " p" : ""));
    }
    void OnDClicked(int col, long row, const QRect&, const QPoint&, bool) override
    {
        events.push_back("D " + std::to_string(col) + "," + std::to_string(row));
    }
    // A sort sets three things that must agree: sortCol and ascending for the next click, the row
    // order, and the arrow in heading row -1.
    void OnTH_LClicked(int col, long, int updn, const QRect&, const QPoint&, bool) override
    {
        // A click arrives as press (1) and release (0). Acting on both would sort twice and turn
        // the order straight back; a negative column is no column to sort by.
        if (updn != 1 || col < 0)
            return;
        // Sorting as the results grids do: the same heading again reverses.
        if (sortCol >= 0)
            QuickSetCellType(sortCol, -1, UGCT_NORMAL);
        // Compares with the old sortCol, so it must come before the assignment below. Clicking
        // column 3 twice gives true, then false; column 4 after that starts at true again.
        ascending = col == sortCol ? !ascending : true;
        sortCol = col;
        SortBy(col, ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
        QuickSetCellType(col, -1, UGCT_ARROW);
        QuickSetCellTypeEx(col, -1, ascending ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
        RedrawAll();
    }
    // Returns below 0 when a belongs first, above 0 when b does, and 0 for equal cells. The order
    // of the tests matters: missing cells, then empty ones, then direction, then value.
    int OnSortEvaluate(const CUGCell* a, const CUGCell* b, int flags) override
    {
        // A missing cell goes after a present one. Two missing cells are equal, which also means
        // neither pointer is null below.
        if (a == nullptr || b == nullptr)
            return a == b ? 0 : (a == nullptr ? 1 : -1);
        // Stands before the swap for descending order, so empty cells go last both ways. After the
        // swap they would come first in a descending sort.
        if (!a->HasText() || !b->HasText())
            return a->HasText() == b->HasText() ? 0 : (a->HasText() ? -1 : 1);
        // Descending is the ascending comparison with its arguments exchanged; equal values still
        // give 0.
        if ((flags & UG_SORT_DESCENDING) != 0)
            std::swap(a, b);
        // The type of one cell decides for both, so a column should hold one type. Numbers compare
        // by value: 98 comes before 512, where a comparison of texts would put "512" first.
        if (a->GetDataType() == UGCELLDATA_NUMBER) {
            const double x = a->GetNumber();
            const double y = b->GetNumber();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // Compares byte by byte, so "41.10" would come before "41.9".
        return std::strcmp(a->GetText().c_str(), b->GetText().c_str());
    }
    void OnKeyDown(unsigned* key, bool) override { keys.push_back(*key); }
    void OnRowChange(long oldRow, long newRow) override
    {
        events.push_back("row " + std::to_string(oldRow) + ">" + std::to_string(newRow));
    }
    // Builds the menu anew for the clicked cell, since the greyed item depends on the row.
    int OnMenuStart(int, long row, int section) override
    {
        // Without this the items of the previous click would still be there and the new ones would
        // be added after them.
        EmptyMenu();
        if (section != UG_GRID)
            return 1;
        AddMenuItem(1000, "Clear Selection");
        AddMenuItem(1001, "TAB - Copy Row");
        // An item with an empty text becomes a separator line.
        AddMenuItem(1004, "");
        AddMenuItem(1005, "HTML - Copy Row", row == 0 ? ui::MF_GRAYED : ui::MF_ENABLED);
        CUGMenu& popup = GetPopupMenu()->AddPopup("More");
        popup.AddItem(1020, "Copy Information");
        return 1;
    }
    void OnMenuCommand(int, long row, int section, int item) override
    {
        menuCommand = item;
        menuRow = row;
        menuSection = section;
    }
    // The result says whether there is a hint to show. A heading without text gives 0; a cell
    // gives 1, with its column and row in the text.
    int OnHint(int col, long row, int section, std::string* text) override
    {
        if (section == UG_TOPHEADING) {
            *text = QuickGetText(col, -1);
            return !text->empty();
        }
        *text = "Col:" + std::to_string(col) + " Row:" + std::to_string(row);
        return 1;
    }

private:
    int m_font{-1};
};

// A batch of results: identifying columns, results with colours, a check box column.
void Fill(CResultsGrid& grid, int rows = 6)
{
    // The headings fix the column numbers the tests use: 3 is HIC with numbers, 4 is a text column
    // with a gap, 7 is a bar.
    const char* headings[] = {"X", "TSTNO", "OCCTYP", "HIC", "Chest G", "Femur L", "Femur R", "Share"};
    grid.SetNumberCols(8);
    for (int col = 0; col < 8; ++col) {
        grid.QuickSetText(col, -1, headings[col]);
        // Flags in the hidden heading row: "0" for the three columns that identify a result, "1"
        // from column 3 on.
        grid.QuickSetText(col, -2, col >= 3 ? "1" : "0");
        grid.SetColWidth(col, col == 0 ? 24 : 80);
    }
    CUGCell check;
    check.SetCellType(UGCT_CHECKBOX);
    check.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    // As a column default the check box holds for rows appended later too, so the loop below sets
    // just the value in column 0.
    grid.SetColDefault(0, &check);
    // Chosen for sorting: 512 appears twice to show what happens to equal values, and 98 and
    // 1012.5 would be out of place if compared as texts. From row 6 on the six values repeat.
    const double hic[] = {512.0, 1012.5, 98.0, 700.0, 512.0, 845.25};
    for (int r = 0; r < rows; ++r) {
        grid.AppendRow();
        grid.QuickSetBool(0, r, r % 2 == 0);
        // Gives 4700, 4707, 4704, 4701, 4708, 4705 for the first six rows: all different and not
        // in order, so they tell which row went where after a sort.
        grid.QuickSetText(1, r, std::to_string(4700 + (r * 7) % 10));
        grid.QuickSetText(2, r, r % 3 == 0 ? "H3" : "SID2");
        grid.QuickSetNumber(3, r, hic[r % 6]);
        const double share = hic[r % 6] / 10.0;
        // The colours are 0x00BBGGRR, red in the lowest byte. Row 1 has a share of 101.25 and
        // turns red, row 5 with 84.525 yellow, row 0 with 51.2 green.
        grid.QuickSetBackColor(3, r, share >= 100 ? 0x0000FF : share >= 80 ? 0x00FFFF : 0x00AA00);
        // Row 2 gets the one empty text, which the sort has to keep at the end in both directions.
        grid.QuickSetText(4, r, r == 2 ? "" : "41." + std::to_string(r));
        grid.QuickSetText(5, r, "2.4" + std::to_string(r));
        grid.QuickSetText(6, r, "3.1" + std::to_string(r));
        grid.QuickSetNumber(7, r, share);
        grid.QuickSetCellType(7, r, UGCT_BAR);
        for (int col = 1; col < 7; ++col)
            grid.QuickSetAlignment(col, r, UG_ALIGNCENTER | UG_ALIGNVCENTER);
    }
}


// Gives each test a fresh parent window of 520 by 260. The grids are locals of the test bodies, so
// they are destroyed before the parent that holds their widgets.
class GridCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::test::Application();
        m_parent.resize(520, 260);
    }

    // Waits until the window is really exposed, because the clicks, scroll positions and pictures
    // that follow need a finished layout.
    void Show()
    {
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    // The application object comes before every window.
    bool m_application{(ui::test::Application(), true)};
    // Members are built in the order they are declared, so this must stay below m_application: a
    // QWidget can't be created before the application object. SetUp would be too late for that, as
    // it runs after the fixture is built.
    QWidget m_parent;
};

TEST_F(GridCtrlTest, AttachesToADialogPlaceholderAndRunsItsSetupEachTime)
{
    const ui::DialogTemplate dialog{
        144,
        "Batch Processing Results:",
        {"MS Shell Dlg", 8},
        ui::DialogSize{330, 110},
        {
            {1026, ui::ControlKind::Static, "", 0, ui::DialogRect{4, 4, 322, 82}},
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{140, 90, 50, 14}},
        },
    };
    class CResults : public ui::CDialog {
    public:
        explicit CResults(const ui::DialogTemplate& t) : CDialog(t) {}
        CResultsGrid grid;
        // Must be set before DoModal. OnInitDialog calls it without a test, and an empty
        // std::function throws.
        std::function<void(CResultsGrid&)> fill;

    protected:
        bool OnInitDialog() override
        {
            CDialog::OnInitDialog();
            EXPECT_EQ(grid.AttachGrid(this, 1026), UG_SUCCESS);
            // The dialog has no control 999. The failed attempt must leave the first attachment
            // standing, as the checks in the driver's callback show.
            EXPECT_EQ(grid.AttachGrid(this, 999), UG_ERROR);
            fill(grid);
            return true;
        }
    };
    CResults results(dialog);
    results.fill = [this](CResultsGrid& grid) { Fill(grid); };
    ui::CModalDriver driver;
    // Queued before DoModal, which does not return until the dialog closes; the callback runs
    // while the dialog is open and ends it by pressing OK.
    driver.Push([&results](ui::CModalRun& run) {
        CResultsGrid& grid = results.grid;
        ASSERT_TRUE(grid.HasWindow());
        EXPECT_EQ(grid.GetNumberRows(), 6);
        // The grid fills its placeholder and follows it.
        EXPECT_EQ(grid.GetWidget()->parentWidget(), results.GetDlgItem(1026)->GetWidget());
        EXPECT_EQ(grid.GetWidget()->size(), results.GetDlgItem(1026)->GetWidget()->size());
        ui::test::SavePicture(run.GetWindow(), "grid-in-dialog");
        // Disabling the placeholder is enough: in Qt a child widget is disabled along with its
        // parent.
        results.GetDlgItem(1026)->EnableWindow(false);
        EXPECT_FALSE(grid.GetWidget()->isEnabled());
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(results.DoModal(), ui::IDOK);
    // The window went with the dialog; the cells stay with the grid.
    EXPECT_FALSE(results.grid.HasWindow());
    EXPECT_EQ(results.grid.GetWidget(), nullptr);
    EXPECT_EQ(results.grid.QuickGetText(2, 0), "H3");
}

TEST_F(GridCtrlTest, FrozenColumnsStayInViewWhileTheGridScrolls)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid, 12);
    // Comes after Fill, which sets the count to 8. The widths then add up to 24 + 7 x 80 + 12 x 70
    // = 1424 pixels, far more than the 520 of the window, so there is something to scroll.
    grid.SetNumberCols(20);
    YQ_STRING_RESTRICT_BEGIN
    for (int col = 8; col < 20; ++col) {
        grid.SetColWidth(col, 70);
        grid.QuickSetText(col, -1, "Extra " + std::to_string(col));
        grid.QuickSetText(col, 0, "e" + std::to_string(col));
    }
    YQ_STRING_RESTRICT_END
    grid.LockColumns(2);
    Show();

    QScrollBar* across = View(grid)->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum());
    QApplication::processEvents();
    ui::test::SavePicture(&m_parent, "grid-frozen-scrolled");
    EXPECT_LT(View(grid)->columnViewportPosition(5), 0) << "the scrolled columns moved out of view";

    // A click at the left edge still hits the frozen TSTNO column, in the row clicked.
    QTableView* frozen = nullptr;
    // The frozen columns are a second table view inside the main one. It has no accessor here, so
    // the test looks for it among the children.
    for (QTableView* child : View(grid)->findChildren<QTableView*>())
        if (child != View(grid))
            frozen = child;
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    // The frozen view uses the same row and column numbers as the grid, so index (3, 1) is TSTNO
    // in row 3 however far the main view has scrolled.
    const QRect tstno = frozen->visualRect(frozen->model()->index(3, 1));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, tstno.center());
    EXPECT_THAT(grid.events, testing::Contains("L1 1,3"));
    EXPECT_THAT(grid.events, testing::Contains("L0 1,3"));
    EXPECT_EQ(grid.GetCurrentRow(), 3);

    // Scrolling down moves the frozen rows with the others.
    View(grid)->verticalScrollBar()->setValue(View(grid)->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // The two views have a scroll bar each. Different values would put the halves of a row at
    // different heights.
    EXPECT_EQ(frozen->verticalScrollBar()->value(), View(grid)->verticalScrollBar()->value());
}

TEST_F(GridCtrlTest, PictureOfFrozenColumnsJoinsAndColours)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    grid.EnableUpdate(false);
    grid.SetPaintMode(false);
    // Eight rows, filled before the heading row is inserted. The insertion moves each of them down
    // by one, and the note appended later becomes row 9.
    Fill(grid, 8);
    // A heading row of joined cells as the values grid has, and a note row.
    grid.InsertRow(0);
    // The arguments are first column, first row, last column, last row. This join starts in column
    // 1, which is frozen below, and runs on into the columns that scroll, as does the note in row
    // 9.
    grid.JoinCells(1, 0, 3, 0);
    grid.JoinCells(4, 0, 7, 0);
    grid.QuickSetText(1, 0, "Test: 4711  Vehicle: 1");
    grid.QuickSetText(4, 0, "Occupant Location: 01, Type: H3, Size: 50");
    for (int col = 1; col < 8; ++col)
        grid.QuickSetBackColor(col, 0, 0xE0E0E0);
    grid.AppendRow();
    grid.JoinCells(1, 9, 7, 9);
    grid.QuickSetText(1, 9, "Note: Femur force filtered at CFC 600 <not> & checked");
    grid.SetColWidth(2, 0); // hidden, its text kept
    grid.LockColumns(2);
    grid.EnableUpdate(true);
    grid.SetPaintMode(true);
    Show();
    // Puts the row highlight on row 2, away from row 8, whose colour is read from the picture.
    grid.GotoCell(3, 2);
    View(grid)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(grid.QuickGetText(2, 1), "H3");
    const auto png = ui::test::SavePicture(&m_parent, "grid-frozen-joins-colours");
    const QImage image(QString::fromStdString(png.string()));
    // The joined heading shows its first cell's text across; a red HIC cell is red.
    const QRect red = grid.GetCellRect(3, 8);
    // The cell rectangle counts from the grid's viewport, the picture from the parent window, so
    // the point has to be moved by the viewport's offset.
    const QColor centre = image.pixelColor(red.center() + View(grid)->viewport()->mapTo(&m_parent, QPoint(0, 0)));
    EXPECT_EQ(centre, QColor(255, 0, 0)) << "row 8 holds HIC 1012.5, over its limit";
    EXPECT_EQ(grid.GetCellRect(5, 0), grid.GetCellRect(4, 0)) << "a joined cell answers its first cell's rectangle";
}

TEST_F(GridCtrlTest, ClicksToggleCheckBoxesAndReachTheNotifications)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    // Row 3 is odd and therefore unchecked, so a wrong toggle would show as "1".
    grid.QuickSetReadOnly(0, 3, true);
    Show();

    EXPECT_TRUE(grid.GetModel().GetCell(0, 0)->GetBool());
    Click(grid, 0, 0);
    EXPECT_EQ(grid.QuickGetText(0, 0), "0");
    // No "row" entry, because row 0 is already the current one. The "p" says the grid had handled
    // the click, here by toggling the box, before the notification came.
    EXPECT_THAT(grid.events, ElementsAre("L1 0,0 p", "L0 0,0 p"));
    grid.events.clear();
    Click(grid, 0, 1);
    EXPECT_EQ(grid.QuickGetText(0, 1), "1");
    // The row change is reported before the press that caused it.
    EXPECT_THAT(grid.events, ElementsAre("row 0>1", "L1 0,1 p", "L0 0,1 p"));
    // The read-only cell refuses the toggle, but the click still makes row 3 current. The two Up
    // keys below count from there: 3, 2, 1.
    Click(grid, 0, 3); // read-only: stays as it is
    EXPECT_EQ(grid.QuickGetText(0, 3), "0");
    // Space toggles the current check box.
    QTest::keyClick(View(grid), Qt::Key_Up);
    QTest::keyClick(View(grid), Qt::Key_Up);
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    QTest::keyClick(View(grid), Qt::Key_Space);
    // Row 1 was checked by the click above, so Space clears it again.
    EXPECT_EQ(grid.QuickGetText(0, 1), "0");

    grid.events.clear();
    QTest::mouseDClick(grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, grid.GetCellRect(4, 2).center());
    EXPECT_THAT(grid.events, testing::Contains("D 4,2"));
    EXPECT_THAT(grid.events, testing::Not(testing::Contains("D 0,2")));
}

TEST_F(GridCtrlTest, ArrowKeysReachOnKeyDownBeforeTheCurrentRowMoves)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid, 3);
    Show();
    View(grid)->setFocus();
    Click(grid, 2, 0);
    // Drops what the click recorded, so that the list holds just the row changes made by keys.
    grid.events.clear();
    QTest::keyClick(View(grid), Qt::Key_Down);
    QTest::keyClick(View(grid), Qt::Key_Down);
    QTest::keyClick(View(grid), Qt::Key_Down); // on the last row: stays
    QTest::keyClick(View(grid), Qt::Key_Up);
    // Four keys but three row changes: the third Down reaches OnKeyDown although row 2 is the last
    // and the current row stays.
    EXPECT_THAT(grid.keys, ElementsAre(VK_DOWN, VK_DOWN, VK_DOWN, VK_UP));
    EXPECT_THAT(grid.events, ElementsAre("row 0>1", "row 1>2", "row 2>1"));
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    EXPECT_EQ(grid.GetCurrentCol(), 2);
    // Whole-row highlight: every cell of the current row is selected.
    EXPECT_EQ(grid.GetSelectedCells().size(), 8u);
    EXPECT_EQ(grid.GetSelectedCells().front(), (std::pair<int, long>{0, 1}));
    grid.ClearSelections();
    EXPECT_TRUE(grid.GetSelectedCells().empty());
}

TEST_F(GridCtrlTest, HeadingClicksSortByTheCallersComparisonBothWays)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    Show();
    const auto column = [&grid](int col) {
        std::vector<std::string> texts;
        for (long row = 0; row < grid.GetNumberRows(); ++row)
            texts.push_back(grid.QuickGetText(col, row));
        return texts;
    };
    const auto clickHeading = [&grid](int col) {
        QHeaderView* heading = View(grid)->horizontalHeader();
        // Aims at the middle of the section, away from its edges, where a header may take the
        // press as the start of a resize.
        const QPoint point(heading->sectionViewportPosition(col) + heading->sectionSize(col) / 2, heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    };
    // Numbers by value, equal rows in their order (the two 512s keep TSTNO 4700 before 4708).
    clickHeading(3);
    EXPECT_THAT(column(3), ElementsAre("98", "512", "512", "700", "845.25", "1012.5"));
    EXPECT_THAT(column(1), ElementsAre("4704", "4700", "4708", "4701", "4705", "4707"));
    EXPECT_EQ(grid.GetModel().GetCellIndirect(3, -1).GetCellType(), UGCT_ARROW);
    clickHeading(3);
    // The two 512s can't show here which came first, as their texts are the same; the order of
    // equal rows is checked by TSTNO in the ascending sort.
    EXPECT_THAT(column(3), ElementsAre("1012.5", "845.25", "700", "512", "512", "98"));
    EXPECT_EQ(grid.GetModel().GetCellIndirect(3, -1).GetCellTypeEx(), UGCT_SORTARROWDOWN);
    // Texts by bytes, the empty one last in both directions; the colours went with their rows.
    clickHeading(4);
    EXPECT_THAT(column(4), ElementsAre("41.0", "41.1", "41.3", "41.4", "41.5", ""));
    // The arrow has left column 3 now that column 4 is the sorted one.
    EXPECT_EQ(grid.GetModel().GetCellIndirect(3, -1).GetCellType(), UGCT_NORMAL);
    clickHeading(4);
    EXPECT_THAT(column(4), ElementsAre("41.5", "41.4", "41.3", "41.1", "41.0", ""));
    for (long row = 0; row < grid.GetNumberRows(); ++row) {
        // Finds the row by its value, since the sort by column 4 has moved it: 1012.5 belongs to
        // "41.1" and must still have its red background.
        if (grid.QuickGetText(3, row) == "1012.5") {
            EXPECT_EQ(grid.GetModel().GetCellIndirect(3, row).GetBackColor(), 0x0000FFu);
        }
    }
    ui::test::SavePicture(&m_parent, "grid-sorted");
}

TEST_F(GridCtrlTest, ContextMenuIsFilledPerClickAndAnswersTheChosenId)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    Show();
    CUGMenuDriver driver;
    // Answers the menu in place of a user, so it must be queued before the click that opens it.
    // The returned id is the item chosen.
    driver.Push([](const CUGMenu& menu) {
        // Two commands, the separator, the HTML command and the popup make five; item 1020 inside
        // the popup is not counted.
        EXPECT_EQ(menu.GetItems().size(), 5u);
        EXPECT_TRUE(menu.GetItems()[2].IsSeparator());
        EXPECT_TRUE(menu.CanChoose(1020)) << "in the popup";
        EXPECT_TRUE(menu.CanChoose(1005)) << "greyed on row 0 only";
        return 1005;
    });
    Click(grid, 4, 2, Qt::RightButton);
    EXPECT_EQ(grid.menuCommand, 1005);
    EXPECT_EQ(grid.menuRow, 2);
    EXPECT_EQ(grid.menuSection, UG_GRID);

    // Reset so that the 0 checked after the second click proves OnMenuCommand was not called
    // again.
    grid.menuCommand = 0;
    driver.Push([](const CUGMenu& menu) {
        EXPECT_FALSE(menu.CanChoose(1005));
        return 1005; // a greyed item cannot be chosen
    });
    Click(grid, 4, 0, Qt::RightButton);
    EXPECT_EQ(grid.menuCommand, 0);
    // Both queued answers were used, and no menu opened without one.
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    EXPECT_EQ(driver.GetUnexpectedCount(), 0);
}

TEST_F(GridCtrlTest, TheRealContextMenuTakesKeys)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    Show();
    // Down twice passes "Clear Selection" and lands on "TAB - Copy Row".
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    Click(grid, 2, 1, Qt::RightButton);
    EXPECT_EQ(grid.menuCommand, 1001);
    EXPECT_EQ(grid.menuRow, 1);
}

TEST_F(GridCtrlTest, HintsComeFromTheNotification)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    Show();
    QWidget* area = grid.GetCellArea();
    const QPoint point = grid.GetCellRect(2, 4).center();
    // A tool tip event carries the position twice, local to the widget and on the screen; both
    // must name the same point.
    QHelpEvent help(QEvent::ToolTip, point, area->mapToGlobal(point));
    QApplication::sendEvent(area, &help);
    EXPECT_EQ(QToolTip::text(), "Col:2 Row:4");
    QHeaderView* heading = View(grid)->horizontalHeader();
    const QPoint top(heading->sectionViewportPosition(4) + 5, 5);
    QHelpEvent overHeading(QEvent::ToolTip, top, heading->viewport()->mapToGlobal(top));
    QApplication::sendEvent(heading->viewport(), &overHeading);
    EXPECT_EQ(QToolTip::text(), "Chest G");
    // The tip text belongs to the whole application, so it is cleared here and can't be found by a
    // later test.
    QToolTip::hideText();
}

TEST_F(GridCtrlTest, FitsColumnsToTheWindowAndToTheirTexts)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid);
    Show();
    const int area = grid.GetGridAreaWidth();
    ASSERT_GT(area, 400);
    grid.SetColWidth(0, 0);
    // Columns 1 to 6 share what is left after column 7 keeps its 80 pixels; the hidden column 0
    // takes nothing.
    EXPECT_EQ(grid.FitToWindow(1, 6), UG_SUCCESS);
    int sum = 0;
    for (int col = 0; col < 8; ++col)
        sum += grid.GetColWidth(col);
    EXPECT_EQ(sum, area) << "the range fills what column 7 leaves";
    EXPECT_EQ(grid.GetColWidth(0), 0);
    EXPECT_EQ(grid.GetColWidth(1), grid.GetColWidth(2)) << "equal widths stay equal";
    EXPECT_EQ(View(grid)->columnWidth(1), grid.GetColWidth(1));

    grid.QuickSetText(2, 5, "A much longer occupant type");
    EXPECT_EQ(grid.BestFit(2, 2), UG_SUCCESS);
    const int fitted = grid.GetColWidth(2);
    // Strictly wider than the text as measured in the cell's own font, so some room is left around
    // it. The upper limit below catches a fit that is far too generous.
    EXPECT_GT(fitted, QFontMetrics(grid.GetCellFont(grid.GetModel().GetCellIndirect(2, 5)))
                          .horizontalAdvance("A much longer occupant type"));
    EXPECT_LT(fitted, 300);
    // A range whose first column lies after its last is refused.
    EXPECT_EQ(grid.FitToWindow(3, 2), UG_ERROR);
}

TEST(FitWidthsToNeedsTest, NarrowColumnsKeepRoomForTheirHeadingsWhenTheWidthAllows)
{
    // The three lists run by column: the width now, the width the heading needs, the width
    // expected afterwards.
    struct Case {
        const char* name;
        std::vector<int> widths, needs, fitted;
    };
    const Case cases[] = {
        {"all wide enough", {40, 80, 80}, {20, 50, 50}, {40, 80, 80}},
        {"one short, the others give in proportion", {30, 100, 60}, {50, 40, 40}, {50, 85, 55}},
        {"the needs exceed the width: unchanged", {30, 40, 40}, {50, 40, 40}, {30, 40, 40}},
        {"exactly enough", {30, 70}, {50, 50}, {50, 50}},
        {"no headings", {30, 70}, {0, 0}, {30, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes the widths in place, so it works on a copy of the constant case.
        std::vector<int> widths = c.widths;
        FitWidthsToNeeds(widths, c.needs);
        EXPECT_EQ(widths, c.fitted);
    }
}

TEST_F(GridCtrlTest, FittedColumnsShowTheirWholeHeadings)
{
    // Relative widths of 25 and 50 over eight columns, as a grid of signal kinds has them.
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234323, QRect(0, 0, 640, 200));
    Fill(grid);
    const char* headings[] = {"#", "SENATT", "SENTYP", "YUNITS", "AXIS", "CHSTAT", "DASTAT", "XUNITS"};
    for (int col = 0; col < 8; ++col) {
        grid.QuickSetText(col, -1, headings[col]);
        // Columns 0 and 6 get the same 25, but "DASTAT" needs more room than "#". Scaling alone
        // would give both under 46 pixels (25 of 350 parts of 640), so the others may have to give
        // some of theirs.
        grid.SetColWidth(col, col == 0 || col == 6 ? 25 : 50);
    }
    Show();
    // A hidden column stays hidden.
    grid.SetColWidth(4, 0);
    ASSERT_EQ(grid.FitToWindow(0, 7), UG_SUCCESS);
    EXPECT_EQ(grid.GetColWidth(4), 0);
    // Shown again, the column must take part in the next fit, and the sum must still match the
    // area.
    grid.SetColWidth(4, 50);
    ASSERT_EQ(grid.FitToWindow(0, 7), UG_SUCCESS);
    int sum = 0;
    for (int col = 0; col < 8; ++col) {
        SCOPED_TRACE(headings[col]);
        const QFontMetrics metrics(grid.GetCellFont(grid.GetModel().GetCellIndirect(col, -1)));
        EXPECT_GT(grid.GetColWidth(col), metrics.horizontalAdvance(headings[col]));
        sum += grid.GetColWidth(col);
    }
    EXPECT_EQ(sum, grid.GetGridAreaWidth());
    EXPECT_LT(grid.GetColWidth(0), grid.GetColWidth(1)) << "the narrow count column stays narrower";
    ui::test::SavePicture(grid.GetWidget(), "grid-fitted-headings");
}

TEST_F(GridCtrlTest, RedrawOffKeepsChangesUntilItIsOnAgain)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid, 2);
    Show();
    grid.EnableUpdate(false);
    grid.SetPaintMode(false);
    // The grid's own row count goes down at once, which ends the loop, while the view still shows
    // its two rows.
    while (grid.GetNumberRows() > 0)
        grid.DeleteRow(0);
    for (int r = 0; r < 50; ++r) {
        grid.AppendRow();
        grid.QuickSetText(1, r, std::to_string(r));
    }
    grid.SetRowHeight(3, 40);
    EXPECT_EQ(View(grid)->model()->rowCount(), 2) << "the view waits";
    grid.EnableUpdate(true);
    // There are two switches, and the view catches up when both are on; turning one back on is not
    // enough.
    EXPECT_EQ(View(grid)->model()->rowCount(), 2) << "painting is still off";
    grid.SetPaintMode(true);
    EXPECT_EQ(View(grid)->model()->rowCount(), 50);
    // The row height set while redraw was off arrives together with the rows, and row 4 keeps the
    // default of 18.
    EXPECT_EQ(View(grid)->rowHeight(3), 40);
    EXPECT_EQ(View(grid)->rowHeight(4), 18);
    // Hidden heading row -2 and zero-width columns.
    EXPECT_EQ(View(grid)->horizontalHeader()->height(), 20);
    grid.SetColWidth(1, 0);
    EXPECT_TRUE(View(grid)->isColumnHidden(1));
    EXPECT_EQ(grid.QuickGetText(1, 7), "7");
}

TEST_F(GridCtrlTest, CopiesTabTextAndHtmlTablesToTheClipboard)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid, 2);
    // The text ends in a single byte outside ASCII, which must come back from the clipboard as the
    // same byte.
    grid.QuickSetText(2, 1, "Hybrid III \xB0");
    EXPECT_TRUE(grid.CopyToClipBoard(TabAllText(grid.GetModel(), true, 1, 3)));
    // Columns 1 to 3 with their headings. Each column after the first is preceded by a tab and a
    // space, and each row ends in a newline.
    EXPECT_EQ(ui::GetClipboardText(), "TSTNO\t OCCTYP\t HIC\n4700\t H3\t 512\n4707\t Hybrid III \xB0\t 1012.5\n");

    // The HTML table reaches the clipboard as HTML, its texts escaped.
    grid.QuickSetText(2, 0, "H3 <50%> & up");
    EXPECT_TRUE(grid.CopyHtmlToClipBoard(HtmlKind::Row, 0, 1, 3, HtmlHeadingColour::Window));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasHtml());
    const std::string html = data->html().toStdString();
    // A cell without a colour of its own is written with a white background; the angle brackets
    // and the ampersand of its text are escaped.
    EXPECT_THAT(html, testing::HasSubstr("<TD ALIGN=CENTER bgcolor=\"#ffffff\" >H3 &lt;50%&gt; &amp; up</TD>\r\n"));
    // Column 3 is the last of the range, so its cell is followed directly by the end of the row
    // and of the table. Its green is the cell's colour for a share of 51.2.
    EXPECT_THAT(html, testing::HasSubstr("<TD ALIGN=CENTER bgcolor=\"#00aa00\" >512</TD>\r\n</TR></TABLE>\r\n"));
}

// A program's view whose whole client area is its grid.
class CGridDoc : public ui::CDocument {};

class CGridView : public ui::CView {
public:
    CResultsGrid grid;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override
    {
        QWidget* widget = CView::CreateViewWidget(parent);
        // Created with an empty rectangle; OnSize gives the grid its real size.
        grid.CreateGrid(widget, 234322, QRect());
        return widget;
    }
    void OnInitialUpdate() override
    {
        CView::OnInitialUpdate();
        Fill(grid, 12);
        grid.LockColumns(2);
    }
    // Moves the grid and fits its columns with redraw off, so that both changes show together.
    void OnSize(ui::UINT type, int cx, int cy) override
    {
        CView::OnSize(type, cx, cy);
        grid.EnableUpdate(false);
        grid.MoveWindow(0, 0, cx, cy);
        // A size can arrive before OnInitialUpdate has filled the grid. With no columns yet the
        // range would run from 0 to -1.
        if (grid.GetNumberCols() > 0)
            grid.FitToWindow(0, grid.GetNumberCols() - 1);
        grid.EnableUpdate(true);
    }
};

TEST_F(GridCtrlTest, LivesInAViewAndTakesItsSize)
{
    constexpr int IDR_GRIDFRAME = 760;
    // Seven parts separated by newlines, some of them empty. The position gives each part its
    // meaning, so dropping an empty one would shift those after it.
    ui::CResources::Get().AddString(IDR_GRIDFRAME, "Gridrel\n\nGridrel\n\n\nGridrel.Document\nGridrel.Document");
    auto docTemplate = std::make_unique<ui::CSingleDocTemplate>(
        IDR_GRIDFRAME, ui::RuntimeClass<CGridDoc>(), ui::RuntimeClass<ui::CFrameWnd>(), ui::RuntimeClass<CGridView>());
    ui::CDocument* document = docTemplate->OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetViews().size(), 1u);
    // The cast holds because the template above was given CGridView as its view class.
    auto* view = static_cast<CGridView*>(document->GetViews().front());
    QMainWindow* frame = document->GetFrames().front()->GetFrameWindow();
    // OnInitialUpdate does not fit the columns, so the widths checked below come from OnSize.
    frame->resize(640, 360);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QApplication::processEvents();

    CResultsGrid& grid = view->grid;
    ASSERT_TRUE(grid.HasWindow());
    EXPECT_EQ(grid.GetDlgCtrlID(), 234322);
    EXPECT_EQ(grid.GetWidget()->size(), view->GetWidget()->size());
    int sum = 0;
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        sum += grid.GetColWidth(col);
    EXPECT_EQ(sum, grid.GetGridAreaWidth()) << "fitted to the view";
    Click(grid, 3, 4);
    EXPECT_EQ(grid.GetCurrentRow(), 4);
    ui::test::SavePicture(frame, "grid-in-view");

    docTemplate.reset();
    // The application object may live on after this test, so it must not keep this test's frame as
    // its main window.
    if (ui::CWinApp::Get() != nullptr)
        ui::CWinApp::Get()->m_pMainWnd = nullptr;
}

// The pages of a printed grid, as their PDF file counts them.
int PdfPages(const std::filesystem::path& pdf)
{
    std::ifstream in(pdf, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    int pages = 0;
    // Counts page objects and leaves out the page tree nodes, whose type "/Type /Pages" starts
    // with the same eleven characters. It relies on the file writing the type as plain text with
    // this spacing.
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
        if (text.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

TEST_F(GridCtrlTest, PrintsPagesToPdfAndImagesWithHeadings)
{
    CResultsGrid grid;
    grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 520, 260));
    Fill(grid, 120);
    grid.PrintSetOption(UG_PRINT_TOPHEADING, 1);
    grid.PrintSetOption(UG_PRINT_LEFTMARGIN, 25);
    grid.PrintSetOption(UG_PRINT_TOPMARGIN, 12);
    grid.PrintSetOption(UG_PRINT_RIGHTMARGIN, 0);
    grid.PrintSetOption(UG_PRINT_BOTTOMMARGIN, 0);
    grid.PrintSetOption(UG_PRINT_LANDSCAPE, 1);

    // The margins set above are in millimetres, as the conversion to pixels further down shows.
    const platform::test::STempDir dir("yq-grid-print");
    const auto pdf = dir.path / "results.pdf";
    // Column 0 (the check boxes) is left out.
    const int pages = grid.PrintToPdf(pdf, 1, 0, 7, 119);
    // At 96 dpi a landscape Letter page is 816 pixels high and the rows take 120 x 18 = 2160, so
    // two pages would be too few even without margins.
    EXPECT_GE(pages, 3) << "120 rows of 18 pixels do not fit on one landscape Letter page";
    EXPECT_EQ(PdfPages(pdf), pages);

    // A page drawn into an image: A4 landscape at 96 dpi, the headings on top of every page.
    QImage page(1123, 794, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Must come before PrintPage: it takes the range of cells and returns the page count, while
    // PrintPage is given just a page number.
    const int imagePages = grid.PrintInit(painter, 1, 0, 7, 119);
    EXPECT_GE(imagePages, 3);
    EXPECT_EQ(grid.PrintPage(painter, 2), UG_SUCCESS);
    // Pages count from 1, so the number after the last is refused.
    EXPECT_EQ(grid.PrintPage(painter, imagePages + 1), UG_ERROR);
    // The painter has to be finished before the image is copied and read.
    painter.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(page));
    shown.resize(page.size());
    ui::test::SavePicture(&shown, "grid-print-page2");
    // Millimetres to pixels at 96 dpi, rounded: 25 becomes 94 and 12 becomes 45.
    const int left = static_cast<int>(25 * 96 / 25.4 + 0.5);
    const int top = static_cast<int>(12 * 96 / 25.4 + 0.5);
    // 40 pixels in is the middle of column 1, which is 80 wide, and 3 down stays near the top edge
    // of the heading, above its text.
    EXPECT_EQ(page.pixelColor(left + 40, top + 3), QColor(0xF0, 0xF0, 0xF0)) << "the heading row";
    EXPECT_EQ(page.pixelColor(left - 5, top + 30), QColor(Qt::white)) << "the margin";

    // The suite's page device prints the same pages.
    platform::print::CImageDC device(1123, 794, 96, true);
    EXPECT_EQ(grid.PrintInit(&device, 1, 0, 7, 119), imagePages);
    EXPECT_EQ(grid.PrintPage(&device, 2), UG_SUCCESS);
    EXPECT_EQ(device.GetImage().pixelColor(left + 40, top + 3), QColor(0xF0, 0xF0, 0xF0));
    // Without a device the answer is 0 pages.
    EXPECT_EQ(grid.PrintInit(static_cast<platform::print::CDC*>(nullptr), 1, 0, 7, 119), 0);

    // A file where its folder should be: the job fails and says so.
    EXPECT_THROW(grid.PrintToPdf(pdf / "x.pdf", 1, 0, 7, 119), std::runtime_error);
}

} // namespace
