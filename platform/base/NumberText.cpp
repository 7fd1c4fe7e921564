// Numbers read from and written as texts in the "C" locale.
#include "platform/base/NumberText.h"

#include "platform/base/AsciiText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace platform {

// Converts between numbers and text independently of the process locale, built on std::from_chars
// and std::to_chars. The two Leading functions are lenient: they read a prefix, ignore what
// follows and fall back to 0. ParseDecimal is strict and answers nullopt unless the whole text is
// a number. The Format functions write into a stack buffer and copy the written part into a
// string.
int LeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Gathered as a magnitude in 64 bits and stopped once it is past int's range.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The value is below limit before each step, so the multiplication stays far inside 64
        // bits. "-2147483649" reaches 2147483649, is cut to 2147483648 and comes back as INT_MIN.
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

double LeadingDouble(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)end;
    // "1e999" fails with a range error and "inf" parses to an infinity; both end as 0.
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    // from_chars takes "-" but not "+", and "nan(...)" besides the plain words.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and pass as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    }
    if (text.find('(') != std::string_view::npos)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5 " stops before the blank, so end differs from the text's end and the text is refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FormatRoundTrip(double value)
{
    char buffer[64];
    for (int precision = 6;; ++precision) {
        // 123456.7 gives "123457" at precision 6, which reads back differently, then "123456.7" at
        // 7. NaN never equals itself, so it leaves on the first pass.
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
        // 17 significant digits always read back as the same double.
        if (precision >= 17 || std::isnan(value))
            return std::string(buffer, written.ptr);
        double back = 0.0;
        std::from_chars(buffer, written.ptr, back);
        if (back == value)
            return std::string(buffer, written.ptr);
    }
}

std::string FormatFixed(double value, int decimals)
{
    char buffer[400]; // the largest double has 309 digits before the point
    // Sign, 309 digits, point and 17 decimals make 328 characters at most, so the clamp keeps the
    // text inside the buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, 17));
    return std::string(buffer, written.ptr);
}

std::string FormatGeneral(double value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, written.ptr);
}

} // namespace platform
