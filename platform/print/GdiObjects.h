// Pens, brushes and fonts as drawing code makes and selects them, with the font record and the text metrics.
#pragma once

#include "platform/base/Rect.h"
#include "platform/print/GdiDefs.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform::print {

class CDC;

// A logical font. The height is in logical units of the device that draws it:
// negative, the character height (the point size at the device's resolution);
// positive, the cell height (character and internal leading); 0, a default size.
struct LOGFONT {
    int lfHeight{0};
    int lfWidth{0};
    int lfEscapement{0};
    int lfOrientation{0};
    int lfWeight{FW_DONTCARE};
    unsigned char lfItalic{0};
    unsigned char lfUnderline{0};
    unsigned char lfStrikeOut{0};
    unsigned char lfCharSet{ANSI_CHARSET};
    unsigned char lfOutPrecision{OUT_DEFAULT_PRECIS};
    unsigned char lfClipPrecision{CLIP_DEFAULT_PRECIS};
    unsigned char lfQuality{DEFAULT_QUALITY};
    unsigned char lfPitchAndFamily{DEFAULT_PITCH | FF_DONTCARE};
    char lfFaceName[LF_FACESIZE]{}; // Windows-1252, at most 31 characters and a terminating zero
};

// Sets the face name, cut to 31 characters.
void SetFaceName(LOGFONT& font, std::string_view face);

// The metrics of a font as selected into a device, in its logical units.
struct TEXTMETRIC {
    int tmHeight{0};
    int tmAscent{0};
    int tmDescent{0};
    int tmInternalLeading{0};
    int tmExternalLeading{0};
    int tmAveCharWidth{0};
    int tmMaxCharWidth{0};
    int tmWeight{0};
    int tmOverhang{0};
    int tmDigitizedAspectX{0};
    int tmDigitizedAspectY{0};
    unsigned char tmFirstChar{0x20};
    unsigned char tmLastChar{0xFF};
    unsigned char tmDefaultChar{0x1F};
    unsigned char tmBreakChar{0x20};
    unsigned char tmItalic{0};
    unsigned char tmUnderlined{0};
    unsigned char tmStruckOut{0};
    unsigned char tmPitchAndFamily{0};
    unsigned char tmCharSet{0};
};

struct PenSpec {
    int style{PS_SOLID};
    int width{0}; // logical units; 0 is one pixel
    COLORREF colour{0};
};

struct BrushSpec {
    bool hollow{false};
    COLORREF colour{0xFFFFFF};
};

struct FontSpec {
    LOGFONT logFont;
    // The device's own font: its size is fixed in device pixels, whatever the mapping.
    bool deviceDefault{false};
};

// Pens, brushes and fonts are values sharing what they were made with: a
// device keeps its own reference to what is selected into it, so an object
// may go away (or be deleted) while selected. An object that was never made,
// or was deleted, selects nothing.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    bool CreatePen(int style, int width, COLORREF colour);
    bool CreateStockObject(int index); // WHITE_PEN, BLACK_PEN, NULL_PEN
    void DeleteObject() { m_spec.reset(); }
    bool IsCreated() const { return m_spec != nullptr; }
    const PenSpec* GetSpec() const { return m_spec.get(); }

private:
    std::shared_ptr<const PenSpec> m_spec;
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    bool CreateSolidBrush(COLORREF colour);
    bool CreateStockObject(int index); // the stock brushes
    void DeleteObject() { m_spec.reset(); }
    bool IsCreated() const { return m_spec != nullptr; }
    const BrushSpec* GetSpec() const { return m_spec.get(); }

private:
    std::shared_ptr<const BrushSpec> m_spec;
};

class CFont {
public:
    CFont() = default;

    bool CreateFontIndirect(const LOGFONT& font);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                    unsigned char underline, unsigned char strikeOut, unsigned char charSet, unsigned char outPrecision,
                    unsigned char clipPrecision, unsigned char quality, unsigned char pitchAndFamily,
                    std::string_view face);
    // A font of pointSize tenths of a point for the device (the screen's 96 pixels
    // an inch without one): its height in the device's logical units.
    bool CreatePointFont(int pointSize, std::string_view face, const CDC* dc = nullptr);
    bool CreateStockObject(int index); // the stock fonts: the device's own font
    void DeleteObject() { m_spec.reset(); }
    bool IsCreated() const { return m_spec != nullptr; }
    bool GetLogFont(LOGFONT* font) const;
    const FontSpec* GetSpec() const { return m_spec.get(); }

private:
    std::shared_ptr<const FontSpec> m_spec;
};

// What SelectStockObject and the generic SelectObject give back: a pen, a brush, a font, or nothing.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(CPen pen) : m_object(std::move(pen)) {}
    CGdiObject(CBrush brush) : m_object(std::move(brush)) {}
    CGdiObject(CFont font) : m_object(std::move(font)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_object); }
    const CPen* GetPen() const { return std::get_if<CPen>(&m_object); }
    const CBrush* GetBrush() const { return std::get_if<CBrush>(&m_object); }
    const CFont* GetFont() const { return std::get_if<CFont>(&m_object); }

private:
    std::variant<std::monostate, CPen, CBrush, CFont> m_object;
};

} // namespace platform::print
