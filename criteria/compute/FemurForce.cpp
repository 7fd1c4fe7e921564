// The femur force criterion: checks, limits per dummy and the compression peak.
#include "criteria/compute/FemurForce.h"

#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

namespace {

const criteria::SAxisChecks kFemurChecks{
    "Warning - Femur Force, Axis not specified",
    'Z',
    "Warning - Femur Force, UDS axis not Z axis",
    [](const std::string& s) { return YqInjuryCriteria::IsLeftFemur(s) || YqInjuryCriteria::IsRightFemur(s); },
    "Warning - FemurCompression, UDS sensor Attachment not Femur",
    &YqInjuryCriteria::IsNewtons,
    "Warning - FemurCompression, UDS Y Units not Newtons",
};

} // namespace

void YqFemurForce::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
}

bool YqFemurForce::SelectReferenceValues()
{
    const std::string size = SizeCode();
    double limit = 0.0;
    if (IsOneOf(TypeCode(), {"TH", "TK", "TM"})) {
        if (size == "05")
            limit = 6510.0;
        else if (size == "50")
            limit = 8588.0;
    } else if (IsOneOf(size, {"6C", "6W"})) {
        limit = 2310.0;
    } else if (size == "05") {
        limit = 6805.0;
    } else if (size == "50") {
        limit = 10008.0;
    } else if (size == "95") {
        limit = 12700.0;
    }
    SetIarv(limit);
    if (limit > 0.0)
        return true;
    AddMessage("Femur Force - Unknown Dummy size");
    return false;
}

bool YqFemurForce::Validate(const yq::CNSignal& force)
{
    const bool ok = CheckTimeChannel(force, "Warning - Femur Force, ");
    for (std::string& warning : criteria::AxisCheckWarnings(force, kFemurChecks))
        AddMessage(std::move(warning));
    return ok;
}

bool YqFemurForce::Compute(yq::CNSignal& force)
{
    return Guarded("Femur Force - critical error during computation", [&] {
        bool ok = Validate(force);
        ok = ComputeForDummyOf(force) && ok;
        CheckIntegralNegative(force, "Femur Force");
        return PeakCompression(force, 600, m_timeOfPeak) && ok;
    });
}
