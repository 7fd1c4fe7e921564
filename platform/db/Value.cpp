// The date text form and number texts of bind values and cells.
#include "platform/db/Value.h"

#include <charconv>
#include <cstdio>

namespace platform::db {

namespace {

// Reads exactly n digits at pos.
bool Digits(std::string_view text, std::size_t pos, std::size_t n, int& out)
{
    // The length is tested before the loop, so no index runs past the end. A failure leaves out as
    // it was.
    if (pos + n > text.size())
        return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        // "07" gives 0, then 0 * 10 + 7 = 7. Signs and blanks are refused, so a result is never
        // negative.
        v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

std::string FormatDateTime(const std::tm& v)
{
    // Added in long long because 1900 plus a very large tm_year would overflow an int.
    const long long year = 1900LL + v.tm_year;
    if (year < 1 || year > 9999 || v.tm_mon < 0 || v.tm_mon > 11 || v.tm_mday < 1 || v.tm_mday > 31 ||
        v.tm_hour < 0 || v.tm_hour > 23 || v.tm_min < 0 || v.tm_min > 59 || v.tm_sec < 0 || v.tm_sec > 60)
        return {};
    char buffer[32];
    // The checks above hold the text to 19 characters: tm_year 104 and tm_mon 1 start it as
    // "2004-02".
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d %02d:%02d:%02d", year, v.tm_mon + 1, v.tm_mday,
                  v.tm_hour, v.tm_min, v.tm_sec);
    return buffer;
}

std::optional<std::tm> ParseDateTime(std::string_view text)
{
    std::tm out{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The size test must stand before text[4] and text[7] are read.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day))
        return std::nullopt;
    std::size_t pos = 10;
    if (pos < text.size()) {
        // Each length test comes before the index it guards.
        if ((text[pos] != ' ' && text[pos] != 'T') || !Digits(text, pos + 1, 2, hour) || pos + 3 >= text.size() ||
            text[pos + 3] != ':' || !Digits(text, pos + 4, 2, minute) || pos + 6 >= text.size() ||
            text[pos + 6] != ':' || !Digits(text, pos + 7, 2, second))
            return std::nullopt;
        // Steps over " 13:45:07", nine characters, from 10 to 19.
        pos += 9;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            const std::size_t first = pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
                ++pos;
            // A point without a digit after it is refused.
            if (pos == first)
                return std::nullopt;
        }
        if (pos != text.size())
            return std::nullopt;
    }
    // Second 60 lets a leap second through.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    out.tm_year = year - 1900;
    out.tm_mon = month - 1;
    out.tm_mday = day;
    out.tm_hour = hour;
    out.tm_min = minute;
    out.tm_sec = second;
    return out;
}

std::string FormatReal(double value)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from both pointers.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace platform::db
