// Farzenko's barrier dialogs: the parameters and the model's layout editor,
// the preview's names, colours and caption, the accelerometer choice and the AHOF region.
#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"

#include "DB APP/Farzenko/dialogs/Resource.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui;
using farzenko::CBarrier;
using namespace farzenko;

// Runs the barrier, accelerometer and AHOF dialogs as a user would and checks what they show and
// what they leave in their data. DoModal blocks until the dialog closes, so a test first pushes a
// callback onto m_driver; it runs while the dialog is open, inspects the controls and presses a
// button to end it. A dialog or message box opened from within a callback needs its own callback,
// pushed before the press that opens it. The callbacks capture locals by reference, which works
// because DoModal returns before those locals go out of scope.
class FarzenkoDialogs : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    // The editor is static state of CBarrier, so one registered by a test would otherwise stay in
    // place for the tests after it.
    void TearDown() override { CBarrier::SetLayoutEditor(nullptr); }
    CModalDriver m_driver;
};

// Clicks the cell of the list control as the user does.
void ClickCell(CListCtrl& list, int item, int subItem)
{
    CRect cell;
    // In a helper the assertion leaves only the helper; the calling test records the failure and
    // goes on.
    ASSERT_TRUE(list.GetSubItemRect(item, subItem, LVIR_BOUNDS, &cell));
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    // The cell's rectangle is relative to the whole view, but the click goes to the viewport,
    // whose origin can differ because of the frame and header. The point is therefore mapped
    // first.
    const QPoint point = view->viewport()->mapFrom(view, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// Builds load cells that carry just a sensor name and a data status, in the given order. No
// measured data is set, so they suit tests of naming, layout and colour.
LoadCells Cells(const std::vector<std::pair<std::string, std::string>>& namesAndStatus)
{
    LoadCells cells;
    for (const auto& [name, status] : namesAndStatus) {
        auto cell = std::make_shared<CLoadCell>();
        cell->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
        cell->m_Channel->SetSENATT(name);
        cell->m_Channel->SetDASTAT(status);
        cells.push_back(cell);
    }
    return cells;
}

// Covers both ways out of the layout editor: Cancel must leave the barrier untouched, and OK must
// write the entered values and mark the layout as the user's.
TEST_F(FarzenkoDialogs, AnUnknownPerformerAsksForTheLayoutAndCancelFails)
{
    // DetermineLayout and EditLayout below reach the dialog through this registered editor.
    RegisterBarrierLayoutEditor();
    CBarrier barrier;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Loadcell Barrier Parameters");
        CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetDlgItemText(IDC_ROWS), "4");
        EXPECT_EQ(d.GetDlgItemText(IDC_COLUMNS), "9");
        EXPECT_EQ(d.GetDlgItemText(IDC_HEIGHT_ABOVE_GROUND), "66.675");
        EXPECT_EQ(d.GetDlgItemText(IDC_CELL_WIDTH), "234.22");
        EXPECT_EQ(d.GetDlgItemText(IDC_CELL_HEIGHT), "241.3");
        // The defaults: lettered rows from the bottom, numbered columns, four characters.
        for (const int id : {IDC_ROWS_LETTERS, IDC_COLUMNS_NUMBERS, IDC_COUNT_ROWS_BOTTOM, IDC_FOUR_CHARACTER})
            EXPECT_TRUE(d.IsDlgButtonChecked(id)) << id;
        for (const int id : {IDC_ROWS_NUMBERS, IDC_COLUMNS_LETTERS, IDC_COUNT_ROWS_TOP, IDC_SIX_CHARACTER})
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << id;
        EXPECT_TRUE(d.GetDlgItem(IDC_ROWS_NUMBERS)->IsWindowEnabled());
        test::SavePicture(run.GetWindow(), "FarzenkoBarrierLayout");
        // Entered only to be discarded: after Cancel the barrier must still have 4 rows.
        d.SetDlgItemText(IDC_ROWS, "7");
        run.Press(IDCANCEL);
    });
    EXPECT_FALSE(barrier.DetermineLayout("ZRV", {}));
    EXPECT_EQ(barrier.m_Rows, 4);
    EXPECT_EQ(barrier.m_LayoutKind, CBarrier::kDefault);

    // "Bottom" counts the rows from the bottom, whatever "Identify Rows as" says.
    barrier.m_RowsFromTop = true;
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_COUNT_ROWS_TOP));
        d.SetDlgItemText(IDC_ROWS, "3");
        d.SetDlgItemText(IDC_COLUMNS, "6");
        d.SetDlgItemText(IDC_HEIGHT_ABOVE_GROUND, "100.5");
        d.GetDlgItemAs<CButton>(IDC_COUNT_ROWS_BOTTOM)->Click();
        d.GetDlgItemAs<CButton>(IDC_ROWS_NUMBERS)->Click();
        d.GetDlgItemAs<CButton>(IDC_COLUMNS_LETTERS)->Click();
        run.Press(IDOK);
    });
    EXPECT_TRUE(barrier.EditLayout());
    EXPECT_EQ(barrier.m_LayoutKind, CBarrier::kUser);
    EXPECT_EQ(barrier.m_Rows, 3);
    EXPECT_EQ(barrier.m_Columns, 6);
    EXPECT_DOUBLE_EQ(barrier.m_GroundHeight, 100.5);
    EXPECT_FALSE(barrier.m_RowsFromTop);
    EXPECT_FALSE(barrier.m_RowLetters);
    EXPECT_FALSE(barrier.m_ColumnNumbers);
    EXPECT_FALSE(barrier.m_SixDigitNames);
    // Row 0 is the top row. Counted from the bottom of 3 rows it is number 3, and column 0 is
    // lettered A, which gives "LC3A".
    EXPECT_EQ(barrier.CellName(0, 0), "LC3A");
}

// While six-character names are in use, the row and column naming buttons have no effect to offer
// and are disabled. The same dialog object then runs a second time with an entry that can't be
// read.
TEST_F(FarzenkoDialogs, SixCharacterNamesLeaveTheRowAndColumnNamingDisabled)
{
    CBarrier barrier;
    barrier.m_SixDigitNames = true;
    CBarrierLayout dialog;
    dialog.SetFrom(barrier);
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SIX_CHARACTER));
        for (const int id : {IDC_ROWS_NUMBERS, IDC_ROWS_LETTERS, IDC_COLUMNS_NUMBERS, IDC_COLUMNS_LETTERS})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
        // Only when the dialog opens: choosing four characters does not enable them.
        d.GetDlgItemAs<CButton>(IDC_FOUR_CHARACTER)->Click();
        EXPECT_FALSE(d.GetDlgItem(IDC_ROWS_NUMBERS)->IsWindowEnabled());
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.m_SixDigitNames);

    // A number that is none stays in the dialog.
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_ROWS, "four");
        // Pushed before OK is pressed, because that press opens the message box and does not
        // return until the box is closed.
        m_driver.Push([](CModalRun& box) { box.Press(IDOK); });
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Previews values that are only typed in, with no test behind them, so there is no data status to
// colour by: unselected cells are white and the selected one is green. The findings are stored in
// locals and partly checked after both dialogs have closed.
TEST_F(FarzenkoDialogs, ThePreviewOfTheEnteredValuesHasNoTestToColourBy)
{
    CBarrierLayout dialog;
    dialog.SetFrom(CBarrier());
    std::vector<std::string> topRow;
    int rows = 0;
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        d.SetDlgItemText(IDC_ROWS, "2");
        d.SetDlgItemText(IDC_COLUMNS, "3");
        d.GetDlgItemAs<CButton>(IDC_COUNT_ROWS_TOP)->Click();
        m_driver.Push([&](CModalRun& preview) {
            auto& p = static_cast<CBarrierPreviewDlg&>(*preview.GetDialog());
            auto* list = p.GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
            rows = list->GetItemCount();
            for (int c = 0; c < list->GetColumnCount(); ++c)
                topRow.push_back(list->GetItemText(0, c));
            ClickCell(*list, 1, 2);
            // Cells are numbered row by row from 0: row 1, column 2 of a grid with 3 columns is 1
            // * 3 + 2 = 5.
            EXPECT_EQ(p.CellColour(5), 0x00C000u);
            for (const int cell : {0, 1, 2, 3, 4})
                EXPECT_EQ(p.CellColour(cell), 0xFFFFFFu) << cell;
            preview.Press(IDOK);
        });
        run.Press(IDC_PREVIEW);
        // Closing the preview returns to the layout dialog, which has to be cancelled separately.
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(rows, 2);
    // Rows lettered from the top.
    EXPECT_EQ(topRow, (std::vector<std::string>{"LCA1", "LCA2", "LCA3"}));
}

TEST_F(FarzenkoDialogs, ThePreviewOfAnOpenTestNamesColoursAndPlacesItsCells)
{
    auto barrier = std::make_shared<CBarrier>();
    auto info = std::make_shared<CTestInfo>();
    info->m_Barrier = barrier;
    // LCA2 is left out on purpose, so that one position of the 2 by 3 grid has no load cell.
    info->m_LoadCells = Cells({{"LCB1", "AM"}, {"LCB2", "QD"}, {"LCB3", "MN"}, {"LCA1", "CM"}, {"LCA3", "SF"}});
    ASSERT_TRUE(barrier->DetermineLayout("MGA", info->m_LoadCells));
    ASSERT_EQ(barrier->m_LayoutKind, CBarrier::kMgaLcb);
    // Positions depend on the rows and columns found by DetermineLayout, so this has to follow it.
    info->AssignLoadCellPositions();
    CBarrierPreviewDlg preview(barrier, info);
    m_driver.Push([&](CModalRun& run) {
        auto* list = run.GetDialog()->GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
        ASSERT_EQ(list->GetItemCount(), 2);
        ASSERT_EQ(list->GetColumnCount(), 3);
        const std::vector<std::vector<std::string>> names{{"LCB1", "LCB2", "LCB3"}, {"LCA1", "LCA2", "LCA3"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(list->GetItemText(r, c), names[r][c]) << r << ", " << c;
        // A row's item data is the index of its first cell: row 1 with 3 columns starts at 3.
        EXPECT_EQ(list->GetItemData(1), 3u);
        // The colour follows the status of the cell at that position: AM is white, QD and CM share
        // one colour, MN and SF another. Position 4 is the absent LCA2 and is grey, although the
        // list still shows its name.
        const std::vector<std::pair<int, unsigned>> colours{
            {0, 0xFFFFFF}, {1, 0x00C0C0}, {2, 0x4040C0}, {3, 0x00C0C0}, {4, 0x808080}, {5, 0x4040C0}};
        for (const auto& [cell, colour] : colours)
            EXPECT_EQ(preview.CellColour(cell), colour) << cell;
        ClickCell(*list, 0, 1);
        // The caption gives the clicked cell as zero-based row and column, followed by its place
        // in millimetres.
        EXPECT_EQ(run.GetCaption(), "Loadcell (0, 1) is at (764.9 mm, 0.0 mm)");
        EXPECT_EQ(preview.GetSelectedCell(), 1);
        EXPECT_EQ(preview.CellColour(1), 0x00C000u); // selected, whatever its status
        run.GetWindow()->resize(520, 260);
        test::SavePicture(run.GetWindow(), "FarzenkoBarrierPreview");
        run.Press(IDOK);
    });
    preview.DoModal();
    // The open test's own values: the model is unchanged.
    EXPECT_EQ(barrier->m_Rows, 2);
    EXPECT_EQ(barrier->m_LayoutKind, CBarrier::kMgaLcb);
}

// Checks that list changes reach the accelerometers only through OK. Select All followed by Cancel
// must leave the flags as they were, and an empty selection is accepted.
TEST_F(FarzenkoDialogs, AccelerometersAreChosenOnOkOnly)
{
    Accelerometers accelerometers;
    for (const auto& [name, curve, selected] :
         {std::tuple{"VECG", 40, true}, std::tuple{"STRR", 38, false}, std::tuple{"STRL", 39, true}}) {
        auto accelerometer = std::make_shared<CAccelerometer>();
        accelerometer->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
        accelerometer->m_Channel->SetSENATT(name);
        accelerometer->m_Channel->SetCURNO(curve);
        accelerometer->m_Selected = selected;
        accelerometers.push_back(accelerometer);
    }
    // Reads the flags in the order of the container, which differs from the sorted order of the
    // list box.
    const auto selection = [&] {
        std::vector<bool> s;
        for (const auto& a : accelerometers)
            s.push_back(a->m_Selected);
        return s;
    };
    CSelectAccDlg dialog(accelerometers);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select Accelerometers");
        auto* list = run.GetDialog()->GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST);
        ASSERT_EQ(list->GetCount(), 3);
        std::vector<std::string> texts;
        for (int i = 0; i < 3; ++i)
            texts.push_back(list->GetText(i));
        EXPECT_EQ(texts, (std::vector<std::string>{"STRL - #39", "STRR - #38", "VECG - #40"}));
        // The flagged accelerometers STRL and VECG were added last and first, but sorting puts
        // them in rows 0 and 2.
        EXPECT_EQ(list->GetSelItems(), (std::vector<int>{0, 2}));
        test::SavePicture(run.GetWindow(), "FarzenkoSelectAccelerometers");
        run.Press(IDC_SELECT_ALL);
        EXPECT_EQ(list->GetSelCount(), 3);
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true}));

    m_driver.Push([&](CModalRun& run) {
        auto* list = run.GetDialog()->GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST);
        // The range includes both ends, so rows 0 to 2 are all cleared. Row 1 is then STRR, which
        // is also index 1 in the container.
        list->SelItemRange(false, 0, 2);
        list->SetSel(1, true);
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));

    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST)->SelItemRange(false, 0, 2);
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
}

TEST_F(FarzenkoDialogs, TheAhofRegionMustStartBeforeItEnds)
{
    CAhofDispDlg dialog;
    EXPECT_EQ(dialog.m_StartDistance, 0.0);
    EXPECT_EQ(dialog.m_EndDistance, 400.0);
    std::string refusal;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "AHOF Displacement Region");
        CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetDlgItemText(IDC_START_DISTANCE), "0");
        EXPECT_EQ(d.GetDlgItemText(IDC_END_DISTANCE), "400");
        test::SavePicture(run.GetWindow(), "FarzenkoAhofDisplacement");
        // Equal ends are the boundary case: 100 to 100 is refused, so the start must be strictly
        // less than the end.
        d.SetDlgItemText(IDC_START_DISTANCE, "100");
        d.SetDlgItemText(IDC_END_DISTANCE, "100");
        m_driver.Push([&](CModalRun& box) {
            refusal = box.GetText();
            box.Press(IDOK);
        });
        run.Press(IDOK);
        // The refusal keeps the dialog open, so the entries can be corrected and OK pressed again
        // in the same run.
        EXPECT_TRUE(run.IsRunning());
        d.SetDlgItemText(IDC_START_DISTANCE, "25.5");
        d.SetDlgItemText(IDC_END_DISTANCE, "400");
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(refusal, "Improper range for computing AHOF values");
    EXPECT_DOUBLE_EQ(dialog.m_StartDistance, 25.5);
    EXPECT_DOUBLE_EQ(dialog.m_EndDistance, 400.0);
    // The second OK, with 25.5 to 400, must not have raised another box.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
