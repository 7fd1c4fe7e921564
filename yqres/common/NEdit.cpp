// The validating edit: its grammars, its checks and its colours.
#include "yqres/common/NEdit.h"

#include <boost/algorithm/string/trim.hpp>

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace yqres {
namespace {

// Checks the text of an edit against a rule and colours the edit by the outcome. A change
// notification leads to OnChange, which trims the window text into m_text, asks
// CNEditRule::Accepts and passes the matching background to SetColours. The rule first tests the
// grammar of the text and only then converts it and compares the bounds. The setters for text and
// numbers store into m_text even without a window, and PreSubclassWindow shows the stored text
// once a control is bound. Changing the mode or the bounds does not recheck the text; the verdict
// is renewed at the next change.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Trimmed(const std::string& text)
{
    return boost::algorithm::trim_copy(text);
}

// The value of an integer text; nullopt when it lies outside [minimum, maximum] of the type.
std::optional<long long> IntegerValue(const std::string& text, long long minimum, long long maximum)
{
    // A lone "-" passes IsIntegerText and counts as 0 here, so it is accepted with bounds -5 to 5
    // and refused with bounds 1 to 10.
    if (text == "-")
        return 0; // what atoi makes of it
    // strtoll sets errno on overflow but never resets it, so a stale ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

// Accepts calls this before IntegerValue, so the conversion there never meets trailing characters
// that strtoll would silently drop. No blanks are skipped: the caller passes trimmed text.
bool IsIntegerText(const std::string& text)
{
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '-'))
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
    }
    return true;
}

bool IsRealNumberText(const std::string& text)
{
    const std::string t = Trimmed(text);
    if (t.empty() || t == ".")
        return false;
    if (!(IsDigit(t[0]) || t[0] == '.' || t[0] == '-'))
        return false;
    // A point in first place already uses up the single one allowed, so ".5" passes and ".5.1"
    // fails.
    bool point = t[0] == '.';
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c))
            continue;
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        // The exponent is scanned to the end here, so its result is final. In "1.5e-3" the "e" is
        // at index 3, the sign at 4 and the digit scan starts at 5. For "1e+" that scan has
        // nothing to visit and the text passes, while "1e-2.5" fails at the point.
        if (c == 'E' || c == 'e') {
            if (i + 1 >= t.size() || (t[i + 1] != '+' && t[i + 1] != '-'))
                return false;
            for (std::size_t j = i + 2; j < t.size(); ++j) {
                if (!IsDigit(t[j]))
                    return false;
            }
            return true;
        }
        return false;
    }
    return true;
}

bool CNEditRule::Accepts(const std::string& text) const
{
    switch (mode) {
    case Mode::None:
        return true;
    case Mode::Length:
        // The length is counted in bytes of the string, and allowEmpty plays no part in this mode.
        return text.empty() || (text.size() >= minLength && text.size() <= maxLength);
    case Mode::Int:
    case Mode::Long: {
        if (text.empty())
            return allowEmpty;
        if (!IsIntegerText(text))
            return false;
        // A number too large for the type is no value of it.
        const auto value = IntegerValue(text, mode == Mode::Int ? INT_MIN : INT32_MIN, mode == Mode::Int ? INT_MAX : INT32_MAX);
        if (!value)
            return false;
        // Both bounds are inclusive. Each kind has its own pair, so switching the mode does not
        // carry the bounds over.
        return mode == Mode::Int ? *value >= intMinimum && *value <= intMaximum
                                 : *value >= longMinimum && *value <= longMaximum;
    }
    case Mode::Real: {
        if (text.empty())
            return allowEmpty;
        if (!IsRealNumberText(text))
            return false;
        const double value = std::atof(text.c_str());
        return value >= realMinimum && value <= realMaximum;
    }
    }
    return false;
}

// Only the mode changes. Both bounds start at 0, so until SetIntBounds is called no number but 0
// is accepted.
void CNEdit::SetIntMode()
{
    m_rule.mode = CNEditRule::Mode::Int;
}

void CNEdit::SetIntBounds(int minimum, int maximum)
{
    m_rule.intMinimum = minimum;
    m_rule.intMaximum = maximum;
}

void CNEdit::SetIntRange(int minimum, int maximum, bool allowEmpty)
{
    SetIntMode();
    SetIntBounds(minimum, maximum);
    SetAllowEmpty(allowEmpty);
}

void CNEdit::SetLongMode()
{
    m_rule.mode = CNEditRule::Mode::Long;
}

void CNEdit::SetLongBounds(std::int32_t minimum, std::int32_t maximum)
{
    m_rule.longMinimum = minimum;
    m_rule.longMaximum = maximum;
}

void CNEdit::SetLongRange(std::int32_t minimum, std::int32_t maximum, bool allowEmpty)
{
    SetLongMode();
    SetLongBounds(minimum, maximum);
    SetAllowEmpty(allowEmpty);
}

void CNEdit::SetDoubleMode()
{
    m_rule.mode = CNEditRule::Mode::Real;
}

void CNEdit::SetDoubleBounds(double minimum, double maximum)
{
    m_rule.realMinimum = minimum;
    m_rule.realMaximum = maximum;
}

void CNEdit::SetDoubleRange(double minimum, double maximum, bool allowEmpty)
{
    SetDoubleMode();
    SetDoubleBounds(minimum, maximum);
    SetAllowEmpty(allowEmpty);
}

void CNEdit::SetLengthMode()
{
    m_rule.mode = CNEditRule::Mode::Length;
}

// The minimum set here is also the zero-fill width used by SetInt, whatever the mode.
void CNEdit::SetLengthBounds(std::uint32_t minimum, std::uint32_t maximum)
{
    m_rule.minLength = minimum;
    m_rule.maxLength = maximum;
}

void CNEdit::SetLengthRange(std::uint32_t minimum, std::uint32_t maximum)
{
    SetLengthMode();
    SetLengthBounds(minimum, maximum);
}

// Skipping the window call for unchanged text means that a window whose content differs from
// m_text is not refreshed; SetMaskedText writes in every case.
void CNEdit::SetText(const std::string& text)
{
    const std::string before = m_text;
    m_text = Trimmed(text);
    if (m_text != before && IsWindow())
        SetWindowText(m_text);
}

void CNEdit::SetMaskedText(const std::string& text)
{
    m_text = Trimmed(text);
    if (IsWindow())
        SetWindowText(m_text);
}

void CNEdit::SetDouble(const double& value)
{
    // The largest double has 309 digits before the point, so with sign, point and two decimals the
    // text still fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    m_text = buffer;
    if (IsWindow())
        SetWindowText(m_text);
}

void CNEdit::SetInt(const int& value)
{
    const std::string before = m_text;
    char buffer[64];
    // The width includes the sign: with a minimum length of 4, 7 becomes "0007" and -7 becomes
    // "-007". The cap of 40 keeps the padded text within the 64-byte buffer.
    if (m_rule.minLength > 0)
        std::snprintf(buffer, sizeof buffer, "%0*d", static_cast<int>(std::min<std::uint32_t>(m_rule.minLength, 40)), value);
    else
        std::snprintf(buffer, sizeof buffer, "%d", value);
    m_text = buffer;
    if (m_text != before && IsWindow())
        SetWindowText(m_text);
}

int CNEdit::GetInt() const
{
    errno = 0;
    const long long value = std::strtoll(m_text.c_str(), nullptr, 10);
    // A number beyond the int range reads as the nearest end of it.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void CNEdit::PreSubclassWindow()
{
    m_textColour = platform::RGB(0, 0, 0);
    m_background = kValidBackground;
    // A control bound before anything was stored is emptied.
    SetWindowText(m_text);
    CEdit::PreSubclassWindow();
}

bool CNEdit::OnChildNotify(platform::ui::CNotification& notification)
{
    if (notification.code == platform::ui::Notification::Changed) {
        OnChange();
        return false; // the dialog hears of the change too
    }
    // The edit is the context object of the timer, so Qt drops the delayed selection if the widget
    // is destroyed first.
    if (notification.code == platform::ui::Notification::SetFocus) {
        SetSel(0, -1);
        // A click that gave the focus places the caret after this; select once it is handled.
        if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        return true;
    }
    return CEdit::OnChildNotify(notification);
}

void CNEdit::OnChange()
{
    m_text = Trimmed(GetWindowText());
    // Without a mode the text is still stored, but m_valid and the colours keep their values.
    if (m_rule.mode == CNEditRule::Mode::None)
        return;
    m_valid = m_rule.Accepts(m_text);
    SetColours(platform::RGB(0, 0, 0), m_valid ? kValidBackground : kInvalidBackground);
}

void CNEdit::SetColours(platform::ui::COLORREF text, platform::ui::COLORREF background)
{
    // Compared before the members are overwritten. The first call counts as a change even if the
    // colours equal the defaults, because the control has not been given them yet; later calls
    // with the same colours skip the repaint.
    const bool changed = !m_ownColours || text != m_textColour || background != m_background;
    m_textColour = text;
    m_background = background;
    m_ownColours = true;
    if (changed) {
        SetTextColor(m_textColour);
        SetBkColor(m_background);
        Invalidate();
    }
}

} // namespace yqres
