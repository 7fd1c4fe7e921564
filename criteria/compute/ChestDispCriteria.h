// The chest deflection: peak compression as the result and peak extension beside it.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The result is the peak compression (mm, positive for a compressed chest):
// the negated smallest value of the class-600, truncated deflection.
class YqChestDispCriteria : public YqInjuryCriteria {
public:
    YqChestDispCriteria() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& deflection);
    // False only for a channel without a constant time step; the rest are warnings.
    bool CheckSignal(const yq::CNSignal& signal);

    // The largest value (mm) of the last computed deflection.
    double GetPeakExtension() const { return m_peakExtension; }

private:
    double m_peakExtension{0.0};
};
