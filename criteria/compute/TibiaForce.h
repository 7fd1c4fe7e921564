// The tibia force criteria: the peak axial compression of a tibia load cell, with the limits of upper and lower load cells.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the force in place to CFC 600 and truncates it; the result
// is the largest compression in N, reported positive. The lookup of the
// class (virtual) chooses the limit; where a dummy has separate limits for
// the upper and the lower load cell, the lookup sets both and Compute takes
// the upper one for a channel whose attachment is exactly "TBLU" or "TBRU",
// the lower one otherwise. Each lookup clears both first, so they are
// non-zero only when the last lookup set them.
class YqTibiaForce : public YqInjuryCriteria {
public:
    YqTibiaForce() = default;
    YqTibiaForce(const YqTibiaForce&) = default;
    YqTibiaForce(YqTibiaForce&&) = default;
    YqTibiaForce& operator=(const YqTibiaForce&) = default;
    YqTibiaForce& operator=(YqTibiaForce&&) = default;
    ~YqTibiaForce() override = default;

    // THOR types: both limits and IARV 5861; any other dummy: IARV 0 and
    // false without a message.
    bool SelectReferenceValues() override;
    // The base's reset, the time of peak and both limits 0.
    void Reset();

    // False for a bad time step or an unknown dummy; the peak is still taken
    // in the second case.
    bool Compute(yq::CNSignal& force);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& force);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms
    double GetLowerTibiaLimit() const { return m_lowerTibiaLimit; }
    double GetUpperTibiaLimit() const { return m_upperTibiaLimit; }

protected:
    // The table of the upper and lower load cells, which differ in the
    // limit of the small female THOR and in the text for an unknown dummy.
    bool SelectLoadCellValues(double thorSmallFemale, const char* unknownDummy);
    // The THOR 50th percentile's pair of limits, its lower one as the IARV.
    bool SetThorLimits();

private:
    double m_timeOfPeak{0.0};
    double m_lowerTibiaLimit{0.0};
    double m_upperTibiaLimit{0.0};
};

// An upper tibia load cell.
class YqTibiaUpperForce : public YqTibiaForce {
public:
    // "Tibia Upper Force - Unknown Dummy size or type", IARV 0 and false for a dummy outside the table.
    bool SelectReferenceValues() override;
};

// A lower tibia load cell.
class YqTibiaLowerForce : public YqTibiaForce {
public:
    // "Tibia Lower Force - Unknown Dummy size or type", IARV 0 and false for a dummy outside the table.
    bool SelectReferenceValues() override;
};
