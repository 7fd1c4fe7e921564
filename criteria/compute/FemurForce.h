// The femur force criterion: the peak axial compression of a femur load cell against the dummy's limit.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the force in place to CFC 600 and truncates it; the result
// is the largest compression in N, reported positive.
class YqFemurForce : public YqInjuryCriteria {
public:
    YqFemurForce() = default;
    YqFemurForce(const YqFemurForce&) = default;
    YqFemurForce(YqFemurForce&&) = default;
    YqFemurForce& operator=(const YqFemurForce&) = default;
    YqFemurForce& operator=(YqFemurForce&&) = default;
    ~YqFemurForce() override = default;

    // The limit of the stored dummy; one outside the table is unknown:
    // "Femur Force - Unknown Dummy size", IARV 0 and false.
    bool SelectReferenceValues() override;
    // The base's reset and the time of peak 0.
    void Reset();

    // False for a bad time step or an unknown dummy; the peak is still taken
    // in the second case.
    bool Compute(yq::CNSignal& force);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& force);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
};
