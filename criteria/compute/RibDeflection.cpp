// The side-impact thorax ribs: reference values, channel checks, peak deflections and deflection rates.
#include "criteria/compute/RibDeflection.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

// Computes peak deflections and peak deflection rates for three thorax ribs, with one class for
// each. Both condition the callers' signals in place, take the extremes of each rib and let
// LargestRib choose the one that becomes the result. They treat failures differently: the
// deflection gives up when any filter fails, while the rate goes on with the ribs that remain.
// Each Compute clears its stored values first, so an early failure leaves zeros and not the
// previous run's numbers.
const char kDeflectionCritical[] = "Rib Deflection - critical error during computation";
const char kRateCritical[] = "Rib Deflection Rate - critical error during computation";

// The rib of the result among the valid ones: the upper one unless the middle
// one is at least as high, then the lower one when it is higher still.
int LargestRib(const std::array<double, 3>& values, const std::array<bool, 3>& valid)
{
    // Stays -1 when no rib is valid. Callers use the answer as an index without a test, so they
    // must pass at least one valid rib.
    int at = -1;
    for (int rib = 0; rib < 3; ++rib) {
        if (!valid[static_cast<std::size_t>(rib)])
            continue;
        const double v = values[static_cast<std::size_t>(rib)];
        // The first valid rib is taken whatever its value, so negative values work too. For 30,
        // 30, 30 the middle rib wins the tie with the upper and the lower does not displace it;
        // for 30, 20, 30 the upper stays.
        if (at < 0)
            at = rib;
        else if (rib == YqRibDeflection::kMiddle ? !(values[static_cast<std::size_t>(at)] > v)
                                                 : v > values[static_cast<std::size_t>(at)])
            at = rib;
    }
    return at;
}

} // namespace

// ---- deflection

void YqRibDeflection::Clear()
{
    // Leaves the struck side, the version and the IARV alone, because Compute calls this too and
    // must not undo the caller's settings.
    m_peaks.fill(0.0);
    m_times.fill(0.0);
    m_timeOfResult = 0.0;
    SetResult(0.0);
}

void YqRibDeflection::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_version = false;
    Clear();
    // Set after the base's reset so that 42 is the value that stands until a lookup replaces it.
    SetIarv(42.0);
}

bool YqRibDeflection::SelectOutOfPositionReference(const std::string& occupantType)
{
    // Only the first two characters count here; the "H3" dummies are told apart by their size
    // code. An empty type gives an empty string and ends at limit 0.
    const std::string type = occupantType.substr(0, 2);
    const double limit = type == "S2"                          ? 34.0
                         : type == "H3" && SizeCode() == "6C" ? 40.0
                         : type == "H3" && SizeCode() == "3C" ? 36.0
                                                              : 0.0;
    // The limit doubles as the flag for a listed dummy: 0 means no entry was found. An entry with
    // a genuine limit of 0 could not be expressed this way.
    return SetListedReference(limit > 0.0, limit, nullptr);
}

bool YqRibDeflection::SelectReferenceValues()
{
    // Out of position the answer is final, with no fallback to the table below; the rate's lookup
    // does fall back.
    if (IsOutOfPosition())
        return SelectOutOfPositionReference(TypeCode());
    const std::string type = TypeCode();
    const double limit = IsOneOf(type, {"ES", "E2", "ER"}) ? 44.0
                         : type == "WS"                    ? 56.0
                         : IsOneOf(type, {"S2", "SF"})     ? (m_version ? 31.0 : 38.0)
                                                           : 0.0;
    return SetListedReference(limit > 0.0, limit, "Rib Deflection - Unknown/NonApplicable Dummy Type");
}

bool YqRibDeflection::CheckSignal(const yq::CNSignal& signal)
{
    if (!CheckConstantStep(signal, "Rib Deflection  requires constant interval data", "Rib Deflection - "))
        return false;
    if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("Rib Deflection - Signal axis not Y");
    return true;
}

bool YqRibDeflection::Compute(yq::CNSignal& upper, yq::CNSignal& middle, yq::CNSignal& lower)
{
    Clear();
    return Guarded(kDeflectionCritical, [&] {
        yq::CNSignal* ribs[] = {&upper, &middle, &lower};
        bool valid = false;
        // One passing rib is enough here, yet each one is checked, so that the warnings of all
        // three appear.
        for (yq::CNSignal* rib : ribs)
            valid = CheckSignal(*rib) || valid;
        // The upper rib alone supplies the dummy for all three channels.
        bool ok = ComputeForDummyOf(upper) && valid;
        const std::string& type = upper.GetOccupantType1();
        const int cfc = type == "S2" || type == "SF" ? 600 : 180;
        for (yq::CNSignal* rib : ribs) {
            // With ok on the left, the first failure, including a failed lookup, ends the
            // filtering, while the remaining ribs are still truncated.
            ok = ok && TryFilterCfc(*rib, cfc);
            ApplyTruncation(*rib);
        }
        if (!ok) {
            AddMessage("Rib Deflection - Error Filtering Data");
            return false;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            double max = 0.0, maxTime = 0.0, min = 0.0, minTime = 0.0;
            if (!ribs[i]->GetYPeaks(min, minTime, max, maxTime)) {
                ok = false; // a rib without samples has no peak
                continue;
            }
            // A maximum of 12 and a minimum of -35 give a peak of 35 at the minimum's time; a tie
            // takes the minimum.
            const bool largest = std::fabs(max) > std::fabs(min);
            m_peaks[i] = std::fabs(largest ? max : min);
            m_times[i] = largest ? maxTime : minTime;
        }
        // All ribs may count as valid because the peaks are magnitudes: a rib without samples
        // holds 0 and cannot beat a positive peak.
        const int rib = LargestRib(m_peaks, {true, true, true});
        SetResult(m_peaks[static_cast<std::size_t>(rib)]);
        m_timeOfResult = m_times[static_cast<std::size_t>(rib)];
        return ok;
    });
}

// ---- deflection rate

void YqRibDeflectionRate::Clear()
{
    m_rates.fill(0.0);
    m_rateTimes.fill(0.0);
    m_extensions.fill(0.0);
    m_extensionTimes.fill(0.0);
    m_timeOfResult = 0.0;
    SetResult(0.0);
}

void YqRibDeflectionRate::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    Clear();
    SetIarv(0.0);
}

bool YqRibDeflectionRate::SelectOutOfPositionReference(const std::string& occupantType)
{
    const std::string type = occupantType.substr(0, 2);
    const double limit = type == "H3" && SizeCode() == "6C"   ? 8.5
                         : type == "H3" && SizeCode() == "3C" ? 8.0
                         : type == "S2"                       ? 8.2
                                                              : 0.0;
    return SetListedReference(limit > 0.0, limit, nullptr);
}

bool YqRibDeflectionRate::SelectReferenceValues()
{
    // A failed out-of-position lookup is not the end: the code goes on to the regular table, where
    // "S2" or "WS", for instance, can still pass.
    if (IsOutOfPosition() && SelectOutOfPositionReference(TypeCode()))
        return true;
    const std::string type = TypeCode();
    // The ES-2 and WorldSID rates have no limit of their own: the IARV stays
    // as it was (0 after the reset).
    if (IsOneOf(type, {"ES", "E2", "ER", "WS"}))
        return true;
    return SetListedReference(IsOneOf(type, {"S2", "SF"}), 8.2,
                              "Rib Deflection Rate - Unknown/NonApplicable Dummy Type");
}

bool YqRibDeflectionRate::CheckSignal(const yq::CNSignal& signal)
{
    if (!CheckConstantStep(signal, "Rib Deflection Rate requires constant interval data", "Rib Deflection Rate- "))
        return false;
    if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("Rib Deflection Rate- Signal axis not Y");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Rib Deflection Rate- Y Units should be MM");
    return true;
}

bool YqRibDeflectionRate::Compute(yq::CNSignal& upper, yq::CNSignal& middle, yq::CNSignal& lower)
{
    Clear();
    return Guarded(kRateCritical, [&] {
        yq::CNSignal* ribs[] = {&upper, &middle, &lower};
        std::array<bool, 3> valid{};
        const yq::CNSignal* first = nullptr;
        for (std::size_t i = 0; i < 3; ++i) {
            // The validity of each rib is kept separately, and the first one that passes supplies
            // the dummy for all. With none passing, the lookup is skipped.
            valid[i] = CheckSignal(*ribs[i]);
            if (valid[i] && first == nullptr)
                first = ribs[i];
        }
        const bool dummy = first != nullptr && ComputeForDummyOf(*first);
        // A rib whose filter, derivative or scaling fails is left out; the others go on.
        for (std::size_t i = 0; i < 3; ++i) {
            if (!valid[i])
                continue;
            yq::CNSignal& rib = *ribs[i];
            // A guard of its own for each rib confines an exception to that rib; the outer guard
            // would end the whole computation.
            valid[i] = Guarded(kRateCritical, [&] {
                // The outcome is stored so that the truncation runs in either case, while the rate
                // is formed only from a filtered channel.
                const bool filtered = TryFilterCfc(rib, 180);
                ApplyTruncation(rib);
                return filtered && DeflectionRate(rib);
            });
        }
        bool any = false;
        // Without a known dummy no extremes are read, so any stays false and the computation ends
        // with the message below.
        if (dummy) {
            for (std::size_t i = 0; i < 3; ++i) {
                double max = 0.0, maxTime = 0.0, min = 0.0, minTime = 0.0;
                // The flag must be cleared as well: with the right side struck the rates can be
                // negative, and the 0 of a rib left out would otherwise win in LargestRib.
                if (valid[i] && !ribs[i]->GetYPeaks(min, minTime, max, maxTime))
                    valid[i] = false;
                if (!valid[i])
                    continue;
                // For extremes 6.0 and -1.5 the left side gives rate 6.0 and extension -1.5; the
                // right side swaps the two, along with their times.
                m_rates[i] = m_leftSide ? max : min;
                m_rateTimes[i] = m_leftSide ? maxTime : minTime;
                m_extensions[i] = m_leftSide ? min : max;
                m_extensionTimes[i] = m_leftSide ? minTime : maxTime;
                any = true;
            }
        }
        if (!any) {
            AddMessage("Rib Deflection Rate - Error Filtering Data");
            return false;
        }
        // At least one rib is valid here, since any was set, so the index cannot be -1.
        const int rib = LargestRib(m_rates, valid);
        SetResult(m_rates[static_cast<std::size_t>(rib)]);
        m_timeOfResult = m_rateTimes[static_cast<std::size_t>(rib)];
        return true;
    });
}
