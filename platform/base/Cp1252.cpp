// Windows-1252 to Unicode and back.
#include "platform/base/Cp1252.h"

#include <cstdint>

namespace platform {

namespace {

// 0x80 to 0x9F: the only range where Windows-1252 differs from Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, because the characters come from Cp1252ToUnicode, whose highest is
// 0x2122. The euro sign 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; answers its length, 0 when invalid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& c)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    // Continuation bytes, and ASCII too, fall through to 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, c = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, c = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Lead bytes alone do not rule out everything: E0 80 80 decodes to 0, below the 0x800 its
    // length requires, and F4 90 80 80 lies above 0x10FFFF. Surrogates are refused too.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

// Bytes without a character of their own, such as 0x81, map to the control of the same value, so
// each byte comes back unchanged through UnicodeToCp1252.
char32_t Cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

int UnicodeToCp1252(char32_t character)
{
    // 0x80 to 0x9F must go through the table: 0x81 is found there, but the character 0x80 is not
    // and gives -1, since that byte means the euro sign.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (int k = 0; k < 32; ++k) {
        if (kHighControls[k] == character)
            return 0x80 + k;
    }
    return -1;
}

std::string PrintableText(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t character = Cp1252ToUnicode(byte);
        // The test is on the character, not the byte: byte 0x80 is the euro sign and is kept,
        // while 0x81 stays a control and is written as \x81.
        if (character >= 0x20 && (character < 0x7F || character > 0x9F)) {
            text += c;
            continue;
        }
        text += "\\x";
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        // ASCII and invalid bytes share the length 0 and are copied as they are, one at a time. A
        // lone E9 thus stays E9, the same byte that the valid pair C3 A9 yields.
        const std::size_t length = static_cast<unsigned char>(utf8[i]) < 0x80 ? 0 : DecodeUtf8(utf8, i, c);
        if (length == 0) {
            out += utf8[i];
            ++i;
            continue;
        }
        const int byte = UnicodeToCp1252(c);
        // A valid character that the code page lacks becomes a single question mark, however many
        // bytes it took.
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += length;
    }
    return out;
}

} // namespace platform
