// A text read as a whole decimal integer, 0 (or nothing) for anything else.
#pragma once

#include <optional>
#include <string_view>

namespace yq {

// The value of a text that is an optional "+" or "-" followed by one or more
// decimal digits, within the range of int (INT_MIN included); nothing for any
// other text: the empty text, blanks anywhere, other characters and numbers out
// of range. "017" gives 17.
std::optional<int> TryStringToInt(std::string_view text);

// As TryStringToInt, with 0 for a text that is no such number.
inline int StringToInt(std::string_view text)
{
    return TryStringToInt(text).value_or(0);
}

} // namespace yq
