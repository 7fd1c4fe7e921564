// The lateral upper-neck force of the Q-series child dummies.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The largest and smallest force after CFC 600 and truncation, with their
// times (ms); the result is the largest, or the smallest when its magnitude
// is greater (signed). The Q dummies have no limit (IARV 0).
class YqQNeckLateralForce : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    // The base's reset, the four values 0.
    void Reset();

    bool Compute(yq::CNSignal& force);
    // Warnings; false only for a time step not above 0.
    bool CheckSignal(const yq::CNSignal& signal);

    double GetLargest() const { return m_largest; } // N
    double GetTimeOfLargest() const { return m_timeOfLargest; }
    double GetSmallest() const { return m_smallest; }
    double GetTimeOfSmallest() const { return m_timeOfSmallest; }

private:
    double m_largest{0.0};
    double m_timeOfLargest{0.0};
    double m_smallest{0.0};
    double m_timeOfSmallest{0.0};
};
