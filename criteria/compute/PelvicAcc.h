// The pelvis lateral acceleration criterion: the peak on the struck side, FIR100-filtered for the dummies rated that way.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the acceleration in place: with the FIR100 filter and bias
// removal for the dummies whose limit is rated on it (unless the channel is
// FIR100-filtered already), otherwise to CFC 600; then it truncates it. The
// result is the maximum for a left-side impact, the negated minimum for a
// right-side one, and the larger magnitude for the Q dummies. A dummy
// outside the table answers false without a message; the peak is still
// taken.
class YqPelvicAcc : public YqInjuryCriteria {
public:
    YqPelvicAcc() { Reset(); }

    // The limit (G, 0 for none) and the filter and peak rules of the stored dummy type.
    bool SelectReferenceValues() override;
    // The base's reset, the peaks and times 0, the three flags false and IARV 0.
    void Reset();

    bool Compute(yq::CNSignal& acceleration);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& acceleration);

    // True for a left-side impact.
    void SetImpactSide(bool left) { m_impactSide = left; }
    bool GetImpactSide() const { return m_impactSide; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
    double m_timeOfMinimum{0.0};
    double m_timeOfMaximum{0.0};
    double m_minimum{0.0};
    double m_maximum{0.0};
    bool m_impactSide{false};
    bool m_fir100Dummy{false};
    bool m_largerMagnitude{false};
};
