// The automatic acetabulum force and iliac wing force of side-impact dummies, one load cell each.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/AcetabulumForce.h"

// Slot 0: the struck side's acetabulum ("PVAL" left, "PVAR" right), "LC",
// "NWT", axis "YL" or "YG", the first channel (a second one is a warning).
// The value is the peak's magnitude, shown with its sign in "Peak Force";
// the IARV cell is coloured by the value.
class YqAutoAcetabulumForce : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqAcetabulumForce> {
public:
    YqAutoAcetabulumForce();

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};

// Slot 0: the iliac load cell ("PVIL"), otherwise as the acetabulum. The
// value is the signed peak (the maximum for a left-side impact, the minimum
// for a right-side one); its cell is coloured by the magnitude.
class YqAutoIlliacWingForce : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqIlliacWingForce> {
public:
    YqAutoIlliacWingForce();

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};
