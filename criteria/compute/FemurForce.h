// The femur force criterion: the peak axial compression of a femur load cell against the dummy's limit.
#pragma once

#include "criteria/compute/CompressionPeakCriteria.h"

// Compute filters the force in place to CFC 600; the result is N.
class YqFemurForce : public YqCompressionPeakCriteria {
public:
    YqFemurForce();

    // By dummy type and size. A THOR of another size: IARV 0 (no limit) and
    // true; another dummy: "Femur Force - Unknown Dummy size", IARV 0 and false.
    bool SelectReferenceValues() override;
};
