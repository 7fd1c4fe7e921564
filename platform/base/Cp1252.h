// Texts in the system's 8-bit code page (Windows-1252) and their conversion to Unicode.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode character of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, as Windows maps them, so that every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or -1 when the code page has none.
int UnicodeToCp1252(char32_t character);

// Windows-1252 bytes as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// Bytes from a file as a message may quote them: every Windows-1252 character as
// it is, every other byte (the controls below blank, DEL and the five bytes the
// code page leaves undefined) as \xNN with two upper-case hex digits.
std::string PrintableText(std::string_view bytes);

// UTF-8 as Windows-1252 bytes; a character the code page lacks becomes "?".
// Bytes that are not valid UTF-8 are taken as Windows-1252 bytes as they are,
// so that a file written in the code page reads back unchanged.
std::string Utf8ToCp1252(std::string_view utf8);

} // namespace platform
