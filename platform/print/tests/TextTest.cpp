// Text on a device: the stand-in fonts and their metrics, extents in logical units, DrawText's measured rectangle against the ink it draws, alignment, clipping and colour.
#include "platform/print/FontMap.h"
#include "platform/print/ImageDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <string>

namespace {

using namespace platform::print;
using platform::COLORREF;
using platform::CRect;
using platform::CSize;
using platform::RGB;

class TextTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }

    // A font of the page's kind: its character height the point size at the device's resolution.
    static CFont PointFont(const CDC& dc, int points, const char* face, int weight = FW_NORMAL, bool underline = false)
    {
        LOGFONT lf;
        lf.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
        lf.lfWeight = weight;
        lf.lfUnderline = underline ? 1 : 0;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        SetFaceName(lf, face);
        CFont font;
        font.CreateFontIndirect(lf);
        return font;
    }
};

TEST_F(TextTest, TheSystemsFacesDrawWithInstalledFontsOfTheirMetrics)
{
    const struct {
        const char* face;
        int pitchAndFamily;
        const char* family;
        int ascent, descent, averageWidth; // of a 100-pixel character height
        const char* text;
        int width;
    } cases[] = {
        // Widths of the system's own fonts: Arial's "Hello" is 1479 + 1139 + 455 + 455 + 1139 units of 2048.
        {"Arial", 0, "Liberation Sans", 91, 21, 44, "Hello", 228},
        {"MS Sans Serif", 0, "Liberation Sans", 91, 21, 44, "Hello", 228},
        {"Times New Roman", 0, "Liberation Serif", 89, 22, 40, "Hello", 222},
        {"COURIER NEW", 0, "Liberation Mono", 83, 30, 60, "Hello", 300},
        {"Unknown Face", FF_ROMAN, "Liberation Serif", 89, 22, 40, "Hello", 222},
        {"", FIXED_PITCH, "Liberation Mono", 83, 30, 60, "Hello", 300},
        {"Unknown Face", 0, "Liberation Sans", 91, 21, 44, "Hello", 228},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        LOGFONT lf;
        lf.lfHeight = -100;
        lf.lfPitchAndFamily = static_cast<unsigned char>(c.pitchAndFamily);
        SetFaceName(lf, c.face);
        EXPECT_EQ(QFontInfo(MakeQFont(lf, 100)).family().toStdString(), c.family);
        CImageDC dc(10, 10, 600);
        CFont font;
        font.CreateFontIndirect(lf);
        dc.SelectObject(font);
        TEXTMETRIC tm;
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmDescent, c.descent);
        EXPECT_EQ(tm.tmHeight, c.ascent + c.descent);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 100);
        EXPECT_EQ(tm.tmAveCharWidth, c.averageWidth);
        EXPECT_EQ(dc.GetTextExtent(c.text), CSize(c.width, c.ascent + c.descent));
    }
}

TEST_F(TextTest, HeightsFromPointsCellsAndTheMapping)
{
    CImageDC dc(10, 10, 600);
    // 12 points at 600 pixels an inch: a height of -100.
    CFont twelve = PointFont(dc, 12, "Times New Roman");
    LOGFONT lf;
    twelve.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -100);
    CFont tenths;
    tenths.CreatePointFont(120, "Arial", &dc);
    tenths.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -100);

    // A positive height is the cell: character and internal leading.
    LOGFONT cell;
    cell.lfHeight = 112;
    SetFaceName(cell, "Arial");
    CFont cellFont;
    cellFont.CreateFontIndirect(cell);
    dc.SelectObject(cellFont);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 112);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 100);

    // On a page of 1000 x 1000 units over 4800 x 6300 pixels, a height of 16
    // units is 100.8 pixels, and metrics come back in units of each axis.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(4800, 6300);
    LOGFONT page;
    page.lfHeight = -16;
    SetFaceName(page, "Courier New");
    CFont pageFont;
    pageFont.CreateFontIndirect(page);
    dc.SelectObject(pageFont);
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 18);         // 114 pixels of 6.3 a unit
    EXPECT_EQ(tm.tmAveCharWidth, 13);   // 61 pixels of 4.8 a unit
    EXPECT_EQ(dc.GetTextExtent("ABCDE").cx, 63); // 303 pixels
}

// The device's own font is fixed in pixels: Courier New of 12 points, its widest character a tenth of an inch.
TEST_F(TextTest, TheDevicesOwnFontIsFixedWhateverTheMapping)
{
    for (const int dpi : {96, 300, 600}) {
        CImageDC dc(10, 10, dpi);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        // Courier's characters are 0.6 of its height: a tenth of an inch at 12 points.
        EXPECT_EQ(tm.tmMaxCharWidth, std::lround(0.6 * MulDiv(12, dpi, 72))) << dpi;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(8 * dpi, 10 * dpi);
        dc.SaveDC();
        dc.SelectObject(PointFont(dc, 30, "Arial"));
        dc.RestoreDC(-1);
        dc.GetTextMetrics(&tm);
        // A tenth of an inch in units of an eighth of a thousand inches.
        EXPECT_EQ(tm.tmMaxCharWidth, 13) << dpi;
    }
}

// DT_CALCRECT answers the rectangle the text takes; drawing it in that rectangle puts the ink inside it.
TEST_F(TextTest, MeasuredRectanglesHoldWhatIsDrawn)
{
    // Courier New of 12 points at 300 pixels an inch: every character 30 pixels wide, so the breaks are known.
    const struct {
        const char* name;
        const char* face;
        const char* text;
        unsigned format;
        int width; // of the rectangle given, pixels
        int lines;
    } cases[] = {
        {"one line", "Arial", "Test Number: 1234", DT_SINGLELINE | DT_NOPREFIX, 2000, 1},
        {"one line, serif", "Times New Roman", "Full UDS File Report", DT_SINGLELINE, 2000, 1},
        // 23 characters a line: "The quick brown fox" | "jumps over the lazy dog" | "once more".
        {"words broken to the width", "Courier New", "The quick brown fox jumps over the lazy dog once more", DT_WORDBREAK, 700, 3},
        {"line ends", "Courier New", "First line\r\nSecond\nThird", DT_WORDBREAK, 2000, 3},
        // "Supercalifragilistic" takes 600 pixels of the 250 alone; "is long" fits.
        {"a word wider than the width", "Courier New", "Supercalifragilistic is long", DT_WORDBREAK, 250, 2},
        {"tabs expanded", "Arial", "A\tB\tC", DT_EXPANDTABS | DT_SINGLELINE, 2000, 1},
        {"centred lines", "Courier New", "centred text broken in lines", DT_WORDBREAK | DT_CENTER, 600, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImageDC dc(2200, 800, 300);
        dc.SelectObject(PointFont(dc, 12, c.face));
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        CRect measured(50, 40, 50 + c.width, 60);
        const int height = dc.DrawText(c.text, &measured, c.format | DT_CALCRECT);
        EXPECT_EQ(height, c.lines * tm.tmHeight);
        EXPECT_EQ(measured.top, 40);
        EXPECT_EQ(measured.left, 50);
        EXPECT_EQ(measured.Height(), height);
        EXPECT_GT(measured.Width(), 0);
        // Nothing is drawn while measuring.
        EXPECT_TRUE(test::FindInk(dc.GetImage()).Empty());

        CRect box = measured;
        EXPECT_EQ(dc.DrawText(c.text, &box, c.format), height);
        const test::Ink ink = test::FindInk(dc.GetImage());
        ASSERT_FALSE(ink.Empty());
        // Glyphs sit inside the rectangle; the first and the last reach near its edges.
        EXPECT_GE(ink.left, measured.left - 2);
        EXPECT_LE(ink.right, measured.right + 2);
        EXPECT_GE(ink.top, measured.top);
        EXPECT_LE(ink.bottom, measured.bottom);
        EXPECT_LE(ink.left, measured.left + 10);
        EXPECT_GE(ink.right, measured.right - 10);
        EXPECT_GE(ink.bottom, measured.bottom - tm.tmDescent - 2);
        EXPECT_LE(ink.top, measured.top + tm.tmInternalLeading + tm.tmAscent / 3);
        // A narrower rectangle than the text asked for is never answered.
        if ((c.format & DT_WORDBREAK) != 0 && c.lines > 1 && std::string(c.name) != "a word wider than the width") {
            EXPECT_LE(measured.Width(), c.width);
        }
    }
}

TEST_F(TextTest, EmptyTextTakesNoRoom)
{
    CImageDC dc(100, 100, 300);
    CRect r(10, 10, 90, 90);
    EXPECT_EQ(dc.DrawText("", &r, DT_CALCRECT | DT_WORDBREAK), 0);
    EXPECT_EQ(r, CRect(10, 10, 10, 10));
    r = CRect(10, 10, 90, 90);
    EXPECT_EQ(dc.DrawText("", &r, DT_WORDBREAK), 0);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
}

TEST_F(TextTest, AlignmentVerticalCentreClippingAndColour)
{
    const auto draw = [&](const char* text, unsigned format, CRect box, COLORREF colour = 0) {
        auto dc = std::make_unique<CImageDC>(1600, 400, 300);
        dc->SelectObject(PointFont(*dc, 12, "Arial"));
        dc->SetTextColor(colour);
        dc->DrawText(text, &box, format);
        return dc;
    };
    const CRect box(100, 50, 1500, 350);
    const int centre = (box.left + box.right) / 2;

    auto left = draw("Aligned", DT_SINGLELINE | DT_LEFT, box);
    const test::Ink l = test::FindInk(left->GetImage());
    EXPECT_NEAR(l.left, box.left, 6);

    auto right = draw("Aligned", DT_SINGLELINE | DT_RIGHT, box);
    const test::Ink r = test::FindInk(right->GetImage());
    EXPECT_NEAR(r.right, box.right, 6);
    EXPECT_EQ(r.right - r.left, l.right - l.left);

    // Centred wins over right.
    auto centred = draw("Aligned", DT_SINGLELINE | DT_CENTER | DT_RIGHT, box);
    const test::Ink c = test::FindInk(centred->GetImage());
    EXPECT_NEAR((c.left + c.right) / 2, centre, 6);

    // Vertically centred on a single line: the line's cell in the middle of the box.
    auto middle = draw("Aligned", DT_SINGLELINE | DT_VCENTER, box);
    const test::Ink m = test::FindInk(middle->GetImage());
    EXPECT_NEAR((m.top + m.bottom) / 2, (box.top + box.bottom) / 2, 12);
    EXPECT_GT(m.top, l.top + 80);

    // Clipped to the box unless DT_NOCLIP.
    const CRect narrow(100, 50, 200, 350);
    auto clipped = draw("A long text that overflows", DT_SINGLELINE, narrow);
    EXPECT_LE(test::FindInk(clipped->GetImage()).right, narrow.right);
    auto unclipped = draw("A long text that overflows", DT_SINGLELINE | DT_NOCLIP, narrow);
    EXPECT_GT(test::FindInk(unclipped->GetImage()).right, narrow.right + 300);

    // In the text colour.
    auto red = draw("Red", DT_SINGLELINE, box, RGB(255, 0, 0));
    const QImage& image = red->GetImage();
    int reds = 0, others = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60)
                ++reds;
            else if (qRed(p) < 200)
                ++others;
        }
    EXPECT_GT(reds, 100);
    EXPECT_EQ(others, 0);
}

TEST_F(TextTest, UnderlineStrikeOutWeightAndOpaqueBackground)
{
    CImageDC dc(1200, 300, 300);
    CRect plainBox(0, 0, 1200, 150);
    dc.SelectObject(PointFont(dc, 12, "Arial"));
    dc.DrawText("nnnn", &plainBox, DT_SINGLELINE);
    CRect underlinedBox(0, 150, 1200, 300);
    dc.SelectObject(PointFont(dc, 12, "Arial", FW_BOLD, true));
    dc.DrawText("nnnn", &underlinedBox, DT_SINGLELINE);
    const QImage& image = dc.GetImage();
    const test::Ink plain = test::FindInk(image, QRect(0, 0, 1200, 150));
    const test::Ink underlined = test::FindInk(image, QRect(0, 150, 1200, 150));
    // "n" has nothing below its baseline: the underline adds ink below it; bold is wider.
    EXPECT_GT(underlined.bottom - underlined.top, plain.bottom - plain.top + 3);
    EXPECT_GT(underlined.right - underlined.left, plain.right - plain.left);

    CImageDC opaque(400, 100, 96);
    opaque.SetBkMode(OPAQUE);
    opaque.SetBkColor(RGB(0, 0, 255));
    opaque.TextOut(10, 10, "x");
    EXPECT_EQ(opaque.GetImage().pixel(11, 11), qRgb(0, 0, 255));
    CImageDC transparent(400, 100, 96);
    transparent.SetBkColor(RGB(0, 0, 255));
    transparent.TextOut(10, 10, "x");
    EXPECT_EQ(transparent.GetImage().pixel(11, 11), qRgb(255, 255, 255));
}

TEST_F(TextTest, TextOutAlignsOnItsPoint)
{
    CImageDC dc(800, 300, 300);
    dc.SelectObject(PointFont(dc, 12, "Arial"));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int width = dc.GetTextExtent("HHH").cx;
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.TextOut(600, 200, "HHH");
    const test::Ink ink = test::FindInk(dc.GetImage());
    EXPECT_NEAR(ink.right, 600, 4);
    EXPECT_NEAR(ink.left, 600 - width, 6);
    EXPECT_EQ(ink.bottom, 200); // "H" stands on the baseline
    EXPECT_NEAR(ink.top, 200 - tm.tmAscent + tm.tmInternalLeading, 6);
}

} // namespace
