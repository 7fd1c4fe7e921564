// The pubic symphysis criterion: the peak compression of the pubic load cell against the dummy's limit.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the force in place to CFC 600, cuts it at time zero and
// truncates it. The result is the peak compression's magnitude, or the peak
// tension's where that is larger (the channel taken as inverted, with a
// warning). An unknown dummy (message, IARV 0) makes the answer false after
// the peak is taken.
class YqPubicSymphysis : public YqInjuryCriteria {
public:
    YqPubicSymphysis() { Reset(); }

    bool SelectReferenceValues() override;
    // The base's reset, the time of peak 0 and IARV 6000.
    void Reset();

    bool Compute(yq::CNSignal& force);
    // Warnings on the header; false, without further checks, for a time step not above 0.
    bool Validate(const yq::CNSignal& force);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
};
