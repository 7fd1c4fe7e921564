// The criterion base: the 3 ms clip, the highest level a signal stays above for 3 ms.
#include "criteria/compute/InjuryCriteria.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A count of samples that covers 3 ms, with the margin the clip has always used.
constexpr double kThreeMs = 0.0029999997;
// How far (in samples) a window's end may lie beyond its segment by rounding.
constexpr double kOnSegment = 1e-9;

// Whether y[from] .. y[to] (inclusive; none when to < from) all lie above level.
bool AllAbove(const std::vector<double>& y, std::int64_t from, std::int64_t to, double level)
{
    for (std::int64_t k = from; k <= to; ++k)
        if (!(y[static_cast<std::size_t>(k)] > level))
            return false;
    return true;
}

} // namespace

bool YqInjuryCriteria::ThreeMsClip(const std::vector<double>& y, int firstIndex, double dt, double& level,
                                   double& start, double& end)
{
    level = 0.0;
    start = 0.0;
    end = 0.0;
    if (!(dt > 0.0)) {
        AddMessage("3ms Clip - Improproper Time Step");
        return false;
    }
    const auto n = static_cast<std::int64_t>(y.size());
    if (!(static_cast<double>(n) * dt >= 0.003)) {
        AddMessage("3ms Clip - Not enough data points");
        return false;
    }
    auto at = [&y](std::int64_t k) { return y[static_cast<std::size_t>(k)]; };
    const double first = static_cast<double>(firstIndex);

    // The window in samples; n x dt >= 0.003 keeps it within n.
    const double w = 0.003 / dt;
    const auto k = static_cast<std::int64_t>(w * 1.0000001);
    const bool inexact = static_cast<double>(k) * dt < kThreeMs;
    const auto f = static_cast<std::int64_t>(w);

    // A window that opens on a rising segment i and closes on a falling segment j.
    for (std::int64_t i = 0; i + k + 2 <= n; ++i) {
        const double a = at(i), b = at(i + 1);
        if (!(b > std::max(level, a)))
            continue;
        for (std::int64_t j = i + k; j <= i + k + (inexact ? 1 : 0) && j + 1 < n; ++j) {
            const double c = at(j), d = at(j + 1);
            if (!(c > std::max(a, d) && d < b))
                continue;
            const double ij = static_cast<double>(i - j);
            const double s = ((ij + w) * (d - c) + (c - a)) / ((b - a) - d + c);
            if (!(s > 0.0 && s < static_cast<double>(j - i + 1) - w))
                continue;
            // The level is held for the whole window only when the window
            // starts on segment i and ends on segment j; when 3 ms is no whole
            // number of samples, the lines of i and j reach past their samples.
            if (!(s <= 1.0 + kOnSegment && ij + s + w >= -kOnSegment))
                continue;
            const double crossing = a + (b - a) * s;
            if (crossing > level && AllAbove(y, i + 2, j - 1, crossing)) {
                level = crossing;
                start = (first + static_cast<double>(i) + s) * dt;
                end = start + 0.003;
            }
        }
    }

    // A window that starts at the first sample.
    if (f + 1 < n) {
        const double c = at(f), d = at(f + 1);
        if (c > std::max(level, d)) {
            const double crossing = c + (d - c) * (w - static_cast<double>(f));
            if (crossing > level && AllAbove(y, 0, f - 1, crossing)) {
                level = crossing;
                start = first * dt;
                end = start + 0.003;
            }
        }
    }

    // A window that ends at the last sample.
    const std::int64_t g = n - f;
    if (g > 1) {
        const double c = at(g - 2), d = at(g - 1);
        if (d > std::max(level, c)) {
            const double crossing = d + (c - d) * (w - static_cast<double>(f));
            if (crossing > level && AllAbove(y, g, n - 1, crossing)) {
                level = crossing;
                end = (static_cast<double>(n - 1) + first) * dt;
                start = end - 0.003;
            }
        }
    }

    // Samples held for 3 ms or more: the run of neighbours at least as high,
    // grown alternately to the left and the right.
    std::int64_t held = -1;
    for (std::int64_t i = 0; i < n; ++i) {
        const double top = at(i);
        if (!(top > level))
            continue;
        std::int64_t left = i, right = i, count = 0;
        bool leftOpen = true, rightOpen = true;
        while ((leftOpen || rightOpen) && count < f + 1) {
            if (leftOpen) {
                if (left > 0 && at(left - 1) >= top) {
                    --left;
                    ++count;
                } else {
                    leftOpen = false;
                }
            }
            if (rightOpen && count < f + 1) {
                if (right + 1 < n && at(right + 1) >= top) {
                    ++right;
                    ++count;
                } else {
                    rightOpen = false;
                }
            }
        }
        double span = static_cast<double>(count);
        if (span * dt < kThreeMs && (span + 2.0) * dt >= kThreeMs) {
            if (left > 0)
                span += (at(left) - top) / (at(left) - at(left - 1));
            if (right < n - 1)
                span += (at(right) - top) / (at(right) - at(right + 1));
        }
        if (span * dt >= kThreeMs) {
            level = top;
            held = i;
        }
    }

    // The window of the last held sample: its whole run at or above the
    // level, ends placed where the straight lines cross the level.
    if (held >= 0) {
        std::int64_t left = held, right = held;
        while (left > 0 && at(left - 1) >= level)
            --left;
        while (right + 1 < n && at(right + 1) >= level)
            ++right;
        double from = static_cast<double>(left);
        double to = static_cast<double>(right);
        if (left > 0)
            from -= (at(left) - level) / (at(left) - at(left - 1));
        if (right < n - 1)
            to += (at(right) - level) / (at(right) - at(right + 1));
        start = (first + from) * dt;
        end = (first + to) * dt;
    }

    start *= 1000.0;
    end *= 1000.0;
    return true;
}
