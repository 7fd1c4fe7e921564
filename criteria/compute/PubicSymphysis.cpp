// The pubic symphysis criterion: checks, limits per dummy and the peak force.
#include "criteria/compute/PubicSymphysis.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// Reduces one pubic force channel to a single peak magnitude and its time. Compute checks the
// header, looks up the dummy's limit, then filters, cuts at time zero and truncates the caller's
// signal, and only then reads both extremes, so they come from the conditioned curve. Reset
// supplies the starting IARV, which the lookup replaces.
void YqPubicSymphysis::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
    SetIarv(6000.0);
}

bool YqPubicSymphysis::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // The 6000 of a reset is no limit for a dummy outside the table.
    const double limit = IsOneOf(type, {"S2", "SF"}) ? 4000.0 : type == "BS" ? 0.0 : type == "WS" ? 1790.0 : 6000.0;
    // "BS" is listed as known although its limit is 0, so the list, and not the limit, decides
    // whether the lookup succeeds.
    return SetReference(IsOneOf(type, {"ES", "E2", "ER", "S2", "SF", "BS", "WS"}), limit,
                        "PSPF - Unknown/NonApplicable Dummy Type");
}

bool YqPubicSymphysis::Validate(const yq::CNSignal& force)
{
    if (!(force.GetDEL() > 0.0)) {
        AddMessage("PSPF computation requires constant interval data");
        return false;
    }
    CheckTimeChannel(force, "PSPF - ");
    if (!force.GetAxis().empty() && force.GetAxis().front() != 'Y')
        AddMessage("PSPF - Signal axis not Y");
    return true;
}

bool YqPubicSymphysis::Compute(yq::CNSignal& force)
{
    return Guarded("PSPF - critical error during computation", [&] {
        bool ok = Validate(force);
        // Kept apart from ok so that an unknown dummy does not stop the peak from being taken; it
        // only turns the final answer false.
        const bool known = ComputeForDummyOf(force);
        ok = TryFilterCfc(force, 600) && ok;
        StartAtZero(force);
        ApplyTruncation(force);
        if (!ok) {
            AddMessage("PSPF - Error Filtering Pubic Symphysis Data");
            return false;
        }
        double compression = 0.0, tension = 0.0, timeOfTension = 0.0;
        if (!force.GetYMinPoint(compression, m_timeOfPeak) || !force.GetYMaxPoint(tension, timeOfTension))
            return false;
        SetResult(std::abs(compression));
        // With a minimum of -1200 and a maximum of 3000 the result is 3000 at the maximum's time.
        // Equal magnitudes keep the compression.
        if (std::abs(tension) > std::abs(compression)) {
            AddMessage("PSPF - Assuming signal inversion, Peak Tensile > Peak Compressive");
            SetResult(std::abs(tension));
            m_timeOfPeak = timeOfTension;
        }
        return known;
    });
}
