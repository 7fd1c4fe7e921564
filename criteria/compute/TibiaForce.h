// The tibia force criteria: the peak axial compression of a tibia load cell, with the limits of upper and lower load cells.
#pragma once

#include "criteria/compute/CompressionPeakCriteria.h"

// Compute filters the force in place to CFC 600; the result is N. The
// lookup of the class (virtual) chooses the limit; where a dummy has
// separate limits for the upper and the lower load cell, the lookup sets
// both and Compute takes the upper one for a channel whose attachment is
// exactly "TBLU" or "TBRU", the lower one otherwise. Each lookup clears both
// first, so they are non-zero only when the last lookup set them.
class YqTibiaForce : public YqCompressionPeakCriteria {
public:
    YqTibiaForce();

    // THOR types: both limits and IARV 5861; any other dummy: IARV 0 and
    // false without a message.
    bool SelectReferenceValues() override;
    // The base's reset, the time of peak and both limits 0.
    void Reset();

    // The compression peak and the limit of the load cell's location.
    bool Compute(yq::CNSignal& force);

    double GetLowerTibiaLimit() const { return m_lowerTibiaLimit; }
    double GetUpperTibiaLimit() const { return m_upperTibiaLimit; }

protected:
    // The table of the upper and lower load cells, which differ in the
    // limit of the small female THOR and in the text for an unknown dummy.
    bool SelectLoadCellValues(double thorSmallFemale, const char* unknownDummy);
    // The THOR 50th percentile's pair of limits, its lower one as the IARV.
    bool SetThorLimits();

private:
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
