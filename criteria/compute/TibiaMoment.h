// The tibia moment criterion: the peak bending moment of a THOR tibia load cell, from one moment or the resultant of two.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The computations filter their channels in place to CFC 600 and truncate
// them; the resultant is built in a temporary signal and takes the x
// moment's header, so the x moment's codes choose the reference value.
class YqTibiaMoment : public YqInjuryCriteria {
public:
    // 240 N·m for a 50th percentile THOR; any other dummy: its message, IARV 0, false.
    bool SelectReferenceValues() override;
    // The base's reset and the time of peak 0.
    void Reset();

    // The peak of the resultant of the x and y moments.
    bool ComputeResultant(yq::CNSignal& xMoment, yq::CNSignal& yMoment);
    // The larger-magnitude peak of one moment, with its sign.
    bool Compute(yq::CNSignal& moment);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& moment);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
};
