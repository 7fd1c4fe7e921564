// The typed text field: value, grammars, splits, paddings and checks.
#include "DB APP/Quorlex/signalbuffer/WString.h"

#include "platform/base/NumberText.h"
#include "platform/base/StringWarnings.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>

namespace quorlex {

namespace field {

namespace {

// Decides which texts count as integers or reals, converts them independently of the process
// locale, and builds on that a text value that can be split, padded and checked. The field
// functions hold the grammar and conversions; CWString applies them to m_value. A split fills
// m_parts and m_partCount, which Part reads until the next split or FreeBuffer. The checks leave
// their message in m_errorText, and an empty message means the check passed.
locale_t CLocale()
{
    // Created once, on first use, and kept for the life of the process, so conversions do not pay
    // for a new locale each time.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Only blanks and tabs go. A line break stays and makes the number grammars refuse the text.
std::string TrimBlanksTabs(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsIntegerText(const std::string& text)
{
    std::string copy = TrimBlanksTabs(text);
    if (copy.empty())
        return false;
    // One closing point is allowed, so "12." is an integer; a lone "." is empty after this and
    // fails below.
    if (copy.back() == '.')
        copy.pop_back();
    // A leading "+" is refused. A "-" passes even with no digit after it, and the number of digits
    // is not limited, so a text that passes may still not fit an int.
    if (copy.empty() || !(IsDigit(copy[0]) || copy[0] == '-'))
        return false;
    for (std::size_t i = 1; i < copy.size(); ++i)
        if (!IsDigit(copy[i]))
            return false;
    return true;
}

bool IsNumberText(const std::string& text)
{
    const std::string copy = TrimBlanksTabs(text);
    if (copy.empty() || copy == ".")
        return false;
    if (!(IsDigit(copy[0]) || copy[0] == '-' || copy[0] == '.'))
        return false;
    // A leading point already counts as the one allowed: ".5" passes, ".5.1" does not.
    bool point = copy[0] == '.';
    for (std::size_t i = 1; i < copy.size(); ++i) {
        const char c = copy[i];
        if (IsDigit(c))
            continue;
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        if (c == 'e' || c == 'E') {
            // The exponent needs its sign; digits, or none, to the end.
            if (i + 1 >= copy.size() || (copy[i + 1] != '+' && copy[i + 1] != '-'))
                return false;
            for (std::size_t k = i + 2; k < copy.size(); ++k)
                if (!IsDigit(copy[k]))
                    return false;
            return true;
        }
        return false;
    }
    return true;
}

int LeadingInt(const std::string& text)
{
    return platform::LeadingInt(text);
}

double LeadingReal(const std::string& text)
{
    // Reads as far as the number goes and ignores the rest: "1e+" gives 1, and a text without a
    // number, such as "-", gives 0. Nothing is reported, so callers test the grammar first where
    // that matters.
    return ::strtod_l(text.c_str(), nullptr, CLocale());
}

// The standard conversions' contract: invalid_argument without a number, out_of_range beyond the type.
double ConvertDouble(const std::string& text)
{
    char* end = nullptr;
    // strtod_l sets errno on a range error but never clears it; an old ERANGE would otherwise make
    // a good conversion throw.
    errno = 0;
    const double value = ::strtod_l(text.c_str(), &end, CLocale());
    // An end pointer still at the start means that nothing was converted.
    if (end == text.c_str())
        throw std::invalid_argument("stod");
    if (errno == ERANGE)
        throw std::out_of_range("stod");
    return value;
}

float ConvertFloat(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    // Converts straight to float, so the range test is that of a float: "1e39" throws here
    // although it fits a double.
    const float value = ::strtof_l(text.c_str(), &end, CLocale());
    if (end == text.c_str())
        throw std::invalid_argument("stof");
    if (errno == ERANGE)
        throw std::out_of_range("stof");
    return value;
}

} // namespace field

// A copy brings the split parts and the limits along, whereas operator= takes the value alone.
CWString::CWString(const CWString& other)
    : m_value(other.m_value), m_minimum(other.m_minimum), m_maximum(other.m_maximum), m_errorText(other.m_errorText),
      m_parts(other.m_parts), m_partCount(other.m_partCount), m_name(other.m_name)
{
}

CWString::CWString(const CWString* other) : CWString(other ? *other : CWString())
{
}

std::string& CWString::operator=(const CWString& other)
{
    // Parts of an earlier split are left as they were, so they describe the old value until the
    // next split.
    m_value = other.m_value;
    return m_value;
}

std::string& CWString::operator+=(const CWString& other)
{
    m_value += other.m_value;
    return m_value;
}

// Neither operand changes. The sum lives in m_sum, so the next + on the same left operand
// overwrites what the returned reference shows.
std::string& CWString::operator+(const CWString& other)
{
    m_sum = m_value + other.m_value;
    return m_sum;
}

char CWString::CharAt(int index) const
{
    // A carriage return stands for any index outside the text, so callers need no length test of
    // their own.
    return index >= 0 && index < Length() ? m_value[static_cast<std::size_t>(index)] : '\r';
}

// Changes the stored value and returns a copy of it. Only the letters a to z are touched; other
// bytes, accented letters included, stay as they are.
std::string CWString::ToUpper()
{
    for (char& c : m_value)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return m_value;
}

std::string CWString::ToLower()
{
    for (char& c : m_value)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return m_value;
}

std::string CWString::Trim()
{
    m_value = field::TrimBlanksTabs(m_value);
    return m_value;
}

std::string& CWString::RemoveBlanks()
{
    std::string kept;
    // Tabs are kept; only the blank character is dropped.
    for (char c : m_value)
        if (c != ' ')
            kept += c;
    m_value = kept;
    return m_value;
}

std::string& CWString::CollapseBlanks()
{
    std::string out;
    for (std::size_t i = 0; i < m_value.size(); ++i) {
        const bool last = i + 1 == m_value.size();
        // A blank survives only if a character other than a blank follows it. A run therefore
        // shrinks to its last blank, and one at the end vanishes: "a  b " becomes "a b".
        if (last ? m_value[i] != ' ' : !(m_value[i] == ' ' && m_value[i + 1] == ' '))
            out += m_value[i];
    }
    m_value = out;
    return m_value;
}

int CWString::ToInt() const
{
    return field::LeadingInt(m_value);
}

double CWString::ToDouble() const
{
    // Throws std::invalid_argument or std::out_of_range, as ConvertDouble does; CheckNumber relies
    // on this.
    return field::ConvertDouble(m_value);
}

float CWString::ToFloat() const
{
    return field::ConvertFloat(m_value);
}

bool CWString::IsInteger()
{
    // The stored value itself is trimmed, so asking the question changes the field.
    Trim();
    return field::IsIntegerText(m_value);
}

bool CWString::IsNumber()
{
    Trim();
    return field::IsNumberText(m_value);
}

int CWString::NumberAfterLastDot() const
{
    const std::size_t dot = m_value.rfind('.');
    // -1 means no usable dot; a dot in first place counts as none. "1.2.30" gives 30, ".5" gives
    // -1.
    if (dot == std::string::npos || dot == 0)
        return -1;
    return field::LeadingInt(m_value.substr(dot + 1));
}

// Any character of separators ends a part. The parts are counted first and filled in a second pass
// over the same value, so k stays within m_parts. An empty value gives one empty part.
void CWString::SplitInto(const std::string& separators, bool dropTrailingEmpty, bool trimParts, bool dropHonoured)
{
    // Pointers from an earlier Split or SplitAny are no longer valid after this.
    FreeBuffer();
    const auto isSeparator = [&](char c) { return separators.find(c) != std::string::npos; };
    std::size_t count = 1;
    for (char c : m_value)
        if (isSeparator(c))
            ++count;
    m_parts.assign(count, std::string());
    m_partCount = static_cast<int>(count);
    if (count == 1) {
        // Without a separator the one part is the whole value, untrimmed.
        m_parts[0] = m_value;
        return;
    }
    std::size_t k = 0;
    for (char c : m_value) {
        if (isSeparator(c))
            ++k;
        else
            m_parts[k] += c;
    }
    // Only the count shrinks, and by one part at most: "a,b," gives 2 parts and "a,," also 2, the
    // second of them empty. The test looks at the last character before any trimming, so a blank
    // after the last separator keeps that part.
    if (dropHonoured && dropTrailingEmpty && !m_value.empty() && isSeparator(m_value.back()))
        --m_partCount;
    if (trimParts)
        for (int i = 0; i < m_partCount; ++i)
            m_parts[static_cast<std::size_t>(i)] = field::TrimBlanksTabs(m_parts[static_cast<std::size_t>(i)]);
}

// The pointer leads into m_parts and holds until the next split or FreeBuffer; m_partCount tells
// how many parts may be read.
const std::string* CWString::Split(char separator, bool dropTrailingEmpty, bool trimParts)
{
    SplitInto(std::string(1, separator), dropTrailingEmpty, trimParts, true);
    return m_parts.data();
}

const std::string* CWString::SplitAny(std::string separators, bool dropTrailingEmpty, bool trimParts)
{
    // The false makes a closing separator leave its empty last part in place, whatever
    // dropTrailingEmpty says.
    SplitInto(separators, dropTrailingEmpty, trimParts, false);
    return m_parts.data();
}

std::vector<std::string> CWString::SplitToList(const std::string& text, char separator, bool /*dropTrailingEmpty*/)
{
    // Starting with one part means an empty text gives one empty string, and a closing separator
    // an empty last one.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

const std::string& CWString::Part(int index) const
{
    // A static text keeps the returned reference valid for an index out of range. The bound is
    // m_partCount, so a dropped last part reads as empty too.
    static const std::string none;
    return index >= 0 && index < m_partCount ? m_parts[static_cast<std::size_t>(index)] : none;
}

void CWString::FreeBuffer()
{
    m_parts.clear();
    m_partCount = 0;
}

std::string CWString::Pad3(int value)
{
    // The bounds also keep 3 - text.size() from wrapping. 7 gives "007"; 0 gives an empty text.
    if (value < 1 || value > 999)
        return {};
    std::string text = std::to_string(value);
    return std::string(3 - text.size(), '0') + text;
}

std::string CWString::Pad5(int value)
{
    if (value < 1 || value > 99999)
        return {};
    std::string text = std::to_string(value);
    return std::string(5 - text.size(), '0') + text;
}

std::string CWString::SetPad3(std::string text)
{
    // The text is stored as given and only the result is padded: "7" stays "7" in the field while
    // "007" is returned.
    m_value = std::move(text);
    return Pad3(ToInt());
}

std::string CWString::SetPad5(std::string text)
{
    m_value = std::move(text);
    return Pad5(ToInt());
}

// A number outside 1 to 99999 leaves the prefix standing alone.
std::string CWString::PrefixPad5(char prefix, int value)
{
    YQ_STRING_RESTRICT_BEGIN
    return std::string(1, prefix) + Pad5(value);
    YQ_STRING_RESTRICT_END
}

std::string CWString::Validate()
{
    switch (m_checkKind) {
    case kCheckLength:
        return CheckLength();
    case kCheckNumber:
        return CheckNumber();
    case kCheckDateLayout:
        return CheckDateLayout();
    default:
        return {};
    }
}

std::string CWString::CheckLength()
{
    // The message must be emptied first, since the branches below write it only on a failure.
    // Lengths equal to a limit pass.
    m_errorText.clear();
    if (Length() < m_minimum)
        BuildMessage(kLengthMessage, kBelowMinimum);
    else if (Length() > m_maximum)
        BuildMessage(kLengthMessage, kAboveMaximum);
    return m_errorText;
}

std::string CWString::CheckNumber()
{
    m_errorText.clear();
    // IsNumber trims m_value, so the conversion and the messages below work with the trimmed text.
    if (!IsNumber())
        return BuildMessage(kValueMessage, kNotANumber);
    double number = 0.0;
    try {
        number = ToDouble();
    } catch (const std::exception&) {
        // "-", "-." and numbers beyond a double pass the grammar but are no numbers.
        return BuildMessage(kValueMessage, kNotANumber);
    }
    // The integer limits are compared with the full real value, so 10.5 is above a maximum of 10.
    if (number < m_minimum)
        BuildMessage(kValueMessage, kBelowMinimum);
    else if (number > m_maximum)
        BuildMessage(kValueMessage, kAboveMaximum);
    return m_errorText;
}

std::string CWString::CheckDateLayout()
{
    m_errorText.clear();
    // Eleven characters with the slashes of 05/JAN/2017.
    if (!(m_value.size() == 11 && m_value[2] == '/' && m_value[6] == '/'))
        BuildMessage(kDateLayoutMessage, 0);
    return m_errorText;
}

// Stores the message in m_errorText and returns it. In the length and value families an unknown
// case leaves just the opening words, without a limit.
std::string CWString::BuildMessage(int family, int messageCase)
{
    const std::string min = std::to_string(m_minimum);
    const std::string max = std::to_string(m_maximum);
    switch (family) {
    case kLengthMessage:
        m_errorText = "The length of " + m_value;
        if (messageCase == kBelowMinimum)
            m_errorText += " is less then the minimum range (" + min + ")";
        else if (messageCase == kAboveMaximum)
            m_errorText += " is greater then the maximum range (" + max + ")";
        break;
    case kValueMessage:
        if (messageCase == kNotANumber) {
            m_errorText = m_value + " is not a number";
            break;
        }
        m_errorText = "The value of " + m_value;
        if (messageCase == kBelowMinimum)
            m_errorText += " is less then the minimum range (" + min + ")";
        else if (messageCase == kAboveMaximum)
            m_errorText += " is greater then the maximum range (" + max + ")";
        break;
    case kDateLayoutMessage:
        m_errorText = "Please use format: 'DD/MMM/YYYY'";
        break;
    default:
        m_errorText.clear();
        break;
    }
    return m_errorText;
}

// The same pair serves as character counts in CheckLength and as numeric bounds in CheckNumber.
// The order of the two is not tested; with minimum above maximum no value can pass.
void CWString::SetLimits(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

} // namespace quorlex
