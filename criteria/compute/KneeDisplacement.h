// The knee displacement criterion: the peak knee slider compression against the dummy size's limit.
#pragma once

#include "criteria/compute/CompressionPeakCriteria.h"

// Compute filters the displacement in place to CFC 180; the result is mm.
class YqKneeDisplacement : public YqCompressionPeakCriteria {
public:
    YqKneeDisplacement();

    // By dummy size; another size: "knee Displacement - Unknown Dummy size",
    // IARV 0 (no limit) and true.
    bool SelectReferenceValues() override;
};
