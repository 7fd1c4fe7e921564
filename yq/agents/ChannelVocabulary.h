// The one-letter codes of a channel's units, data status and filter cut-off, as its stored file name holds them.
#pragma once

#include <string_view>

namespace yq {

// The letter of the units word the text equals after ASCII upper-casing (whole
// text, nothing trimmed): 'a' accelerations, 'd' displacements, 'f' forces ...;
// '_' for the empty text and every text outside the vocabulary.
char UnitsLetter(std::string_view units);

// The letter of the data-status word, matched in the same way: 'a' as measured,
// 'f' failed or filtered, 'n' no data ...; '_' otherwise.
char DataStatusLetter(std::string_view dataStatus);

// '0' for 0 Hz, 'a' to 'g' for 15, 30, 60, 100, 300, 500 and 1000 Hz (exactly),
// '_' for any other value.
char CutoffLetter(double hertz);

} // namespace yq
