// The typed integer field: construction from texts, copies, arithmetic and its texts.
#include "DB APP/Quorlex/signalbuffer/WInt.h"

#include "DB APP/Quorlex/signalbuffer/WString.h"

#include <climits>

namespace quorlex {

// Keeps an integer that may be absent, fills it from texts, computes with it and writes it as
// plain or zero-padded digits. Texts are judged by CWString's integer grammar before they are
// converted. Arithmetic is done in 64 bits and handed to Take, the place where a result is checked
// against the int range and the old limits are dropped. The text methods all write m_text, so a
// reference from one changes with the next call.
CWInt::CWInt(std::string text)
{
    SetFromText(std::move(text));
}

CWInt::CWInt(std::string text, int minimum, int maximum)
{
    SetFromText(std::move(text));
    // A refused text leaves the range at 0 to 0, whatever limits were passed.
    if (m_value)
        SetRange(minimum, maximum);
}

CWInt& CWInt::operator=(const CWInt& other)
{
    // Name, text and error text are not part of the copy.
    if (&other != this)
        CopyFrom(other);
    return *this;
}

CWInt& CWInt::Take(long long result, const char* what)
{
    m_minimum = m_maximum = 0;
    if (result < INT_MIN || result > INT_MAX) {
        m_value.reset();
        // The message is written only on failure and a later success does not clear it, so IsNull
        // is what tells whether this result fitted.
        m_errorText = std::string("The result of the ") + what + " is beyond the integer range";
    } else {
        m_value = static_cast<int>(result);
    }
    return *this;
}

CWInt& CWInt::operator+=(const CWInt& other)
{
    if (!other.m_value)
        return *this;
    // One operand must be widened before the operator is applied; an int sum would overflow before
    // Take could test it.
    return Take(static_cast<long long>(m_value.value_or(0)) + *other.m_value, "addition");
}

CWInt& CWInt::operator-=(const CWInt& other)
{
    if (!other.m_value)
        return *this;
    return Take(static_cast<long long>(m_value.value_or(0)) - *other.m_value, "subtraction");
}

CWInt& CWInt::operator*=(const CWInt& other)
{
    if (!other.m_value)
        return *this;
    // Even the largest product, INT_MIN times INT_MIN, is 2^62 and fits in 64 bits.
    return Take(static_cast<long long>(m_value.value_or(0)) * *other.m_value, "multiplication");
}

CWInt& CWInt::operator/=(const CWInt& other)
{
    if (!other.m_value)
        return *this;
    // An integer division by 0 is undefined, so it has to be caught before the operator runs.
    if (*other.m_value == 0) {
        m_value.reset();
        m_minimum = m_maximum = 0;
        m_errorText = "Division by zero";
        return *this;
    }
    // INT_MIN / -1 is 2147483648, which only the 64-bit form can hold; Take then rejects it. Other
    // quotients are cut toward zero: 7 / 2 gives 3.
    return Take(static_cast<long long>(m_value.value_or(0)) / *other.m_value, "division");
}

void CWInt::CopyFrom(const CWInt& other)
{
    if (!other.m_value) {
        m_value.reset();
        return;
    }
    m_value = other.m_value;
    m_minimum = other.m_minimum;
    m_maximum = other.m_maximum;
}

void CWInt::CopyFrom(const CWInt* other)
{
    if (!other)
        m_value.reset();
    else
        CopyFrom(*other);
}

void CWInt::SetFromText(std::string text)
{
    if (IsIntegerText(text))
        m_value = field::LeadingInt(text);
    else
        m_value.reset();
}

void CWInt::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CWInt::GetRange(int& minimum, int& maximum) const
{
    // Limits are reported only along with a value; the stored ones stay untouched.
    minimum = m_value ? m_minimum : 0;
    maximum = m_value ? m_maximum : 0;
}

const std::string& CWInt::ToText()
{
    m_text = m_value ? std::to_string(*m_value) : std::string();
    return m_text;
}

const std::string& CWInt::ToText3()
{
    // The upper bound also keeps 3 - digits.size() from wrapping below zero. 7 gives "007" and 0
    // gives "000".
    if (m_value && *m_value >= 0 && *m_value <= 999) {
        const std::string digits = std::to_string(*m_value);
        m_text = std::string(3 - digits.size(), '0') + digits;
    } else {
        m_text.clear();
    }
    return m_text;
}

const std::string& CWInt::ToText5()
{
    // 0 gives an empty text here, unlike in ToText3, because Pad5 starts at 1.
    m_text = m_value ? CWString::Pad5(*m_value) : std::string();
    return m_text;
}

std::string CWInt::Concat(std::string suffix)
{
    return ToText() + suffix;
}

bool CWInt::InRange() const
{
    // An empty field passes. With limits never set, or reset by arithmetic, only 0 does.
    return !m_value || (m_minimum <= *m_value && *m_value <= m_maximum);
}

bool CWInt::IsIntegerText(std::string text)
{
    // IsInteger trims the field it is called on, so it works on a copy of the text.
    CWString field(std::move(text));
    return field.IsInteger();
}

} // namespace quorlex
