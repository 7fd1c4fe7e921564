// The acetabulum and iliac wing forces: dummy tables, header checks and the peak of the struck side.
#include "criteria/compute/AcetabulumForce.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// ---- acetabulum

void YqAcetabulumForce::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_peakForce = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqAcetabulumForce::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // "WS" passes with a limit of 0, so Compute still yields its peak; a type outside the list is
    // refused and ends Compute early.
    if (IsOneOf(type, {"S2", "SF", "WS"})) {
        SetIarv(type == "WS" ? 0.0 : 4000.0);
        return true;
    }
    AddMessage("Acetabulum Force - Unknown or Not Applicable Dummy Type");
    return false;
}

bool YqAcetabulumForce::Validate(const yq::CNSignal& signal)
{
    const std::string& senatt = signal.GetSensorAttachment();
    // The attachment overrides SetLeftSide. An unrecognised one only adds a message, and the side
    // stays as it was before the call.
    if (IsLeftAcetabulum(senatt))
        m_leftSide = true;
    else if (IsRightAcetabulum(senatt))
        m_leftSide = false;
    else
        AddMessage("Acetabulum Force - unknown Senatt code, should be PVAL or PVAR (" + senatt + ")");
    if (!IsNewtons(signal.GetYUnits()))
        AddMessage("Acetabulum Force - YUnits not NWT (" + signal.GetYUnits() + ")");
    if (!IsYGlobalAxis(signal.GetAxis()) && !IsYLocalAxis(signal.GetAxis()))
        AddMessage("Acetabulum Force - Force not Y axis (" + signal.GetAxis() + ")");
    return true;
}

bool YqAcetabulumForce::Compute(yq::CNSignal& signal)
{
    bool ok = Validate(signal);
    // The call stands left of && so that the dummy is looked up whatever Validate answered.
    ok = ComputeForDummyOf(signal) && ok;
    if (!ok)
        return false;
    return Guarded("Acetabulum Force - critical error during computation", [&] {
        // Filtering comes before the cut, so the filter still works on the samples ahead of time
        // zero. A refused filter does not stop the peak search, but it makes the answer false.
        bool filtered = TryFilterCfc(signal, 600);
        StartAtZero(signal);
        ApplyTruncation(signal);
        // With samples between -3200 and 150 N, the right side stores -3200 and its result is
        // 3200; the left side would take 150.
        const bool found = m_leftSide ? signal.GetYMaxPoint(m_peakForce, m_timeOfPeak)
                                      : signal.GetYMinPoint(m_peakForce, m_timeOfPeak);
        SetResult(std::fabs(m_peakForce));
        return filtered && found;
    });
}

// ---- iliac wing

void YqIlliacWingForce::Reset()
{
    YqInjuryCriteria::Reset();
    SetIarv(0.0);
    m_timeOfPeak = 0.0;
    m_useMaximum = true;
}

bool YqIlliacWingForce::SelectReferenceValues()
{
    // An unlisted type is no failure here: its limit becomes 0, which also clears one left by an
    // earlier dummy.
    if (IsOneOf(TypeCode(), {"S2", "SF"}))
        SetIarv(4000.0);
    else
        SetIarv(0.0);
    return true;
}

bool YqIlliacWingForce::Validate(const yq::CNSignal& signal)
{
    // The only check that fails; it returns before the axis and attachment are looked at.
    if (!CheckConstantStep(signal, "Illiac Wing Force computation requires constant interval data",
                           "Illiac Wing Force - "))
        return false;
    if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("Illiac Wing Force - Signal axis not Y");
    if (!IsIliac(signal.GetSensorAttachment()))
        AddMessage("Illiac Wing Force - Incorrect senatt, should be PVIL");
    return true;
}

bool YqIlliacWingForce::Compute(yq::CNSignal& signal)
{
    bool ok = Validate(signal);
    ok = ComputeForDummyOf(signal) && ok;
    return Guarded("Illiac Wing Force - critical error during computation", [&] {
        // A failed check or dummy does not skip the work: the channel is filtered, truncated and
        // searched, and ok only turns the answer false.
        bool result = TryFilterCfc(signal, 600) && ok;
        ApplyTruncation(signal);
        double peak = 0.0;
        // Validate does not set the side, so the caller chooses it with SetUseMaximum beforehand.
        const bool found = m_useMaximum ? signal.GetYMaxPoint(peak, m_timeOfPeak)
                                        : signal.GetYMinPoint(peak, m_timeOfPeak);
        SetResult(peak);
        return result && found;
    });
}
