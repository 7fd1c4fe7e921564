// C-locale white space, lines and ASCII case of 8-bit texts.
#include "platform/base/AsciiText.h"

namespace platform {

// Trims, splits, upper-cases and compares 8-bit text byte by byte, independent of the locale.
// Trimming and splitting return views into the caller's bytes, so those bytes must outlive the
// results. The case functions share the header's one-byte ToUpperAscii, and equality is taken from
// the comparison, so both agree on which letters match.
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

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // For "a\n" start becomes 2, the size, so no empty line follows; without a final line feed
        // it lands one past the size, which ends the loop too.
        start = end + 1;
    }
    return lines;
}

void ToUpperAscii(std::string& text)
{
    for (char& c : text)
        c = ToUpperAscii(c);
}

std::string ToUpperAsciiCopy(std::string_view text)
{
    std::string copy(text);
    ToUpperAscii(copy);
    return copy;
}

bool EqualsNoCaseAscii(std::string_view a, std::string_view b)
{
    return CompareNoCaseAscii(a, b) == 0;
}

int CompareNoCaseAscii(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that 0xE9 sorts after the letters even where char is signed.
        const auto x = static_cast<unsigned char>(ToUpperAscii(a[i]));
        const auto y = static_cast<unsigned char>(ToUpperAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace platform
