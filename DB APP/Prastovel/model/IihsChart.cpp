// The IIHS bar chart's bands, axis and labels, and the copy text of its values.
#include "DB APP/Prastovel/model/IihsChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace prastovel {

namespace {

// Turns up to nine values into stacked band heights, an axis range and labels, and into
// tab-separated text for copying. Both paths read through ValueAt, so a short list is never
// indexed past its end, and both format with WholeNumberText, so a label and the copied number
// agree.
double ValueAt(const std::vector<double>& values, std::size_t place)
{
    return place < values.size() ? values[place] : 0.0;
}

} // namespace

std::string WholeNumberText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

SIihsChart BuildIihsChart(const std::vector<double>& values, bool showValues)
{
    SIihsChart chart;
    double largest = 0.0;
    for (std::size_t place = 0; place < 9; ++place)
        largest = std::max(largest, ValueAt(values, place));
    // For a largest value of 420.6 the whole part is 420, giving a POOR height of 155 and an axis
    // to 455. The lower-leg bands below POOR add up to 300, so their stack ends exactly at the
    // axis top, as 300 + 100 does with the default 400.
    if (largest > 390.0) {
        const double whole = std::floor(largest);
        chart.poorHeight = whole - 265.0;
        chart.axisMaximum = whole + 35.0;
    }
    for (std::size_t place = 0; place < 9; ++place) {
        const bool lowerLeg = place <= 5;
        chart.series[0][place] = lowerLeg ? 150.0 : 50.0;
        chart.series[1][place] = lowerLeg ? 75.0 : 50.0;
        chart.series[2][place] = lowerLeg ? 75.0 : 50.0;
        chart.series[3][place] = chart.poorHeight;
        // The blank places only frame the chart: they have no value to draw, not even a bar of height 0.
        chart.series[4][place] = place == 0 || place == 8 ? std::numeric_limits<double>::quiet_NaN() : ValueAt(values, place);
    }
    chart.annotations = {{1.25, 125, 0, "|lGOOD"},
                         {1.25, 200, 0, "|lACCEPTABLE"},
                         {1.25, 275, 0, "|lMARGINAL"},
                         {1.25, 375, 0xFFFFFF, "|lPOOR"}};
    if (showValues)
        for (std::size_t place = 1; place <= 7; ++place) {
            const double value = ValueAt(values, place);
            const double limit = place <= 5 ? 299.0 : 149.0;
            // The x position is one more than the zero-based place, so place 1 is labelled at 2.
            // The colour follows the unrounded value: 299.4 at a lower-leg place reads 299 but is
            // white.
            chart.annotations.push_back({static_cast<double>(place) + 1.0, value + 10.0,
                                         value <= limit ? 0u : 0xFFFFFFu, WholeNumberText(value)});
        }
    return chart;
}

std::string IihsCopyText(const std::vector<std::string>& names, const std::vector<double>& values)
{
    std::string text;
    for (std::size_t place = 1; place <= 7; ++place) {
        if (place > 1)
            text += '\t';
        // A missing name leaves an empty cell, which keeps the later names above their own values.
        text += place < names.size() ? names[place] : std::string();
    }
    text += '\n';
    for (std::size_t place = 1; place <= 7; ++place) {
        if (place > 1)
            text += '\t';
        text += WholeNumberText(ValueAt(values, place));
    }
    return text;
}

} // namespace prastovel
