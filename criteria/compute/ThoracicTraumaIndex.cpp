// The thoracic trauma index: reference values by door count, cadaver or dummy, FIR100 filtering and the peaks.
#include "criteria/compute/ThoracicTraumaIndex.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <string>

// Computes the thoracic trauma index from two rib channels and one lower spine channel. Compute
// checks the sensor locations, filters and truncates the channels, settles the dummy from the
// spine channel, and only then takes the peaks, because the cadaver flag changes how they are
// combined. Struck side, bias removal, door count, age and mass are read from the object, so they
// must be set after any reset and before Compute.
void YqThoracicTraumaIndex::ClearPeaks()
{
    m_lowerRibPeak = m_upperRibPeak = m_lowerSpinePeak = 0.0;
    m_lowerRibTime = m_upperRibTime = m_lowerSpineTime = 0.0;
}

void YqThoracicTraumaIndex::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_biasRemoval = true;
    m_fourDoor = true;
    m_cadaver = false;
    m_age = 0.0;
    // A cadaver's mean is multiplied by mass / 75, so this default would shrink it to 1/75 unless
    // SetMass follows.
    m_mass = 1.0;
    m_fourDoorReference = 1.0;
    m_twoDoorReference = 1.0;
    ClearPeaks();
}

bool YqThoracicTraumaIndex::SelectReferenceValues()
{
    m_fourDoorReference = 85.0;
    m_twoDoorReference = 90.0;
    const std::string type = TypeCode();
    // Overwrites whatever SetCadaver stored before; the occupant type has the last word.
    if (IsOneOf(type, {"CD", "AN", "HU"})) {
        m_cadaver = true;
    } else if (IsOneOf(type, {"SD", "S3", "ES", "TD", "S2", "SF", "E2", "ER", "WS", "BS", "AS"})) {
        m_cadaver = false;
    } else {
        // An unknown type is not a failure: the dummy formula is used and the lookup still returns
        // true.
        AddMessage("TTI - Unknown Occupant type, assuming SID");
        m_cadaver = false;
    }
    SetIarv(m_fourDoor ? m_fourDoorReference : m_twoDoorReference);
    return true;
}

bool YqThoracicTraumaIndex::CheckSignal(const yq::CNSignal& signal)
{
    const std::string& at = signal.GetSensorAttachment();
    const bool spine = IsLowerSpine(at) || IsMiddleSpine(at) || IsUpperSpine(at);
    const bool rib = IsLowerAbdomenRib(at) || IsRibLeftLower(at) || IsRibLeftMiddle(at) || IsRibLeftUpper(at) ||
                     IsRibRightLower(at) || IsRibRightMiddle(at) || IsRibRightUpper(at) || IsUpperAbdomenRib(at);
    if (!spine && !rib)
        AddMessage("TTI - Sensor Location is not Rib or Spine");
    return true;
}

bool YqThoracicTraumaIndex::Compute(yq::CNSignal& upperRib, yq::CNSignal& lowerRib, yq::CNSignal& lowerSpine)
{
    SetResult(0.0);
    ClearPeaks();
    // A refused FIR100 filter (a channel filtered before, no constant step,
    // overlap distortion) throws: the guard makes it a failure.
    return Guarded("TTI - critical error during computation", [&] {
        bool ok = CheckSignal(upperRib);
        ok = CheckSignal(lowerRib) && ok;
        ok = CheckSignal(lowerSpine) && ok;
        for (yq::CNSignal* channel : {&upperRib, &lowerRib, &lowerSpine}) {
            // After one failure the remaining channels are no longer filtered, though truncation
            // is still applied to them.
            ok = ok && channel->Fir100(m_biasRemoval);
            ApplyTruncation(*channel);
        }
        ok = ok && ComputeForDummyOf(lowerSpine);
        if (!ok)
            return false;

        auto peak = [this](const yq::CNSignal& s, double& value, double& time) {
            return m_leftSide ? s.GetYMaxPoint(value, time) : s.GetYMinPoint(value, time);
        };
        ok = peak(lowerRib, m_lowerRibPeak, m_lowerRibTime) && ok;
        ok = peak(upperRib, m_upperRibPeak, m_upperRibTime) && ok;
        ok = peak(lowerSpine, m_lowerSpinePeak, m_lowerSpineTime) && ok;
        // On the right side the peaks are minima; the sign change makes -80 count as 80, so the
        // formulas below serve both sides.
        if (!m_leftSide) {
            m_lowerRibPeak = -m_lowerRibPeak;
            m_upperRibPeak = -m_upperRibPeak;
            m_lowerSpinePeak = -m_lowerSpinePeak;
        }

        // The correction only ever raises the peak: 50 becomes 62.98, but 5 would drop to 4.48 and
        // so stays 5. It overtakes the plain value above about 6.7.
        if (m_cadaver)
            m_upperRibPeak = std::max(m_upperRibPeak, 1.3 * m_upperRibPeak - 2.02);
        const double rib = m_upperRibPeak > m_lowerRibPeak ? m_upperRibPeak : m_lowerRibPeak;
        double tti = (rib + m_lowerSpinePeak) * 0.5;
        // With rib 62.98 and spine 57.02 the mean is 60; a mass of 60 kg scales it to 48, and an
        // age of 50 adds 70, giving 118.
        if (m_cadaver)
            tti = tti * m_mass / 75.0 + 1.4 * m_age;
        SetResult(tti);
        return ok;
    });
}
