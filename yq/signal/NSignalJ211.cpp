// The signal: SAE J211 phaseless Butterworth filtering by cut-off frequency or channel class.
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace yq {

namespace {

// One second-order section: y(t) = a0 u(t) + a1 u(t-1) + a2 u(t-2) + b1 y(t-1) + b2 y(t-2).
struct SSection {
    double a0{0.0}, a1{0.0}, a2{0.0}, b1{0.0}, b2{0.0};
    double u1{0.0}, u2{0.0}, y1{0.0}, y2{0.0};

    double Step(double u)
    {
        const double y = a0 * u + a1 * u1 + a2 * u2 + b1 * y1 + b2 * y2;
        u2 = u1;
        u1 = u;
        y2 = y1;
        y1 = y;
        return y;
    }
};

SSection J211Section(double step, double cutoff)
{
    const double wd = cutoff * 1.2465 * 6.2831853;
    const double wa = std::sin(step * wd * 0.5) / std::cos(step * wd * 0.5);
    const double root2 = std::sqrt(2.0);
    const double d = root2 * wa + 1.0 + wa * wa;
    SSection s;
    s.a0 = wa * wa / d;
    s.a1 = 2.0 * s.a0;
    s.a2 = s.a0;
    s.b1 = -2.0 * (wa * wa - 1.0) / d;
    s.b2 = (root2 * wa - 1.0 - wa * wa) / d;
    return s;
}

} // namespace

void CNSignal::RequireFilterInput(std::size_t count, double step, double cutoff)
{
    if (count == 0)
        throw std::logic_error("Nonpositive number of Data Points");
    if (!(step > 0.0))
        throw std::logic_error("Nonpositive time step");
    if (!(cutoff > 0.0))
        throw std::logic_error("Nonpositive Cutoff Frequency");
    // The reflected tails need at least one sample beside the two ends.
    if (count < 3)
        throw std::logic_error("Too few data points to filter a signal");
}

bool CNSignal::IsCutoffAboveLimit(double step, double cutoff)
{
    return cutoff > (0.5 / step) * 0.775;
}

bool CNSignal::BwFilter(std::vector<double>& values, double step, double cutoff)
{
    RequireFilterInput(values.size(), step, cutoff);
    const std::size_t n = values.size();
    if (IsCutoffAboveLimit(step, cutoff))
        return true;

    SSection f = J211Section(step, cutoff);

    // Tails of 10 ms or, below 100 Hz, one period, whichever is longer.
    const double period = std::trunc(0.01 / (step * std::min(cutoff / 100.0, 1.0)) + 0.5);
    const double tenMs = std::trunc(0.01 / step + 0.5);
    const double longest = std::max({period, tenMs, 1.0});
    std::size_t m = n - 2;
    if (longest > static_cast<double>(n - 2))
        AddWarning("BWFILT tail length < 10 ms, does not satisfy SAE J211 reccomendation");
    else
        m = static_cast<std::size_t>(longest);
    const std::size_t h = m / 2 + 1;
    const double count = static_cast<double>(m - h + 1);

    // Forward, started on the inverted mirror image of the first m samples about the first.
    std::vector<double>& x = values;
    const double x0 = x[0];
    double mean = 0.0;
    for (std::size_t k = h; k <= m; ++k)
        mean += x[k];
    f.u2 = 2.0 * x0 - x[m];
    f.u1 = 2.0 * x0 - x[m - 1];
    f.y1 = f.y2 = 2.0 * x0 - mean / count;
    for (std::size_t k = m - 1; k-- > 1;)
        f.Step(2.0 * x0 - x[k]);
    for (std::size_t k = 0; k < n; ++k)
        x[k] = f.Step(x[k]);

    // Backward, started on the inverted mirror image about the last sample.
    const double last = x[n - 1];
    mean = 0.0;
    for (std::size_t k = h; k <= m; ++k)
        mean += x[n - 1 - k];
    f.u2 = 2.0 * last - x[n - 1 - m];
    f.u1 = 2.0 * last - x[n - 2 - m];
    f.y1 = f.y2 = 2.0 * last - mean / count;
    for (std::size_t j = n - m + 3; j + 1 < n; ++j)
        f.Step(2.0 * last - x[j]);
    for (std::size_t k = n; k-- > 0;)
        x[k] = f.Step(x[k]);
    return true;
}

bool CNSignal::Filter(double cutoff)
{
    std::vector<double>& y = GetYData();
    const double step = GetDEL();
    // Checked before any warning is added, so that a refused filter changes nothing.
    RequireFilterInput(y.size(), step, cutoff);

    if (GetXType() != "TIME")
        AddWarning("Data must have X Type TIME");
    if (GetXUnits() != "SECONDS" && GetXUnits() != "SEC")
        AddWarning("Time must be in seconds");
    if (IsCutoffAboveLimit(step, cutoff)) {
        // Nothing was filtered, so the header keeps describing the samples.
        AddWarning("BWFILT cutoff frequency above 0.775 x Nyquist frequency, data not filtered");
        return true;
    }
    BwFilter(y, step, cutoff);

    SetHIC(0.0);
    SetHICT1(0.0);
    SetHICT2(0.0);
    SetHICDTUP(0.0);
    SetClip3msValue(0.0);
    SetCSI(0.0);
    SetFCUT(cutoff);
    SetFSTP(2.5 * cutoff);
    InvalidateStatistics();
    ComputeTimeSpan();
    UpdateNumberOfPoints();
    SetStatus("FILTERED");

    const double c = std::trunc(cutoff * 0.6);
    if (c >= 55.0 && c <= 65.0)
        SetFilterClass(60);
    else if (c >= 170.0 && c <= 190.0)
        SetFilterClass(180);
    else if (c >= 580.0 && c <= 610.0)
        SetFilterClass(600);
    else if (c >= 980.0 && c <= 1020.0)
        SetFilterClass(1000);

    if (GetFilterClass() != 600 && GetFilterClass() != 1000 && GetPrefilter() > 0.0 &&
        GetFSTP() > 0.5 * GetPrefilter()) {
        SetStatus("DISTORTED");
        AddWarning("WARNING - Filter causes overlap distortion with previous filtering");
    }
    SetModified(true);
    return true;
}

bool CNSignal::FilterCfc(int cfc)
{
    if (cfc != 60 && cfc != 180 && cfc != 600 && cfc != 1000)
        throw std::logic_error("BWfilt: Frequency Channel Class is not specified in SAE J211");
    if (cfc < GetFilterClass())
        return Filter(cfc * 1.66666666667);
    return true;
}

} // namespace yq
