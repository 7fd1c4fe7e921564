// The head resultant acceleration: the peak of the head's resultant acceleration from time zero on, and its time.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Filtered to CFC 1000; the IARV is 0 (no limit) for every dummy.
class YqHeadResultantAcceleration : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    // The base's reset, peak and time 0.
    void Reset();

    // Filters the three head accelerations in place to CFC 1000 and evaluates their resultant.
    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    // Cuts the channel at time zero (and the truncation limits) and takes its peak.
    bool ComputeResultant(yq::CNSignal& resultant);
    // Warnings for the attachment and units; false for an axis that is not a resultant.
    bool CheckSignal(const yq::CNSignal& signal);

    double GetPeak() const { return m_peak; }             // g
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms when X is in seconds

private:
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
};
