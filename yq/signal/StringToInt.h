// A text read as a whole decimal integer, 0 for anything else.
#pragma once

#include <string_view>

namespace yq {

// The value of a text that is an optional "+" or "-" followed by one or more
// decimal digits, within the range of int (INT_MIN included); 0 for any other
// text: the empty text, blanks anywhere, other characters and numbers out of
// range. "017" gives 17.
int StringToInt(std::string_view text);

} // namespace yq
