// C-locale white space and ASCII case of 8-bit texts.
#include "platform/base/AsciiText.h"

namespace platform {

std::string_view TrimRightSpace(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string_view TrimSpace(std::string_view text)
{
    text = TrimRightSpace(text);
    std::size_t begin = 0;
    while (begin < text.size() && IsSpace(text[begin]))
        ++begin;
    return text.substr(begin);
}

void ToUpperAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

std::string ToUpperAsciiCopy(std::string_view text)
{
    std::string copy(text);
    ToUpperAscii(copy);
    return copy;
}

} // namespace platform
