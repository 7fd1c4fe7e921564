// The resizable dialog base: the reactions by table, and a real dialog dragged by its borders and grip.
#include "yqres/common/ResizeDlg.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/common/Resource.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace {

using namespace platform::ui;

// Checks resizing in two steps: first the plain functions that turn a border code into bits and
// place one control, with no window needed, then a running dialog whose controls are registered
// with the same kinds. Entry fills one layout record for the table, with a kind for each border
// and factors that default to 1. The dialog tests measure the controls before and after a change
// of the window's size and compare the differences.
CResizeDlg::LayoutEntry Entry(unsigned left, unsigned right, unsigned top, unsigned bottom, CRect rect,
                              double xFactor = 1.0, double xGrowth = 1.0, double yFactor = 1.0, double yGrowth = 1.0)
{
    CResizeDlg::LayoutEntry entry;
    entry.left = left;
    entry.right = right;
    entry.top = top;
    entry.bottom = bottom;
    entry.rect = rect;
    entry.xFactor = xFactor;
    entry.xGrowth = xGrowth;
    entry.yFactor = yFactor;
    entry.yGrowth = yGrowth;
    return entry;
}

TEST(ResizeLayout, BorderBitsOfTheDraggedBorder)
{
    // The index is the border code. Bit 1 is left, 2 top, 4 right and 8 bottom, so a corner is the
    // sum of its two borders: code 8 gives 12, right and bottom. Codes 0 and 9 lie outside the
    // borders and give 0.
    const unsigned expected[] = {0, 1, 4, 2, 3, 6, 8, 9, 12, 0};
    for (unsigned code = 0; code < 10; ++code)
        EXPECT_EQ(CResizeDlg::BorderBits(code), expected[code]) << code;
}

TEST(ResizeLayout, EachKindForEachBorder)
{
    const CRect r(100, 50, 200, 80);
    const struct {
        const char* name;
        // The kinds in the order left, right, top, bottom, then the control's stored rectangle.
        CResizeDlg::LayoutEntry entry;
        unsigned bits;
        // The step from last to now is what kinds 1 and 2 add. Kinds 4 and 5 measure now against
        // initial: at 600 from 400, kind 4 scales by 1.5, so 100 to 200 becomes 150 to 300. Kind 5
        // with 0.5 and 0.25 takes 80 more pixels as a move of 40 and a growth of 20, giving 140 to
        // 260.
        CSize last, now, initial;
        // Where the control stands before the step. It differs from the stored rectangle once kind
        // 4 has scaled it.
        CRect present;
        bool moved;
        // For kind 3 the factor is the centre's share of the new size: 0.375 * 600 is 225, and
        // half the width of 100 on either side gives 175 to 275.
        CRect placed;
        // Kinds 1 to 3 carry the stored rectangle along with the control. Kinds 4 and 5 leave it
        // at the start, so going back to the initial size restores the control exactly, without
        // rounding errors adding up.
        CRect entryAfter;
    } cases[] = {
        {"right drag 40: kind 1 widens", Entry(0, 1, 0, 0, r), 4, {400, 300}, {440, 300}, {400, 300}, r, true,
         {100, 50, 240, 80}, {100, 50, 240, 80}},
        {"right drag 40: kind 2 follows", Entry(0, 2, 0, 0, r), 4, {400, 300}, {440, 300}, {400, 300}, r, true,
         {140, 50, 240, 80}, {140, 50, 240, 80}},
        {"right drag 40: kind 0 stays", Entry(0, 0, 0, 0, r), 4, {400, 300}, {440, 300}, {400, 300}, r, false, r, r},
        {"left drag uses the left kind", Entry(2, 1, 0, 0, r), 1, {400, 300}, {380, 300}, {400, 300}, r, true,
         {80, 50, 180, 80}, {80, 50, 180, 80}},
        {"a border without a kind falls to the other", Entry(0, 1, 0, 0, r), 1 | 4, {400, 300}, {420, 300},
         {400, 300}, r, true, {100, 50, 220, 80}, {100, 50, 220, 80}},
        {"corner: right and bottom together", Entry(0, 1, 0, 2, r), 4 | 8, {400, 300}, {410, 320}, {400, 300}, r,
         true, {100, 70, 210, 100}, {100, 70, 210, 100}},
        {"kind 3 keeps the centre's share", Entry(3, 3, 0, 0, r, 0.375), 4, {400, 300}, {600, 300}, {400, 300}, r,
         true, {175, 50, 275, 80}, {175, 50, 275, 80}},
        {"kind 3 downwards", Entry(0, 0, 3, 3, r, 1, 1, 0.5), 8, {400, 300}, {400, 400}, {400, 300}, r, true,
         {100, 185, 200, 215}, {100, 185, 200, 215}},
        {"kind 4 scales from the start: 600 wide", Entry(4, 4, 0, 0, r), 4, {400, 300}, {600, 300}, {400, 300}, r,
         true, {150, 50, 300, 80}, r},
        {"kind 4 back at 400", Entry(4, 4, 0, 0, r), 4, {600, 300}, {400, 300}, {400, 300}, {150, 50, 300, 80}, true,
         r, r},
        {"kind 5 moves by a share and grows by a share", Entry(5, 5, 0, 0, r, 0.5, 0.25), 4, {400, 300},
         {480, 300}, {400, 300}, r, true, {140, 50, 260, 80}, r},
        {"kind 0 beside 4 keeps its place now", Entry(0, 4, 0, 0, r), 1, {400, 300}, {380, 300}, {400, 300},
         {90, 50, 190, 80}, false, {90, 50, 190, 80}, r},
        {"kind above 5 stays", Entry(7, 9, 0, 0, r), 4, {400, 300}, {440, 300}, {400, 300}, {1, 2, 3, 4}, false, r,
         r},
        {"no border bits: nothing", Entry(1, 1, 1, 1, r), 0, {400, 300}, {440, 340}, {400, 300}, r, false, r, r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since PlaceControl may change the entry's rectangle and the table is const.
        CResizeDlg::LayoutEntry entry = c.entry;
        CRect placed;
        EXPECT_EQ(CResizeDlg::PlaceControl(entry, c.bits, c.present, c.last, c.now, c.initial, placed), c.moved);
        // The placed column counts only in rows that move; in the others the function's answer and
        // the stored rectangle are checked.
        if (c.moved) {
            EXPECT_EQ(placed, c.placed);
        }
        EXPECT_EQ(entry.rect, c.entryAfter);
    }
}

// The tests take their pixel positions from the running dialog, not from the numbers in this
// template.
const DialogTemplate kResizable{
    9100,
    "Resizable Specification",
    {},
    DialogSize{200, 120},
    {
        {1135, ControlKind::Frame, "", 0, DialogRect{7, 7, 186, 80}},
        {1394, ControlKind::PushButton, "Scaled", 0, DialogRect{7, 99, 50, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{75, 99, 50, 14}},
        {1393, ControlKind::PushButton, "Save EV5 File", 0, DialogRect{133, 99, 60, 14}},
    },
    dialog_style::ThickFrame,
};

// The specification dialog's layout: grid stretches, OK keeps its centre, Save follows the right and bottom.
class CSpecLikeDlg : public CResizeDlg {
public:
    explicit CSpecLikeDlg(bool fixedWidth = false) : CResizeDlg(kResizable), m_fixedWidth(fixedWidth) {}

protected:
    bool OnInitDialog() override
    {
        CResizeDlg::OnInitDialog();
        // The first flag is the width, the second the height: here only the height may change.
        if (m_fixedWidth)
            SetResizeAxes(false, true);
        // The four kinds come in the order left, right, top, bottom: the grid widens with either
        // side and grows with the bottom, but does not react to the top.
        AddControl(1135, 1, 1, 0, 1, kKeepOutOfErase, -1.0, -1.0, -1.0, -1.0);
        // With -1.0 as factors, the share that kind 3 keeps comes from where the button stands at
        // the start.
        AddControl(IDOK, 3, 3, 0, 2, 0, -1.0, -1.0, -1.0, -1.0);
        AddControl(1393, 0, 2, 0, 2, 0, -1.0, -1.0, -1.0, -1.0);
        AddControl(1394, 0, 0, 0, 0, 0);
        AddControl(1394, 4, 4, 0, 2, 0, -1.0, -1.0, -1.0, -1.0); // the second registration holds
        return true;
    }

private:
    bool m_fixedWidth;
};

CRect ControlRect(CDialog& dlg, int id)
{
    // Client coordinates make rectangles comparable wherever the window stands on the screen.
    CRect rect;
    dlg.GetDlgItem(id)->GetWindowRect(&rect);
    dlg.ScreenToClient(&rect);
    return rect;
}

class ResizeDlgTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(ResizeDlgTest, DraggedBordersMoveTheRegisteredControls)
{
    CSpecLikeDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        QWidget* window = run.GetWindow();
        ASSERT_EQ(dlg.GetLayoutEntries().size(), 5u) << "the grip and four controls, one of them registered twice";
        const CRect grid = ControlRect(dlg, 1135);
        const CRect ok = ControlRect(dlg, IDOK);
        const CRect save = ControlRect(dlg, 1393);
        const CRect scaled = ControlRect(dlg, 1394);
        const CRect grip = ControlRect(dlg, yqres::IDC_SIZE_GRIP);
        // Setting the Qt window's geometry stands for the user's drag in this test; MoveWindow
        // further down is the program's own change.
        const QRect start = window->geometry();
        const int width = start.width();

        // The right border 40 pixels out.
        window->setGeometry(start.adjusted(0, 0, 40, 0));
        EXPECT_EQ(ControlRect(dlg, 1135), CRect(grid.left, grid.top, grid.right + 40, grid.bottom));
        EXPECT_EQ(ControlRect(dlg, 1393), CRect(save.left + 40, save.top, save.right + 40, save.bottom))
            << "kind 2 for a right drag: follows";
        // The centre keeps its share of the width: a centre at 100 of 200 would go to 120 of 240.
        // The cast truncates, and the button's own width stays.
        const int okCentre = static_cast<int>((ok.left + ok.right) / 2.0 / width * (width + 40));
        EXPECT_EQ(ControlRect(dlg, IDOK).left, okCentre - ok.Width() / 2);
        // Kind 4 scales the left edge itself, where OK's kind 3 scales the centre.
        EXPECT_EQ(ControlRect(dlg, 1394).left, static_cast<int>(scaled.left * (width + 40.0) / width));
        EXPECT_EQ(ControlRect(dlg, yqres::IDC_SIZE_GRIP).left, grip.left + 40);

        // The bottom right corner 10 across and 30 down.
        window->setGeometry(window->geometry().adjusted(0, 0, 10, 30));
        // Compared with the rectangles from the start, so both drags add up: 40 + 10 across and 30
        // down.
        EXPECT_EQ(ControlRect(dlg, 1135), CRect(grid.left, grid.top, grid.right + 50, grid.bottom + 30));
        EXPECT_EQ(ControlRect(dlg, 1393), CRect(save.left + 50, save.top + 30, save.right + 50, save.bottom + 30));
        EXPECT_EQ(ControlRect(dlg, IDOK).top, ok.top + 30);
        EXPECT_EQ(ControlRect(dlg, yqres::IDC_SIZE_GRIP).BottomRight(), dlg.GetClientRect().BottomRight());
        test::SavePicture(window, "ResizeDlg");

        // A change by the program moves nothing but is the reference of the next drag.
        const CRect gridNow = ControlRect(dlg, 1135);
        dlg.MoveWindow(window->x(), window->y(), window->width() + 100, window->height());
        EXPECT_EQ(ControlRect(dlg, 1135), gridNow);
        window->setGeometry(window->geometry().adjusted(0, 0, 5, 0));
        // Only the 5 pixels of this drag count. Had the program's 100 not become the new
        // reference, the grid would jump by 105.
        EXPECT_EQ(ControlRect(dlg, 1135).right, gridNow.right + 5);

        // Not smaller than at start.
        window->resize(50, 50);
        // The starting size is the minimum, so a request for 50 by 50 ends there in both
        // directions.
        EXPECT_EQ(window->size(), start.size());
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(ResizeDlgTest, TheGripDragsTheCornerAndAFixedAxisKeepsItsSize)
{
    CSpecLikeDlg dlg(true);
    m_driver.Push([&](CModalRun& run) {
        QWidget* window = run.GetWindow();
        const QSize start = window->size();
        const CRect grid = ControlRect(dlg, 1135);
        QWidget* grip = dlg.GetDlgItem(yqres::IDC_SIZE_GRIP)->GetWidget();
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // From (2, 2) to (32, 42) the pointer goes 30 across and 40 down; with the width fixed,
        // only the 40 take effect.
        QTest::mouseMove(grip, QPoint(32, 42));
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, QPoint(32, 42));
        EXPECT_EQ(window->size(), start + QSize(0, 40)) << "the width stays";
        // The grid would widen with the right border, but as the width did not change, only its
        // bottom edge moves.
        EXPECT_EQ(ControlRect(dlg, 1135), CRect(grid.left, grid.top, grid.right, grid.bottom + 40));
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
