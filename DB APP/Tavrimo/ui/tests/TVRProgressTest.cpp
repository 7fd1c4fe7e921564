// The bar cell type: defaults, refused settings, the text over the bar and the sections as drawn.
#include "DB APP/Tavrimo/ui/TVRProgress.h"
#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "platform/grid/UGCell.h"
#include "platform/ui/testing/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::grid::CUGCell;
using tavrimo::CTVRProgress;

// Checks the bar cell type in three stages: its stored settings, the text it shows and the pixels
// it paints. The setters answer 0 when they accept a value and 1 when they refuse it, and the
// first test makes its calls in sequence on one bar, so later expectations build on earlier ones.
// The drawing test uses the bar registered in a real values grid and samples colours from a
// picture of it.
TEST(TVRProgress, DefaultsAndTheChecksOfItsSetters)
{
    CTVRProgress bar;
    EXPECT_EQ(bar.GetName(), "TVR Progress Bar");
    EXPECT_EQ(bar.GetUGID(), "{4585887F-D9EB-11D5-9B37-0050BAD44BCD}");
    EXPECT_EQ(bar.GetMinimum(), 0);
    EXPECT_EQ(bar.GetMaximum(), 150);
    EXPECT_EQ(bar.GetDirection(), 2);
    EXPECT_EQ(bar.GetMargin(), 1);
    EXPECT_EQ(bar.GetGraduation(), 5);
    EXPECT_FALSE(bar.GetCanAdjust());
    ASSERT_EQ(bar.GetNumberSections(), 3);
    // Section ends are percentages and colours have red in the low byte: green to 79, yellow to
    // 99, red to 150, which is also the bar's maximum.
    const std::pair<int, platform::grid::COLORREF> defaults[] = {{79, 0x00AA00}, {99, 0x00FFFF}, {150, 0x0000FF}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.GetSections()[i].end, defaults[i].first);
        EXPECT_EQ(bar.GetSections()[i].colour, defaults[i].second);
    }

    // Ends must rise strictly. Section 0 ends at 79, so 79 is refused for section 1 and 80 is the
    // lowest end it can take.
    EXPECT_EQ(bar.SetSectionPercent(1, 79), 1) << "must pass section 0's end";
    EXPECT_EQ(bar.SetSectionPercent(1, 80), 0);
    EXPECT_EQ(bar.GetSections()[1].end, 80);
    // Sections count from 0, so index 3 is already outside the three.
    EXPECT_EQ(bar.SetSectionPercent(3, 100), 1);
    EXPECT_EQ(bar.SetSectionPercent(0, 151), 1);
    EXPECT_EQ(bar.SetSectionPercent(0, -1), 1);
    EXPECT_EQ(bar.SetSectionColor(-1, 0), 1);
    EXPECT_EQ(bar.SetSectionColor(3, 0), 1);
    EXPECT_EQ(bar.SetGraduationLinePercent(151), 1);
    EXPECT_EQ(bar.SetGraduationLinePercent(10), 0);
    EXPECT_EQ(bar.SetDirection(0), 1);
    EXPECT_EQ(bar.SetDirection(5), 1);
    EXPECT_EQ(bar.SetDirection(4), 0);
    EXPECT_EQ(bar.GetDirection(), 4);
    // A value of 2 is accepted with 0 and yet leaves adjusting off, so the return value alone does
    // not tell the state.
    EXPECT_EQ(bar.SetCanAdjust(2), 0);
    EXPECT_FALSE(bar.GetCanAdjust()) << "only 1 switches adjusting on";
    EXPECT_EQ(bar.SetCanAdjust(1), 0);
    EXPECT_TRUE(bar.GetCanAdjust());
    EXPECT_EQ(bar.SetMargin(-3), 0);

    // A refused count must leave the existing sections as they were.
    EXPECT_EQ(bar.SetNumberSections(101), 1);
    EXPECT_EQ(bar.SetNumberSections(-1), 1);
    EXPECT_EQ(bar.GetNumberSections(), 3);
    // Setting the count refills the sections even when the number stays the same, so the end of 80
    // set above is lost. Ends then rise by 33 and the red byte falls by 66 per section: 255, 189,
    // 123.
    EXPECT_EQ(bar.SetNumberSections(3), 0);
    const std::pair<int, platform::grid::COLORREF> filled[] = {{0, 255}, {33, 189}, {66, 123}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.GetSections()[i].end, filled[i].first);
        EXPECT_EQ(bar.GetSections()[i].colour, filled[i].second) << "red byte only";
    }
    EXPECT_EQ(bar.SetNumberSections(0), 0);
    EXPECT_EQ(bar.GetNumberSections(), 0);
}

TEST(TVRProgress, TextOverTheBar)
{
    CTVRProgress bar;
    const struct {
        const char* text;
        long style;
        const char* label;
        const char* shown;
    } cases[] = {
        {"50", 0, "", "% 50"},   {"53.3333", 0, "", "% 53"}, {"200", 0, "", "% 200"},
        {"-5", 0, "", "% 0"},    {"", 0, "", ""},            {"50", 1, "label", "label"},
        {"1e+06", 0, "", "% 1000000"},
    };
    // The text is not limited to the bar's maximum, so 200 stays "% 200", but a negative share
    // shows as 0. "1e+06" must be read as a floating number; an integer parse would stop at 1.
    // Extended style 1 replaces the percentage with the cell's label.
    for (const auto& c : cases) {
        CUGCell cell;
        cell.SetText(c.text);
        cell.SetCellTypeEx(c.style);
        cell.SetLabelText(c.label);
        EXPECT_EQ(bar.GetDisplayText(cell), c.shown) << c.text;
    }
}

// The colour of the bar cell at a fraction of its width, in the middle of its height.
QColor At(const QImage& image, const QRect& cell, double fraction)
{
    // Above the text and the tick marks, inside the one-pixel margin.
    return image.pixelColor(cell.left() + static_cast<int>(cell.width() * fraction), cell.top() + 3);
}

TEST(TVRProgress, SectionsAsDrawnInTheValuesGrid)
{
    platform::ui::test::Application();
    QWidget parent;
    parent.resize(640, 220);
    tavrimo::CTavrimoGrid grid;
    grid.CreateGrid(&parent, 234322, QRect(0, 0, 640, 220));
    const char* values[] = {"50", "120", "200", "-5", ""};
    for (const char* v : values) {
        grid.AppendRow();
        const long row = grid.GetNumberRows() - 1;
        grid.SetRowHeight(row, 25);
        grid.QuickSetText(0, row, "1");
        // The bar spans the joined columns 2 to 16, and fractions of its width are measured over
        // that whole span.
        grid.JoinCells(2, row, 16, row);
        grid.QuickSetCellType(2, row, grid.GetProgressIndex());
        grid.QuickSetText(2, row, v);
    }
    parent.show();
    // Pending layout and paint events are handled before the cell area is grabbed.
    QApplication::processEvents();
    const QImage image = grid.GetCellArea()->grab().toImage();
    const QColor green(0, 170, 0), yellow(255, 255, 0), red(255, 0, 0), white(255, 255, 255);
    const auto cell = [&](long row) { return grid.GetCellRect(2, row); };
    // The full width stands for 150, so 50 ends at 0.33 of it; the samples at 0.12 and 0.42 lie
    // well to either side.
    EXPECT_EQ(At(image, cell(0), 0.12), green);
    EXPECT_EQ(At(image, cell(0), 0.42), white) << "50 fills a third";
    // A bar of 120 ends at 0.80, with colour changes at 79/150 = 0.53 and 99/150 = 0.66. The four
    // samples each fall inside a different stretch.
    EXPECT_EQ(At(image, cell(1), 0.42), green);
    EXPECT_EQ(At(image, cell(1), 0.62), yellow) << "79 to 99 of 150";
    EXPECT_EQ(At(image, cell(1), 0.72), red) << "99 to 120 of 150";
    EXPECT_EQ(At(image, cell(1), 0.88), white);
    // Drawing is limited to the maximum, although the text for the same value is not.
    EXPECT_EQ(At(image, cell(2), 0.97), red) << "200 fills the whole width";
    EXPECT_EQ(At(image, cell(3), 0.12), white) << "a negative share draws no bar";
    EXPECT_EQ(At(image, cell(4), 0.12), white);
    platform::ui::test::SavePicture(&parent, "tavrimo-bars");
}

} // namespace
