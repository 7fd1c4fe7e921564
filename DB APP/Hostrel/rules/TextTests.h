// The text tests through which every Hostrel rule compares codes, and the two-decimal number text of its findings.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace hostrel {

// Case is folded for the ASCII letters only, as in the "C" locale, so that a
// report says the same on every machine. Equality needs equal lengths; an
// empty part, prefix or suffix is found in every text.
bool IEquals(std::string_view text, std::string_view other);
bool IContains(std::string_view text, std::string_view part);
bool IStartsWith(std::string_view text, std::string_view prefix);
bool IEndsWith(std::string_view text, std::string_view suffix);

// The value in fixed notation with that many decimals, in the "C" locale: 56.3 -> "56.30".
std::string ToFixedString(double value, int decimals);

// A text buffer of findings: numbers in the stream's default form (six
// significant digits, no trailing zeros) in the "C" locale whatever the
// program's locale is.
class CFindings : public std::ostringstream {
public:
    CFindings();
    bool IsEmpty() const { return view().empty(); }
    // Empties the buffer.
    void Clear() { str(std::string()); }
};

} // namespace hostrel
