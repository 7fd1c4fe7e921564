// The signal: copies, unit texts, constants, scaling, peaks and bias removal.
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace yq {

void CNSignal::AssignFrom(const std::shared_ptr<const CNSignal>& other)
{
    // A null source or the signal itself leaves everything as it is.
    if (!other || other.get() == this)
        return;
    // The base copies its own part; the warnings belong to this class and are copied separately,
    // as any further member added here must be.
    CData::AssignFrom(other);
    m_warnings = other->m_warnings;
}

// Has to follow every change of the samples, the grid indices or DEL, since statistics, time span
// and point count derive from them. The public operations below end with it; the helpers
// RemoveTailBias and ComputeBias leave it to their callers.
void CNSignal::Refresh()
{
    InvalidateStatistics();
    ComputeTimeSpan();
    UpdateNumberOfPoints();
    SetModified(true);
}

// ---- unit texts and numbers

bool CNSignal::IsEnglish(const std::string& units)
{
    // This and the following unit tests compare exactly, case included, so "eng" is not
    // recognised.
    return units == "ENGLISH" || units == "ENG";
}

bool CNSignal::IsGs(const std::string& units)
{
    return units == "G'S";
}

bool CNSignal::IsKph(const std::string& units)
{
    return units == "KILOMETERS/HOUR" || units == "KPH";
}

bool CNSignal::IsMeters(const std::string& units)
{
    return units == "METERS" || units == "MET";
}

bool CNSignal::IsSeconds(const std::string& units)
{
    return units == "SECONDS" || units == "SECOND" || units == "SEC";
}

bool CNSignal::IsClose(double a, double b, double tolerance)
{
    // The tolerance is relative to the larger magnitude: 100 and 101 are close at 0.02, as 2.02 >
    // 1. The comparison below is strict, so two zeros would fail it (0 > 0) and need this case.
    if (a == 0.0 && b == 0.0)
        return true;
    return std::max(std::fabs(a), std::fabs(b)) * tolerance > std::fabs(a - b);
}

double CNSignal::RoundHalfAway(double x)
{
    // 2.5 becomes 3 and -2.5 becomes -3.
    return x < 0.0 ? std::trunc(x - 0.5) : std::trunc(x + 0.5);
}

int CNSignal::Round(double x)
{
    const double r = RoundHalfAway(x);
    if (std::isnan(r))
        return 0;
    // Converting a double outside the int range is undefined, so it is clamped first: 1e12 gives
    // INT_MAX. NaN has been answered with 0 above, because clamp would let it through.
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int CNSignal::PointNumber(double number)
{
    // Refuses where Round would clamp, since a clamped index would misplace the samples. Written
    // as a negation so that NaN fails too.
    if (!(number >= INT_MIN && number <= INT_MAX))
        throw std::logic_error("Point number out of range");
    return static_cast<int>(number);
}

// ---- constants and scaling

void CNSignal::AddConstantX(double c)
{
    std::vector<double>& x = GetXData();
    if (x.empty())
        throw std::logic_error("No X Data");
    int nfp = GetNFP();
    int nlp = GetNLP();
    if (GetDEL() > 0.0) {
        // The grid indices move by the nearest whole number of steps, so that
        // sample i stays at about (NFP + i) x DEL.
        const double k = RoundHalfAway(c / GetDEL());
        // With DEL 0.1 and c 0.26 the shift is 2.6 steps, so k is 3 and an NFP of -10 becomes -7.
        // Both indices are worked out before any sample moves, so an index out of range throws
        // with the signal unchanged.
        nfp = PointNumber(nfp + k);
        nlp = PointNumber(nlp + k);
    }
    for (double& v : x)
        v += c;
    SetNFP(nfp);
    SetNLP(nlp);
    Refresh();
}

void CNSignal::AddConstantY(double c)
{
    std::vector<double>& y = GetYData();
    if (y.empty())
        throw std::logic_error("No Y Data");
    for (double& v : y)
        v += c;
    Refresh();
}

namespace {

void MultiplySamples(std::vector<double>& values, double factor, const char* noSamples)
{
    // Both checks come before the loop, so a refused call leaves the samples untouched.
    if (factor == 0.0)
        throw std::logic_error("Cannot scale signal by zero");
    if (values.empty())
        throw std::logic_error(noSamples);
    for (double& v : values)
        v *= factor;
}

} // namespace

bool CNSignal::ScaleX(double factor)
{
    MultiplySamples(GetXData(), factor, "No X Data");
    // The step scales with the samples while NFP and NLP stay: index 5 at DEL 0.1 is 0.5, and
    // after a factor of 1000 it is 5 x 100 = 500.
    if (GetDEL() > 0.0)
        SetDEL(GetDEL() * factor);
    Refresh();
    // The result is true whenever the call returns; failures are thrown.
    return true;
}

bool CNSignal::ScaleY(double factor)
{
    MultiplySamples(GetYData(), factor, "No Y Data");
    Refresh();
    return true;
}

void CNSignal::RequireSameTimeBase(const CNSignal& other) const
{
    if (GetNumberOfPoints() != other.GetNumberOfPoints() || GetNFP() != other.GetNFP() || GetNLP() != other.GetNLP())
        throw std::logic_error("Signals have different Time Data");
    // Equal Y counts are what keeps add[i] in AddSignal within bounds.
    if (GetYCount() != other.GetYCount())
        throw std::logic_error("Signals are different sizes");
}

void CNSignal::AddSignal(const CNSignal& other)
{
    RequireSameTimeBase(other);
    std::vector<double>& y = GetYData();
    const std::vector<double>& add = other.GetYData();
    // Adding a signal to itself works and doubles it, as each sample is read and written once.
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] += add[i];
    Refresh();
}

// ---- peaks

namespace {

bool PeakPoint(const CNSignal& s, bool largest, double& y, double& x)
{
    const std::vector<double>& ys = s.GetYData();
    const std::vector<double>& xs = s.GetXData();
    if (ys.empty() || xs.empty())
        return false;
    std::size_t at = 0;
    // The comparison is strict, so the first of several equal peaks is reported.
    for (std::size_t i = 1; i < ys.size(); ++i)
        if (largest ? ys[i] > ys[at] : ys[i] < ys[at])
            at = i;
    // The X samples may be fewer than the Y samples; a peak without an X value gives false and
    // leaves y and x unset.
    if (at >= xs.size())
        return false;
    y = ys[at];
    // Times in seconds are reported in milliseconds, 0.05 giving 50; other units pass unchanged.
    x = CNSignal::IsSeconds(s.GetXUnits()) ? xs[at] * 1000.0 : xs[at];
    return true;
}

} // namespace

bool CNSignal::GetYMaxPoint(double& y, double& x) const
{
    return PeakPoint(*this, true, y, x);
}

bool CNSignal::GetYMinPoint(double& y, double& x) const
{
    return PeakPoint(*this, false, y, x);
}

bool CNSignal::GetYPeaks(double& minimum, double& timeOfMinimum, double& maximum, double& timeOfMaximum) const
{
    // The maximum is sought first, so it may already have been written when the minimum fails and
    // the result is false.
    return GetYMaxPoint(maximum, timeOfMaximum) && GetYMinPoint(minimum, timeOfMinimum);
}

// ---- bias removal

double CNSignal::RemoveTailBias(std::vector<double>& values, double percent, bool fromStart) const
{
    if (!(GetDEL() > 0.0))
        throw std::logic_error("BiasTailPercent Algorithm requres y only data");
    if (GetYData().empty())
        throw std::logic_error("BiasTailPercent: empty data points");
    const long long n = static_cast<long long>(values.size());
    // Whole points only: 10 percent of 255 samples is 25.5, so 25 are averaged.
    double share = std::trunc(percent * 0.01 * static_cast<double>(n));
    if (std::isnan(share))
        share = 0.0;
    // Clamping before the cast keeps the conversion defined. The upper bound n + 1 still exceeds
    // n, so the test below recognises a share that is too large: 150 percent of 200 becomes 201,
    // then 199.
    long long m = static_cast<long long>(std::clamp(share, -1.0, static_cast<double>(n) + 1.0));
    if (m == 0)
        m = 1;
    if (m > n)
        m = n - 1;
    // Reached by a share of -1 or less, by a single sample with too large a share, and by empty
    // values, before anything is indexed.
    if (m <= 0)
        throw std::logic_error("BiasTailPercent: No Points Averaged");
    double sum = 0.0;
    // For 255 samples and m = 25 the tail is 230 to 254. Its mean is then taken off every sample,
    // not just those averaged.
    const std::size_t first = fromStart ? 0 : static_cast<std::size_t>(n - m);
    for (std::size_t i = first; i < first + static_cast<std::size_t>(m); ++i)
        sum += values[i];
    const double mean = sum / static_cast<double>(m);
    for (double& v : values)
        v -= mean;
    return mean;
}

double CNSignal::BiasTailPercent(double percent, bool fromStart)
{
    // Fractions such as 0.5 are accepted; the negated form refuses NaN as well.
    if (!(percent > 0.0 && percent <= 100.0))
        throw std::logic_error("BiasTailPercent: percent must be between 1 and 100");
    const double mean = RemoveTailBias(GetYData(), percent, fromStart);
    Refresh();
    return mean;
}

// Estimates the bias from the samples before the largest absolute value, as the middle of the
// narrowest band holding about half of them, so that a few outliers there do not pull it as they
// would a mean.
double CNSignal::ComputeBias(std::vector<double>& values)
{
    std::size_t peak = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (std::fabs(values[i]) > std::fabs(values[peak]))
            peak = i;
    // With no samples, or with the peak at the first one, there is nothing to estimate from, and
    // the values stay as they are.
    if (peak == 0)
        return 0.0;

    // Largest first; a NaN sorts last so that the order stays strict.
    std::vector<double> sorted(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(peak));
    std::sort(sorted.begin(), sorted.end(),
              [](double a, double b) { return a > b || (std::isnan(b) && !std::isnan(a)); });
    // A window reaches from i to i + half. With {9, 4, 3, 2.5, -6} half is 2 and the widths are 6,
    // 1.5 and 9, so the window at 1 wins.
    const std::size_t half = peak / 2;
    std::size_t narrowest = 0;
    double width = std::fabs(sorted[0] - sorted[half]);
    for (std::size_t i = 1; i + half < peak; ++i) {
        const double w = std::fabs(sorted[i] - sorted[i + half]);
        // On equal widths the later window wins, which is the one with the lower values.
        if (w <= width) {
            width = w;
            narrowest = i;
        }
    }
    // In that example the index is 1 + 3 / 2 = 2, a bias of 3. When half is odd the window has two
    // middle values and the lower is taken.
    const double bias = sorted[narrowest + (half + 1) / 2];
    for (double& v : values)
        v -= bias;
    return bias;
}

double CNSignal::RemoveBias()
{
    if (!(GetDEL() > 0.0))
        throw std::logic_error("Bias Algorithm requres y only data");
    if (GetYData().empty())
        throw std::logic_error("Bias: empty data points");
    const double bias = ComputeBias(GetYData());
    // ComputeBias has changed the samples in place, so the derived values are renewed even when
    // the bias is 0.
    Refresh();
    return bias;
}

} // namespace yq
