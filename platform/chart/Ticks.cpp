// Tick positions.
#include "platform/chart/Ticks.h"

#include <algorithm>
#include <cmath>

namespace platform::chart {

namespace {

// The step m x 10^e as a multiple and a power, so that tick values are formed
// without the rounding of a step like 0.2 (3 x 0.2 is not 0.6).
struct Step {
    // Finds round tick values for an axis and breaks long tick texts in two. ChooseStep picks a
    // Step from the range and its pixels; TickStep returns its value, and TickPositions counts
    // whole multiples k through Tick. Both check the span first, because ChooseStep takes its
    // logarithm.
    double multiple;
    int exponent;
    double Value() const { return multiple * std::pow(10.0, exponent); }
    double Tick(double k) const
    {
        return exponent < 0 ? k * multiple / std::pow(10.0, -exponent) : k * multiple * std::pow(10.0, exponent);
    }
    Step Smaller() const
    {
        if (multiple == 5)
            return {2, exponent};
        if (multiple == 2)
            return {1, exponent};
        return {5, exponent - 1};
    }
};

Step ChooseStep(double min, double max, int pixels)
{
    const double span = max - min;
    const int count = std::clamp(pixels / 80, 2, 12);
    const double raw = span / count;
    const int e = static_cast<int>(std::floor(std::log10(raw)));
    const double power = std::pow(10.0, e);
    Step step{10, e};
    // Takes the first of 1, 2, 5 that reaches raw: 0 to 100 over 400 pixels gives count 5, raw 20,
    // step 2 x 10. A raw of 70 passes them all and becomes 1 x 100.
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power * (1 + 1e-9)) {
            step = {m, e};
            break;
        }
    if (step.multiple == 10)
        step = {1, e + 1};
    // At least two ticks inside the range.
    for (int guard = 0; guard < 4; ++guard) {
        const double s = step.Value();
        // 3 to 17 with step 10 holds only the tick 10, so the step shrinks to 5 and gives 5, 10,
        // 15.
        const double ticks = std::floor(max / s + 1e-9) - std::ceil(min / s - 1e-9) + 1;
        if (ticks >= 2)
            break;
        step = step.Smaller();
    }
    return step;
}

} // namespace

double TickStep(double min, double max, int pixels)
{
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    return ChooseStep(min, max, pixels).Value();
}

std::vector<double> TickPositions(double min, double max, int pixels)
{
    std::vector<double> ticks;
    const double span = max - min;
    // Written as a negation so that a NaN span is refused too.
    if (!(span > 0) || !std::isfinite(span))
        return ticks;
    const Step step = ChooseStep(min, max, pixels);
    const double s = step.Value();
    // The cap also ends the loop where k is too large for k + 1 to differ from k.
    for (double k = std::ceil(min / s - 1e-9); ticks.size() < 100; k += 1) {
        const double v = step.Tick(k);
        if (v > max + s * 1e-9)
            break;
        // Turns a negative zero into a plain one.
        ticks.push_back(v == 0 ? 0.0 : v);
    }
    return ticks;
}

std::string BreakAtMiddleBlank(const std::string& text)
{
    std::size_t best = std::string::npos;
    const double middle = (static_cast<double>(text.size()) - 1.0) / 2.0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (best == std::string::npos ||
                               std::abs(static_cast<double>(i) - middle) < std::abs(static_cast<double>(best) - middle)))
            best = i;
    if (best == std::string::npos)
        return text;
    std::string broken = text;
    broken[best] = '\n';
    return broken;
}

} // namespace platform::chart
