// The typed integer field of the signal buffer model: an optional 32-bit value with a range, comparisons, arithmetic and texts.
#pragma once

#include <optional>
#include <string>

namespace quorlex {

// A field without a value compares false with anything, counts as 0 on the
// left of arithmetic and leaves the left operand alone on the right. Arithmetic
// changes its left operand in place (also the two-operand forms) and resets its
// range. A division by a field holding 0, or a result beyond 32 bits, leaves the
// left operand without a value and sets the error text; nothing throws.
class CWInt {
public:
    static constexpr int kNoValue = 99999999;

    CWInt() = default;
    CWInt(int value) : m_value(value) {}
    CWInt(int value, int minimum, int maximum) : m_value(value), m_minimum(minimum), m_maximum(maximum) {}
    // The leading integer when the text is an integer (CWString::IsInteger), else no value.
    CWInt(std::string text);
    CWInt(const char* text) : CWInt(std::string(text ? text : "")) {}
    CWInt(std::string text, int minimum, int maximum);
    CWInt(const CWInt& other) { CopyFrom(other); }
    // A null pointer gives a field without a value.
    explicit CWInt(const CWInt* other) { CopyFrom(other); }
    ~CWInt() = default;

    bool operator<(const CWInt& other) const { return Both(other) && *m_value < *other.m_value; }
    bool operator>(const CWInt& other) const { return Both(other) && *m_value > *other.m_value; }
    bool operator<=(const CWInt& other) const { return Both(other) && *m_value <= *other.m_value; }
    bool operator>=(const CWInt& other) const { return Both(other) && *m_value >= *other.m_value; }
    bool operator==(const CWInt& other) const { return Both(other) && *m_value == *other.m_value; }
    bool operator!=(const CWInt& other) const { return Both(other) && *m_value != *other.m_value; }
    CWInt& operator=(const CWInt& other);
    CWInt& operator+=(const CWInt& other);
    CWInt& operator+(const CWInt& other) { return *this += other; }
    CWInt& operator-=(const CWInt& other);
    CWInt& operator-(const CWInt& other) { return *this -= other; }
    CWInt& operator*=(const CWInt& other);
    CWInt& operator*(const CWInt& other) { return *this *= other; }
    CWInt& operator/=(const CWInt& other);
    CWInt& operator/(const CWInt& other) { return *this /= other; }

    // The source's value and range; a source without a value (or null) leaves this field
    // without one and with its own range.
    void CopyFrom(const CWInt& other);
    void CopyFrom(const CWInt* other);
    void SetValue(int value) { m_value = value; }
    void SetFromText(std::string text);
    void SetRange(int minimum, int maximum);
    // The value; 99999999 without one.
    int GetValue() const { return m_value ? *m_value : kNoValue; }
    int Value() const { return GetValue(); }
    void GetRange(int& minimum, int& maximum) const;
    // Decimal; empty without a value.
    const std::string& ToText();
    // 0 to 999 as three digits; empty otherwise.
    const std::string& ToText3();
    const std::string& CurveNumberText() { return ToText3(); }
    // 1 to 99999 as five digits; empty otherwise.
    const std::string& ToText5();
    const std::string& TestNumberText() { return ToText5(); }
    std::string Concat(std::string suffix);
    bool InRange() const;
    bool IsNull() const { return !m_value; }
    bool HasValue() const { return m_value.has_value(); }
    static bool IsIntegerText(std::string text);

    const std::string& GetErrorText() const { return m_errorText; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    bool Both(const CWInt& other) const { return m_value && other.m_value; }
    // Applies a result computed in 64 bits: kept when it fits, else no value and the message.
    CWInt& Take(long long result, const char* what);

    std::optional<int> m_value;
    std::string m_text;
    int m_minimum{0};
    int m_maximum{0};
    std::string m_errorText;
    std::string m_name;
};

} // namespace quorlex
