// The Q dummy's lateral channels: reference values, channel checks and peaks.
#include "criteria/compute/QChestDeflection.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <string>

namespace {

bool IsQDummy(const std::string& type)
{
    return type == "QC" || type == "QS";
}

} // namespace

// ---- chest deflection

void YqQChestDeflection::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = m_minimum = m_maximum = 0.0;
}

bool YqQChestDeflection::SelectReferenceValues()
{
    if (!IsQDummy(TypeCode()))
        return false;
    SetIarv(23.0);
    return true;
}

bool YqQChestDeflection::CheckSignal(const yq::CNSignal& signal)
{
    WarnUnlessTimeInSeconds(signal, "Warning - Q dummy Chest Deflection, UDS must have X Type TIME",
                            "Warning - Q dummy Chest Deflection, UDS xUnits not SECONDS");
    if (signal.GetAxis().empty())
        AddMessage("Warning - Q dummy Chest Deflection, Axis not specified");
    else if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("Warning - Q dummy Chest Deflection, UDS axis not Y axis");
    if (!IsChest(signal.GetSensorAttachment()))
        AddMessage("Warning - Q dummy Chest Deflection, UDS sensor Attachment not CHEST");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Warning - Q dummy Chest Deflection, UDS Y Units not millimeters");
    return signal.GetDEL() > 0.0;
}

bool YqQChestDeflection::Compute(yq::CNSignal& deflection)
{
    SetResult(0.0);
    m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = m_minimum = m_maximum = 0.0;
    return Guarded("Q dummy Chest Deflection - critical error during computation", [&] {
        bool ok = CheckSignal(deflection);
        ok = ComputeForDummyOf(deflection) && ok;
        ok = TryFilterCfc(deflection, 600) && ok;
        ApplyTruncation(deflection);
        ok = deflection.GetYMaxPoint(m_maximum, m_timeOfMaximum) && ok;
        ok = deflection.GetYMinPoint(m_minimum, m_timeOfMinimum) && ok;
        SetResult(m_maximum);
        m_timeOfResult = m_timeOfMaximum;
        if (std::fabs(m_minimum) > m_maximum) {
            SetResult(std::fabs(m_minimum));
            m_timeOfResult = m_timeOfMinimum;
        }
        return ok;
    });
}

// ---- upper spine acceleration

void YqQUpperSpineLateralAcc::Reset()
{
    YqInjuryCriteria::Reset();
    m_maximum = m_minimum = m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = 0.0;
}

bool YqQUpperSpineLateralAcc::SelectReferenceValues()
{
    if (!IsQDummy(TypeCode()))
        return false;
    SetIarv(0.0);
    return true;
}

bool YqQUpperSpineLateralAcc::CheckSignal(const yq::CNSignal& signal)
{
    WarnUnlessTimeInSeconds(signal, "Warning - Q dummy Upper Spine Acceleration, UDS must have X Type TIME",
                            "Warning - Q dummy Upper Spine Acceleration, UDS xUnits not SECONDS");
    if (signal.GetAxis().empty())
        AddMessage("Warning - Q dummy Upper Spine Acceleration, Axis not specified");
    else if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("Warning - Q dummy Upper Spine Acceleration, UDS axis not Y axis");
    if (!IsUpperSpine(signal.GetSensorAttachment()))
        AddMessage("Warning - Q dummy Upper Spine Acceleration, UDS sensor Attachment not Upper Spine");
    return signal.GetDEL() > 0.0;
}

bool YqQUpperSpineLateralAcc::Compute(yq::CNSignal& acceleration)
{
    SetResult(0.0);
    m_maximum = m_minimum = m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = 0.0;
    return Guarded("Q dummy Upper Spine Acceleration - critical error during computation", [&] {
        bool ok = CheckSignal(acceleration);
        ok = ComputeForDummyOf(acceleration) && ok;
        ok = TryFilterCfc(acceleration, 180) && ok;
        ApplyTruncation(acceleration);
        ok = acceleration.GetYMaxPoint(m_maximum, m_timeOfMaximum) && ok;
        ok = acceleration.GetYMinPoint(m_minimum, m_timeOfMinimum) && ok;
        SetResult(m_maximum);
        m_timeOfResult = m_timeOfMaximum;
        if (std::fabs(m_minimum) > m_maximum) {
            SetResult(m_minimum);
            m_timeOfResult = m_timeOfMinimum;
        }
        return ok;
    });
}
