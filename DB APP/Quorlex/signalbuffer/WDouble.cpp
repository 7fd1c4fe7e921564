// The typed real-number field: snapping, arithmetic, rounding and its texts.
#include "DB APP/Quorlex/signalbuffer/WDouble.h"

#include "DB APP/Quorlex/signalbuffer/WString.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace quorlex {

// Keeps a real number that may be absent, computes with it and renders it as text. The texts taken
// in pass field::IsNumberText before field::LeadingReal converts them, so a refused text ends as
// no value, not as an error. Arithmetic goes through Take, which also drops the range. ToText,
// Concat and FormatFixed share m_text, so a reference one of them returned shows what a later call
// wrote.
double CWDouble::Snap(double value)
{
    // NaN needs its own test, since every comparison with it is false. An infinity passes through
    // unchanged.
    return std::isnan(value) || std::fabs(value) <= 1e-16 ? 0.0 : value;
}

CWDouble::CWDouble(std::string text)
{
    // A lone "-" passes the grammar and converts to 0, so it gives a value of 0, not an empty
    // field.
    if (field::IsNumberText(text))
        m_value = Snap(field::LeadingReal(text));
}

CWDouble::CWDouble(std::string text, double minimum, double maximum) : CWDouble(std::move(text))
{
    // Without a value the limits are dropped and the range stays 0 to 0.
    if (m_value)
        SetRange(minimum, maximum);
}

CWDouble& CWDouble::operator=(const CWDouble& other)
{
    // Only value and range travel; the name and the last text stay those of the target.
    if (&other != this)
        CopyFrom(other);
    return *this;
}

void CWDouble::Take(double result)
{
    m_value = result;
    // The old limits say nothing about a computed result. Until SetRange is called again, InRange
    // holds only for a result of 0.
    m_minimum = m_maximum = 0.0;
}

CWDouble& CWDouble::operator+=(const CWDouble& other)
{
    // The result is computed before Take stores it, so adding a field to itself doubles it
    // correctly.
    if (other.m_value)
        Take(m_value.value_or(0.0) + *other.m_value);
    return *this;
}

CWDouble& CWDouble::operator-=(const CWDouble& other)
{
    if (other.m_value)
        Take(m_value.value_or(0.0) - *other.m_value);
    return *this;
}

CWDouble& CWDouble::operator*=(const CWDouble& other)
{
    if (other.m_value)
        Take(m_value.value_or(0.0) * *other.m_value);
    return *this;
}

CWDouble& CWDouble::operator/=(const CWDouble& other)
{
    if (other.m_value)
        Take(m_value.value_or(0.0) / *other.m_value);
    return *this;
}

void CWDouble::CopyFrom(const CWDouble& other)
{
    // An empty source clears the value but leaves this field's own range in place.
    if (!other.m_value) {
        m_value.reset();
        return;
    }
    m_value = other.m_value;
    m_minimum = other.m_minimum;
    m_maximum = other.m_maximum;
}

void CWDouble::CopyFrom(const CWDouble* other)
{
    if (!other)
        m_value.reset();
    else
        CopyFrom(*other);
}

// Unlike the text constructor this does not snap: "1e-20" is stored as 1e-20 here and as 0 there.
void CWDouble::SetFromText(std::string text)
{
    if (field::IsNumberText(text))
        m_value = field::LeadingReal(text);
    else
        m_value.reset();
}

void CWDouble::SetRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

// Goes through a text of six significant digits, so the float carries no more than that: 1234567
// becomes "1.23457e+06" and returns as 1234570.
float CWDouble::GetFloat() const
{
    if (!m_value)
        return 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%g", *m_value);
    return field::ConvertFloat(text);
}

void CWDouble::GetRange(double& minimum, double& maximum) const
{
    minimum = m_value ? m_minimum : 0.0;
    maximum = m_value ? m_maximum : 0.0;
}

const std::string& CWDouble::ToText()
{
    if (m_value) {
        std::ostringstream out;
        // The classic locale fixes the point as decimal sign and keeps digit grouping out,
        // whatever the global locale is.
        out.imbue(std::locale::classic());
        out << *m_value;
        m_text = out.str();
    }
    return m_text;
}

std::string CWDouble::Concat(std::string suffix)
{
    // The test keeps a text left in m_text by an earlier call out of the result; without a value
    // only the suffix is returned.
    return m_value ? ToText() + suffix : suffix;
}

bool CWDouble::InRange() const
{
    // No value counts as in range. A value whose limits were never set is measured against 0 to 0,
    // so 5 answers false.
    return !m_value || (m_minimum <= *m_value && *m_value <= m_maximum);
}

int CWDouble::RoundedInt() const
{
    if (!m_value)
        return 0;
    // 2.5 becomes 3.0 and gives 3; -2.5 becomes -2.0 and gives -2.
    const double shifted = std::trunc(*m_value + 0.5);
    // Beyond 32 bits (or not a number) the field answers as without a value.
    if (!(shifted >= INT_MIN && shifted <= INT_MAX))
        return 0;
    return static_cast<int>(shifted);
}

double CWDouble::Round(int decimals)
{
    if (!m_value)
        return 0.0;
    if (decimals < 1)
        return RoundedInt();
    const double factor = std::pow(10.0, decimals);
    const double scaled = std::trunc(*m_value * factor + 0.5);
    // The factor test allows at most 9 decimals, as 10^10 exceeds INT_MAX. With 2 decimals the
    // scaled limit lets values up to about 21474836 through; beyond it the stored value is lost.
    // The negated form also catches NaN.
    if (!(scaled >= INT_MIN && scaled <= INT_MAX) || !(factor <= INT_MAX)) {
        m_value.reset();
        return 0.0;
    }
    // 1.256 with 2 decimals: 125.6 + 0.5 is cut to 126, and 1.26 is stored.
    m_value = scaled / factor;
    return *m_value;
}

// Formats the number passed in, not the stored value, and overwrites m_text. An empty text means
// it could not be written: not finite, negative decimals, or too many digits.
const std::string& CWDouble::FormatFixed(double number, int decimals, bool stripTrailingZeros)
{
    m_text.clear();
    if (!std::isfinite(number) || decimals < 0)
        return m_text;
    char buffer[512];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(number));
    if (written < 0 || written >= static_cast<int>(sizeof buffer))
        return m_text;
    const std::string fixed = buffer;
    const std::size_t point = fixed.find('.');
    std::string whole = fixed.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : fixed.substr(point + 1);
    // The digits and the place of the decimal point, as the runtime's digit conversion gives them.
    std::string digits;
    int position;
    if (whole == "0") {
        const std::size_t first = fraction.find_first_not_of('0');
        digits = first == std::string::npos ? fraction : fraction.substr(first);
        // Zeros after the point are counted as a negative position, so they do not use up the
        // digit limit: 0.05 with 2 decimals gives digits "5" and position -1, rebuilt as "0.05".
        position = first == std::string::npos ? 0 : -static_cast<int>(first);
    } else {
        digits = whole + fraction;
        position = static_cast<int>(whole.size());
    }
    // The conversion's buffer holds 15 digits and its terminator.
    if (digits.size() > 15)
        return m_text;
    std::string text = number < 0 ? "-" : "";
    if (position <= 0)
        text += "0." + std::string(static_cast<std::size_t>(-position), '0') + digits;
    else
        text += digits.substr(0, static_cast<std::size_t>(position)) + "." + digits.substr(static_cast<std::size_t>(position));
    // The text holds a point at this stage even with 0 decimals, so stripping ends there and
    // cannot eat zeros of the whole part: "100.00" becomes "100.".
    if (stripTrailingZeros)
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
    m_text = text;
    return m_text;
}

std::string CWDouble::TextBelow(std::string text, double limit, bool keepLeadingNumber)
{
    if (field::IsNumberText(text))
        return field::LeadingReal(text) < limit ? text : std::string();
    // A text that is no number is cut to its leading digits and points, without a comparison with
    // the limit: "12.5mm" gives "12.5", while "-5mm" gives an empty text because the sign stops
    // the scan.
    if (!keepLeadingNumber)
        return {};
    std::size_t n = 0;
    while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.'))
        ++n;
    return text.substr(0, n);
}

} // namespace quorlex
