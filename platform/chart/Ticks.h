// Tick positions of an axis: round steps of 1, 2 or 5 times a power of ten.
#pragma once

#include <string>
#include <vector>

namespace platform::chart {

// The step between ticks for a range drawn over that many pixels, about one
// tick per 80 pixels (at least two ticks).
double TickStep(double min, double max, int pixels);
// The ticks inside [min, max], multiples of TickStep.
std::vector<double> TickPositions(double min, double max, int pixels);
// A tick text on two lines: broken at the blank nearest its middle (the
// earlier of two as near); a text without a blank stays as it is.
std::string BreakAtMiddleBlank(const std::string& text);

} // namespace platform::chart
