// The tibia moment criterion: checks, the THOR reference value and the peak moment.
#include "criteria/compute/TibiaMoment.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

// Takes one tibia moment, or two combined into a resultant, through header check, dummy lookup,
// filter, truncation and peak search. ComputeResultant ends in Compute, so both entries share one
// peak rule and one failure text. Call Reset to clear the base's state together with the time of
// peak.
constexpr const char* kCriticalError = "Tibia Moment - critical error during computation";

} // namespace

void YqTibiaMoment::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
}

bool YqTibiaMoment::SelectReferenceValues()
{
    if (!IsOneOf(TypeCode(), {"HT", "TH", "TK", "TM"}))
        return SetReference(false, 0.0, "Tibia Moment - Unknown Occupant Type ");
    return SetReference(SizeCode() == "50", 240.0, "Tibia Moment - Unknown Occupant size ");
}

bool YqTibiaMoment::Validate(const yq::CNSignal& moment)
{
    const bool ok = CheckTimeChannel(moment, "Warning - Tibia Moment, ");
    const std::string& s = moment.GetSensorAttachment();
    if (!(IsLeftLowerTibia(s) || IsLeftUpperTibia(s) || IsRightLowerTibia(s) || IsRightUpperTibia(s)))
        AddMessage("Tibia Moment - UDS sensor Attachment not Tibia");
    return ok;
}

bool YqTibiaMoment::Compute(yq::CNSignal& moment)
{
    return Guarded(kCriticalError, [&] {
        bool ok = Validate(moment);
        // Called before the && so that a refused time step still lets the dummy be looked up and
        // its message added.
        ok = ComputeForDummyOf(moment) && ok;
        if (!ok)
            return false;
        ok = moment.FilterCfc(600);
        ApplyTruncation(moment);
        double minimum = 0.0, timeOfMinimum = 0.0, maximum = 0.0, timeOfMaximum = 0.0;
        if (!moment.GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum))
            return false;
        // The strict comparison gives a tie to the maximum: -80 and 60 yield -80 at its time, -60
        // and 60 yield 60.
        const bool minimumLarger = std::abs(minimum) > maximum;
        SetResult(minimumLarger ? minimum : maximum);
        m_timeOfPeak = minimumLarger ? timeOfMinimum : timeOfMaximum;
        return ok;
    });
}

bool YqTibiaMoment::ComputeResultant(yq::CNSignal& xMoment, yq::CNSignal& yMoment)
{
    return Guarded(kCriticalError, [&] {
        // Each axis is filtered before the two are combined, and the second filter runs even if
        // the first failed.
        bool ok = TryFilterCfc(xMoment, 600);
        ok = TryFilterCfc(yMoment, 600) && ok;
        yq::CNSignal resultant;
        ok = resultant.Resultant2(xMoment, yMoment) && ok;
        if (!ok) {
            AddMessage("Tibia Moment - Error Computing Resultant Moment Data");
            return false;
        }
        return Compute(resultant);
    });
}
