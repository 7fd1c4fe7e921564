// The acetabulum and iliac force criterion of side-impact dummies: the peak of the two forces' sum on the struck side.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters both forces in place to CFC 600, cuts them at time zero
// and truncates them. The acetabulum channel's attachment sets the impact
// side (left PVAL, right PVAR), overriding what the caller set: the maxima
// are taken for a left-side impact, the minima for a right-side one. The
// result is the magnitude of the sum's peak; the two channel peaks keep
// their signs.
class YqAcetabulumIlliacForce : public YqInjuryCriteria {
public:
    // "S2", "SF" 5525 N, "WS" no limit (0); another type: its message, IARV 0 and false.
    bool SelectReferenceValues() override;
    // The base's reset, the impact side left and the peaks and times 0.
    void Reset();

    // Header warnings never stop it; an unknown dummy does.
    bool Compute(yq::CNSignal& acetabulum, yq::CNSignal& iliac);

    // True for a left-side impact.
    void SetImpactSide(bool left) { m_impactSide = left; }
    bool GetImpactSide() const { return m_impactSide; }
    double GetMaxAcetabulum() const { return m_maxAcetabulum; }
    double GetTimeOfMaxSum() const { return m_timeOfMaxSum; } // ms
    double GetTimeOfMaxAcetabulum() const { return m_timeOfMaxAcetabulum; }
    double GetMaxIlliac() const { return m_maxIlliac; }
    double GetTimeOfMaxIlliac() const { return m_timeOfMaxIlliac; }

private:
    // Warnings, and the impact side from an acetabulum attachment.
    void CheckChannel(const yq::CNSignal& force);

    bool m_impactSide{true};
    double m_maxAcetabulum{0.0};
    double m_timeOfMaxSum{0.0};
    double m_timeOfMaxAcetabulum{0.0};
    double m_maxIlliac{0.0};
    double m_timeOfMaxIlliac{0.0};
};
