// Text by row and column, in regions and rectangles, the line-spacing extra, literal and formatted texts, check boxes and lines.
#include "yqres/print/PrintTable.h"
#include "yqres/print/tests/PageFixture.h"

using namespace platform::print;
using platform::print::test::FindInk;

namespace {

using PageText = PageFixture;

// Checks the text calls by the state they leave on the page and, where position matters, by the
// ink on the image. Whole numbers are page units and doubles are inches, so the type of a literal
// picks the overload. Plain text calls store their text, flags, size and right edge, and later
// calls build on these. Region, check box and line calls give the state back as they found it.
TEST_F(PageText, CoreContinuesAfterTheLastTextAndStopsAtTheLimits)
{
    CPage& page = MakePage();
    page.PrintText(100, 50, PT_SINGLELINE, 10, "First");
    const int right = page.GetState().lastRight;
    // A column of -1 continues at the right edge of the text before.
    page.PrintText("Second", -1, PT_SINGLELINE, 10);
    EXPECT_EQ(page.GetState().left, right);

    // Beyond the right limit: the row comes back and nothing else changes.
    const CPageState before = page.GetState();
    // Column 1001 lies one past the limit of 1000, so the call gives up before it stores the text,
    // the column or the size of 14.
    EXPECT_EQ(page.PrintText(200, 1001, 0u, 14, "x"), 200);
    EXPECT_EQ(page.GetState().text, before.text);
    EXPECT_EQ(page.GetState().left, before.left);
    EXPECT_EQ(page.GetState().fontSize, before.fontSize);
    EXPECT_EQ(page.GetState().top, 200); // the row is stored
    page.SetBottomLimit(300);
    EXPECT_EQ(page.PrintText(301, 10, "below"), 301);
}

TEST_F(PageText, InchesFormsKeepFlagsAndSizeAndAddTheLineSpacing)
{
    CPage& page = MakePage();
    const double next = page.PrintText(1.0, 1.0, 0u, 12, "Value %d", 7);
    EXPECT_EQ(page.GetState().text, "Value 7");
    EXPECT_EQ(page.GetState().textFlags, 0u);
    EXPECT_EQ(page.GetState().fontSize, 12);
    EXPECT_GT(next, 1.0);
    // This form takes no flags or size and reuses the 12 points stored by the call above.
    page.PrintText(2.0, 1.0, "Again %s", std::string("kept"));
    EXPECT_EQ(page.GetState().text, "Again kept");
    EXPECT_EQ(page.GetState().fontSize, 12);

    // 10 points at 1.5: 10/72 inch is 13 units, half of it 6.
    page.SetFontSize(10);
    page.SetLineSpacing(1.5);
    // Both steps drop the fraction: 13.9 units become 13, and 6.5 become 6.
    EXPECT_EQ(page.LineSpacingExtra(), 6);
    const int bottom = page.PrintText(500, 100, PT_SINGLELINE, 10, "Spaced");
    // The extra goes into the returned row only; the text's rectangle stays as tight as without
    // it.
    EXPECT_EQ(bottom, page.GetState().textRect.bottom + 6);
}

TEST_F(PageText, TextsWithoutArgumentsPrintAsTheyStand)
{
    CPage& page = MakePage();
    // With no arguments after it the text is not treated as a format, so its percent signs and
    // "%s" survive.
    page.PrintText(100, 100, PT_SINGLELINE, 10, "100% of %s and %d");
    EXPECT_EQ(page.GetState().text, "100% of %s and %d");
    page.Print(1.0, 1.0, PT_SINGLELINE, 10, "%5.1f%%", 12.25);
    // With an argument the format applies: "%%" gives one percent sign, and the width of 5 puts a
    // space before "12.2".
    EXPECT_EQ(page.GetState().text, " 12.2%");
    const std::string long5120(6000, 'w');
    page.PrintText(100, 100, PT_SINGLELINE, 10, "%s", long5120.c_str());
    EXPECT_EQ(page.GetState().text.size(), 6000u); // no fixed buffer
}

TEST_F(PageText, AdvanceLeavesTheTextsRightEdge)
{
    CPage& page = MakePage();
    int column = 100;
    // The column is passed by reference and moved to the end of the label, ready for the value
    // printed after it.
    page.PrintTextAdvance(100, column, PT_SINGLELINE, 10, "Label: ");
    EXPECT_EQ(column, page.GetState().textRect.right);
    double inches = 1.0;
    page.PrintTextAdvance(2.0, inches, PT_SINGLELINE, 10, "Label: %d", 3);
    EXPECT_NEAR(inches, page.GetState().textRect.right * 0.008, 1e-9);
}

TEST_F(PageText, RegionTextStartsAtTheOriginAndLeavesTheState)
{
    CPage& page = MakePage();
    CPrintRegion* region = page.AddRegion(100, 100, 300, 400);
    ASSERT_NE(region, nullptr);
    region->DrawBorder();
    region->DrawTitle("Title", 15, PT_BOLD | PT_FRAMED | PT_CENTER, 0);
    // The title moves the origin down from 101, so row 0 of the region is below the title.
    EXPECT_GT(region->originTop, 101);
    const CPageState before = page.GetState();
    const int next = page.PrintRegionText(region, 0, 0, PT_SINGLELINE, 10, "Field: %d", 5);
    const CPageState& after = page.GetState();
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.textFlags, before.textFlags);
    // The returned row counts from the region's origin, not from the top of the page: one 10-point
    // line gives a value between 10 and 20, though the region starts at 100.
    EXPECT_GT(next, 10);
    EXPECT_LT(next, 20);

    // A rectangle past the region's right edge is cut at it.
    page.PrintRegionBoxText(region, 10, 350, 40, 500, PT_SINGLELINE, 10, "cut");
    const QImage& image = Dc().GetImage();
    // The region ends at unit 400. The search starts at unit 401, or pixel 962 at 2.4 pixels a
    // unit, plus 2 pixels for the edge.
    EXPECT_TRUE(FindInk(image, QRect(401 * 24 / 10 + 2, 0, 200, 1000)).Empty());

    EXPECT_EQ(page.PrintRegionTextId(region, 0, 0, 0, 10, 1), 0); // no lookup
    page.SetTextLookup([](int id) { return id == 1 ? "Looked up" : "?"; });
    page.PrintTextId(50, 10, 1);
    EXPECT_EQ(page.GetState().text, "Looked up");
}

TEST_F(PageText, CheckBoxesLinesAndBoxesKeepTheState)
{
    CPage& page = MakePage();
    page.GetState().lineFlags = LINE_DOTTED;
    page.GetState().fillFlags = FILL_GRAY;
    // PT_KEEP stands in for line and fill flags and must not be stored over the ones in the state.
    page.DrawLine(10, 10, 10, 500, 1, PT_KEEP);
    page.DrawBox(20, 10, 60, 500, 1, PT_KEEP, PT_KEEP);
    EXPECT_EQ(page.GetState().lineFlags, LINE_DOTTED);
    EXPECT_EQ(page.GetState().fillFlags, FILL_GRAY);

    const CPageState before = page.GetState();
    page.DrawCheckBox("100% done", true, 200, 100, 12, 1, 1, 0, PT_SINGLELINE);
    EXPECT_EQ(page.GetState().text, before.text);
    // A count of 0 shows that the check box popped whatever it pushed.
    EXPECT_EQ(page.GetSavedCount(), 0);
    // Layout 1: the square one widest character right of the label.
    const int label = page.GetLastTextRightUnits();
    const QImage& image = Dc().GetImage();
    // 12 points are a sixth of an inch: 20 units across but 16 down, which is why the centre is
    // sought at bx + 10 and 200 + 8.
    const int w = page.ToUnits(12 / 72.0, HORZRES);
    const int bx = label + page.GetMetrics().tmMaxCharWidth;
    // The cross runs through the square's centre.
    EXPECT_FALSE(FindInk(image, QRect((bx + w / 2) * 24 / 10 - 3, (200 + 8) * 3 - 3, 7, 7)).Empty());
    // The strip between label and square must stay blank; it is drawn in by one unit at each end
    // to miss their edges.
    EXPECT_TRUE(FindInk(image, QRect((label + 1) * 24 / 10, 200 * 3, (bx - label - 2) * 24 / 10, 40)).Empty());
}

} // namespace
