// One cell of a grid: its text or value and the properties that it sets for itself.
#pragma once

#include "platform/grid/GridDefs.h"

#include <cstdint>
#include <string>

namespace platform::grid {

// A cell keeps only the properties set on it; what it does not set comes from
// its column's default cell and then from the grid's (or the headings') default
// cell when the grid resolves it. Texts are Windows-1252.
class CUGCell {
public:
    // Which properties are set.
    enum Property : std::uint32_t {
        kText = 1u << 0,
        kNumber = 1u << 1,
        kDataType = 1u << 2,
        kAlignment = 1u << 3,
        kTextColour = 1u << 4,
        kBackColour = 1u << 5,
        kHTextColour = 1u << 6,
        kHBackColour = 1u << 7,
        kFont = 1u << 8,
        kReadOnly = 1u << 9,
        kCellType = 1u << 10,
        kCellTypeEx = 1u << 11,
        kLabel = 1u << 12,
        kParam = 1u << 13,
    };

    // A cell with no property set counts as missing.
    bool IsEmpty() const { return m_set == 0; }
    bool IsPropertySet(Property property) const { return (m_set & property) != 0; }
    void ClearAll() { *this = CUGCell(); }
    // Takes every property set on the other cell.
    void Overlay(const CUGCell& other);

    // Text: the data type becomes text.
    void SetText(std::string text);
    const std::string& GetText() const { return m_text; }
    bool HasText() const { return !m_text.empty(); }
    // A number: the data type becomes number and the text its shortest form.
    void SetNumber(double number);
    // The number set, or else the number at the start of the text (0 when none).
    double GetNumber() const;
    // A check state: number and text 1 or 0, data type bool.
    void SetBool(bool state);
    // Set (a number above 0, or a text that begins with T or t).
    bool GetBool() const;
    void SetDataType(int type);
    int GetDataType() const { return m_dataType; }

    void SetAlignment(short alignment);
    short GetAlignment() const { return m_alignment; }
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    void SetBackColor(COLORREF colour);
    COLORREF GetBackColor() const { return m_backColour; }
    void SetHTextColor(COLORREF colour);
    COLORREF GetHTextColor() const { return m_hTextColour; }
    void SetHBackColor(COLORREF colour);
    COLORREF GetHBackColor() const { return m_hBackColour; }
    // The number of a font that the grid's AddFont answered; -1 the grid's default font.
    void SetFont(int font);
    int GetFont() const { return m_font; }
    void SetReadOnly(bool readOnly);
    bool GetReadOnly() const { return m_readOnly; }
    void SetCellType(int type);
    int GetCellType() const { return m_cellType; }
    void SetCellTypeEx(long style);
    long GetCellTypeEx() const { return m_cellTypeEx; }
    // A second text: the entries of a drop list (one a line), a label of other cell types.
    void SetLabelText(std::string text);
    const std::string& GetLabelText() const { return m_label; }
    void SetParam(long param);
    long GetParam() const { return m_param; }

private:
    std::string m_text{};
    std::string m_label{};
    double m_number{0.0};
    long m_cellTypeEx{0};
    long m_param{0};
    std::uint32_t m_set{0};
    COLORREF m_textColour{kWindowTextColour};
    COLORREF m_backColour{kWindowColour};
    COLORREF m_hTextColour{kHighlightTextColour};
    COLORREF m_hBackColour{kHighlightColour};
    int m_dataType{UGCELLDATA_STRING};
    int m_font{-1};
    int m_cellType{UGCT_NORMAL};
    short m_alignment{UG_ALIGNLEFT | UG_ALIGNVCENTER};
    bool m_readOnly{false};
};

// The number at the start of a text as atof reads it ("12.5 kN" gives 12.5), 0 when there is none.
double LeadingNumber(const std::string& text);

} // namespace platform::grid
