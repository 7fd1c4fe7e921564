// Cells: their values and the properties they set.
#include "platform/grid/UGCell.h"

#include "platform/base/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::grid {

double LeadingNumber(const std::string& text)
{
    return platform::LeadingDouble(text);
}

// The other cell's bits decide, not its values: a read-only flag set to false there replaces a
// true here, while a property it has not set leaves this cell's value alone. A new property needs
// its own bit and its own line here.
void CUGCell::Overlay(const CUGCell& other)
{
    const std::uint32_t s = other.m_set;
    if ((s & kText) != 0)
        m_text = other.m_text;
    if ((s & kNumber) != 0)
        m_number = other.m_number;
    if ((s & kDataType) != 0)
        m_dataType = other.m_dataType;
    if ((s & kAlignment) != 0)
        m_alignment = other.m_alignment;
    if ((s & kTextColour) != 0)
        m_textColour = other.m_textColour;
    if ((s & kBackColour) != 0)
        m_backColour = other.m_backColour;
    if ((s & kHTextColour) != 0)
        m_hTextColour = other.m_hTextColour;
    if ((s & kHBackColour) != 0)
        m_hBackColour = other.m_hBackColour;
    if ((s & kFont) != 0)
        m_font = other.m_font;
    if ((s & kReadOnly) != 0)
        m_readOnly = other.m_readOnly;
    if ((s & kCellType) != 0)
        m_cellType = other.m_cellType;
    if ((s & kCellTypeEx) != 0)
        m_cellTypeEx = other.m_cellTypeEx;
    if ((s & kLabel) != 0)
        m_label = other.m_label;
    if ((s & kParam) != 0)
        m_param = other.m_param;
    m_set |= s;
}

// Clearing kNumber makes GetNumber read the new text instead of a number left from an earlier
// SetNumber or SetBool.
void CUGCell::SetText(std::string text)
{
    m_text = std::move(text);
    m_dataType = UGCELLDATA_STRING;
    m_set = (m_set | kText | kDataType) & ~kNumber;
}

void CUGCell::SetNumber(double number)
{
    m_number = number;
    m_text = platform::FormatRoundTrip(number);
    m_dataType = UGCELLDATA_NUMBER;
    m_set |= kText | kNumber | kDataType;
}

// The bit is tested rather than the value, so a number set to 0 is answered as 0 without reading
// the text.
double CUGCell::GetNumber() const
{
    if ((m_set & kNumber) != 0)
        return m_number;
    return LeadingNumber(m_text);
}

void CUGCell::SetBool(bool state)
{
    m_number = state ? 1.0 : 0.0;
    m_text.assign(1, state ? '1' : '0');
    m_dataType = UGCELLDATA_BOOL;
    m_set |= kText | kNumber | kDataType;
}

// The number is asked first, so "1" is true through its leading number. "true" has no number,
// gives 0 and is then recognised by its first letter; "-1" fails both tests.
bool CUGCell::GetBool() const
{
    if (GetNumber() > 0.0)
        return true;
    return !m_text.empty() && (m_text[0] == 'T' || m_text[0] == 't');
}

// Text and number stay as they are. Callers of SetText, SetNumber or SetBool must set a type of
// their own afterwards, since each of those overwrites it.
void CUGCell::SetDataType(int type)
{
    m_dataType = type;
    m_set |= kDataType;
}

void CUGCell::SetAlignment(short alignment)
{
    m_alignment = alignment;
    m_set |= kAlignment;
}

void CUGCell::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    m_set |= kTextColour;
}

void CUGCell::SetBackColor(COLORREF colour)
{
    m_backColour = colour;
    m_set |= kBackColour;
}

void CUGCell::SetHTextColor(COLORREF colour)
{
    m_hTextColour = colour;
    m_set |= kHTextColour;
}

void CUGCell::SetHBackColor(COLORREF colour)
{
    m_hBackColour = colour;
    m_set |= kHBackColour;
}

void CUGCell::SetFont(int font)
{
    m_font = font;
    m_set |= kFont;
}

// Setting false still marks the property as set, which differs from not setting it: the cell then
// overrides a read-only default when it is overlaid.
void CUGCell::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_set |= kReadOnly;
}

void CUGCell::SetCellType(int type)
{
    m_cellType = type;
    m_set |= kCellType;
}

void CUGCell::SetCellTypeEx(long style)
{
    m_cellTypeEx = style;
    m_set |= kCellTypeEx;
}

void CUGCell::SetLabelText(std::string text)
{
    m_label = std::move(text);
    m_set |= kLabel;
}

void CUGCell::SetParam(long param)
{
    m_param = param;
    m_set |= kParam;
}

} // namespace platform::grid
