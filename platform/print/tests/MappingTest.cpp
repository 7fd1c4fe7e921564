// Logical units to pixels and back in every mapping mode, a 1-inch box on devices of several resolutions, saved states and device capabilities.
#include "platform/print/ImageDC.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::print;
using platform::CPoint;
using platform::CRect;
using platform::CSize;
using platform::RGB;

// Measures how device contexts turn logical units into pixels, save and restore their state, and
// answer capability queries. The fixture creates the shared Qt application before each of its
// tests, while the MulDiv test is pure arithmetic and runs without it. Each test builds its own
// CImageDC or CPrinterDC, so mapping state does not pass from one test to the next. Expected
// values are written out as numbers, and the tables are walked with a SCOPED_TRACE label so that a
// failure names its case.
class MappingTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }
};

TEST(MulDiv, RoundsHalvesAwayFromZeroAndRefusesWhatDoesNotFit)
{
    // 10 * 96 / 72 is 13.33 and gives 13, while 5 * 1 / 2 is 2.5 and gives 3. A zero divisor or a
    // result beyond int gives -1. The last two rows separate result from product: 2000000000 * 2
    // overflows an int in both, but dividing by 4 brings it back to 1000000000, so the product has
    // to be held in a wider type.
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {12, 600, 72, 100}, {10, 96, 72, 13},  {5, 1, 2, 3},           {-5, 1, 2, -3}, {5, -1, 2, -3},
        {7, 1, 3, 2},       {8, 1, 3, 3},      {1, 1, 0, -1},          {0, 5, 7, 0},   {2000000000, 2, 1, -1},
        {2000000000, 2, 4, 1000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

// Each case sets the mapping on a 300-pixels-an-inch device and converts one point both ways.
TEST_F(MappingTest, ConvertsPointsAsTheSystemRounds)
{
    const auto page = [](CDC& dc) {
        // The page of a report: 1000 x 1000 units over a drawing rectangle of 8 x 10 inches.
        dc.SetMapMode(MM_ANISOTROPIC);
        // The scales are 2400 / 1000 = 2.4 across and 3000 / 1000 = 3 down, so (125, 100) lands on
        // (300, 300).
        dc.SetWindowOrg(0, 0);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportOrg(0, 0);
        dc.SetViewportExt(2400, 3000);
    };
    const auto letterWidth = [](CDC& dc) {
        dc.SetMapMode(MM_ANISOTROPIC);
        // No origins are set here, so these cases rely on a new device starting with both at zero.
        // The scales are 2.55 across and 3.3 down, which puts 10 units exactly on a half, 25.5.
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(2550, 3300);
    };
    const auto shifted = [](CDC& dc) {
        dc.SetMapMode(MM_ANISOTROPIC);
        // The window origin is subtracted before scaling and the viewport origin added after it: x
        // 225 becomes (225 - 100) * 2.4 + 75 = 375, and y 300 becomes (300 - 200) * 3 + 90 = 390.
        dc.SetWindowOrg(100, 200);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportOrg(75, 90);
        dc.SetViewportExt(2400, 3000);
    };
    const struct {
        const char* name;
        std::function<void(CDC&)> setUp;
        CPoint logical;
        CPoint device;
        // The way back starts from the rounded pixel, not from the exact product: 10 units become
        // 26 pixels, and 26 / 2.55 = 10.2 rounds to 10 again. In the isotropic case the smaller
        // scale, 2.4, serves both axes, so 1000 units down give 2400 pixels and not 3000.
        CPoint back; // DPtoLP of the device point
    } cases[] = {
        {"text: a unit a pixel", [](CDC& dc) { dc.SetMapMode(MM_TEXT); }, {300, -7}, {300, -7}, {300, -7}},
        {"text with origins", [](CDC& dc) { dc.SetWindowOrg(10, 20); dc.SetViewportOrg(5, 5); }, {10, 20}, {5, 5}, {10, 20}},
        {"page: an inch is 125 units across", page, {125, 100}, {300, 300}, {125, 100}},
        {"page: a third of the width", page, {333, 0}, {799, 0}, {333, 0}},
        {"page: the corner", page, {1000, 1000}, {2400, 3000}, {1000, 1000}},
        {"page: 500 units are 4 inches", page, {500, 500}, {1200, 1500}, {500, 500}},
        {"letter: 2.55 rounds up", letterWidth, {1, 1}, {3, 3}, {1, 1}},
        {"letter: 5.1 rounds down", letterWidth, {2, 0}, {5, 0}, {2, 0}},
        {"letter: 25.5 rounds away from zero", letterWidth, {10, 0}, {26, 0}, {10, 0}},
        {"letter: -25.5 rounds away from zero", letterWidth, {-10, 0}, {-26, 0}, {-10, 0}},
        {"letter: 3.3 a unit down", letterWidth, {0, 7}, {0, 23}, {0, 7}},
        {"origins on both sides", shifted, {100, 200}, {75, 90}, {100, 200}},
        {"origins: units from the window origin", shifted, {225, 300}, {375, 390}, {225, 300}},
        {"low English: hundredths of an inch, upwards", [](CDC& dc) { dc.SetMapMode(MM_LOENGLISH); }, {100, -100}, {300, 300}, {100, -100}},
        {"twips", [](CDC& dc) { dc.SetMapMode(MM_TWIPS); }, {1440, -720}, {300, 150}, {1440, -720}},
        {"low metric: a tenth of a millimetre", [](CDC& dc) { dc.SetMapMode(MM_LOMETRIC); }, {254, -254}, {300, 300}, {254, -254}},
        {"isotropic keeps units square", [](CDC& dc) { dc.SetMapMode(MM_ISOTROPIC); dc.SetWindowExt(1000, 1000); dc.SetViewportExt(2400, 3000); }, {1000, 1000}, {2400, 2400}, {1000, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case matters because some set-ups leave the mode or the origins at
        // their defaults. The 10 x 10 picture does not limit the points, since conversion is
        // arithmetic and does not clip.
        CImageDC dc(10, 10, 300);
        c.setUp(dc);
        CPoint p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p, c.device);
        // p already holds the device point here, so a wrong first conversion also feeds the second
        // one.
        dc.DPtoLP(&p);
        EXPECT_EQ(p, c.back);
    }
}

TEST_F(MappingTest, ExtentsOnlyWhereTheModeTakesThem)
{
    CImageDC dc(10, 10, 300);
    // SetMapMode answers the mode it replaces, which also shows that a new device starts in
    // MM_TEXT.
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(2400, 3000);
    // An extent is a divisor in the conversion, so zero cannot be taken. The call is refused as a
    // whole: the valid 5 is not stored for the other axis either.
    dc.SetWindowExt(0, 5); // refused
    EXPECT_EQ(dc.GetWindowExt(), CSize(1000, 1000));
    // Sizes convert without origins.
    dc.SetViewportOrg(500, 500);
    // If the viewport origin were added, 125 units would become 800 pixels instead of 300.
    CSize s(125, 100);
    dc.LPtoDP(&s);
    EXPECT_EQ(s, CSize(300, 300));
    dc.DPtoLP(&s);
    EXPECT_EQ(s, CSize(125, 100));
    // Back to text: a unit a pixel again, origins kept; text takes no extents.
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    dc.SetWindowExt(7, 7);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(500, 500));
    // An unknown mode answers 0 and leaves the current one in force.
    EXPECT_EQ(dc.SetMapMode(99), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
}

// A box one inch square, drawn with a black pen, covers as many pixels as the device has in an inch.
TEST_F(MappingTest, AnInchBoxMeasuresTheResolution)
{
    for (const int dpi : {96, 150, 300, 600}) {
        for (const int mode : {MM_TEXT, MM_ANISOTROPIC, MM_LOENGLISH}) {
            SCOPED_TRACE(std::to_string(dpi) + " pixels an inch, mode " + std::to_string(mode));
            const int width = static_cast<int>(8.0 * dpi), height = static_cast<int>(10.0 * dpi);
            // The box starts at pixel 10 and is dpi pixels wide, which leaves 30 pixels beyond it.
            // A box drawn too large would therefore show in the measurement instead of being cut
            // off at the picture's edge.
            CImageDC dc(dpi + 40, dpi + 40, dpi);
            dc.SetMapMode(mode);
            CRect box;
            if (mode == MM_TEXT) {
                box = CRect(10, 10, 10 + dpi, 10 + dpi);
            } else if (mode == MM_ANISOTROPIC) {
                // 1000 x 1000 units over 8 x 10 inches: an inch is 125 by 100 units.
                dc.SetWindowExt(1000, 1000);
                dc.SetViewportOrg(10, 10);
                // At 96 pixels an inch the extents are 768 x 960, so 125 * 768 / 1000 and 100 *
                // 960 / 1000 both give 96.
                dc.SetViewportExt(width, height);
                box = CRect(0, 0, 125, 100);
            } else {
                dc.SetViewportOrg(10, 10);
                // The y axis points upwards in this mode, so the bottom edge is negative. Moving
                // the viewport origin puts the box inside the picture.
                box = CRect(0, 0, 100, -100);
            }
            dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(box);
            // FindInk reports right and bottom one past the last dark pixel, so the differences
            // below are pixel counts.
            const test::Ink ink = test::FindInk(dc.GetImage());
            EXPECT_EQ(ink.left, 10);
            EXPECT_EQ(ink.top, 10);
            EXPECT_EQ(ink.right - ink.left, dpi);
            EXPECT_EQ(ink.bottom - ink.top, dpi);
        }
    }
}

TEST_F(MappingTest, SavedStatesComeBackWhole)
{
    CImageDC dc(100, 100, 300);
    CPen red(PS_DASH, 3, RGB(255, 0, 0));
    // SaveDC answers the level of the saved state, counting from 1. This one holds the untouched
    // defaults that the last restore must bring back.
    const int first = dc.SaveDC();
    EXPECT_EQ(first, 1);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(100, 100);
    dc.SelectObject(red);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkMode(OPAQUE);
    // The clip is given in logical units. At ten pixels a unit it covers 50 x 50 pixels, and it is
    // read back in units below.
    dc.IntersectClipRect(0, 0, 5, 5);
    dc.MoveTo(3, 4);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.SaveDC(), 3);

    // A negative argument counts from the newest state, here level 3, which was saved in text
    // mode. A positive one, as in the next restore, names a level directly.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_TRUE(dc.RestoreDC(2));
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    CRect clip;
    EXPECT_EQ(dc.GetClipBox(&clip), 2);
    EXPECT_EQ(clip, CRect(0, 0, 5, 5));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(3, 4));
    // Selecting a pen answers the one it replaces, so the restored selection is read by selecting
    // again.
    const CPen selected = dc.SelectObject(red);
    EXPECT_EQ(selected.GetSpec()->style, PS_DASH);

    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.GetClipBox(&clip), 2);
    EXPECT_EQ(clip, CRect(0, 0, 100, 100));
    // Nothing left to restore; a level that was never saved.
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(1));
    // With the stack empty, numbering starts again at 1, so level 2 does not exist, and 0 names no
    // level.
    EXPECT_EQ(dc.SaveDC(), 1);
    EXPECT_FALSE(dc.RestoreDC(2));
    EXPECT_FALSE(dc.RestoreDC(0));
}

TEST_F(MappingTest, PrinterCapabilitiesFollowPaperOrientationAndResolution)
{
    const struct {
        short paper, orientation, dpi;
        // The printable size is the paper less the offset on both sides: letter at 600 is 8.5 *
        // 600 = 5100 wide, less 2 * 150 gives 4800. A4 at 300 is 210 mm / 25.4 * 300 = 2480, less
        // 2 * 75 gives 2330.
        int horzRes, vertRes, physicalWidth, physicalHeight, offset;
    } cases[] = {
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 600, 4800, 6300, 5100, 6600, 150},
        {DMPAPER_LETTER, DMORIENT_LANDSCAPE, 600, 6300, 4800, 6600, 5100, 150},
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 300, 2400, 3150, 2550, 3300, 75},
        {DMPAPER_A4, DMORIENT_PORTRAIT, 300, 2330, 3358, 2480, 3508, 75},
        {DMPAPER_LEGAL, DMORIENT_PORTRAIT, 100, 800, 1350, 850, 1400, 25},
    };
    for (const auto& c : cases) {
        DEVMODE mode;
        mode.dmPaperSize = c.paper;
        mode.dmOrientation = c.orientation;
        mode.dmPrintQuality = c.dpi;
        const CPrinterDC dc(mode);
        SCOPED_TRACE(std::to_string(c.paper) + "/" + std::to_string(c.orientation) + "/" + std::to_string(c.dpi));
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), c.dpi);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), c.dpi);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.horzRes);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), c.vertRes);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), c.physicalWidth);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), c.physicalHeight);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), c.offset);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), c.offset);
    }
    // Left at its defaults, a DEVMODE describes upright letter paper: 8 * 25.4 = 203.2 and 10.5 *
    // 25.4 = 266.7, rounded to whole millimetres.
    DEVMODE letter;
    const CPrinterDC dc(letter);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 203); // 8 inches in millimetres
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 267);
    EXPECT_NE(dc.GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB, 0);

    // A picture device answers as a screen unless it stands for a printer.
    CImageDC screen(50, 40);
    EXPECT_FALSE(screen.IsPrinting());
    EXPECT_EQ(screen.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(screen.GetDeviceCaps(HORZRES), 50);
    EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSY), 96);
    CImageDC page(50, 40, 300, true);
    EXPECT_TRUE(page.IsPrinting());
}

} // namespace
