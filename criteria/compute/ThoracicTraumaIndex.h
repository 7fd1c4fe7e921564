// The thoracic trauma index of a side-impact occupant from the upper rib, lower rib and lower spine accelerations.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// TTI (G) = (the larger rib peak + the lower spine peak) / 2 for a dummy;
// for a cadaver the upper rib is corrected, the mean scaled by mass / 75 kg
// and 1.4 G per year of age added. The channels are FIR100-filtered and
// truncated in place. The caller sets the options and the cadaver data; the
// cadaver flag itself follows the lower spine channel's occupant type.
class YqThoracicTraumaIndex : public YqInjuryCriteria {
public:
    YqThoracicTraumaIndex() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& upperRib, yq::CNSignal& lowerRib, yq::CNSignal& lowerSpine);
    // A warning for a channel that is neither rib nor spine; always true.
    bool CheckSignal(const yq::CNSignal& signal);

    // ---- options: struck side (peaks are maxima on the left, negated
    // minima on the right), bias removal of the FIR100 filter, door count
    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    void SetBiasRemoval(bool biasRemoval) { m_biasRemoval = biasRemoval; }
    bool IsBiasRemoval() const { return m_biasRemoval; }
    void SetFourDoor(bool fourDoor) { m_fourDoor = fourDoor; }
    bool IsFourDoor() const { return m_fourDoor; }
    // ---- cadaver data
    void SetCadaver(bool cadaver) { m_cadaver = cadaver; }
    bool IsCadaver() const { return m_cadaver; }
    void SetAge(double years) { m_age = years; }
    double GetAge() const { return m_age; }
    void SetMass(double kg) { m_mass = kg; }
    double GetMass() const { return m_mass; }

    double GetFourDoorReference() const { return m_fourDoorReference; }
    double GetTwoDoorReference() const { return m_twoDoorReference; }
    // Peaks (G; the upper rib after a cadaver's correction) and their times (ms).
    double GetLowerRibPeak() const { return m_lowerRibPeak; }
    double GetUpperRibPeak() const { return m_upperRibPeak; }
    double GetLowerSpinePeak() const { return m_lowerSpinePeak; }
    double GetLowerRibTime() const { return m_lowerRibTime; }
    double GetUpperRibTime() const { return m_upperRibTime; }
    double GetLowerSpineTime() const { return m_lowerSpineTime; }

private:
    void ClearPeaks();

    bool m_leftSide{true};
    bool m_biasRemoval{true};
    bool m_fourDoor{true};
    bool m_cadaver{false};
    double m_age{0.0};
    double m_mass{1.0};
    double m_fourDoorReference{1.0};
    double m_twoDoorReference{1.0};
    double m_lowerRibPeak{0.0};
    double m_upperRibPeak{0.0};
    double m_lowerSpinePeak{0.0};
    double m_lowerRibTime{0.0};
    double m_upperRibTime{0.0};
    double m_lowerSpineTime{0.0};
};
