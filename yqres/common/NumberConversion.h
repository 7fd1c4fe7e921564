// The dialogs' conversions between texts and numbers.
#pragma once

#include <optional>
#include <string>

namespace yqres {

// The text as a double, read the way boost::lexical_cast reads it: the whole
// text must be a number, blanks included; 0 for a text that is none.
double StringToDouble(const std::string& text);
// The number as a standard output stream writes it in the "C" locale: general
// notation with six significant digits ("0.0001", "1e-05", "123457").
std::string DoubleToString(double value);

// The text as boost::lexical_cast converts it, or nullopt with the cast's
// message in error ("bad lexical cast: source type value could not be
// interpreted as target").
std::optional<double> LexicalDouble(const std::string& text, std::string& error);
std::optional<int> LexicalInt(const std::string& text, std::string& error);

} // namespace yqres
