// Values as the back ends exchange them: bind values, column cells, and the date text form.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::db {

// A bind value: null, integer, real, text (8-bit bytes) or date and time.
using CValue = std::variant<std::monostate, std::int64_t, double, std::string, std::tm>;

// One column of the current row as the engine holds it. Text views stay valid
// until the next fetch.
struct CCell {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind{Kind::Null};
    std::int64_t integer{0};
    double real{0};
    std::string_view text;
};

// "YYYY-MM-DD HH:MM:SS", the form in which dates are stored and exchanged.
// Empty when a field is out of range (month 0-11, day 1-31, hour 0-23, minute
// 0-59, second 0-60, year 1-9999).
std::string FormatDateTime(const std::tm& value);

// Reads "YYYY-MM-DD", optionally followed by " HH:MM:SS" (or "T"), optional
// fractions of a second (dropped) and nothing else. Weekday, day of year and
// daylight flag are 0. Empty when the text is not of that form.
std::optional<std::tm> ParseDateTime(std::string_view text);

// Shortest text that reads back as the same double, in the "C" locale.
std::string FormatReal(double value);

} // namespace platform::db
