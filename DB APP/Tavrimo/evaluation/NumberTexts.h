// The number texts of Tavrimo's grids, notes and copies, in the "C" locale.
#pragma once

#include <string>

namespace tavrimo {

// The default text of a stream with precision 6 (the %g rule): "0.2", "0", "53.3333", "1e-05".
std::string ShareText(double value);
// Fixed notation with exactly three decimals: "512.000".
std::string FixedText(double value);

} // namespace tavrimo
