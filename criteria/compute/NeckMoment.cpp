// The side-impact upper-neck moments: checks, reference values and the two peaks.
#include "criteria/compute/NeckMoment.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>

namespace {

// Reduces an upper-neck moment channel to its largest and smallest values, their times and one
// result. The lateral and axial classes add only their dummy limits and a constant description;
// CheckMoment and ComputeMoment do the shared work from that description, which decides the
// accepted axis, the cut at time zero and the form of the result. ComputeMoment goes from checks
// to dummy, filter, cut and peaks in that order, and the peaks stay in the members until the next
// computation or Reset.
bool IsXAxis(const std::string& axis)
{
    return YqInjuryCriteria::IsXGlobalAxis(axis) || YqInjuryCriteria::IsXLocalAxis(axis);
}

bool IsZAxis(const std::string& axis)
{
    return YqInjuryCriteria::IsZGlobalAxis(axis) || YqInjuryCriteria::IsZLocalAxis(axis);
}

// The letter "X" serves the message alone, while IsXAxis makes the decision, so the two must be
// changed together.
const YqNeckMoment::SMoment kLateral{"Neck Lateral Moment", "X", IsXAxis, false};
const YqNeckMoment::SMoment kAxial{"Neck Axial Moment", "Z", IsZAxis, true};

} // namespace

void YqNeckMoment::Reset()
{
    YqInjuryCriteria::Reset();
    m_largest = m_smallest = 0.0;
    m_timeOfLargest = m_timeOfSmallest = 0.0;
    m_sideFlag = true;
}

bool YqNeckMoment::CheckMoment(const yq::CNSignal& signal, const SMoment& moment)
{
    const std::string name = moment.name;
    // The three tests are independent, so one channel can leave three messages, each quoting the
    // value found.
    if (!IsUpperNeck(signal.GetSensorAttachment()))
        AddMessage(name + " - Incorrect Sensor Attachement (" + signal.GetSensorAttachment() + ")");
    if (!moment.acceptsAxis(signal.GetAxis()))
        AddMessage(name + " - Incorrect Axis, should be " + moment.axisLetter + " (" + signal.GetAxis() + ")");
    if (!IsNewtonMeters(signal.GetYUnits()))
        AddMessage(name + " - Incorrect Units (" + signal.GetYUnits() + ")");
    return true;
}

bool YqNeckMoment::ComputeMoment(yq::CNSignal& signal, const SMoment& moment)
{
    const std::string critical = std::string(moment.name) + " - critical error during computation";
    return Guarded(critical.c_str(), [&] {
        bool ok = CheckMoment(signal, moment);
        // The call stands left of && so that it runs even when ok is already false. Written the
        // other way round, a failed step would skip the dummy selection or the filter, and the
        // peaks would come from an unprepared channel.
        ok = ComputeForDummyOf(signal) && ok;
        ok = signal.FilterCfc(600) && ok;
        if (moment.axial)
            StartNoLaterThanZero(signal);
        else
            StartAtZero(signal);
        // Cutting comes after the filter, which thus still sees the samples before time zero, and
        // before the peaks, which must not.
        ApplyTruncation(signal);
        signal.GetYMaxPoint(m_largest, m_timeOfLargest);
        signal.GetYMinPoint(m_smallest, m_timeOfSmallest);
        const double largest = signal.GetYMax(), smallest = signal.GetYMin();
        // With peaks 20 and -35 the axial result is 35 and the lateral one -35; with 40 and -35
        // both are 40.
        if (moment.axial)
            SetResult(std::max(std::fabs(largest), std::fabs(smallest)));
        else // equal magnitudes take the smallest value
            SetResult(std::fabs(largest) > std::fabs(smallest) ? largest : smallest);
        return ok;
    });
}

// ---- lateral moment

bool YqNeckLateralMoment::SelectReferenceValues()
{
    const std::string type = TypeCode();
    if (IsOneOf(type, {"S2", "SF"})) {
        SetIarv(67.0);
        return true;
    }
    // "SD" is not in this list, so it gets the unknown-dummy message for the lateral moment, while
    // the axial moment accepts it.
    if (IsOneOf(type, {"ES", "E2", "ER", "S3", "BS", "WS"})) {
        SetIarv(0.0);
        return true;
    }
    return SetReference(false, 0.0, "Neck Lateral Moment - Unknown or Not Applicable Dummy Type");
}

bool YqNeckLateralMoment::CheckSignal(const yq::CNSignal& signal)
{
    return CheckMoment(signal, kLateral);
}

bool YqNeckLateralMoment::Compute(yq::CNSignal& moment)
{
    return ComputeMoment(moment, kLateral);
}

// ---- axial moment

bool YqNeckAxialMoment::SelectReferenceValues()
{
    const std::string type = TypeCode();
    if (IsOneOf(type, {"S2", "SF"})) {
        SetIarv(67.0);
        return true;
    }
    if (IsOneOf(type, {"ES", "E2", "ER", "S3", "SD", "BS", "WS"})) {
        SetIarv(0.0);
        return true;
    }
    // The moment means the same for any dummy; only its limit is unknown.
    SetIarv(0.0);
    AddMessage("Neck Axial Moment - Unknown or Not Applicable Dummy Type");
    // True even for an unknown dummy, unlike the lateral moment, which passes false to
    // SetReference.
    return true;
}

bool YqNeckAxialMoment::CheckSignal(const yq::CNSignal& signal)
{
    return CheckMoment(signal, kAxial);
}

bool YqNeckAxialMoment::Compute(yq::CNSignal& moment)
{
    return ComputeMoment(moment, kAxial);
}
