// Per-pixel reduction of curves.
#include "platform/chart/Reduction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::chart {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsGap(double x, double y)
{
    return std::isnan(x) || std::isnan(y);
}

// A gap keeps an X (its own, or the one before it), so that the reduced curve
// stays sorted for plots that search it by X.
void PushGap(ReducedCurve& out, double x)
{
    // A stretch of gaps collapses to its first marker: Y values 1, NaN, NaN, 2 come out as 1, NaN,
    // 2.
    if (!out.y.empty() && std::isnan(out.y.back()))
        return; // one gap marker is enough
    if (std::isnan(x))
        x = out.x.empty() ? kNaN : out.x.back();
    if (std::isnan(x))
        return; // nothing before it to break off
    out.x.push_back(x);
    out.y.push_back(kNaN);
}

} // namespace

bool IsNonDecreasing(std::span<const double> x)
{
    // Starting at minus infinity lets any first value pass, so an empty or all-NaN list counts as
    // non-decreasing.
    double last = -std::numeric_limits<double>::infinity();
    for (const double v : x) {
        if (std::isnan(v))
            continue;
        // Equal values pass. 1, NaN, 0 fails, because the NaN leaves last at 1.
        if (v < last)
            return false;
        last = v;
    }
    return true;
}

// Walks the visible points once, holding only the indexes of the column being filled; flush writes
// them out when the column changes, a gap comes or the data ends.
ReducedCurve ReduceByColumn(std::span<const double> x, std::span<const double> y, double xMin, double xMax, int columns)
{
    ReducedCurve out;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0)
        return out;
    // Written as a negation so that NaN limits land here too. The curve is then returned
    // unreduced, and scale below cannot divide by zero.
    if (!(xMax > xMin) || columns < 1) {
        out.x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
        out.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    }
    // The visible part, found by bisection over the sorted X unless a gap has no X.
    std::size_t begin = 0, end = n;
    if (std::none_of(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), [](double v) { return std::isnan(v); })) {
        // Bisection gives the points inside the range, then one neighbour is added on each side.
        // With X 0 to 9 and the range 3.5 to 6.5, begin 4 and end 7 become 3 and 8, so points 3 to
        // 7 remain.
        begin = static_cast<std::size_t>(std::lower_bound(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), xMin) - x.begin());
        end = static_cast<std::size_t>(std::upper_bound(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), xMax) - x.begin());
        begin = begin > 0 ? begin - 1 : 0;
        end = std::min(end + 1, n);
    }
    out.x.reserve(std::min<std::size_t>(end - begin, static_cast<std::size_t>(columns) * 4 + 8));
    out.y.reserve(out.x.capacity());

    const double scale = columns / (xMax - xMin);
    long long column = std::numeric_limits<long long>::min();
    std::size_t first = 0, low = 0, high = 0, last = 0;
    bool open = false;
    const auto flush = [&] {
        if (!open)
            return;
        // Sorted by index, so the line runs through the extremes in data order. Equal indexes end
        // up side by side, which is why comparing with the previous pick removes all repeats.
        std::size_t picks[4] = {first, std::min(low, high), std::max(low, high), last};
        std::size_t previous = static_cast<std::size_t>(-1);
        for (const std::size_t i : picks) {
            if (i == previous)
                continue;
            out.x.push_back(x[i]);
            out.y.push_back(y[i]);
            previous = i;
        }
        open = false;
    };
    for (std::size_t i = begin; i < end; ++i) {
        if (IsGap(x[i], y[i])) {
            flush();
            PushGap(out, x[i]);
            continue;
        }
        // With range 0 to 10 and 5 columns, X 3 gives 1.5 and column 1, while X 10 goes to column
        // 4 instead of 5. Negative positions are sorted out before the cast, which would round
        // -0.25 to column 0.
        const double position = (x[i] - xMin) * scale;
        // Points outside the range each stand alone.
        const long long c = position < 0 ? -1
                            : x[i] == xMax ? columns - 1
                            : position >= columns ? columns
                                                  : static_cast<long long>(position);
        if (!open || c != column || c < 0 || c >= columns) {
            flush();
            open = true;
            column = c;
            first = low = high = last = i;
            continue;
        }
        // Strict comparisons keep the first of equal extremes, so a flat column shrinks to its
        // first and last point.
        if (y[i] < y[low])
            low = i;
        if (y[i] > y[high])
            high = i;
        last = i;
    }
    // No later point closes the last column.
    flush();
    return out;
}

ReducedCurve ReduceByPixel(std::span<const double> x, std::span<const double> y, double xMin, double xMax, double yMin,
                           double yMax, int columns, int rows)
{
    ReducedCurve out;
    const std::size_t n = std::min(x.size(), y.size());
    if (!(xMax > xMin) || !(yMax > yMin) || columns < 1 || rows < 1) {
        out.x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
        out.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    }
    const double sx = columns / (xMax - xMin);
    const double sy = rows / (yMax - yMin);
    // Rounds down, so -0.5 falls in cell -1 and not in 0. The cells stay doubles because far-off
    // points could overflow an integer.
    const auto cell = [&](std::size_t i) {
        const double cx = std::floor((x[i] - xMin) * sx);
        const double cy = std::floor((y[i] - yMin) * sy);
        return std::pair<double, double>{cx, cy};
    };
    std::size_t runStart = 0;
    std::pair<double, double> runCell{};
    bool open = false;
    // The first point of a run is written when the run opens, so only a different last point is
    // added here.
    const auto closeRun = [&](std::size_t runEnd) {
        if (!open)
            return;
        if (runEnd != runStart) {
            out.x.push_back(x[runEnd]);
            out.y.push_back(y[runEnd]);
        }
        open = false;
    };
    std::size_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (IsGap(x[i], y[i])) {
            closeRun(previous);
            PushGap(out, x[i]);
            continue;
        }
        const auto c = cell(i);
        if (open && c == runCell) {
            previous = i;
            continue;
        }
        // The old run has to be closed before the new point is written, or the points would swap
        // places.
        closeRun(previous);
        out.x.push_back(x[i]);
        out.y.push_back(y[i]);
        open = true;
        runStart = previous = i;
        runCell = c;
    }
    closeRun(previous);
    return out;
}

// The column way needs rising X for its bisection and uses neither the Y range nor the rows.
ReducedCurve ReduceForDrawing(std::span<const double> x, std::span<const double> y, double xMin, double xMax, double yMin,
                              double yMax, int columns, int rows)
{
    if (IsNonDecreasing(x))
        return ReduceByColumn(x, y, xMin, xMax, columns);
    return ReduceByPixel(x, y, xMin, xMax, yMin, yMax, columns, rows);
}

} // namespace platform::chart
