// The typed real-number field of the signal buffer model: an optional double with a range, rounding and fixed-point texts.
#pragma once

#include <optional>
#include <string>

namespace quorlex {

// As CWInt, with double arithmetic (a division by 0 gives an infinity or NaN).
// Constructors that get a number store 0 for a magnitude up to 1e-16; the
// setters and arithmetic store what they compute. Round and RoundedInt whose
// scaled value leaves the 32-bit range give no value instead of overflowing.
// GetFloat throws std::out_of_range for a value beyond a float, as std::stof does.
class CWDouble {
public:
    CWDouble() = default;
    CWDouble(double value) : m_value(Snap(value)) {}
    CWDouble(double value, double minimum, double maximum)
        : m_value(Snap(value)), m_minimum(minimum), m_maximum(maximum)
    {
    }
    // The leading real number when the text is a number (CWString::IsNumber), else no value.
    CWDouble(std::string text);
    CWDouble(const char* text) : CWDouble(std::string(text ? text : "")) {}
    CWDouble(std::string text, double minimum, double maximum);
    CWDouble(const CWDouble& other) { CopyFrom(other); }
    explicit CWDouble(const CWDouble* other) { CopyFrom(other); }
    ~CWDouble() = default;

    bool operator<(const CWDouble& other) const { return Both(other) && *m_value < *other.m_value; }
    bool operator>(const CWDouble& other) const { return Both(other) && *m_value > *other.m_value; }
    bool operator<=(const CWDouble& other) const { return Both(other) && *m_value <= *other.m_value; }
    bool operator>=(const CWDouble& other) const { return Both(other) && *m_value >= *other.m_value; }
    bool operator==(const CWDouble& other) const { return Both(other) && *m_value == *other.m_value; }
    bool operator!=(const CWDouble& other) const { return Both(other) && *m_value != *other.m_value; }
    CWDouble& operator=(const CWDouble& other);
    CWDouble& operator+=(const CWDouble& other);
    CWDouble& operator+(const CWDouble& other) { return *this += other; }
    CWDouble& operator-=(const CWDouble& other);
    CWDouble& operator-(const CWDouble& other) { return *this -= other; }
    CWDouble& operator*=(const CWDouble& other);
    CWDouble& operator*(const CWDouble& other) { return *this *= other; }
    CWDouble& operator/=(const CWDouble& other);
    CWDouble& operator/(const CWDouble& other) { return *this /= other; }

    void CopyFrom(const CWDouble& other);
    void CopyFrom(const CWDouble* other);
    void SetValue(double value) { m_value = value; }
    void SetFromText(std::string text);
    void SetRange(double minimum, double maximum);
    // The value; 0.0 without one.
    double GetValue() const { return m_value.value_or(0.0); }
    double Value() const { return GetValue(); }
    float GetFloat() const;
    void GetRange(double& minimum, double& maximum) const;
    // As a stream writes a double: six significant digits. Without a value the last text stays.
    const std::string& ToText();
    std::string Concat(std::string suffix);
    bool InRange() const;
    bool IsNull() const { return !m_value; }
    // The value plus 0.5 truncated toward zero; 0 without a value.
    int RoundedInt() const;
    // trunc(value x 10^n + 0.5) / 10^n, stored; n below 1 answers RoundedInt and stores nothing.
    double Round(int decimals);
    // The number in fixed-point form with the decimals, trailing zeros stripped on request (never the point).
    const std::string& FormatFixed(double number, int decimals, bool stripTrailingZeros);
    static std::string TextBelow(std::string text, double limit, bool keepLeadingNumber);

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    static double Snap(double value);
    bool Both(const CWDouble& other) const { return m_value && other.m_value; }
    void Take(double result);

    std::optional<double> m_value;
    std::string m_text;
    double m_minimum{0.0};
    double m_maximum{0.0};
    std::string m_name;
};

} // namespace quorlex
