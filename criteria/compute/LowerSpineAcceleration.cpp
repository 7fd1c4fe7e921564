// The lower spine criteria: checks, references per dummy, the 3 ms clip of the lateral acceleration and the resultant's peak.
#include "criteria/compute/LowerSpineAcceleration.h"

#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

constexpr const char* kLateralError = "Lower Spine Acceleration - critical error during computation";
constexpr const char* kResultantError = "Resultant Lower Spine Acc - critical error during computation";

// The attachment and unit tests are passed as function pointers, each followed by the warning that
// belongs to it.
const criteria::SResultantChecks kResultantChecks{
    &YqInjuryCriteria::IsLowerSpine,
    "Resultant Lower Spine Acc - unknown Senatt code, should be SPNL",
    &yq::CNSignal::IsGs,
    "Resultant Lower Spine Acc - YUnits not G'S",
    "Resultant Lower Spine Acc - signal not RS axis",
};

// The lower spine limit of a side-impact dummy type, 0 for another type.
double LowerSpineLimit(const std::string& type, double sideImpactDummy)
{
    // The limit for these two types comes from the caller because it differs between the two
    // criteria; those of the other types are shared. A 0 at the end means the type has no limit,
    // and both callers read it as unknown.
    if (type == "S2" || type == "SF")
        return sideImpactDummy;
    if (type == "ES" || type == "E2" || type == "ER")
        return 82.0;
    return type == "WS" ? 78.0 : 0.0;
}

} // namespace

void YqLowerSpineAcceleration::Reset()
{
    YqInjuryCriteria::Reset();
    m_impactSide = true;
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqLowerSpineAcceleration::SelectReferenceValues()
{
    const double limit = LowerSpineLimit(TypeCode(), 66.0);
    return SetReference(limit > 0.0, limit, "Lower Spine Acceleration - Unknown or Not Applicable Dummy Type");
}

bool YqLowerSpineAcceleration::Compute(yq::CNSignal& acceleration)
{
    return Guarded(kLateralError, [&] {
        const yq::CNSignal& a = acceleration;
        if (!IsLowerSpine(a.GetSensorAttachment()))
            AddMessage("Lower Spine Acceleration - unknown Senatt code, " + a.GetSensorAttachment() +
                       ", should be SPNL");
        if (!yq::CNSignal::IsGs(a.GetYUnits()))
            AddMessage("Lower Spine Acceleration - YUnits not G'S, " + a.GetYUnits());
        if (!IsYLocalAxis(a.GetAxis()) && !IsYGlobalAxis(a.GetAxis()))
            AddMessage("Lower Spine Acceleration - signal not Y axis, " + a.GetAxis());
        // An unknown dummy ends the computation here, before the filter, the cut and the inversion
        // below are applied to the channel.
        if (!ComputeForDummyOf(acceleration))
            return false;

        bool ok = acceleration.FilterCfc(180);
        StartAtZero(acceleration);
        ApplyTruncation(acceleration);
        // The inversion must come before the clip, because the clip starts from level 0 and only
        // accepts higher ones. A pulse left negative throughout would give 0.
        if (!m_impactSide)
            acceleration.Scale(-1.0);
        double level = 0.0, start = 0.0, end = 0.0;
        // The first sample's index goes along so that the window's times count from time zero: at
        // index -20 and a step of 0.0001 s the first sample lies at -2 ms. The clip is called
        // before ok is tested, so it runs even after a failed filter.
        ok = ThreeMsClip(acceleration.GetYData(), acceleration.GetNFP(), acceleration.GetDEL(), level, start, end) &&
             ok;
        SetClipTimes(start, end);
        // The clip returns its times in ms, so a window from 40 to 43 puts the peak at 41.5. When
        // the clip refuses the signal, level and both times are 0.
        m_timeOfPeak = (start + end) / 2.0;
        m_peak = level;
        SetResult(std::abs(level));
        return ok;
    });
}

void YqResultantLowerSpineAcc::Reset()
{
    YqInjuryCriteria::Reset();
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqResultantLowerSpineAcc::SelectReferenceValues()
{
    // Only "S2" and "SF" depend on the rating version: 66 with the future values, 82 without. The
    // version must therefore be set before the computation selects the reference.
    const double limit = LowerSpineLimit(TypeCode(), m_tomorrowVersion ? 66.0 : 82.0);
    return SetReference(limit > 0.0, limit, "Resultant Lower Spine Acc - Unknown or Not Applicable Dummy Type");
}

bool YqResultantLowerSpineAcc::ComputeFromResultant(yq::CNSignal& resultant)
{
    return Guarded(kResultantError, [&] {
        for (std::string& warning : criteria::ResultantCheckWarnings(resultant, kResultantChecks))
            AddMessage(std::move(warning));
        // The reference comes first, and an unknown dummy skips the peak search, so peak and time
        // keep their previous values.
        return ComputeForDummyOf(resultant) && ResultantPeak(resultant, m_peak, m_timeOfPeak);
    });
}

bool YqResultantLowerSpineAcc::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return Guarded(kResultantError, [&] {
        // The components are filtered before they are combined, since a resultant is not linear in
        // them and filtering it afterwards would give another curve.
        bool ok = FilterEach(180, {&x, &y, &z});
        yq::CNSignal resultant;
        ok = resultant.Resultant3(x, y, z) && ok;
        // After a failed filter or combination the resultant is not evaluated, so no header
        // warnings, reference or result come from it.
        return ok && ComputeFromResultant(resultant);
    });
}
