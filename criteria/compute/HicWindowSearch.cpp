// The HIC window search: a branch and bound over blocks of start and end index ranges on the cumulative integral.
#include "criteria/compute/HicCriteria.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Start candidates [sLo, sHi] and end candidates [eLo, eHi], both inclusive.
struct YqHicCriteria::SBlock {
    int sLo, sHi, eLo, eHi;
};

// The state of one search. F(i, j) = (C[j] - C[i]) (j - i)^-0.6, C the
// cumulative trapezoid integral of |a| with unit spacing; HIC = dt F^2.5.
struct YqHicCriteria::SSearch {
    std::vector<double> integral; // C[i] at integral[i - first]
    int first{0};
    double largest{0.0};     // A, the largest |a|
    long long maxWin{0};     // longest window, samples
    long long minWin{1};     // no shorter window can beat the best
    long long capacity{0};   // blocks each queue may hold
    double best{0.0};        // B
    int i1{0}, i2{0};

    double C(long long i) const { return integral[static_cast<std::size_t>(i - first)]; }

    // The improvement rule: only a strictly larger value replaces the best,
    // and a window of n samples has F at most A n^0.4.
    void Evaluate(long long i, long long j, double f)
    {
        if (f > best) {
            best = f;
            i1 = static_cast<int>(i);
            i2 = static_cast<int>(j);
            // Not a number (infinite samples) raises nothing; n never exceeds the samples.
            const double need = std::ceil(std::pow(f / largest, 2.5));
            if (need > static_cast<double>(minWin))
                minWin = need < 4e18 ? static_cast<long long>(need) : static_cast<long long>(4e18);
        }
    }
    void Evaluate(long long i, long long j)
    {
        if (j > i)
            Evaluate(i, j, (C(j) - C(i)) * std::pow(static_cast<double>(j - i), -0.6));
    }

    // Every window length of the block, each with its best start.
    void Exhaustive(const SBlock& b, long long minLen, long long maxLen, long long minWinAtStart)
    {
        const long long to = std::min(maxLen, maxWin);
        for (long long n = std::max(minLen, minWinAtStart); n <= to; ++n) {
            const long long lo = std::max<long long>(b.sLo, b.eLo - n);
            const long long hi = std::min<long long>(b.sHi, b.eHi - n);
            double most = 0.0;
            long long at = -1;
            for (long long i = lo; i <= hi; ++i) {
                const double d = C(i + n) - C(i);
                if (d > most) {
                    most = d;
                    at = i;
                }
            }
            if (at >= 0)
                Evaluate(at, at + n, std::pow(static_cast<double>(n), -0.6) * most);
        }
    }
};

void YqHicCriteria::SplitBlock(const SBlock& b, std::vector<SBlock>& next)
{
    const int sMid = b.sLo + (b.sHi - b.sLo + 1) / 2;
    const int eMid = b.eLo + (b.eHi - b.eLo + 1) / 2;
    next.push_back({sMid, b.sHi, eMid, b.eHi});
    next.push_back({b.sLo, sMid - 1, eMid, b.eHi});
    next.push_back({b.sLo, sMid - 1, b.eLo, eMid - 1});
    next.push_back({sMid, b.sHi, b.eLo, eMid - 1});
}

void YqHicCriteria::SearchPass(SSearch& search, const std::vector<SBlock>& current, std::vector<SBlock>& next, int span)
{
    for (const SBlock& b : current) {
        const long long maxLen = static_cast<long long>(b.eHi) - b.sLo;
        if (maxLen < search.minWin)
            continue;
        const long long minLen = static_cast<long long>(b.eLo) - b.sHi;
        if (minLen > search.maxWin)
            continue;
        if (b.sLo == b.sHi && b.eLo == b.eHi) {
            search.Evaluate(b.sLo, b.eHi);
            continue;
        }
        // C never decreases, so no window of the block exceeds this bound.
        const long long minWinAtStart = search.minWin;
        const double bound = (search.C(b.eHi) - search.C(b.sLo)) *
                             std::pow(static_cast<double>(std::max(minLen, minWinAtStart)), -0.6);
        if (!(bound > search.best))
            continue;
        if (b.eHi - b.sHi <= search.maxWin)
            search.Evaluate(std::max<long long>(b.sLo, b.eHi - search.maxWin), b.eHi);
        else
            search.Evaluate(b.sHi, b.sHi + search.maxWin);
        if (static_cast<long long>(next.size()) + 4 <= search.capacity && span >= 10)
            SplitBlock(b, next);
        else
            search.Exhaustive(b, minLen, maxLen, minWinAtStart);
    }
}

bool YqHicCriteria::SearchHicWindow(const std::vector<double>& a, int zeroIndex, int lastIndex, double windowMs,
                                    double dt, double& hic, double& t1, double& t2)
{
    hic = 0.0;
    t1 = 0.0;
    t2 = 0.0;
    if (!(dt > 0.0))
        return false;
    if (zeroIndex < 0 || lastIndex >= static_cast<long long>(a.size()))
        throw std::logic_error("HIC - window search outside the samples");

    SSearch search;
    const int first = std::max(zeroIndex, 0);
    search.first = first;
    search.i1 = search.i2 = first;
    if (first <= lastIndex) {
        search.integral.assign(static_cast<std::size_t>(lastIndex - first) + 1, 0.0);
        double previous = std::fabs(a[static_cast<std::size_t>(first)]);
        search.largest = previous;
        for (int i = first + 1; i <= lastIndex; ++i) {
            const double v = std::fabs(a[static_cast<std::size_t>(i)]);
            search.integral[static_cast<std::size_t>(i - first)] =
                search.integral[static_cast<std::size_t>(i - 1 - first)] + (previous + v) * 0.5;
            search.largest = std::max(search.largest, v);
            previous = v;
        }

        const long long unlimited = static_cast<long long>(lastIndex) + 1;
        if (windowMs > 0.0) {
            const double w = windowMs / (dt * 1000.0) * 1.0000001;
            search.maxWin = w >= static_cast<double>(unlimited) ? unlimited : static_cast<long long>(w);
        } else {
            search.maxWin = unlimited;
        }

        // A window needs two samples at or after time zero, something to
        // integrate and room for at least one sample step.
        if (lastIndex > first && search.largest > 0.0 && search.maxWin >= 1) {
            search.capacity = 2 * static_cast<long long>(lastIndex);
            std::vector<SBlock> current, next;
            current.reserve(static_cast<std::size_t>(search.capacity));
            next.reserve(static_cast<std::size_t>(search.capacity));
            int span = lastIndex - first;
            current.push_back({first, lastIndex - 1, first + 1, lastIndex});
            while (!current.empty()) {
                next.clear();
                SearchPass(search, current, next, span);
                current.swap(next);
                span /= 2;
            }
        }
    }

    hic = std::pow(search.best, 2.5) * dt;
    const int from = zeroIndex > 0 ? zeroIndex : 0;
    t1 = static_cast<double>(search.i1 - from) * dt * 1000.0;
    t2 = static_cast<double>(search.i2 - from) * dt * 1000.0;
    return true;
}
