// The knee displacement criterion: checks, limits per dummy size and the compression peak.
#include "criteria/compute/KneeDisplacement.h"

#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

namespace {

bool IsKneeAttachment(const std::string& senatt)
{
    return YqInjuryCriteria::IsLeftFemur(senatt) || YqInjuryCriteria::IsRightFemur(senatt) ||
           YqInjuryCriteria::IsLeftKnee(senatt) || YqInjuryCriteria::IsRightKnee(senatt);
}

const criteria::SAxisChecks kKneeChecks{
    "Warning - knee Displacement, Axis not specified",
    'X',
    "Warning - knee Displacement, UDS axis not X axis",
    &IsKneeAttachment,
    "Warning - KneeDisplacement, UDS sensor Attachment not Knee",
    &YqInjuryCriteria::IsMillimeters,
    "Warning - KneeDisplacement, UDS Y Units not millimeters",
};

} // namespace

void YqKneeDisplacement::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
}

bool YqKneeDisplacement::SelectReferenceValues()
{
    const std::string size = SizeCode();
    const double limit = size == "05" ? 12.0 : size == "50" ? 15.0 : size == "95" ? 17.0 : 0.0;
    SetIarv(limit);
    if (limit > 0.0)
        return true;
    AddMessage("knee Displacement - Unknown Dummy size");
    return false;
}

bool YqKneeDisplacement::Validate(const yq::CNSignal& displacement)
{
    const bool ok = CheckTimeChannel(displacement, "Warning - knee Displacement, ");
    for (std::string& warning : criteria::AxisCheckWarnings(displacement, kKneeChecks))
        AddMessage(std::move(warning));
    return ok;
}

bool YqKneeDisplacement::Compute(yq::CNSignal& displacement)
{
    return Guarded("knee Displacement - critical error during computation", [&] {
        bool ok = Validate(displacement);
        ok = ComputeForDummyOf(displacement) && ok;
        CheckIntegralNegative(displacement, "KneeDisplacement");
        return PeakCompression(displacement, 180, m_timeOfPeak) && ok;
    });
}
