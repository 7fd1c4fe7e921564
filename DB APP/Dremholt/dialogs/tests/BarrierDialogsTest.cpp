// The barrier layout dialogs: radio values and flags, the two callers' write-backs, the preview and the cell choice.
#include "DB APP/Dremholt/dialogs/BarrierDialogs.h"

#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform::ui;
using dremholt::CBarrier;

// Runs the barrier dialogs modally and acts on them from handlers queued in the driver before each
// dialog opens. A handler fills in fields, clicks buttons and ends the run, after which the test
// checks what reached the CBarrier. The layout dialog is entered by two routes, DetermineLayout
// and EditBarrierLayout, which write back different parts of the same input. The grid dialogs
// number their cells row by row from the top left, and the expected indices follow from that. The
// layout editor is static state of CBarrier, so it is reset after each test to keep one test's
// registration out of the next.
class BarrierDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    void TearDown() override { CBarrier::SetLayoutEditor(nullptr); }
    CModalDriver m_driver;
};

// Clicks the cell of the list control as the user does.
void ClickCell(CListCtrl& list, int item, int subItem)
{
    // The rectangle is relative to the list control, while the tree view handles mouse events in
    // its viewport. Without the mapping, anything that offsets the viewport, such as a header,
    // would shift the click to another cell.
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(item, subItem, LVIR_BOUNDS, &cell));
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    const QPoint point = view->viewport()->mapFrom(view, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// DetermineLayout reaches the dialog through the editor registered here. Cancel must make it
// return false and leave the barrier as it was, and OK must return true with the entered grid.
TEST_F(BarrierDialogsTest, UnknownPerformerAsksAndCancelFails)
{
    dremholt::RegisterBarrierLayoutEditor();
    std::string caption;
    bool radiosEnabled = true;
    // The caption and the enabled state are copied out to locals because the run they are read
    // from is over by the time DetermineLayout returns.
    m_driver.Push([&](CModalRun& run) {
        caption = run.GetCaption();
        CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetDlgItemText(IDC_ROWS), "4");
        EXPECT_EQ(d.GetDlgItemText(IDC_COLUMNS), "16");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SIX_CHARACTER));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_FOUR_CHARACTER));
        radiosEnabled = d.GetDlgItem(IDC_ROWS_NUMBERS)->IsWindowEnabled();
        run.Press(IDCANCEL);
    });
    // Both names have six characters, and the dialog is expected to open with the six-character
    // button checked. The expected 4 rows and 16 columns agree with the digits of LC0416.
    std::vector<std::shared_ptr<dremholt::CLoadCell>> cells;
    for (const char* name : {"LC0101", "LC0416"}) {
        auto cell = std::make_shared<dremholt::CLoadCell>();
        cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
        cell->m_record->SetSENATT(name);
        cells.push_back(cell);
    }
    CBarrier barrier;
    EXPECT_FALSE(barrier.DetermineLayout("ZRV", cells, {}));
    EXPECT_EQ(caption, "Loadcell Barrier Parameters");
    EXPECT_FALSE(radiosEnabled);
    EXPECT_EQ(barrier.GetRowCount(), 4);

    // OK keeps what was entered, and not the naming method.
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        d.SetDlgItemText(IDC_ROWS, "5");
        d.SetDlgItemText(IDC_HEIGHT_ABOVE_GROUND, "100.5");
        d.GetDlgItemAs<CButton>(IDC_COUNT_ROWS_TOP)->Click();
        d.GetDlgItemAs<CButton>(IDC_COUNT_COLUMNS_RIGHT)->Click();
        d.GetDlgItemAs<CButton>(IDC_FOUR_CHARACTER)->Click();
        run.Press(IDOK);
    });
    EXPECT_TRUE(barrier.DetermineLayout("ZRV", cells, {}));
    EXPECT_EQ(barrier.GetRowCount(), 5);
    EXPECT_DOUBLE_EQ(barrier.GetHeightAboveGround(), 100.5);
    EXPECT_TRUE(barrier.RowsFromTopWriting());
    EXPECT_FALSE(barrier.ColumnsFromLeftWriting());
    // Only the writing direction follows the Top button on this route. The reading direction, the
    // six-character naming and the layout kind stay as they were, although the handler clicked
    // Four Character.
    EXPECT_FALSE(barrier.RowsFromTopReading());
    EXPECT_TRUE(barrier.IsSixCharacter());
    EXPECT_EQ(barrier.GetLayoutKind(), CBarrier::kDefault);
}

// The second route into the same dialog. Here the naming buttons are enabled and their values are
// kept, and OK turns the layout into a user layout.
TEST_F(BarrierDialogsTest, TheViewsCommandKeepsTheNamingAndMakesAUserLayout)
{
    CBarrier barrier;
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        // Ids of one group are not all neighbours: each button is asked.
        for (const int id : {IDC_ROWS_LETTERS, IDC_COLUMNS_NUMBERS, IDC_COUNT_ROWS_BOTTOM, IDC_COUNT_COLUMNS_LEFT,
                             IDC_FOUR_CHARACTER})
            EXPECT_TRUE(d.IsDlgButtonChecked(id)) << id;
        for (const int id : {IDC_ROWS_NUMBERS, IDC_COLUMNS_LETTERS, IDC_COUNT_ROWS_TOP, IDC_COUNT_COLUMNS_RIGHT,
                             IDC_SIX_CHARACTER})
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << id;
        EXPECT_TRUE(d.GetDlgItem(IDC_ROWS_NUMBERS)->IsWindowEnabled());
        // The width of a default barrier's cell, which the preview test meets again as the
        // distance between two columns.
        EXPECT_EQ(d.GetDlgItemText(IDC_CELL_WIDTH), "234.22");
        test::SavePicture(run.GetWindow(), "BarrierLayout");
        d.GetDlgItemAs<CButton>(IDC_ROWS_NUMBERS)->Click();
        d.GetDlgItemAs<CButton>(IDC_COUNT_ROWS_TOP)->Click();
        d.GetDlgItemAs<CButton>(IDC_SIX_CHARACTER)->Click();
        run.Press(IDOK);
    });
    EXPECT_TRUE(dremholt::EditBarrierLayout(barrier));
    EXPECT_EQ(barrier.GetLayoutKind(), CBarrier::kUser);
    EXPECT_FALSE(barrier.RowsAreLetters());
    EXPECT_TRUE(barrier.IsSixCharacter());
    EXPECT_TRUE(barrier.RowsFromTopReading()); // top and left
    EXPECT_FALSE(barrier.RowsFromTopWriting()); // not written back by this caller

    // A fresh barrier, so that the row count and the layout kind are compared with untouched
    // defaults.
    CBarrier cancelled;
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_ROWS, "7");
        run.Press(IDCANCEL);
    });
    EXPECT_FALSE(dremholt::EditBarrierLayout(cancelled));
    EXPECT_EQ(cancelled.GetRowCount(), 4);
    EXPECT_EQ(cancelled.GetLayoutKind(), CBarrier::kDefault);
}

// The preview has to work from the values in the controls, because the barrier itself is not
// changed until OK. The layout dialog is cancelled at the end to show that previewing stored
// nothing.
TEST_F(BarrierDialogsTest, PreviewOfTheEnteredValuesBeforeOk)
{
    CBarrier barrier;
    std::string topLeft;
    int rows = 0;
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        d.SetDlgItemText(IDC_ROWS, "3");
        d.SetDlgItemText(IDC_COLUMNS, "5");
        d.GetDlgItemAs<CButton>(IDC_COUNT_ROWS_TOP)->Click();
        d.GetDlgItemAs<CButton>(IDC_SIX_CHARACTER)->Click();
        // Queued from inside the outer handler and before Preview is pressed: the press opens a
        // nested modal dialog and returns only when that dialog has closed, so its handler must
        // already be waiting.
        m_driver.Push([&](CModalRun& preview) {
            auto* list = preview.GetDialog()->GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
            rows = list->GetItemCount();
            topLeft = list->GetItemText(0, 0);
            preview.Press(IDOK);
        });
        run.Press(IDC_PREVIEW);
        // Closing the preview must not end the layout dialog beneath it.
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDCANCEL);
    });
    EXPECT_FALSE(dremholt::EditBarrierLayout(barrier));
    EXPECT_EQ(rows, 3);
    // Six-character names counted from the top, as entered.
    EXPECT_EQ(topLeft, "LC0101");
    EXPECT_EQ(barrier.GetRowCount(), 4);
}

// A default barrier has 4 rows, D at the top down to A, and 9 columns. A cell's index is row * 9 +
// column, both from zero: LCD2 is 1, LCC4 is 1 * 9 + 3 = 12 and LCA9 is 3 * 9 + 8 = 35.
TEST_F(BarrierDialogsTest, PreviewCaptionAndColours)
{
    auto barrier = std::make_shared<CBarrier>();
    auto info = std::make_shared<dremholt::CTestInfo>();
    info->m_barrier = barrier;
    for (const auto& [name, status] : std::vector<std::pair<std::string, std::string>>{
             {"LCD1", "AM"}, {"LCD2", "QD"}, {"LCD3", "MN"}, {"LCC4", "CM"}, {"LCA9", "SF"}}) {
        auto cell = std::make_shared<dremholt::CLoadCell>();
        cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
        cell->m_record->SetSENATT(name);
        cell->m_record->SetDASTAT(status);
        info->m_loadCells.push_back(cell);
    }
    // Runs after all cells are in the list, since it is what ties each named cell to the grid
    // position that the colours are looked up by.
    info->AssignCellPositions();
    dremholt::CBarrierPreviewDlg preview(barrier, info);
    m_driver.Push([&](CModalRun& run) {
        auto* list = run.GetDialog()->GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
        EXPECT_EQ(list->GetItemCount(), 4);
        EXPECT_EQ(list->GetColumnCount(), 9);
        EXPECT_EQ(list->GetItemText(0, 0), "LCD1");
        EXPECT_EQ(list->GetItemText(3, 8), "LCA9");
        // An item's data is the index of the first cell in its row: row 2 gives 2 * 9 = 18.
        EXPECT_EQ(list->GetItemData(2), 18u);
        EXPECT_EQ(preview.CellColour(0), 0xFFFFFFu);
        EXPECT_EQ(preview.CellColour(1), 0x00C0C0u);
        EXPECT_EQ(preview.CellColour(2), 0x4040C0u);
        EXPECT_EQ(preview.CellColour(12), 0x00C0C0u);
        EXPECT_EQ(preview.CellColour(35), 0x4040C0u);
        // Index 5 is LCD6, for which no load cell was added, so it has a colour of its own.
        EXPECT_EQ(preview.CellColour(5), 0x808080u);
        ClickCell(*list, 2, 3);
        // Column 3 is one to the left of the middle column 4, so the second coordinate is minus
        // one cell width, 234.22 rounded to 234.2. The selected index is 2 * 9 + 3 = 21.
        EXPECT_EQ(run.GetCaption(), "Loadcell (2, 3) is at (415.9 mm, -234.2 mm)");
        EXPECT_EQ(preview.GetSelectedCell(), 21);
        ClickCell(*list, 0, 1);
        EXPECT_EQ(preview.CellColour(1), 0x00C000u); // selected, whatever its status
        run.GetWindow()->resize(700, 300);
        test::SavePicture(run.GetWindow(), "BarrierPreview");
        run.Press(IDOK);
    });
    preview.DoModal();
    // Without test information every cell is white.
    dremholt::CBarrierPreviewDlg bare(barrier, nullptr);
    EXPECT_EQ(bare.CellColour(3), 0xFFFFFFu);
    // An index outside the grid must also give white.
    EXPECT_EQ(bare.CellColour(-1), 0xFFFFFFu);
}

// Clicks toggle cells in a working list that belongs to the dialog. The barrier's own selection is
// replaced on OK and left alone on Cancel.
TEST_F(BarrierDialogsTest, ChoosingTheCellsOfTheGroup)
{
    auto barrier = std::make_shared<CBarrier>();
    // Index 4 is row 0, column 4, the cell that the third click takes away again.
    barrier->GetSelectedCells() = {4};
    dremholt::CSelectLoadCellsDlg dialog(barrier);
    m_driver.Push([&](CModalRun& run) {
        auto* list = run.GetDialog()->GetDlgItemAs<CListCtrl>(IDC_CELL_LIST);
        EXPECT_EQ(list->GetItemText(1, 0), "LCC1");
        EXPECT_EQ(list->GetItemText(1, 8), "LCC9");
        ClickCell(*list, 1, 2);
        ClickCell(*list, 3, 8);
        ClickCell(*list, 0, 4); // the selected one, taken away
        // Row 1, column 2 gives 1 * 9 + 2 = 11, and row 3, column 8 gives 3 * 9 + 8 = 35.
        EXPECT_EQ(dialog.GetWorkingCells(), (std::vector<int>{11, 35}));
        test::SavePicture(run.GetWindow(), "SelectLoadCells");
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(barrier->GetSelectedCells(), (std::vector<int>{11, 35}));

    // The same dialog object is opened a second time. The click on cell 0 changes its working
    // list, and Cancel must keep that from the barrier.
    m_driver.Push([&](CModalRun& run) {
        ClickCell(*run.GetDialog()->GetDlgItemAs<CListCtrl>(IDC_CELL_LIST), 0, 0);
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(barrier->GetSelectedCells(), (std::vector<int>{11, 35}));
}

} // namespace
