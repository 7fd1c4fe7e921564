// Number texts in the "C" locale.
#include "DB APP/Tavrimo/evaluation/NumberTexts.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace tavrimo {

// The classic locale is set on the stream itself, so a changed global locale cannot turn "53.3333"
// into "53,3333".
std::string ShareText(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(6);
    out << value;
    return out.str();
}

// Rounds rather than cuts: 0.9996 gives "1.000".
std::string FixedText(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(3) << value;
    return out.str();
}

} // namespace tavrimo
