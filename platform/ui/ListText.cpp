// List item order and search: case-folded Windows-1252 letters, punctuation before digits before letters.
#include "platform/ui/ListText.h"

#include <algorithm>

namespace platform::ui {

namespace {

// The capital of a Windows-1252 letter; every other byte as it is.
unsigned char Capital(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A; // s caron
    case 0x9C: return 0x8C; // oe
    case 0x9E: return 0x8E; // z caron
    case 0xFF: return 0x9F; // y diaeresis
    default: return c;
    }
}

// The plain capital letter an accented capital is written on; 0 for none.
char BaseLetter(unsigned char capital)
{
    static const char kLatin1[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTS"; // 0xC0 .. 0xDF
    if (capital >= 'A' && capital <= 'Z')
        return static_cast<char>(capital);
    if (capital >= 0xC0 && capital <= 0xDF && capital != 0xD7)
        return kLatin1[capital - 0xC0];
    switch (capital) {
    case 0x8A: return 'S';
    case 0x8C: return 'O';
    case 0x8E: return 'Z';
    case 0x9F: return 'Y';
    default: return 0;
    }
}

// The primary weight: a class (0 other characters, 1 digits, 2 letters) and the character within it.
int Primary(unsigned char c)
{
    const unsigned char capital = Capital(c);
    if (capital >= '0' && capital <= '9')
        return 0x100 + capital;
    if (const char base = BaseLetter(capital))
        return 0x200 + base;
    return capital;
}

} // namespace

int CompareListText(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int pa = Primary(static_cast<unsigned char>(a[i]));
        const int pb = Primary(static_cast<unsigned char>(b[i]));
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // The same letters: the plain one before the accented one.
    for (std::size_t i = 0; i < common; ++i) {
        const int ca = Capital(static_cast<unsigned char>(a[i]));
        const int cb = Capital(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

std::string UpperListText(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(Capital(static_cast<unsigned char>(c)));
    return upper;
}

bool EqualsListText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithListText(a, b);
}

bool StartsWithListText(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Capital(static_cast<unsigned char>(text[i])) != Capital(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

} // namespace platform::ui
