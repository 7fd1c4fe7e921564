// The IIHS bar chart's numbers: rating bands, axis range and labels of the seven rated points, and their copy text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace prastovel {

// Band heights of one place: GOOD, ACCEPTABLE, MARGINAL, POOR, then the value.
inline constexpr int kIihsSeriesCount = 5;
inline constexpr std::uint32_t kIihsSeriesColours[kIihsSeriesCount] = {0x00AA00, 0x00FFFF, 0x0066FF, 0x0000E6,
                                                                        0xFF0000};

struct SIihsAnnotation {
    double x{0};
    double y{0};
    std::uint32_t colour{0}; // 0x00BBGGRR
    std::string text;
};

// What the chart shows for the nine values (places 0 and 8 the blanks).
struct SIihsChart {
    double poorHeight{100}; // T: the POOR band's height
    double axisMaximum{400}; // A: both vertical axes run from 0 to A
    // series[s][place]: bands stacked on the first axis, the value on the second (NaN, a gap, at the blank places).
    std::array<std::array<double, 9>, kIihsSeriesCount> series{};
    // The four band labels, then (when asked) one value label per rated point.
    std::vector<SIihsAnnotation> annotations;
};

// The chart of the values: lower-leg places 0 to 5 with bands up to 150, 225,
// 300, the instrument panel's 6 to 8 up to 50, 100, 150; POOR on top of each,
// T high. While the largest value is at most 390, T is 100 and A 400; above,
// with w its whole part, T = w - 265 and A = w + 35. The value labels stand 10
// above their values, black up to the point's limit (299 lower leg, 149
// instrument panel) and white above it. Fewer than nine values count as 0.
SIihsChart BuildIihsChart(const std::vector<double>& values, bool showValues);

// A value as the chart and the copy write it: fixed notation, no decimals.
std::string WholeNumberText(double value);

// "Copy Data": the names of places 1 to 7 separated by TAB, a line feed, then
// their values as whole numbers separated by TAB; nothing after the last.
std::string IihsCopyText(const std::vector<std::string>& names, const std::vector<double>& values);

} // namespace prastovel
