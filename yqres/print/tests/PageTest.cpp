// The page: its mappings and conversions, the state stack, the limits and setters, and regions it owns.
#include "yqres/print/PrintTable.h"
#include "yqres/print/tests/PageFixture.h"

using namespace platform::print;

namespace {

using PageModel = PageFixture;

// Checks the page's own arithmetic and bookkeeping, mostly without looking at pixels: inches
// against units, saved states, limits, the column after a text and the cutting of regions. Each
// test takes a new device and page from MakePage, so no setting carries over. Setters return the
// value they replace, and many checks use that to read the earlier setting and to show that a
// refused value was not stored.
TEST_F(PageModel, AnisotropicPageIsAThousandUnitsEachWay)
{
    CPage& page = MakePage(MM_ANISOTROPIC);
    EXPECT_EQ(Dc().GetMapMode(), MM_ANISOTROPIC);
    EXPECT_DOUBLE_EQ(page.GetWidthInches(), 8.0);
    EXPECT_DOUBLE_EQ(page.GetHeightInches(), 10.0);
    // The 1000 units span 8 inches across and 10 down, giving 125 and 100 units an inch. A
    // conversion therefore needs its axis: 500 units across are 500 / 125 = 4 inches.
    EXPECT_EQ(page.ToUnits(1.0, HORZRES), 125);
    EXPECT_EQ(page.ToUnits(1.0, VERTRES), 100);
    EXPECT_EQ(page.ToUnits(1.0, LOGPIXELSX), 100); // anything but HORZRES is vertical
    EXPECT_DOUBLE_EQ(page.ToInches(500, HORZRES), 4.0);
    const CPageState& s = page.GetState();
    EXPECT_EQ(s.pageWidth, 1000);
    EXPECT_EQ(s.pageHeight, 1000);
    EXPECT_EQ(s.right, 1000);
    EXPECT_EQ(s.bottom, 1000);
    EXPECT_EQ(s.fontName, "Times New Roman");
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(s.textFlags, 0x420u);
    EXPECT_EQ(page.GetOrientation(), DMORIENT_PORTRAIT); // a printing device without settings of its own: the application's
    // The fixture passes true as the last argument for its page device; with false the orientation
    // comes back as 0.
    CImageDC screen(100, 100, 96, false);
    EXPECT_EQ(CPage::GetPrinterOrientation(&screen), 0);
}

TEST_F(PageModel, OtherModesRunAsTextMapping)
{
    // Every mode here ends as MM_TEXT, even 99, and a unit is then one pixel: half an inch at 600
    // dots is 300. Zero and negative lengths convert to 0.
    for (const int mode : {MM_TEXT, MM_LOENGLISH, 0, 99}) {
        SCOPED_TRACE(mode);
        CPage& page = MakePage(mode, 2400, 3000, 600);
        EXPECT_EQ(Dc().GetMapMode(), MM_TEXT);
        const CPageState& s = page.GetState();
        EXPECT_EQ(s.right, 2400);
        EXPECT_EQ(s.bottom, 3000);
        EXPECT_EQ(s.pageWidth, 2400);
        EXPECT_EQ(page.ToUnits(0.5, VERTRES), 300);
        EXPECT_EQ(page.ToUnits(0.0, VERTRES), 0);
        EXPECT_EQ(page.ToUnits(-2.0, VERTRES), 0);
        EXPECT_DOUBLE_EQ(page.ToInches(0, VERTRES), 0.0);
        EXPECT_DOUBLE_EQ(page.ToInches(-5, HORZRES), 0.0);
    }
}

TEST_F(PageModel, StackOfTenRefusesAnEleventhPush)
{
    CPage& page = MakePage();
    const CPageState before = page.GetState();
    // Each push saves the size before it changes, so the stack holds 10 and then 20 to 28, while
    // 29 stays current. Ten pops lead back to 10.
    for (int i = 0; i < CPage::kStackSize; ++i) {
        EXPECT_TRUE(page.PushState());
        page.SetFontSize(20 + i);
    }
    // The eleventh push changes nothing: the stack still holds the first ten.
    EXPECT_FALSE(page.PushState());
    EXPECT_EQ(page.GetSavedCount(), 10);
    EXPECT_EQ(page.GetState().fontSize, 29);
    for (int i = 0; i < CPage::kStackSize; ++i)
        page.PopState();
    EXPECT_EQ(page.GetState().fontSize, before.fontSize);
    EXPECT_EQ(page.GetSavedCount(), 0);
    page.SetFontSize(14);
    page.PopState(); // empty: changes nothing
    EXPECT_EQ(page.GetState().fontSize, 14);
}

TEST_F(PageModel, LimitsAndSetters)
{
    CPage& page = MakePage();
    EXPECT_EQ(page.SetRightLimit(600), 1000);
    // Zero and -5 are ignored, yet the current limit is still returned. Only -1 among the values
    // tried here has a meaning of its own: it puts the limit back to the full 1000.
    EXPECT_EQ(page.SetRightLimit(0), 600);
    EXPECT_EQ(page.SetRightLimit(-5), 600);
    EXPECT_EQ(page.GetState().right, 600);
    EXPECT_EQ(page.SetBottomLimit(700), 1000);
    EXPECT_EQ(page.SetRightLimit(-1), 600);
    EXPECT_EQ(page.GetState().right, 1000);
    EXPECT_EQ(page.SetBottomLimit(-1), 700);
    EXPECT_EQ(page.GetState().bottom, 1000);
    EXPECT_EQ(page.GetState().right, 1000);

    // Inches: Ruvenza's edges and Nestovar's margin.
    EXPECT_DOUBLE_EQ(page.SetRightEdge(7.5), 8.0);
    // 7.5 inches are 937.5 units, and the fraction is dropped.
    EXPECT_EQ(page.GetState().right, 937);
    EXPECT_DOUBLE_EQ(page.SetBottomEdge(11.0), 10.0);
    // The inch setter does not hold the edge to the page: 11 inches become 1100 units on a page of
    // 1000.
    EXPECT_EQ(page.GetState().bottom, 1100);
    // The old value is worked back from whole units, 937 / 125 = 7.496, so it is not the 7.5 that
    // was set.
    EXPECT_NEAR(page.SetRightMargin(-1.0), 7.496, 1e-9);
    EXPECT_EQ(page.GetState().right, 1000);
    EXPECT_DOUBLE_EQ(page.SetRightMargin(-2.0), 8.0);

    EXPECT_DOUBLE_EQ(page.SetLineSpacing(1.5), 1.0);
    // Zero is refused, which the next call shows by still returning 1.5.
    EXPECT_DOUBLE_EQ(page.SetLineSpacing(0), 1.5);
    EXPECT_DOUBLE_EQ(page.SetLineSpacing(-1), 1.5);
    EXPECT_EQ(page.SetFontSize(12), 10);

    EXPECT_EQ(page.SetFontName(nullptr), "Times New Roman");
    EXPECT_EQ(page.SetFontName("Arial"), "Times New Roman");
    // A LOGFONT face name has room for 31 characters and the terminator, so 32 are too many. Null,
    // empty and overlong names all leave the font as it was.
    const std::string tooLong(32, 'A');
    EXPECT_EQ(page.SetFontName(tooLong.c_str()), "Arial");
    EXPECT_EQ(page.SetFontName(""), "Arial");
    EXPECT_EQ(page.GetState().fontName, "Arial");

    const platform::COLORREF before = page.SetTextColor(0x0000FF);
    EXPECT_EQ(before, 0u);
    page.PushState();
    page.PopState();
    EXPECT_EQ(Dc().GetTextColor(), 0x0000FFu); // the device's colour, not the state's
    EXPECT_DOUBLE_EQ(page.GetNextColumn(false, false), 0.0);
}

TEST_F(PageModel, NextColumnAfterATextWithAGap)
{
    CPage& page = MakePage();
    // Bottom and right are both 0, so the rectangle takes the size of the text.
    page.PrintBoxText(100, 300, 0, 0, PT_SINGLELINE, 12, "Some text");
    const int right = page.GetLastTextRightUnits();
    EXPECT_GT(right, 300);
    const int gap = page.GetMetrics().tmMaxCharWidth;
    EXPECT_GT(gap, 0);
    // The second argument adds a gap of the font's widest character; the first asks for inches, at
    // 1 / 125 = 0.008 inch a unit.
    EXPECT_DOUBLE_EQ(page.GetNextColumn(false, true), right + gap);
    EXPECT_NEAR(page.GetNextColumn(true, true), (right + gap) * 0.008, 1e-9);
    EXPECT_NEAR(page.GetLastTextRight(true, false), right * 0.008, 1e-9);
}

TEST_F(PageModel, RegionsAreCutToTheLimitsAndRefusedOffThePage)
{
    CPage& page = MakePage();
    // The limit cuts a region and the page size refuses one: a bottom of 900 becomes 800, but 1001
    // gives null.
    page.SetBottomLimit(800);
    CPrintRegion* cut = page.AddRegion(700, 10, 900, 500);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->bottom, 800);
    EXPECT_EQ(cut->originTop, 701);
    EXPECT_EQ(cut->originLeft, 11);
    EXPECT_EQ(page.AddRegion(10, -1, 100, 100), nullptr);
    EXPECT_EQ(page.AddRegion(-1, 0, 100, 100), nullptr);
    EXPECT_EQ(page.AddRegion(0, 0, 1001, 100), nullptr);
    EXPECT_EQ(page.AddRegion(0, 0, 100, 1001), nullptr);
    // Doubles select the form in inches, in the order top, left, bottom, right: 1 inch down is 100
    // units, 3 inches across are 375.
    CPrintRegion* inches = page.AddRegion(1.0, 1.0, 2.0, 3.0);
    ASSERT_NE(inches, nullptr);
    EXPECT_EQ(inches->top, 100);
    EXPECT_EQ(inches->left, 125);
    EXPECT_EQ(inches->right, 375);
}

} // namespace
