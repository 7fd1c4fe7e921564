// Texts and numbers of the dialogs: lexical_cast in, a C-locale stream out.
#include "yqres/common/NumberConversion.h"

#include <boost/lexical_cast.hpp>

#include <locale>
#include <sstream>

namespace yqres {
namespace {

// Converts between dialog texts and numbers, with failure reported as nullopt plus the cast's
// message. StringToDouble discards that message and turns failure into 0, so its callers cannot
// tell "abc" from "0".
template <class Number>
std::optional<Number> Lexical(const std::string& text, std::string& error)
{
    try {
        return boost::lexical_cast<Number>(text);
    } catch (const boost::bad_lexical_cast& cast) {
        error = cast.what();
        return std::nullopt;
    }
}

} // namespace

double StringToDouble(const std::string& text)
{
    std::string error;
    return Lexical<double>(text, error).value_or(0.0);
}

std::string DoubleToString(double value)
{
    std::ostringstream out;
    // The classic locale keeps a global locale from adding digit grouping or a decimal comma.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::optional<double> LexicalDouble(const std::string& text, std::string& error)
{
    return Lexical<double>(text, error);
}

std::optional<int> LexicalInt(const std::string& text, std::string& error)
{
    return Lexical<int>(text, error);
}

} // namespace yqres
