// Cell types drawn and clicked: the bar's sections and adjusting, the drop list's choice, a program's own type.
#include "platform/grid/UGCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <vector>

namespace {

using namespace platform::grid;
namespace ui = platform::ui;

// A bar as a values grid shows a share of the limit: green to 79, yellow to 99,
// red beyond, the whole bar at 150, the share written "% n".
class CShareBar : public CUGBarType {
public:
    CShareBar()
    {
        SetRange(0, 150);
        SetSections({{79, RGB(0, 170, 0)}, {99, RGB(255, 255, 0)}, {150, RGB(255, 0, 0)}});
    }
    std::string GetDisplayText(const CUGCell& cell) const override
    {
        // Only the lower end is limited here: -5 is written "% 0", while 1234 stays "% 1234"
        // although the range ends at 150.
        return "% " + std::to_string(std::max(0L, GetValue(cell)));
    }
};

class CTypesGrid : public CUGCtrl {
public:
    CShareBar bar;
    int barIndex{-1};
    std::vector<std::string> notes;
    bool refuse{false};

protected:
    void OnSetup() override
    {
        barIndex = AddCellType(&bar);
        SetNumberCols(3);
        SetNumberRows(3);
        SetSH_Width(0);
        // 152 is 151 pixels of bar and one of grid line, the same size as the image DrawBar paints
        // into.
        SetColWidth(0, 152);
        SetColWidth(1, 120);
        SetColWidth(2, 120);
        SetDefRowHeight(20);
    }
    int OnCellTypeNotify(long id, int col, long row, long msg, long param) override
    {
        // One string per notification, "id:col,row msg=param", so a test can compare the whole
        // call at once.
        notes.push_back(std::to_string(id) + ":" + std::to_string(col) + "," + std::to_string(row) + " " +
                        std::to_string(msg) + "=" + std::to_string(param));
        // Returning 0 refuses the cell type's change, 1 lets it through.
        return refuse ? 0 : 1;
    }
};

class CellTypeTest : public testing::Test {
protected:
    // Members are built in the order of declaration, so the comma expression has the Qt
    // application running before the widget below is constructed, which Qt requires. The bool
    // itself is not used.
    bool m_application{(ui::test::Application(), true)};
    QWidget m_parent;
    // Declared after its parent widget and so destroyed before it.
    CTypesGrid m_grid;

    void SetUp() override
    {
        m_parent.resize(420, 120);
        m_grid.CreateGrid(&m_parent, 1, QRect(0, 0, 420, 120));
        m_parent.show();
        // Clicks and popups need a window that is on screen. When this fails, the test body is not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    // Paints the cell off screen through the grid's own DrawCell, with no selection or focus state
    // of the live window involved. The type and the value stay set in cell 0,0 afterwards, and
    // tests read them back from there.
    QImage DrawBar(double value)
    {
        m_grid.QuickSetCellType(0, 0, m_grid.barIndex);
        m_grid.QuickSetNumber(0, 0, value);
        QImage image(152, 20, QImage::Format_RGB32);
        // Black is none of the colours the fill probes expect, so a pixel the bar leaves unpainted
        // fails them.
        image.fill(Qt::black);
        QPainter painter(&image);
        m_grid.DrawCell(&painter, QRect(0, 0, 152, 20), 0, 0, false, false, false);
        return image;
    }
};

TEST_F(CellTypeTest, TheBarFillsItsSectionsUpToTheValue)
{
    struct Probe {
        int x;
        QColor colour;
    };
    struct Case {
        double value;
        std::vector<Probe> probes;
    };
    const QColor green(0, 170, 0), yellow(255, 255, 0), red(255, 0, 0), white(255, 255, 255);
    // 151 pixels inside the border: 79/150 ends at 79, 99/150 at 99, 120/150 at 120.
    const Case cases[] = {
        {120, {{50, green}, {78, green}, {80, yellow}, {98, yellow}, {100, red}, {119, red}, {121, white}, {150, white}}},
        {50, {{49, green}, {51, white}, {90, white}}},
        {200.7, {{50, green}, {90, yellow}, {149, red}}},
        {-5, {{5 + 40, white}, {100, white}}},
        {79.9, {{78, green}, {79, white}}},
    };
    // The fill ends at 151 * value / 150, rounded down: 120 gives 120, so x 119 is red and 121
    // white. The value loses its fraction first: 79.9 counts as 79 and ends at 79, where 79.9
    // itself would reach 80 and colour x 79. 200.7 is held at 150 and fills the bar; -5 fills
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QImage image = DrawBar(c.value);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(image.pixelColor(probe.x, 10), probe.colour) << "x " << probe.x;
        EXPECT_EQ(image.pixelColor(100, 0), white) << "the margin strip";
        EXPECT_EQ(image.pixelColor(151, 10), QColor(192, 192, 192)) << "the grid line";
    }
    // Drawn again because the loop left 79.9 in the cell that GetCell reads next.
    DrawBar(-5);
    CUGCell cell;
    m_grid.GetCell(0, 0, &cell);
    EXPECT_EQ(m_grid.bar.GetDisplayText(cell), "% 0") << "below the range shows 0";

    // Tick marks every 5 % up from the bar's bottom edge (17 of the bar's 17
    // rows 1 to 17): quarters two pixels wide and 17 / 3 high, the others 17 / 4.
    m_grid.bar.SetGraduation(5);
    // With the value 0 the bar is white all over, so each black pixel probed belongs to a tick.
    // The 50 % tick is 17 / 3 = 5 high and covers rows 13 to 17; the 40 % tick stands at 151 * 40
    // / 100 = 60, is 17 / 4 = 4 high and covers rows 14 to 17.
    const QImage ticks = DrawBar(0);
    const QColor black(0, 0, 0);
    EXPECT_EQ(ticks.pixelColor(75, 17), black) << "50 %: x = 151 / 2";
    EXPECT_EQ(ticks.pixelColor(76, 17), black);
    EXPECT_EQ(ticks.pixelColor(75, 13), black);
    EXPECT_EQ(ticks.pixelColor(75, 12), white);
    EXPECT_EQ(ticks.pixelColor(60, 14), black) << "40 %";
    EXPECT_EQ(ticks.pixelColor(60, 13), white);
    EXPECT_EQ(ticks.pixelColor(61, 17), white) << "one pixel wide";
    EXPECT_EQ(ticks.pixelColor(150, 17), white) << "none at 100 %";
    m_grid.bar.SetGraduation(0);
}

TEST_F(CellTypeTest, TheTickMarksKeepClearOfTheText)
{
    // The text centred over the bar, where the 50 % tick stands: drawn with and
    // without ticks, the columns of the text must be the same, the others not.
    m_grid.QuickSetAlignment(0, 0, UG_ALIGNCENTER | UG_ALIGNVCENTER);
    // The fill ends at x 50, 0 and 140, so the ticks at 37, 75 and 113 are tried on coloured and
    // on white ground.
    for (const double value : {50.0, 0.0, 140.0}) {
        SCOPED_TRACE(value);
        m_grid.bar.SetGraduation(0);
        const QImage plain = DrawBar(value);
        m_grid.bar.SetGraduation(5);
        const QImage ticked = DrawBar(value);
        m_grid.bar.SetGraduation(0);
        const auto column = [](const QImage& image, int x) {
            std::vector<QRgb> pixels;
            for (int y = 0; y < image.height(); ++y)
                pixels.push_back(image.pixel(x, y));
            return pixels;
        };
        // The text's columns: those of the plain bar that hold a colour other than the bar's own.
        int first = -1, last = -1;
        for (int x = 0; x < 151; ++x) {
            const std::vector<QRgb> pixels = column(plain, x);
            // Row 0 is the margin and the last two rows lie below the bar, so rows 1 to 17 are
            // compared. The fill has one colour from top to bottom of a column, which makes row 1
            // the reference; any pixel that differs from it is text.
            const bool text = std::any_of(pixels.begin() + 1, pixels.end() - 2, [&](QRgb p) { return p != pixels[1]; });
            if (text) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "the text is drawn";
        // Without this overlap at 75 and 76 the comparison below would pass even if ticks ignored
        // the text.
        ASSERT_LE(first, 75) << "the text covers the 50 % tick";
        ASSERT_GE(last, 76);
        // The whole span is compared, so a tick may not show in the gaps between characters
        // either.
        for (int x = first; x <= last; ++x)
            EXPECT_EQ(column(ticked, x), column(plain, x)) << "a tick runs into the text at x " << x;
        // 151 * 25 / 100 gives 37 and 151 * 75 / 100 gives 113, both outside the centred text.
        EXPECT_NE(column(ticked, 37), column(plain, 37)) << "the 25 % tick stays";
        EXPECT_NE(column(ticked, 113), column(plain, 113)) << "the 75 % tick stays";
    }
    m_grid.QuickSetAlignment(0, 0, 0);
}

TEST_F(CellTypeTest, AnAdjustableBarTakesItsValueFromClicks)
{
    m_grid.QuickSetCellType(0, 1, m_grid.barIndex);
    m_grid.QuickSetNumber(0, 1, 10);
    const QRect cell = m_grid.GetCellRect(0, 1);
    // A click in the middle would set about 50 if it counted, so a value still at 10 shows that it
    // was ignored.
    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_DOUBLE_EQ(m_grid.QuickGetNumber(0, 1), 10) << "display only by default";
    m_grid.bar.SetCanAdjust(true);
    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + cell.width() / 2, cell.center().y()));
    // The middle gives 50 and not 75: a click is read as a percentage of the width, not as a share
    // of the range of 150.
    EXPECT_NEAR(m_grid.QuickGetNumber(0, 1), 50.0, 0.5);
    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.right(), cell.center().y()));
    EXPECT_DOUBLE_EQ(m_grid.QuickGetNumber(0, 1), 100) << "near the end snaps to 100";
    // The mouse button is up again after the click, so no drag may be left open.
    EXPECT_FALSE(m_grid.bar.IsDragging());
    m_grid.bar.SetCanAdjust(false);
}

TEST_F(CellTypeTest, TheDropListSetsTheChosenEntry)
{
    m_grid.QuickSetCellType(1, 1, UGCT_DROPLIST);
    // The label text holds the list's entries, one to a line; the cell's own text is the current
    // choice.
    m_grid.QuickSetLabelText(1, 1, "H3\nSID2\nTHOR");
    m_grid.QuickSetText(1, 1, "H3");
    const QRect cell = m_grid.GetCellRect(1, 1);
    // Four pixels in from the right edge, on the button that opens the list.
    const QPoint button(cell.right() - 4, cell.center().y());

    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, button);
    QWidget* popup = QApplication::activePopupWidget();
    // The popup is dereferenced next, so the test must stop here when no list opened.
    ASSERT_NE(popup, nullptr);
    // The list starts on the cell's text, H3, so one step down reaches SID2.
    QTest::keyClick(popup->focusWidget(), Qt::Key_Down);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Return);
    // Lets events still queued by the choice run before the cell is read.
    QApplication::processEvents();
    EXPECT_EQ(m_grid.QuickGetText(1, 1), "SID2");
    ASSERT_EQ(m_grid.notes.size(), 1u);
    EXPECT_EQ(m_grid.notes[0], "1:1,1 2=1");

    // A refused choice leaves the text; a read-only cell opens no list.
    m_grid.refuse = true;
    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, button);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // From SID2 the step down leads to THOR, so a text that is still SID2 proves the refusal and
    // not a repeated choice.
    QTest::keyClick(popup->focusWidget(), Qt::Key_Down);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_grid.QuickGetText(1, 1), "SID2");
    m_grid.QuickSetReadOnly(1, 1, true);
    QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(CellTypeTest, ProgramTypesAreNumberedAfterTheBuiltInOnes)
{
    // The grid's first own type gets the number right after the last built-in one.
    EXPECT_EQ(m_grid.barIndex, UGCT_BAR + 1);
    EXPECT_EQ(m_grid.GetCellType(m_grid.barIndex), &m_grid.bar);
    EXPECT_EQ(m_grid.bar.GetGrid(), &m_grid);
    EXPECT_EQ(m_grid.AddCellType(nullptr), -1);
    // 99 belongs to no registered type, and the call reports this instead of storing it.
    EXPECT_EQ(m_grid.QuickSetCellType(0, 0, 99), UG_ERROR);
    // Best size measures what the type shows.
    m_grid.QuickSetCellType(2, 2, m_grid.barIndex);
    m_grid.QuickSetNumber(2, 2, 1234);
    CUGCell cell;
    m_grid.GetCellIndirect(2, 2, &cell);
    QSize size;
    m_grid.bar.GetBestSize(&size, &cell);
    // The width must exceed that of "% 1234", the text from GetDisplayText, and not merely that of
    // the number.
    EXPECT_GT(size.width(), QFontMetrics(m_grid.GetCellFont(cell)).horizontalAdvance("% 1234"));
}

} // namespace
