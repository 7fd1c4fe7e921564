// The typed text field of the signal buffer model: a value text with limits, grammars, splits and checks with their message texts.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

// Checks report through the error text they return and keep; they throw nothing.
// ToDouble and ToFloat throw std::invalid_argument or std::out_of_range as the
// standard conversions do.
class CWString {
public:
    // Which check Validate runs.
    enum ECheck { kCheckLength = 0, kCheckNumber = 1, kCheckDateLayout = 2 };
    // Message families and cases of BuildMessage.
    static constexpr int kLengthMessage = 0xF000;
    static constexpr int kValueMessage = 0xF001;
    static constexpr int kDateLayoutMessage = 0xF002;
    static constexpr int kBelowMinimum = 1;
    static constexpr int kAboveMaximum = 2;
    static constexpr int kNotANumber = 3;

    CWString() = default;
    CWString(std::string value) : m_value(std::move(value)) {}
    CWString(const char* value) : m_value(value ? value : "") {}
    CWString(const CWString& other);
    // A null pointer gives the empty field.
    explicit CWString(const CWString* other);
    ~CWString() = default;

    // The value only; limits, check kind, error text and parts stay. Answers the value.
    std::string& operator=(const CWString& other);
    bool operator<(const CWString& other) const { return m_value < other.m_value; }
    bool operator>(const CWString& other) const { return m_value > other.m_value; }
    bool operator==(const CWString& other) const { return m_value == other.m_value; }
    bool operator!=(const CWString& other) const { return m_value != other.m_value; }
    std::string& operator+=(const CWString& other);
    // The value followed by the other's, kept as the sum; neither value changes.
    std::string& operator+(const CWString& other);

    const std::string& GetValue() const { return m_value; }
    int Length() const { return static_cast<int>(m_value.size()); }
    // The character at the index; a carriage return (13) outside the value.
    char CharAt(int index) const;
    char At(int index) const { return CharAt(index); }
    std::string ToUpper();
    std::string ToLower();
    // Removes blanks and tabs at both ends.
    std::string Trim();
    std::string& RemoveBlanks();
    // Runs of blanks become one blank; blanks at the end go.
    std::string& CollapseBlanks();
    // The leading integer: white space, a sign, digits; 0 without digits.
    int ToInt() const;
    double ToDouble() const;
    float ToFloat() const;
    // Trimmed in place first: "-", "12", "12." are integers; "+5", "1.5" are not.
    bool IsInteger();
    // Trimmed in place first: an exponent needs its sign ("1e-5" yes, "1e5" no).
    bool IsNumber();
    int NumberAfterLastDot() const;

    // Splits the value into the parts; answers the first part.
    const std::string* Split(char separator, bool dropTrailingEmpty, bool trimParts);
    // As Split, any character of the text separating; the drop flag is accepted and has no effect.
    const std::string* SplitAny(std::string separators, bool dropTrailingEmpty, bool trimParts);
    // The parts of a text, untrimmed; the drop flag is accepted and has no effect.
    static std::vector<std::string> SplitToList(const std::string& text, char separator, bool dropTrailingEmpty);
    int PartCount() const { return m_partCount; }
    // The part at the index; the empty text outside the counted parts.
    const std::string& Part(int index) const;
    void FreeBuffer();

    // 1 to 999 as three digits, 1 to 99999 as five; empty otherwise.
    static std::string Pad3(int value);
    static std::string Pad5(int value);
    std::string SetPad3(std::string text);
    std::string SetPad5(std::string text);
    static std::string PrefixPad5(char prefix, int value);

    // Runs the check of the check kind (length, number, date layout).
    std::string Validate();
    std::string CheckLength();
    std::string CheckNumber();
    std::string CheckDateLayout();
    std::string BuildMessage(int family, int messageCase);

    int GetCheckKind() const { return m_checkKind; }
    void SetCheckKind(int kind) { m_checkKind = kind; }
    void SetLimits(int minimum, int maximum);
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    const std::string& GetErrorText() const { return m_errorText; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    void SplitInto(const std::string& separators, bool dropTrailingEmpty, bool trimParts, bool dropHonoured);

    std::string m_value;
    int m_minimum{0};
    int m_maximum{0};
    int m_checkKind{kCheckLength};
    std::string m_errorText;
    std::string m_sum;
    std::vector<std::string> m_parts;
    int m_partCount{0};
    std::string m_name;
};

// Helpers the typed fields share.
namespace field {
// Blanks and tabs removed at both ends.
std::string TrimBlanksTabs(const std::string& text);
// The integer grammar of CWString::IsInteger on a copy.
bool IsIntegerText(const std::string& text);
// The number grammar of CWString::IsNumber on a copy.
bool IsNumberText(const std::string& text);
// The leading integer and the leading real number of a text, in the "C" locale.
int LeadingInt(const std::string& text);
double LeadingReal(const std::string& text);
// The whole-text conversions of std::stod and std::stof in the "C" locale, with their exceptions.
double ConvertDouble(const std::string& text);
float ConvertFloat(const std::string& text);
} // namespace field

} // namespace quorlex
