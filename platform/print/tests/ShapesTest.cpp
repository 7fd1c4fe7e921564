// Pens, brushes, shapes and pictures by the pixels they leave: dash patterns, stock shades, edges that lie outside, pictures stretched and pictures refused.
#include "platform/base/PackedDib.h"
#include "platform/print/ImageDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::print;
using platform::CPoint;
using platform::CRect;
using platform::RGB;

class ShapesTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }
};

TEST_F(ShapesTest, PenStylesDrawTheirDashesAtAnyWidthAndResolution)
{
    const struct {
        int style;
        std::vector<int> pattern; // on and off at 96 pixels an inch, pen width 1
    } styles[] = {
        {PS_SOLID, {}},
        {PS_DASH, {18, 6}},
        {PS_DOT, {3, 3}},
        {PS_DASHDOT, {9, 6, 3, 6}},
        {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
    };
    const struct {
        int dpi, width, scale, thickness;
    } sizes[] = {
        {96, 1, 1, 1},  // the screen's own dashes
        {96, 3, 3, 3},  // a wider pen: longer dashes in step
        {192, 1, 2, 1}, // a finer device: the same dashes in inches
    };
    for (const auto& size : sizes) {
        for (const auto& s : styles) {
            SCOPED_TRACE("style " + std::to_string(s.style) + " width " + std::to_string(size.width) + " at " +
                         std::to_string(size.dpi));
            CImageDC dc(400, 40, size.dpi);
            CPen pen(s.style, size.width, RGB(0, 0, 0));
            dc.SelectObject(pen);
            dc.MoveTo(10, 20);
            dc.LineTo(390, 20);
            const QImage& image = dc.GetImage();
            const std::vector<int> runs = test::Runs(image, 20, 10, 380);
            if (s.pattern.empty()) {
                EXPECT_EQ(runs.size(), 1u);
            } else {
                ASSERT_GE(runs.size(), s.pattern.size());
                for (std::size_t i = 0; i < s.pattern.size(); ++i)
                    EXPECT_NEAR(runs[i], s.pattern[i] * size.scale, 1) << "run " << i;
            }
            // The line is as thick as the pen.
            int thick = 0;
            for (int y = 0; y < 40; ++y)
                thick += test::Dark(image.pixel(11, y)) ? 1 : 0;
            EXPECT_EQ(thick, size.thickness);
        }
    }
    // The null pen draws nothing; a coloured pen draws in its colour.
    CImageDC dc(100, 40, 96);
    dc.SelectStockObject(NULL_PEN);
    dc.MoveTo(0, 10);
    dc.LineTo(100, 10);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(red);
    dc.MoveTo(0, 20);
    dc.LineTo(100, 20);
    EXPECT_EQ(dc.GetImage().pixel(50, 10), qRgb(255, 255, 255));
    EXPECT_EQ(dc.GetImage().pixel(50, 20), qRgb(255, 0, 0));
}

TEST_F(ShapesTest, StockBrushesFillBoxesInsideTheirPen)
{
    const struct {
        int brush;
        int shade; // grey level inside; -1 for white (hollow)
    } cases[] = {
        {GRAY_BRUSH, 128}, {LTGRAY_BRUSH, 192}, {DKGRAY_BRUSH, 64}, {BLACK_BRUSH, 0}, {WHITE_BRUSH, 255}, {NULL_BRUSH, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brush);
        CImageDC dc(100, 100, 96);
        dc.SelectStockObject(c.brush);
        EXPECT_TRUE(dc.Rectangle(10, 20, 60, 80));
        const QImage& image = dc.GetImage();
        EXPECT_EQ(image.pixel(35, 50), qRgb(c.shade, c.shade, c.shade));
        // The outline in the black pen on the first and last pixels inside; right and bottom lie outside.
        EXPECT_EQ(image.pixel(10, 50), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(59, 50), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(35, 20), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(35, 79), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(60, 50), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(35, 80), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(9, 50), qRgb(255, 255, 255));
    }

    // FillRect and FillSolidRect paint the rectangle without an outline.
    CImageDC dc(100, 100, 96);
    CBrush blue(RGB(0, 0, 255));
    EXPECT_EQ(dc.FillRect(CRect(10, 10, 20, 20), &blue), 1);
    dc.FillSolidRect(30, 30, 10, 10, RGB(0, 255, 0));
    const QImage& image = dc.GetImage();
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(19, 19), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(20, 19), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 35), qRgb(0, 255, 0));
    EXPECT_EQ(dc.FillRect(CRect(0, 0, 5, 5), nullptr), 0);
}

TEST_F(ShapesTest, PolygonsFillAndPolylinesTrace)
{
    CImageDC dc(200, 200, 96);
    dc.SelectStockObject(BLACK_BRUSH);
    const CPoint triangle[] = {{10, 10}, {110, 10}, {10, 110}};
    EXPECT_TRUE(dc.Polygon(triangle, 3));
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(red);
    const CPoint zigzag[] = {{120, 150}, {150, 120}, {180, 150}};
    EXPECT_TRUE(dc.Polyline(zigzag, 3));
    EXPECT_FALSE(dc.Polyline(zigzag, 1));
    const QImage& image = dc.GetImage();
    EXPECT_EQ(image.pixel(30, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(90, 90), qRgb(255, 255, 255)); // beyond the hypotenuse
    EXPECT_EQ(image.pixel(150, 121), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(150, 140), qRgb(255, 255, 255)); // a polyline is not filled
}

// A 2 x 2 picture stretched over 100 x 100 pixels; its first stored row is its bottom.
TEST_F(ShapesTest, PicturesStretchOverTheirRectangle)
{
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    // Rows from the top: red green / blue yellow.
    for (const int bits : {4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        const std::vector<std::uint32_t> pixels =
            bits <= 8 ? std::vector<std::uint32_t>{0, 1, 2, 3} : colours;
        const auto packed = platform::EncodePackedDib(2, 2, bits, pixels, bits <= 8 ? std::span(colours) : std::span<const std::uint32_t>());
        CImageDC dc(200, 200, 300);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(10, 10);
        dc.SetViewportExt(20, 20);
        EXPECT_EQ(dc.StretchPackedDib(CRect(10, 10, 60, 60), packed), 2);
        const QImage& image = dc.GetImage();
        EXPECT_EQ(image.pixel(30, 30), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(100, 30), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(30, 100), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(119, 119), qRgb(255, 255, 0));
        EXPECT_EQ(image.pixel(120, 120), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(19, 19), qRgb(255, 255, 255));
    }

    // A source rectangle's y counts from the bottom row: (0, 0, 2, 1) is the bottom row.
    const auto packed = platform::EncodePackedDib(2, 2, 24, colours);
    const std::span<const std::uint8_t> all(packed);
    CImageDC dc(100, 100, 96);
    EXPECT_EQ(dc.StretchDIBits(0, 0, 100, 50, 0, 0, 2, 1, all.subspan(40), all.first(40), DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(dc.GetImage().pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(dc.GetImage().pixel(90, 10), qRgb(255, 255, 0));
    // A source beyond the picture, another raster operation or palette colours: nothing.
    EXPECT_EQ(dc.StretchDIBits(0, 50, 100, 50, 1, 0, 2, 1, all.subspan(40), all.first(40), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 50, 100, 50, 0, 0, 2, 1, all.subspan(40), all.first(40), DIB_RGB_COLORS, 0x00EE0086), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 50, 100, 50, 0, 0, 2, 1, all.subspan(40), all.first(40), 1, SRCCOPY), 0);
    EXPECT_EQ(test::FindInk(dc.GetImage(), QRect(0, 50, 100, 50), 250).Empty(), true);
}

// A header that claims more rows than its block holds draws nothing and the call fails, never reading past the block.
TEST_F(ShapesTest, PicturesThatDoNotFitTheirBlockAreRefused)
{
    auto packed = platform::EncodePackedDib(4, 4, 8, std::vector<std::uint32_t>(16, 0), std::vector<std::uint32_t>{0x000000});
    CImageDC dc(100, 100, 96);
    auto tall = packed;
    tall[8] = 200; // height 200 on the rows of 4
    EXPECT_EQ(dc.StretchPackedDib(CRect(0, 0, 100, 100), tall), 0);
    auto cut = packed;
    cut.resize(cut.size() - 1);
    EXPECT_EQ(dc.StretchPackedDib(CRect(0, 0, 100, 100), cut), 0);
    EXPECT_EQ(dc.StretchPackedDib(CRect(0, 0, 100, 100), std::span<const std::uint8_t>(packed).first(20)), 0);
    EXPECT_TRUE(test::FindInk(dc.GetImage()).Empty());
    EXPECT_EQ(dc.StretchPackedDib(CRect(0, 0, 100, 100), packed), 4);
    EXPECT_FALSE(test::FindInk(dc.GetImage()).Empty());
}

TEST_F(ShapesTest, EscapesOnlyTheBoundsOfAPicture)
{
    CImageDC dc(10, 10, 96);
    const int bounds[4] = {0, 0, 100, 100};
    EXPECT_EQ(dc.Escape(SET_BOUNDS, sizeof bounds, bounds, nullptr), 1);
    const int asked[] = {SET_BOUNDS, 4101};
    EXPECT_EQ(dc.Escape(QUERYESCSUPPORT, sizeof(int), &asked[0], nullptr), 1);
    EXPECT_EQ(dc.Escape(QUERYESCSUPPORT, sizeof(int), &asked[1], nullptr), 0);
    EXPECT_EQ(dc.Escape(4101, 0, nullptr, nullptr), 0);
    EXPECT_TRUE(test::FindInk(dc.GetImage()).Empty());
}

TEST_F(ShapesTest, ClippingHoldsShapesInside)
{
    CImageDC dc(100, 100, 96);
    EXPECT_EQ(dc.IntersectClipRect(20, 20, 50, 50), 2);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(0, 0, 100, 100);
    EXPECT_EQ(test::FindInk(dc.GetImage()).left, 20);
    EXPECT_EQ(test::FindInk(dc.GetImage()).right, 50);
    EXPECT_EQ(dc.IntersectClipRect(60, 60, 70, 70), 1);
    EXPECT_EQ(dc.SelectClipRgn(nullptr), 2);
    dc.Rectangle(0, 0, 100, 100);
    EXPECT_EQ(test::FindInk(dc.GetImage()).right, 100);
}

} // namespace
