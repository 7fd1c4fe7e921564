// The chest resultant acceleration: reference values, channel check, 3 ms clip, severity index and cumulative clip.
#include "criteria/compute/ChestAccCriteria.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kThreeMs = 0.003;

const char kCritical[] = "3ms Clip - critical error during computation";
const char kCumulativeCritical[] = "Cummulative 3ms Clip - critical error during computation";

// |a|^2.5, as a square times a square root: a fraction of the time of pow.
double Severity(double a)
{
    const double m = std::fabs(a);
    return m * m * std::sqrt(m);
}

// The trapezoid integral of |a|^2.5 over the samples at step dt.
double SeverityIndex(const std::vector<double>& y, double dt)
{
    if (y.size() < 2)
        return 0.0;
    double sum = 0.5 * (Severity(y.front()) + Severity(y.back()));
    for (std::size_t i = 1; i + 1 < y.size(); ++i)
        sum += Severity(y[i]);
    return dt * sum;
}

// count x 10^e, rounded once.
double Decimal(std::int64_t count, int e)
{
    const double c = static_cast<double>(count);
    return e >= 0 ? c * std::pow(10.0, e) : c / std::pow(10.0, -e);
}

} // namespace

void YqChestAccCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    SetResult(0.0);
    SetClipTimes(0.0, 0.0);
    SetIarv(60.0);
}

bool YqChestAccCriteria::SelectReferenceValues()
{
    const std::string size = SizeCode();
    const double limit = size == "12"                                     ? 50.0
                         : size == "3C" || size == "95"                   ? 55.0
                         : IsOneOf(size, {"6C", "6W", "10", "05", "50"}) ? 60.0
                                                                          : 0.0;
    return SetReference(limit > 0.0, limit, "ChestAcc - Unknown/NonApplicable Dummy Type");
}

bool YqChestAccCriteria::CheckSignal(const yq::CNSignal& signal)
{
    if (!CheckConstantStep(signal, "3ms Clip computation requires constant interval data", "Clip - "))
        return false;
    if (!IsResultantAxis(signal.GetAxis()))
        AddMessage("Clip - UDS axis not RS");
    if (!IsChest(signal.GetSensorAttachment()))
        AddMessage("Clip - UDS sensor Attachment not CHEST");
    if (!yq::CNSignal::IsGs(signal.GetYUnits()))
        AddMessage("Clip - UDS Y Units not G'S");
    if (std::trunc(signal.GetFCUT() + 0.5) != 300.0)
        AddMessage("Clip - UDS data must be class 180 (300 hz cutoff)");
    return true;
}

bool YqChestAccCriteria::FilterTo180(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return TryFilterCfc(x, 180) && TryFilterCfc(y, 180) && TryFilterCfc(z, 180);
}

bool YqChestAccCriteria::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    SetResult(0.0);
    SetClipTimes(0.0, 0.0);
    return Guarded(kCritical, [&] {
        if (!FilterTo180(x, y, z)) {
            AddMessage("3ms Clip - Error Filtering Acceleration Data");
            return false;
        }
        ApplyTruncation(x);
        ApplyTruncation(y);
        ApplyTruncation(z);
        yq::CNSignal resultant;
        resultant.Resultant3(x, y, z);
        return ComputeFromResultant(resultant);
    });
}

bool YqChestAccCriteria::ComputeFromResultant(yq::CNSignal& resultant)
{
    return Guarded(kCritical, [&] {
        bool ok = CheckSignal(resultant);
        ok = ComputeForDummyOf(resultant) && ok;
        double level = 0.0, start = 0.0, end = 0.0;
        ok = ThreeMsClip(resultant.GetYData(), resultant.GetNFP(), resultant.GetDEL(), level, start, end) && ok;
        SetResult(level);
        SetClipTimes(start, end);
        if (!ok)
            return false;
        resultant.SetClip3msValue(level);
        resultant.SetCSI(SeverityIndex(resultant.GetYData(), resultant.GetDEL()));
        resultant.SetMarkTime1(start);
        resultant.SetMarkTime2(end);
        return true;
    });
}

bool YqChestAccCriteria::ComputeCumulativeClip(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, double& clip)
{
    clip = 0.0;
    return Guarded(kCumulativeCritical, [&] {
        if (!FilterTo180(x, y, z)) {
            AddMessage("Cummulative 3ms Clip - Error Filtering Acceleration Data");
            return false;
        }
        yq::CNSignal resultant;
        resultant.Resultant3(x, y, z);
        clip = CumulativeClip(resultant.GetXData(), resultant.GetYData(), resultant.GetYMax());
        return true;
    });
}

double YqChestAccCriteria::TimeAbove(const std::vector<double>& x, const std::vector<double>& y, double level)
{
    const std::size_t n = std::min(x.size(), y.size());
    double sum = 0.0;
    for (std::size_t i = 1; i < n && sum < kThreeMs; ++i) {
        const double a = y[i - 1], b = y[i], dx = x[i] - x[i - 1];
        if (a > level && b > level)
            sum += dx;
        else if (a > level)
            sum += dx * (a - level) / (a - b);
        else if (b > level)
            sum += dx * (b - level) / (b - a);
    }
    return sum;
}

double YqChestAccCriteria::CumulativeClip(const std::vector<double>& x, const std::vector<double>& y, double peak)
{
    // Without a positive peak no level is exceeded, and the search for the
    // leading decimal place below would never end.
    if (!(peak > 0.0) || !std::isfinite(peak) || std::min(x.size(), y.size()) < 2)
        return 0.0;
    // The power of ten 10^e whose multiple of 1 to 10 the peak is.
    int e = 0;
    double leading = std::trunc(peak);
    while (leading > 10.0) {
        ++e;
        leading = std::trunc(peak / Decimal(1, e));
    }
    if (leading < 1.0) {
        do
            --e;
        while (e > -330 && std::trunc(peak / Decimal(1, e)) < 1.0);
    }
    // Raise the level in steps of 10^e, then of its tenth, hundredth and
    // thousandth, as long as the time above it is 3 ms. Levels are counted in
    // thousandths of 10^e, so that each is the decimal value itself rather
    // than a sum of rounded steps; the peak is below 11000 of them. The
    // search starts from 0, so that a level only counts once it holds.
    constexpr std::int64_t kCountAbovePeak = 12000;
    std::int64_t held = 0;
    for (const std::int64_t stride : {1000, 100, 10, 1}) {
        for (std::int64_t count = held; count < kCountAbovePeak; count += stride) {
            const double level = Decimal(count, e - 3);
            if (!(peak > level) || TimeAbove(x, y, level) < kThreeMs)
                break;
            held = count;
        }
    }
    return Decimal(held, e - 3);
}
