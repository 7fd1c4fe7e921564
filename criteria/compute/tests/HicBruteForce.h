// The HIC of every pair of samples, the plain search the window search must agree with.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace criteria::test {

struct SHicWindow {
    double hic{0.0};
    int i1{0}, i2{0}; // sample indices of the best window
};

// Every window (i, j) with max(zeroIndex, 0) <= i < j <= last and j - i at
// most the window (samples): the largest dt (integral / n)^2.5 n on the
// trapezoid integral of |a| with unit spacing; the first of equal maxima.
inline SHicWindow BruteForceHic(const std::vector<double>& a, int zeroIndex, double windowMs, double dt)
{
    SHicWindow result;
    const long long first = zeroIndex > 0 ? zeroIndex : 0;
    const long long last = static_cast<long long>(a.size()) - 1;
    if (first > last)
        return result;
    std::vector<double> c(static_cast<std::size_t>(last - first + 1), 0.0);
    for (long long i = first + 1; i <= last; ++i)
        c[static_cast<std::size_t>(i - first)] = c[static_cast<std::size_t>(i - first - 1)] +
            (std::fabs(a[static_cast<std::size_t>(i - 1)]) + std::fabs(a[static_cast<std::size_t>(i)])) * 0.5;
    long long maxWin = last + 1;
    if (windowMs > 0.0)
        maxWin = std::min(maxWin, static_cast<long long>(windowMs / (dt * 1000.0) * 1.0000001));
    std::vector<double> power(static_cast<std::size_t>(maxWin + 1), 0.0);
    for (long long n = 1; n <= maxWin; ++n)
        power[static_cast<std::size_t>(n)] = std::pow(static_cast<double>(n), -0.6);

    double best = 0.0;
    for (long long i = first; i < last; ++i) {
        const double ci = c[static_cast<std::size_t>(i - first)];
        const long long to = std::min(last, i + maxWin);
        for (long long j = i + 1; j <= to; ++j) {
            const double f = (c[static_cast<std::size_t>(j - first)] - ci) * power[static_cast<std::size_t>(j - i)];
            if (f > best) {
                best = f;
                result.i1 = static_cast<int>(i);
                result.i2 = static_cast<int>(j);
            }
        }
    }
    result.hic = std::pow(best, 2.5) * dt;
    return result;
}

} // namespace criteria::test
