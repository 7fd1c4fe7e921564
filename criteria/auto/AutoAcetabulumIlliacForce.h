// The automatic acetabulum and iliac force: the struck side's acetabulum load cell and the iliac wing, and their sum.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/AcetabulumIlliacForce.h"

// Slot 0: the acetabulum of the struck side ("PVAL" left, "PVAR" right);
// slot 1: the iliac wing ("PVIL"); "LC", "NWT", a Y axis, the last channel
// of each. The side is the one in force during the search: the impact
// angle's, or the user's when the orientation is fixed; Reset keeps it.
// The value is the magnitude of the summed force's peak.
class YqAutoAcetabulumIlliacForce
    : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqAcetabulumIlliacForce> {
public:
    YqAutoAcetabulumIlliacForce();

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};
