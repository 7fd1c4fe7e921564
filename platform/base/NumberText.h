// Numbers read from and written as texts in the "C" locale, whatever the process locale is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The integer at the start of a text as the C library's atoi reads it:
// leading white space, an optional sign and the digits that follow; 0 when
// there are none. Unlike atoi it never overflows: a value beyond the range of
// int gives INT_MAX or INT_MIN.
int LeadingInt(std::string_view text);

// The number at the start of a text as the C library's atof reads it in the
// "C" locale ("12.5 kN" gives 12.5, ".5" 0.5): leading white space, a sign,
// the decimal number that follows; 0 when there is none or it is not finite.
double LeadingDouble(std::string_view text);

// The value of a text that is, as a whole, one decimal floating-point number:
// an optional sign, digits with an optional decimal point (at least one digit),
// an optional exponent; or the words nan, inf and infinity in any case, with an
// optional sign. Nothing else: no blanks, no hexadecimal form, no "nan(...)",
// and no number beyond the range of double (overflow or underflow to zero).
std::optional<double> ParseDecimal(std::string_view text);

// The text of the printf conversion %.Ng for the smallest N of at least six
// that reads back as the same double: "1.5", "0", "1e-05", "123456.7".
// Values of up to six significant digits give exactly the %g text.
std::string FormatRoundTrip(double value);

// The text of printf's %.Nf: fixed notation with that many decimals (0 to 17).
std::string FormatFixed(double value, int decimals);

// The text of printf's %g, as a text stream writes a double by default: six
// significant digits, the exponent form for very small or large values
// ("0.0001", "5e-05", "123457").
std::string FormatGeneral(double value);

} // namespace platform
