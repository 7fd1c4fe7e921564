// The shared EV5 part: test number, header lines, and the conversions of field texts to numbers and dates.
#include "yq/ev5/EV5.h"

#include "platform/base/AsciiText.h"
#include "platform/base/NumberText.h"
#include "yq/model/TestNumber.h"
#include "yq/signal/StringToInt.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace yq {

namespace {

// Converts the field texts of EV5 files to ints, doubles and dates, formats dates back, and writes
// the header and end lines. Each conversion trims its text first and takes an empty one as 0 or
// the unset date. ToInt and TryToInt share WholeNumber, so they accept the same texts and differ
// only in how they report a bad one. CheckDate reads day and year through ToInt, so letters there
// fail with the conversion message and not with "Invalid Date". The only state used is the test
// number and the form, plain or Extension.
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> kMonthNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                          "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                          "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// ShownField cuts at this length. ToIntColumn passes on one character more, 65, so that ShownField
// still sees that the text is too long and adds the dots.
constexpr std::size_t kShownLength = 64;

[[noreturn]] void FailConversion(std::string_view text, const std::string& column = {})
{
    std::string message = "Failure to convert the value: " + ShownField(text);
    if (!column.empty())
        message += " Column: " + column;
    throw std::logic_error(message);
}

// The text without its points, at most its first most characters of them.
std::string WithoutPoints(std::string_view text, std::size_t most = std::string_view::npos)
{
    std::string rest;
    rest.reserve(std::min(text.size(), most));
    for (const char c : text) {
        if (rest.size() == most)
            break;
        if (c != '.')
            rest += c;
    }
    return rest;
}

// Whether every point of a number groups its digits by threes ("1.000",
// "-12.345.678") or ends it ("12."), as older files write whole numbers.
bool PointsGroupDigits(std::string_view text)
{
    // The closing point goes first, so "12." has no points left to check and "1.000." is checked
    // as "1.000".
    if (!text.empty() && text.back() == '.')
        text.remove_suffix(1);
    std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return true;
    // A sign does not count towards the first group: in "-12.345" the point is at 3, which leaves
    // two characters before it.
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    // One to three characters must stand before the first point, so ".123" and "1234.567" are
    // refused. Only positions are checked here; whether the rest are digits is left to
    // TryStringToInt.
    if (point <= sign || point - sign > 3)
        return false;
    // Steps of 4 must land on a point or exactly on the end: "-12.345.678" goes 3, 7, 11 and ends,
    // while "1.0000" goes 1, 5 and meets a 0.
    for (; point < text.size(); point += 4) {
        if (text[point] != '.' || text.size() - point < 4)
            return false;
        // Without this test "1.2.3" would pass, since the step from 1 to 5 jumps over its second
        // point, and it would be read as 123.
        if (text.substr(point + 1, 3).find('.') != std::string_view::npos)
            return false;
    }
    return true;
}

// A whole number, with points as PointsGroupDigits allows; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text)
{
    if (!PointsGroupDigits(text))
        return std::nullopt;
    if (text.find('.') == std::string_view::npos)
        return TryStringToInt(text);
    return TryStringToInt(WithoutPoints(text));
}

// A year with four characters at least, so that the date reads back: 0999, -099.
std::string FourCharacterYear(long long year)
{
    std::string digits = std::to_string(year < 0 ? -year : year);
    // The minus takes one of the four places, so a negative year is padded to three digits.
    // CheckDate takes exactly four characters for the year, which is why a shorter one must be
    // filled up.
    digits.insert(0, digits.size() < (year < 0 ? 3u : 4u) ? (year < 0 ? 3u : 4u) - digits.size() : 0u, '0');
    return year < 0 ? "-" + digits : digits;
}

// Today in local time, or nothing when the clock cannot be read.
std::optional<std::tm> Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &today))
        return std::nullopt;
    return today;
}

} // namespace

void CEV5::SetTestNumber(int n)
{
    // Set on a local first: if CTestNumber refuses n, the exception leaves before the assignment
    // and m_testNumber keeps its value.
    CTestNumber number;
    number.SetTestNumber(n);
    m_testNumber = number;
}

int CEV5::ToInt(std::string_view text) { return ToIntColumn(text, {}); }

int CEV5::ToIntColumn(std::string_view text, const std::string& column)
{
    const std::string_view trimmed = platform::TrimSpace(text);
    if (trimmed.empty())
        return 0;
    if (const auto value = WholeNumber(trimmed))
        return *value;
    // A message shows no more of the field than ShownField does.
    FailConversion(WithoutPoints(trimmed, kShownLength + 1), column);
}

std::optional<int> CEV5::TryToInt(std::string_view text)
{
    const std::string_view trimmed = platform::TrimSpace(text);
    return trimmed.empty() ? std::optional<int>(0) : WholeNumber(trimmed);
}

double CEV5::ToDouble(std::string_view text)
{
    std::string_view trimmed = platform::TrimSpace(text);
    if (trimmed.empty())
        return 0.0;
    // Declared outside the if because trimmed may view it until the end of the function.
    std::string completed;
    if (trimmed.back() == '.') {
        completed = std::string(trimmed) + '0';
        trimmed = completed;
    }
    if (const auto value = platform::ParseDecimal(trimmed))
        return *value;
    FailConversion(trimmed);
}

std::tm CEV5::CheckDate(std::string_view text)
{
    const std::string_view trimmed = platform::TrimSpace(text);
    std::tm date{};
    if (trimmed.empty())
        return date;
    auto invalid = [&] {
        return std::logic_error("Invalid Date: " + ShownField(trimmed) + " Valid EV5 Date Format is \"DD/MMM/CCYY\"");
    };
    // Only DD/MMM/CCYY (11) and DD/MMM/YY (9) have these lengths, and the check keeps every substr
    // below within the text.
    if (trimmed.size() != 11 && trimmed.size() != 9)
        throw invalid();
    date.tm_mday = ToInt(trimmed.substr(0, 2));
    if (trimmed.size() == 11) {
        date.tm_year = ToInt(trimmed.substr(7, 4)) - 1900;
    } else {
        // tm_year counts from 1900: 59 becomes 159, the year 2059, and 60 stays 60, the year 1960.
        const int year = ToInt(trimmed.substr(7, 2));
        date.tm_year = year < 60 ? year + 100 : year;
    }
    const std::string_view month = trimmed.substr(3, 3);
    // JLY is a second spelling of July that the table lacks. For other texts -1 remains unless the
    // loop finds a match, and then leads to the throw.
    date.tm_mon = month == "JLY" ? 6 : -1;
    for (std::size_t i = 0; i < kMonthAbbreviations.size(); ++i)
        if (month == kMonthAbbreviations[i])
            date.tm_mon = static_cast<int>(i);
    if (date.tm_mon < 0)
        throw invalid();
    return date;
}

std::string CEV5::FormatDate(const std::tm* date)
{
    // The day tells 1 January 1900 from the unset date, as both have month 0 and year 0; the
    // former gives 01/JAN/1900.
    if (!date || (date->tm_mday < 1 && date->tm_mon < 1 && date->tm_year < 1))
        return {};
    // Guards the index into kMonthAbbreviations below.
    if (date->tm_mon < 0 || date->tm_mon > 11)
        return {};
    return ZeroPadded(date->tm_mday, 2) + "/" +
           std::string(kMonthAbbreviations[static_cast<std::size_t>(date->tm_mon)]) + "/" +
           FourCharacterYear(1900LL + date->tm_year);
}

std::string CEV5::GetDateText()
{
    const auto today = Today();
    if (!today)
        return "00/00/0000";
    return ZeroPadded(today->tm_mon + 1, 2) + "/" + ZeroPadded(today->tm_mday, 2) + "/" +
           std::to_string(1900 + today->tm_year);
}

std::string CEV5::GetExtensionDateText()
{
    const auto today = Today();
    if (!today)
        return "00/00/0000";
    return ZeroPadded(today->tm_mday, 2) + "/" + std::string(kMonthNames[static_cast<std::size_t>(today->tm_mon)]) +
           "/" + std::to_string(1900 + today->tm_year);
}

void CEV5::AppendHeader(std::string& out) const
{
    if (m_extension) {
        AppendLine(out, {kSourceExtension});
        AppendLine(out, {kDateExtension, GetExtensionDateText()});
        AppendLine(out, {kBeginExtension});
    } else {
        AppendLine(out, {kSourcePlain});
        AppendLine(out, {kDatePlain, GetDateText(), kDatePlainClose});
        AppendLine(out, {kBeginPlain});
    }
}

void CEV5::AppendEnd(std::string& out) { AppendLine(out, {kEnd}); }

// The parts are joined with nothing between them. They are views, but a temporary such as the
// result of GetDateText() lives until the calling statement ends.
void AppendLine(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        out += part;
    out += CEV5::kLineEnd;
}

std::string ShownField(std::string_view text)
{
    if (text.size() <= kShownLength)
        return std::string(text);
    return std::string(text.substr(0, kShownLength)) + "...";
}

std::string_view TrimmedLeft(std::string_view text)
{
    // For a text of blanks alone the search gives npos, and min turns that into the whole length;
    // remove_prefix must not get more than the size.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r")));
    return text;
}

} // namespace yq
