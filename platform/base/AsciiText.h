// Texts in the system's 8-bit code page handled byte by byte: C-locale white space, lines and ASCII case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Blank, tab, line feed, vertical tab, form feed and carriage return (the C
// locale's white space). NUL is not white space.
constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without its trailing (or leading and trailing) white space.
std::string_view TrimRightSpace(std::string_view text);
std::string_view TrimSpace(std::string_view text);

// The lines of the text, split at each line feed, each without it and without
// a carriage return just before it. A last line without a line feed counts;
// after a final line feed there is none (the empty text has no line).
std::vector<std::string_view> SplitLines(std::string_view text);

// Upper-cases the ASCII letters a to z; every other byte stays as it is.
void ToUpperAscii(std::string& text);
std::string ToUpperAsciiCopy(std::string_view text);

// The byte with a to z upper-cased.
constexpr char ToUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Texts compared with the ASCII letters of either case taken as one; every
// other byte by its value. The order is the one of the upper-cased bytes.
bool EqualsNoCaseAscii(std::string_view a, std::string_view b);
int CompareNoCaseAscii(std::string_view a, std::string_view b);

} // namespace platform
