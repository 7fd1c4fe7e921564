// Making pens, brushes and fonts, and the stock objects.
#include "platform/print/GdiObjects.h"

#include "platform/print/DC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::print {

// Makes the shared descriptions behind pens, brushes and fonts. A successful call puts a newly
// built spec into m_spec, so copies taken earlier keep the old one; a refused call returns false
// and leaves the present spec in place. CreateFont and CreatePointFont fill a LOGFONT, name its
// face through SetFaceName and end in CreateFontIndirect. The stock fonts bypass that path and
// only flag the spec as the device's own.
void SetFaceName(LOGFONT& font, std::string_view face)
{
    const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, face.data(), n);
}

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    // Width 0 is accepted, as it means a one-pixel pen; the check relies on the style constants
    // being consecutive.
    if (style < PS_SOLID || style > PS_INSIDEFRAME || width < 0)
        return false;
    // Only the three colour bytes are kept: 0x02FF8040 is stored as 0xFF8040.
    m_spec = std::make_shared<const PenSpec>(PenSpec{style, width, colour & 0xFFFFFF});
    return true;
}

bool CPen::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_PEN:
        return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN:
        return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN:
        return CreatePen(PS_NULL, 0, 0);
    default:
        return false;
    }
}

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    m_spec = std::make_shared<const BrushSpec>(BrushSpec{false, colour & 0xFFFFFF});
    return true;
}

bool CBrush::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH:
        return CreateSolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH:
        return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH:
        // A hollow brush still counts as created, unlike a deleted one, which selects nothing.
        m_spec = std::make_shared<const BrushSpec>(BrushSpec{true, 0});
        return true;
    default:
        return false;
    }
}

bool CFont::CreateFontIndirect(const LOGFONT& font)
{
    auto spec = std::make_shared<FontSpec>();
    spec->logFont = font;
    // The caller may have filled the name to its last byte, so the copy is terminated here.
    spec->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_spec = std::move(spec);
    return true;
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                       unsigned char underline, unsigned char strikeOut, unsigned char charSet,
                       unsigned char outPrecision, unsigned char clipPrecision, unsigned char quality,
                       unsigned char pitchAndFamily, std::string_view face)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    SetFaceName(font, face);
    return CreateFontIndirect(font);
}

bool CFont::CreatePointFont(int pointSize, std::string_view face, const CDC* dc)
{
    LOGFONT font;
    SetFaceName(font, face);
    // 720 is 72 points to the inch times tenths of a point: 120 at 96 dpi gives 120 * 96 / 720 =
    // 16 pixels.
    const int dpi = dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // The height in device pixels, then in the device's logical units.
    CPoint corners[2] = {CPoint(0, 0), CPoint(0, MulDiv(pointSize, dpi, 720))};
    // Both ends are converted so that a shifted origin cancels out in the difference. The absolute
    // value below removes the axis direction, and the minus sign asks for character height.
    if (dc != nullptr)
        dc->DPtoLP(corners, 2);
    font.lfHeight = -std::abs(corners[1].y - corners[0].y);
    return CreateFontIndirect(font);
}

bool CFont::CreateStockObject(int index)
{
    switch (index) {
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: {
        auto spec = std::make_shared<FontSpec>();
        // The log font keeps its defaults, so GetLogFont then answers height 0 and no face name.
        spec->deviceDefault = true;
        m_spec = std::move(spec);
        return true;
    }
    default:
        return false;
    }
}

bool CFont::GetLogFont(LOGFONT* font) const
{
    if (font == nullptr || m_spec == nullptr)
        return false;
    *font = m_spec->logFont;
    return true;
}

} // namespace platform::print
