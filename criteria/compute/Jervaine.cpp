// The ankle rotation criterion: checks, the THOR limit and the peak rotation.
#include "criteria/compute/Jervaine.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

bool IsFootOrAnkle(const std::string& s)
{
    return YqInjuryCriteria::IsLeftFoot(s) || YqInjuryCriteria::IsRightFoot(s) ||
           YqInjuryCriteria::IsLeftFootFront(s) || YqInjuryCriteria::IsLeftFootRear(s) ||
           YqInjuryCriteria::IsRightFootFront(s) || YqInjuryCriteria::IsRightFootRear(s) ||
           YqInjuryCriteria::IsLeftAnkle(s) || YqInjuryCriteria::IsRightAnkle(s);
}

} // namespace

void YqJervaine::Reset()
{
    YqInjuryCriteria::Reset();
    m_scaleFactor = 1.0;
    m_minimum = 0.0;
    m_maximum = 0.0;
    m_timeOfMinimum = 0.0;
    m_timeOfMaximum = 0.0;
}

bool YqJervaine::SelectReferenceValues()
{
    if (!IsOneOf(TypeCode(), {"TH", "TK", "TM", "HT"}))
        return SetReference(false, 0.0, "Jervaine - Unknown Dummy type");
    return SetReference(IsOneOf(SizeCode(), {"05", "50"}), 35.0, "Jervaine - Unknown Dummy size");
}

bool YqJervaine::Validate(const yq::CNSignal& angle)
{
    const bool ok = CheckTimeChannel(angle, "Warning - Jervaine, ");
    if (!IsFootOrAnkle(angle.GetSensorAttachment()))
        AddMessage("Warning - Jervaine, senatt not FOTL, FOTR - " + angle.GetSensorAttachment());
    // Each channel sets the factor, so that no earlier radians channel's
    // factor scales one in degrees.
    m_scaleFactor = IsRadians(angle.GetYUnits()) ? kDegreesPerRadian : 1.0;
    if (!IsRadians(angle.GetYUnits()) && !IsDegrees(angle.GetYUnits()))
        AddMessage("Warning - Jervaine, Y Units not Degrees or Radians");
    return ok;
}

bool YqJervaine::Compute(yq::CNSignal& angle)
{
    return Guarded("Jervaine - critical error during computation", [&] {
        bool ok = Validate(angle);
        ok = ComputeForDummyOf(angle) && ok;
        ok = angle.FilterCfc(180) && ok;
        ApplyTruncation(angle);
        if (m_scaleFactor != 1.0) {
            ok = angle.Scale(m_scaleFactor) && ok;
            // The channel now holds degrees and says so, in the form its radians were named: a plot labels it
            // with the others' units, and a second computation does not scale it again.
            angle.SetYUnits(angle.GetYUnits() == "RAD" ? "DEG" : "DEGREES");
        }
        if (!angle.GetYPeaks(m_minimum, m_timeOfMinimum, m_maximum, m_timeOfMaximum))
            return false;
        SetResult(std::abs(m_minimum) > std::abs(m_maximum) ? m_minimum : m_maximum);
        return ok;
    });
}
