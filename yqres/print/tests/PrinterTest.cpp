// Device output of a state: the font rule, the layout format and its alignment order, shades and pens, framed text, and pictures.
#include "yqres/print/DibFile.h"
#include "yqres/print/tests/PageFixture.h"

#include "platform/base/BmpFile.h"
#include "platform/base/FileIO.h"

using namespace platform::print;
using platform::print::test::FindInk;

namespace {

using PagePrinter = PageFixture;

// Follows a page state to the device. Small functions that turn flags into a font record, a text
// format, a brush or a pen are checked by value; then text and pictures are drawn on the image
// device and judged by their rectangles and pixels. The page has 2.4 pixels a unit across and 3
// down, which is why positions in units appear as * 24 / 10 and * 3.
TEST_F(PagePrinter, FontRecordOfAState)
{
    CPageState state;
    state.fontSize = 12;
    state.textFlags = PT_BOLD | PT_ITALIC | PT_UNDERLINE | PT_STRIKEOUT;
    const LOGFONT lf = PageLogFont(state, 600);
    // 12 points at 600 dots an inch are 12 * 600 / 72 = 100 pixels. The minus sign makes it the
    // character height rather than the cell height.
    EXPECT_EQ(lf.lfHeight, -100);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x22);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    state.textFlags = 0;
    EXPECT_EQ(PageLogFont(state, 300).lfWeight, 400);
    EXPECT_EQ(PageLogFont(state, 300).lfItalic, 0);
}

TEST_F(PagePrinter, LayoutFormatsAndStyles)
{
    // DT_NOPREFIX is in every expected format, so an ampersand prints as itself. Word breaking is
    // on unless the text is a single line. DT_LEFT is 0, so leaving it out of the last case
    // changes nothing.
    const struct {
        unsigned flags;
        unsigned format;
    } cases[] = {
        {0, DT_NOPREFIX | DT_LEFT | DT_WORDBREAK},
        {PT_CENTER | PT_RIGHT, DT_NOPREFIX | DT_CENTER | DT_WORDBREAK}, // centre wins
        {PT_RIGHT, DT_NOPREFIX | DT_RIGHT | DT_WORDBREAK},
        {PT_SINGLELINE | PT_VCENTER, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER},
        {PT_EXPANDTABS | PT_NOCLIP, DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP | DT_WORDBREAK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(PageTextFormat(c.flags), c.format);
    }
    EXPECT_EQ(PageFillBrush(0), NULL_BRUSH);
    // Of two shades set together, gray is chosen before black.
    EXPECT_EQ(PageFillBrush(FILL_GRAY | FILL_BLACK), GRAY_BRUSH);
    EXPECT_EQ(PageFillBrush(FILL_LIGHTGRAY), LTGRAY_BRUSH);
    EXPECT_EQ(PageFillBrush(FILL_DARKGRAY), DKGRAY_BRUSH);
    EXPECT_EQ(PageFillBrush(FILL_BLACK), BLACK_BRUSH);
    EXPECT_EQ(PageLinePenStyle(3), PS_DASH);
    EXPECT_EQ(PageLinePenStyle(LINE_DOTTED), PS_DOT);
    EXPECT_EQ(PageLinePenStyle(LINE_DASHDOT), PS_DASHDOT);
    EXPECT_EQ(PageLinePenStyle(LINE_DASHDOTDOT), PS_DASHDOTDOT);
    // A box keeps a dotted line but draws a dash-dot one solid, unlike a plain line with the same
    // flag.
    EXPECT_EQ(PageBoxPenStyle(LINE_DASHDOT), PS_SOLID);
    EXPECT_EQ(PageBoxPenStyle(LINE_DOTTED), PS_DOT);
}

TEST_F(PagePrinter, TextWrapsStaysOnOneLineOrCentres)
{
    CPage& page = MakePage();
    // This is the page's live state: OutputText reads the limits, text and flags from it and
    // writes textRect and lastRight back.
    CPageState& s = page.GetState();
    CPrinter& printer = page.GetPrinter();
    s.left = 100, s.top = 100, s.right = 300, s.bottom = 400;
    s.text = "Text in a box wraps at word breaks inside its rectangle";
    s.textFlags = PT_LEFT;
    printer.OutputText(s);
    const platform::CRect wrapped = s.textRect;
    EXPECT_LE(wrapped.right, 300);
    // More than one line's height, so the text did wrap.
    EXPECT_GT(wrapped.Height(), 20); // lines of about 14 units each
    s.textFlags = PT_SINGLELINE | PT_NOCLIP;
    printer.OutputText(s);
    // Without wrapping or clipping the rectangle gives the true extent of the text, even past the
    // right limit of 300.
    EXPECT_GT(s.textRect.right, 300);
    EXPECT_LT(s.textRect.Height(), 20);
    EXPECT_EQ(s.lastRight, s.textRect.right);

    // Sized to the text: right and bottom both 0.
    s.right = s.bottom = 0;
    s.text = "Short";
    printer.OutputText(s);
    EXPECT_EQ(s.textRect.left, 100);
    EXPECT_EQ(s.textRect.top, 100);
    EXPECT_GT(s.textRect.right, 100);
    EXPECT_GT(s.textRect.bottom, 100);

    // Empty text changes nothing.
    const platform::CRect before = s.textRect;
    s.text.clear();
    printer.OutputText(s);
    EXPECT_EQ(s.textRect, before);
    // Drawing must leave the device in the mapping the page set, or later positions in units would
    // land elsewhere.
    EXPECT_EQ(Dc().GetMapMode(), MM_ANISOTROPIC);
}

TEST_F(PagePrinter, FramedTextOnDarkShadesIsWhite)
{
    // Only the two darkest shades turn the text white; on the others it keeps the device's colour.
    const struct {
        unsigned fill;
        bool whiteText;
    } cases[] = {{FILL_NONE, false}, {FILL_GRAY, false}, {FILL_DARKGRAY, true}, {FILL_BLACK, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        CPage& page = MakePage();
        // Red tells the text apart from the frame and from every shade, none of which is red.
        Dc().SetTextColor(platform::RGB(255, 0, 0));
        CPageState& s = page.GetState();
        s.left = 100, s.top = 100, s.right = 500, s.bottom = 200;
        s.text = "XXXXXXXX";
        s.fontSize = 20;
        s.textFlags = PT_FRAMED | PT_CENTER | PT_SINGLELINE | PT_VCENTER;
        s.fillFlags = c.fill;
        page.GetPrinter().OutputText(s);
        // The white is used for the drawing alone, and the device's own colour is back afterwards.
        EXPECT_EQ(Dc().GetTextColor(), platform::RGB(255, 0, 0));
        const QImage& image = Dc().GetImage();
        int red = 0, white = 0;
        // Looks only inside the box, at units 200 to 400 across and 130 to 170 down, so the frame
        // at 100 and 500 is not counted.
        for (int y = 130 * 3; y < 170 * 3; ++y)
            for (int x = 200 * 24 / 10; x < 400 * 24 / 10; ++x) {
                const QRgb p = image.pixel(x, y);
                red += qRed(p) > 200 && qGreen(p) < 80 ? 1 : 0;
                white += qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230 ? 1 : 0;
            }
        EXPECT_EQ(red > 0, !c.whiteText);
        // White is counted only on dark shades; on an unfilled box the paper itself would pass.
        if (c.whiteText) {
            EXPECT_GT(white, 0);
        }
        // The frame is drawn.
        EXPECT_FALSE(FindInk(image, QRect(100 * 24 / 10 - 2, 130 * 3, 5, 60)).Empty());
    }
}

TEST_F(PagePrinter, PicturesStretchOverTheirRectangle)
{
    platform::test::STempDir dir("yqres-print");
    std::vector<std::uint32_t> pixels(100 * 50, 1);
    // One black column at the left makes the picture lopsided, so a mirrored drawing would fail
    // below.
    for (int i = 0; i < 50; ++i)
        pixels[static_cast<std::size_t>(i) * 100] = 0; // a black left column
    const std::vector<std::uint32_t> colours = {0x000000, 0x2050C0};
    const auto packed = platform::EncodePackedDib(100, 50, 8, pixels, colours);
    const auto bmp = platform::MakeBmpFile(packed);
    const auto file = dir.path / "picture.bmp";
    platform::WriteFileAtomic(file, bmp.data(), bmp.size());

    CPage& page = MakePage();
    // 2 inches wide (250 units) and 3 high (300 units) from (1, 1) inch.
    page.DrawPicture(1.0, 1.0, 4.0, 3.0, file.string());
    const QImage& image = Dc().GetImage();
    const QRgb blue = qRgb(0x20, 0x50, 0xC0);
    // An inch is 300 pixels both ways, so the picture covers 300 to 899 across and 300 to 1199
    // down. The points tested lie just inside its first corner, at the column and row 599 and 899
    // further on, and just past the far corner, where the paper is white.
    EXPECT_EQ(image.pixel(300 + 10, 300 + 10), blue);
    EXPECT_EQ(image.pixel(300 + 599, 300 + 899), blue);
    EXPECT_EQ(image.pixel(300 + 601, 300 + 901), qRgb(255, 255, 255));
    // Stretching 100 pixels over 600 makes the black column 6 pixels wide, starting at pixel 300.
    EXPECT_EQ(image.pixel(300, 600), qRgb(0, 0, 0));
    EXPECT_EQ(page.GetState().right, 1000); // the page's state is as it was

    CDibFile dib;
    EXPECT_TRUE(dib.Load(file));
    EXPECT_EQ(dib.GetPacked(), packed);
    EXPECT_FALSE(dib.Load(dir.path / "missing.bmp"));
    // A failed load also drops the picture loaded before it, so the object never goes on showing
    // the old one.
    EXPECT_FALSE(dib.IsLoaded());
    // The picture needs 5000 bytes for its pixels alone, so 60 bytes leave it cut short.
    const std::vector<std::uint8_t> broken(bmp.begin(), bmp.begin() + 60);
    platform::WriteFileAtomic(dir.path / "broken.bmp", broken.data(), broken.size());
    EXPECT_FALSE(dib.Load(dir.path / "broken.bmp"));
    CPage& blank = MakePage();
    // Whole numbers place this picture in units. A file that cannot be loaded leaves the page
    // without any ink.
    blank.DrawPicture(100, 100, 400, 400, (dir.path / "broken.bmp").string());
    EXPECT_TRUE(FindInk(Dc().GetImage()).Empty());
}

} // namespace
