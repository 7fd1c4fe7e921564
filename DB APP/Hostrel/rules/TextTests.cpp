// The ASCII text tests of the rules and the fixed number text.
#include "DB APP/Hostrel/rules/TextTests.h"

#include "platform/base/AsciiText.h"

#include <iomanip>
#include <locale>

namespace hostrel {

namespace {

// Does no bounds check: the caller must make sure that at + part.size() does not exceed
// text.size().
bool SameFrom(std::string_view text, std::size_t at, std::string_view part)
{
    for (std::size_t i = 0; i < part.size(); ++i)
        if (platform::ToUpperAscii(text[at + i]) != platform::ToUpperAscii(part[i]))
            return false;
    return true;
}

} // namespace

bool IEquals(std::string_view text, std::string_view other)
{
    return platform::EqualsNoCaseAscii(text, other);
}

bool IContains(std::string_view text, std::string_view part)
{
    if (part.size() > text.size())
        return false;
    // The last start is the one where the part still just fits; an empty part matches at once.
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
        if (SameFrom(text, at, part))
            return true;
    return false;
}

bool IStartsWith(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && SameFrom(text, 0, prefix);
}

bool IEndsWith(std::string_view text, std::string_view suffix)
{
    // The length test has to come first, because the unsigned subtraction would wrap for a suffix
    // longer than the text.
    return suffix.size() <= text.size() && SameFrom(text, text.size() - suffix.size(), suffix);
}

std::string ToFixedString(double value, int decimals)
{
    std::ostringstream out;
    // A new stream takes the global locale, which could write a decimal comma or group digits.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

CFindings::CFindings()
{
    // Set before the first insertion, so every finding uses it.
    imbue(std::locale::classic());
}

} // namespace hostrel
