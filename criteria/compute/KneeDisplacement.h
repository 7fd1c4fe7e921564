// The knee displacement criterion: the peak knee slider compression against the dummy size's limit.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the displacement in place to CFC 180 and truncates it; the
// result is the largest compression in mm, reported positive.
class YqKneeDisplacement : public YqInjuryCriteria {
public:
    YqKneeDisplacement() = default;
    YqKneeDisplacement(const YqKneeDisplacement&) = default;
    YqKneeDisplacement(YqKneeDisplacement&&) = default;
    YqKneeDisplacement& operator=(const YqKneeDisplacement&) = default;
    YqKneeDisplacement& operator=(YqKneeDisplacement&&) = default;
    ~YqKneeDisplacement() override = default;

    // The limit of the stored dummy size; another size is unknown:
    // "knee Displacement - Unknown Dummy size", IARV 0 and false.
    bool SelectReferenceValues() override;
    // The base's reset and the time of peak 0.
    void Reset();

    // False for a bad time step or an unknown size; the peak is still taken
    // in the second case.
    bool Compute(yq::CNSignal& displacement);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& displacement);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
};
