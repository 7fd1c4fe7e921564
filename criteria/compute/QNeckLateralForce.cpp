// The lateral upper-neck force of the Q dummies: checks, reference and peaks.
#include "criteria/compute/QNeckLateralForce.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// Finds the signed extreme of one lateral neck force channel. Compute checks the header, looks up
// the dummy, filters and truncates the signal in place and then reads both extremes. A failed step
// does not skip the later ones but makes the answer false.
void YqQNeckLateralForce::Reset()
{
    YqInjuryCriteria::Reset();
    m_largest = m_timeOfLargest = 0.0;
    m_smallest = m_timeOfSmallest = 0.0;
}

bool YqQNeckLateralForce::SelectReferenceValues()
{
    // The limit is 0 for listed and unlisted dummies alike; only the first argument tells them
    // apart.
    return SetReference(IsOneOf(TypeCode(), {"QC", "QS"}), 0.0, nullptr);
}

bool YqQNeckLateralForce::CheckSignal(const yq::CNSignal& signal)
{
    if (signal.GetXType() != "TIME")
        AddMessage("Warning - Lateral Neck Force, UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage("Warning - Lateral Force, UDS xUnits not SECONDS");
    if (signal.GetAxis().empty())
        AddMessage("Warning - Lateral Neck Force, Axis not specified");
    else if (AxisLetter(signal.GetAxis()) != 'Y')
        AddMessage("Warning - Lateral Neck Force, UDS axis not Y axis");
    if (!IsUpperNeck(signal.GetSensorAttachment()))
        AddMessage("Warning - Lateral Neck Force, UDS sensor Attachment not Upper Neck");
    if (!IsNewtons(signal.GetYUnits()))
        AddMessage("Warning - Lateral Neck Force, UDS Y Units not Newtons");
    return signal.GetDEL() > 0.0;
}

bool YqQNeckLateralForce::Compute(yq::CNSignal& force)
{
    return Guarded("Lateral Neck  Force - critical error during computation", [&] {
        bool ok = CheckSignal(force);
        ok = ComputeForDummyOf(force) && ok;
        // Filtering must precede the truncation and the peaks, and it runs even if the check or
        // lookup has failed.
        ok = force.FilterCfc(600) && ok;
        ApplyTruncation(force);
        ok = force.GetYMaxPoint(m_largest, m_timeOfLargest) && ok;
        ok = force.GetYMinPoint(m_smallest, m_timeOfSmallest) && ok;
        // Extremes of 400 and -900 give -900; at equal magnitudes, such as 500 and -500, the
        // positive one stays.
        SetResult(std::fabs(m_smallest) > std::fabs(m_largest) ? m_smallest : m_largest);
        return ok;
    });
}
