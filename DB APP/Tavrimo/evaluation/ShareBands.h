// The colour bands of a value's share of its reference value, by the rules of the bar, the batch grid and the HTML copy.
#pragma once

#include <cstdint>
#include <string>

namespace tavrimo {

// A Windows colour value, 0x00BBGGRR.
using COLORREF = std::uint32_t;

enum class EBand { kNone, kGreen, kYellow, kRed };

// Each place that colours a share keeps its own rule:
//   kBar:   share = value / reference x 100 (0 for the reference 0) truncated;
//           the last bar section it reaches: 1 to 79 green, 80 to 99 yellow,
//           100 and more red, 0 or less none (an empty bar).
//   kBatch: share = value / reference x 100 (0 for a reference of 0 or less),
//           truncated: 1 to 79 green, 80 to 99 yellow, 100 and more red,
//           0 or less none.
//   kHtml:  share = value / reference x 100 (0 for the reference 0), not
//           truncated: from 80 up to 100 yellow (99.5 among them), 100
//           and more red, anything else none; there is no green.
// The criteria's own limit colour is YqBelvantis::GetLimitColour.
enum class EBandRule { kBar, kBatch, kHtml };

// The share in percent as the rule measures it (before truncation).
double SharePercent(double value, double reference, EBandRule rule);
EBand ClassifyShare(double value, double reference, EBandRule rule);

// The band's colour: green 0x00AA00, yellow 0x00FFFF, red 0x0000FF; none gives fallback.
COLORREF BandColour(EBand band, COLORREF fallback);

} // namespace tavrimo
