// The abdomen deflection rate: dummy table, header checks, the two ribs' rates and the larger of them.
#include "criteria/compute/AbdomenDeflectionRate.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>

// Clears the rates besides the base's values, since Compute returns early on a failed check and
// would otherwise leave the rates of the run before.
void YqAbdomenDeflectionRate::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_upperRate = m_timeOfUpperRate = 0.0;
    m_lowerRate = m_timeOfLowerRate = 0.0;
}

bool YqAbdomenDeflectionRate::SelectReferenceValues()
{
    const std::string type = TypeCode();
    if (IsOneOf(type, {"S2", "SF"}))
        return SetListedReference(true, 8.2, nullptr);
    if (IsOneOf(type, {"BS", "WS"}))
        return SetListedReference(true, 0.0, nullptr);
    return SetListedReference(false, 0.0, "Abdomen Deflection Rate - Unknown or Not Applicable Dummy Type");
}

// Attachment and units only add messages; the axis alone decides the answer.
bool YqAbdomenDeflectionRate::Validate(const yq::CNSignal& signal)
{
    const std::string& senatt = signal.GetSensorAttachment();
    if (!IsUpperAbdomenRib(senatt) && !IsLowerAbdomenRib(senatt))
        AddMessage("Abdomen Deflection Rate - unknown Senatt code, should be RBUA or RBLA (" + senatt + ")");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Abdomen Deflection Rate - YUnits not MM (" + signal.GetYUnits() + ")");
    if (IsYGlobalAxis(signal.GetAxis()) || IsYLocalAxis(signal.GetAxis()))
        return true;
    AddMessage("Abdomen Deflection Rate - Axis not Y");
    return false;
}

bool YqAbdomenDeflectionRate::Rate(const yq::CNSignal& rate, double& value, double& time)
{
    double maximum = 0.0, timeOfMaximum = 0.0, minimum = 0.0, timeOfMinimum = 0.0;
    if (!rate.GetYMaxPoint(maximum, timeOfMaximum) || !rate.GetYMinPoint(minimum, timeOfMinimum))
        return false;
    // A maximum of 3 and a minimum of -5 give -5 and its time; 4 and -4 give -4, because the
    // comparison is strict.
    const bool useMaximum = std::fabs(maximum) > std::fabs(minimum);
    value = useMaximum ? maximum : minimum;
    time = useMaximum ? timeOfMaximum : timeOfMinimum;
    return true;
}

bool YqAbdomenDeflectionRate::Compute(yq::CNSignal& upperRib, yq::CNSignal& lowerRib)
{
    bool ok = Validate(upperRib);
    // Validate stands before ok so that the second rib is checked, and its messages are added,
    // even when the first one failed.
    ok = Validate(lowerRib) && ok;
    // The dummy is looked up from the upper rib alone, and only after both checks pass.
    ok = ok && ComputeForDummyOf(upperRib);
    if (!ok)
        return false;
    return Guarded("Abdomen Deflection Rate - critical error during computation", [&] {
        bool result = true;
        for (yq::CNSignal* rib : {&upperRib, &lowerRib}) {
            // Filtering comes first because differentiating amplifies noise. With result on the
            // right, a failed step does not skip the later ones.
            result = TryFilterCfc(*rib, 180) && result;
            result = DeflectionRate(*rib) && result;
        }
        // The cut at zero follows the filter and the derivative, so both still see the samples
        // before time zero.
        StartAtZero(upperRib);
        StartAtZero(lowerRib);
        ApplyTruncation(upperRib);
        ApplyTruncation(lowerRib);
        result = Rate(upperRib, m_upperRate, m_timeOfUpperRate) && result;
        result = Rate(lowerRib, m_lowerRate, m_timeOfLowerRate) && result;
        // The result loses the sign that the two rates keep: -6 and 4 give 6.
        SetResult(std::max(std::fabs(m_upperRate), std::fabs(m_lowerRate)));
        return result;
    });
}
