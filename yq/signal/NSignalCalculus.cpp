// The signal: numerical differentiation and the trapezoid integral anchored at time zero.
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace yq {

namespace {

// Replaces a channel's Y by its derivative or its trapezoid integral. Derivative uses central
// differences for a uniform channel (DEL > 0) and otherwise the three- and four-point formulas on
// the X values, whose status codes tell DerivativeXY which side of a sample to rely on. Integrate
// walks outwards in both directions from the sample at time zero, which it finds from NFP. Both
// build the result in a vector of its own and store Y, units and result type only after the last
// check, so a throw from a check leaves the channel as it was. Refresh comes last.
constexpr double kHuge = 1e38;
constexpr double kCloseX = 1e-5;

double Clamped(double v)
{
    // The negated comparison is also true for NaN, so an undefined slope becomes +1e38.
    if (!(v < kHuge))
        return kHuge;
    if (!(v > -kHuge))
        return -kHuge;
    return v;
}

} // namespace

// Status 0 is the slope of the parabola, 1 the slope of the first pair alone, 2 that of the second
// pair and 3 a middle point whose position makes the result doubtful. Negative codes mean that no
// slope could be formed from the X values or that `where` is out of range. For x = 0, 1, 3 and y =
// 0, 1, 9 at the middle point the parabola gives 0 + 0.5 + 1.5 = 2, the slope of x squared at 1.
double CNSignal::ThreePointDerivative(double x0, double x1, double x2, double y0, double y1, double y2, int where,
                                      int& status)
{
    status = 0;
    if (where < 0 || where > 2) {
        status = -5;
        return 0.0;
    }
    if (x0 == x1 && x1 == x2) {
        // The pair compared depends on the point asked for; equal Y values give a flat slope,
        // different ones a vertical step whose sign comes from y2 - y0.
        const bool same = where == 0 ? y0 == y1 : where == 1 ? y0 == y2 : y1 == y2;
        if (same) {
            status = -3;
            return 0.0;
        }
        status = -4;
        return y2 - y0 < 0.0 ? -kHuge : kHuge;
    }
    // Three equal X values have already returned, so x2 - x1 cannot be zero here; the next test
    // relies on the same for x1 - x0.
    if (x0 == x1) {
        status = 2;
        return (y2 - y1) / (x2 - x1);
    }
    if (x1 == x2) {
        status = 1;
        return (y1 - y0) / (x1 - x0);
    }

    const double h1 = x1 - x0;
    const double h2 = x2 - x1;
    // The first interval's share of both lengths: x = 0, 1, 5 gives 0.2.
    const double r = std::fabs(h1) / (std::fabs(h2) + std::fabs(h1));
    // A middle point that nearly coincides with a neighbour gives a one-sided slope.
    if (r < 0.25 && IsClose(x1, x0, kCloseX)) {
        status = 2;
        return (y2 - y1) / h2;
    }
    if (r > 0.75 && IsClose(x1, x2, kCloseX)) {
        status = 1;
        return (y1 - y0) / h1;
    }
    // X runs back on itself. This branch also catches x0 == x2 with a different x1, which would
    // make the parabola below divide by zero.
    if (x1 < std::min(x0, x2) || x1 > std::max(x0, x2)) {
        if (where == 1) {
            status = 3;
            // The slope over the shorter interval gets the larger weight: with r = 0.2 the first
            // slope counts 0.8.
            return (y1 - y0) * (1.0 - r) / h1 + (y2 - y1) * r / h2;
        }
        if (where == 0) {
            status = 1;
            return (y1 - y0) / h1;
        }
        status = 2;
        return (y2 - y1) / h2;
    }
    // Close in X but with intervals of similar length: the parabola is still returned, and status
    // 3 lets DerivativeXY replace it by a blend.
    if ((r <= 0.5 && IsClose(x1, x0, kCloseX)) || (r > 0.5 && IsClose(x1, x2, kCloseX)))
        status = 3;
    const double xe = where == 0 ? x0 : where == 1 ? x1 : x2;
    return y0 * (2.0 * xe - x1 - x2) / ((x0 - x1) * (x0 - x2)) + y1 * (2.0 * xe - x0 - x2) / ((x1 - x2) * (x1 - x0)) +
           y2 * (2.0 * xe - x0 - x1) / ((x2 - x0) * (x2 - x1));
}

// Works with the points in rising or falling X order, as only ratios of differences enter;
// DerivativeXY passes them reversed for the last sample. If either parabola at x1 or x2 is
// irregular, the plain three-point slope at x0 is returned.
double CNSignal::FourPointDerivative(double x0, double x1, double x2, double x3, double y0, double y1, double y2,
                                     double y3, int& status)
{
    int s0 = 0, s1 = 0, s2 = 0;
    const double d0 = ThreePointDerivative(x0, x1, x2, y0, y1, y2, 0, s0);
    const double d1 = ThreePointDerivative(x0, x1, x2, y0, y1, y2, 1, s1);
    const double d2 = ThreePointDerivative(x1, x2, x3, y1, y2, y3, 1, s2);
    status = 0;
    if (s1 == 0 && s2 == 0)
        // Two thirds of the slope extrapolated from x1 and x2 back to x0, one third of the parabola's.
        return (2.0 * (d1 + (x1 - x0) / (x2 - x1) * (d1 - d2)) + d0) / 3.0;
    return d0;
}

bool CNSignal::DerivativeXY(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& out,
                            int count, double factor)
{
    // The end values need four points each.
    if (count < 4 || x.size() < static_cast<std::size_t>(count) || y.size() < static_cast<std::size_t>(count))
        return false;
    const std::size_t n = static_cast<std::size_t>(count);
    int status = 0;
    const auto forward = [&](std::size_t i) {
        return FourPointDerivative(x[i], x[i + 1], x[i + 2], x[i + 3], y[i], y[i + 1], y[i + 2], y[i + 3], status);
    };
    const auto backward = [&](std::size_t i) {
        return FourPointDerivative(x[i], x[i - 1], x[i - 2], x[i - 3], y[i], y[i - 1], y[i - 2], y[i - 3], status);
    };

    std::vector<double> result(n);
    result[0] = Clamped(forward(0) * factor);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        int s = 0;
        double d = ThreePointDerivative(x[i - 1], x[i], x[i + 1], y[i - 1], y[i], y[i + 1], 1, s);
        // The backward formula reads down to i - 3 and the forward one up to i + 3. Near an end
        // where the wanted one does not fit, the three-point value stays.
        const bool behind = i >= 3;
        const bool ahead = i + 4 <= n;
        if (s == 3 && behind && ahead) {
            // The smaller the gap to the previous sample, the more the backward slope counts: gaps
            // of 1 before and 3 after give w = 0.25, so backward weighs 0.75.
            const double w = std::fabs(x[i] - x[i - 1]) / (std::fabs(x[i + 1] - x[i]) + std::fabs(x[i] - x[i - 1]));
            d = w * forward(i) + (1.0 - w) * backward(i);
        } else if (s == 1 && behind) {
            d = backward(i);
        } else if (s == 2 && ahead) {
            d = forward(i);
        }
        result[i] = Clamped(d * factor);
    }
    result[n - 1] = Clamped(backward(n - 1) * factor);
    out = std::move(result);
    return true;
}

bool CNSignal::DerivativeY(const std::vector<double>& y, std::vector<double>& out, double step, double factor)
{
    const std::size_t n = y.size();
    if (n < 4)
        return false;
    // The unit factor and the double step in one number: step 0.001 and factor 1 give 500, so
    // neighbours of 2 and 4 yield a slope of 1000.
    const double b = factor / (2.0 * step);
    std::vector<double> result(n);
    // FourPointDerivative written out for equal spacing; the last sample uses the same weights
    // mirrored and with opposite signs.
    result[0] = b * (-7.0 * y[0] + 6.0 * y[1] + 3.0 * y[2] - 2.0 * y[3]) / 3.0;
    for (std::size_t i = 1; i + 1 < n; ++i)
        result[i] = b * (y[i + 1] - y[i - 1]);
    result[n - 1] = b * (7.0 * y[n - 1] - 6.0 * y[n - 2] - 3.0 * y[n - 3] + 2.0 * y[n - 4]) / 3.0;
    if (out.empty())
        out = std::move(result);
    else
        out.insert(out.end(), result.begin(), result.end());
    return true;
}

bool CNSignal::Derivative()
{
    const std::vector<double>& x = GetXData();
    const std::vector<double>& y = GetYData();
    // The end formulas read four samples.
    if (y.size() < 4)
        throw std::logic_error("Too few data points to compute a derivative");
    if (x.size() != y.size())
        throw std::logic_error("The number of data (X and Y) points are not same.");
    double factor = 1.0;
    std::string units, type;
    // The current units must be read before SetYUnits replaces them, as the factor depends on
    // them.
    DerivativeUnits(GetXUnits(), GetYUnits(), factor, units, type);
    std::vector<double> out;
    if (GetDEL() > 0.0) {
        if (!DerivativeY(y, out, GetDEL(), factor))
            throw std::logic_error("Error Computing Y derivative");
    } else if (!DerivativeXY(x, y, out, static_cast<int>(y.size()), factor)) {
        throw std::logic_error("Error Computing an XY derivative");
    }
    GetYData() = std::move(out);
    SetYUnits(units);
    SetResultType(type);
    Refresh();
    return true;
}

bool CNSignal::Integrate()
{
    if (GetNumberOfPoints() <= 3)
        throw std::logic_error("Too few data points to compute an Integral");
    const std::vector<double>& x = GetXData();
    const std::vector<double>& y = GetYData();
    if (x.empty() || y.empty())
        throw std::logic_error("X or Y data is empty.");
    if (x.size() != y.size())
        throw std::logic_error("The number of data (X and Y) points are not same.");
    if (y.size() <= 3)
        throw std::logic_error("Too few data points to compute an Integral");
    // The sample at time zero, or the first when the channel starts after it.
    const std::size_t n = y.size();
    // Sample i lies at NFP + i steps, so NFP = -20 puts time zero at sample 20. Widening before
    // the negation keeps the smallest int from overflowing.
    const long long zero = GetNFP() <= 0 ? -static_cast<long long>(GetNFP()) : 0;
    if (zero >= static_cast<long long>(n))
        throw std::logic_error("Time zero lies after the last data point: no sample to start the Integral at");
    const std::size_t k0 = static_cast<std::size_t>(zero);

    double factor = 1.0, initialValue = 0.0;
    std::string units, type;
    IntegralUnits(GetXUnits(), GetYUnits(), GetInitialVelocity(), factor, initialValue, units, type, GetDimSys());
    const double half = factor * 0.5;
    std::vector<double> out(n, 0.0);
    out[k0] = initialValue;
    // With x = -1, 0, 1, y = 2, 2, 4, factor 1 and 0 at the middle sample, this loop gives 3 at
    // the end and the next one -2 at the start.
    for (std::size_t k = k0 + 1; k < n; ++k)
        out[k] = out[k - 1] + (x[k] - x[k - 1]) * half * (y[k - 1] + y[k]);
    // Before time zero the areas are subtracted. The decrement sits in the condition because k is
    // unsigned: the body runs from k0 - 1 down to 0, and not at all when k0 is 0.
    for (std::size_t k = k0; k-- > 0;)
        out[k] = out[k + 1] - (x[k + 1] - x[k]) * half * (y[k + 1] + y[k]);
    GetYData() = std::move(out);
    SetYUnits(units);
    SetResultType(type);
    Refresh();
    return true;
}

} // namespace yq
