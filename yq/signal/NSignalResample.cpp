// The signal: resampling of sample arrays and of whole channels onto a new time step.
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace yq {

namespace {

// Two times, or a step ratio and an integer, closer than this share are taken as equal.
constexpr double kTimeTolerance = 0.001;
// Grid times up to this share of a step outside the data still take the end samples' interval.
constexpr double kGridSlack = 0.01;

bool FitsInt(std::int64_t v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

} // namespace

double CNSignal::InterpolateAt(const std::vector<double>& values, double step, int first, int last, double newStep,
                               int newFirst, int i)
{
    const std::int64_t count = CountPoints(first, last);
    if (count < 2 || values.size() < static_cast<std::size_t>(count))
        throw std::logic_error("Too few data points to interpolate");
    const std::int64_t index = static_cast<std::int64_t>(newFirst) + i;
    const double t = static_cast<double>(index) * newStep;
    const double q = std::clamp(t / step, -1e15, 1e15);
    const std::int64_t nearest = static_cast<std::int64_t>(RoundHalfAway(q));
    const std::int64_t d = nearest - first;
    if (d < 0)
        return 0.0;
    if (d < count && IsClose(static_cast<double>(nearest) * step, t, kTimeTolerance))
        return values[static_cast<std::size_t>(d)];
    // The interval that holds t, the first or last one beyond the data.
    std::int64_t c = static_cast<std::int64_t>(std::trunc(q)) - first;
    if (index < 0)
        --c;
    c = std::clamp<std::int64_t>(c, 0, count - 2);
    const double x0 = values[static_cast<std::size_t>(c)];
    const double x1 = values[static_cast<std::size_t>(c + 1)];
    return x0 + (t - static_cast<double>(first + c) * step) / step * (x1 - x0);
}

bool CNSignal::ResampleArray(const std::vector<double>& values, int first, int last, double step, double newStep,
                             std::vector<double>& out, int& newFirst, int& newLast)
{
    if (!(step > 0.0) || !(newStep > 0.0))
        return false;
    const std::int64_t count = CountPoints(first, last);
    if (count == 0 || values.size() < static_cast<std::size_t>(count))
        return false;
    const int ratio = Round(newStep / step);
    const int every = IsClose(ratio * step, newStep, kTimeTolerance) ? ratio : 0;

    // The first new index at or after the first old time, the last at or before the last.
    const double start = first * step, end = last * step;
    std::int64_t f2 = Round(start / newStep);
    if (start > static_cast<double>(f2) * newStep)
        ++f2;
    std::int64_t l2 = Round(end / newStep);
    if (static_cast<double>(l2) * newStep > end)
        --l2;
    if (!FitsInt(f2) || !FitsInt(l2))
        return false;
    const int newCount = CountPoints(static_cast<int>(f2), static_cast<int>(l2));
    if (newCount == 0)
        return false;

    std::vector<double> result(static_cast<std::size_t>(newCount));
    if (every >= 1) {
        // Each new sample is the old one at its time; the first must fall on one.
        const double at = std::fabs(static_cast<double>(f2) * newStep);
        if (!IsClose(at, Round(std::fabs(static_cast<double>(f2)) * newStep / step) * step, kTimeTolerance))
            return false;
        for (std::int64_t k = f2; k <= l2; ++k) {
            const std::int64_t old = k * every - first;
            if (old < 0 || old >= count)
                return false;
            result[static_cast<std::size_t>(k - f2)] = values[static_cast<std::size_t>(old)];
        }
    } else {
        if (count < 2)
            return false;
        for (int i = 0; i < newCount; ++i)
            result[static_cast<std::size_t>(i)] =
                InterpolateAt(values, step, first, last, newStep, static_cast<int>(f2), i);
    }
    out = std::move(result);
    newFirst = static_cast<int>(f2);
    newLast = static_cast<int>(l2);
    return true;
}

bool CNSignal::ResampleTo(double step, std::vector<double>& out, int& first, int& last) const
{
    const std::vector<double>& x = GetXData();
    const std::vector<double>& y = GetYData();
    const std::size_t n = y.size();
    if (!(step > 0.0) || n < 2 || x.size() != n || last <= 0)
        return false;
    for (std::size_t k = 1; k < n; ++k)
        if (!(x[k] > x[k - 1]))
            return false;

    // The grid indices whose times lie within the data.
    const double from = std::ceil(x.front() / step - kGridSlack);
    const double to = std::floor(x.back() / step + kGridSlack);
    if (!(from >= INT_MIN && to <= INT_MAX))
        return false;
    const int newFirst = static_cast<int>(from), newLast = static_cast<int>(to);
    const int count = CountPoints(newFirst, newLast);
    if (count == 0)
        return false;

    out.reserve(out.size() + static_cast<std::size_t>(count));
    std::size_t j = 1;
    for (int k = 0; k < count; ++k) {
        const double t = (static_cast<double>(newFirst) + k) * step;
        while (j < n - 1 && x[j] < t)
            ++j;
        const std::size_t i = j - 1;
        out.push_back((t - x[i]) / (x[j] - x[i]) * (y[j] - y[i]) + y[i]);
    }
    first = newFirst;
    last = newLast;
    return true;
}

bool CNSignal::Resample(double step)
{
    if (!(step > 0.0))
        throw std::logic_error("Requested Time step <= 0");
    const std::vector<double>& x = GetXData();
    if (GetYData().empty() || x.empty())
        throw std::logic_error("Not enough data points");
    // Equal times would leave no interval to interpolate in.
    for (std::size_t k = 1; k < x.size(); ++k)
        if (!(x[k] > x[k - 1]))
            throw std::logic_error("X axis data is not monotonically increasing");

    const double span = std::trunc((x.back() - x.front()) / step + 0.99);
    int first = 0;
    int last = span >= 1.0 ? static_cast<int>(std::min(span, static_cast<double>(INT_MAX))) : 0;
    std::vector<double> out;
    if (!ResampleTo(step, out, first, last))
        throw std::logic_error("Error Interpolating Data");

    // out has one value per point of the new grid: the samples are moved in, not copied.
    SetNFP(first);
    SetNLP(last);
    SetDEL(step);
    MakeTimeAxis();
    SetZeroZ(out.size());
    GetYData() = std::move(out);
    Refresh();
    return true;
}

} // namespace yq
