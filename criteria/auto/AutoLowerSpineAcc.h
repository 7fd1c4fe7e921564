// The automatic lower spine acceleration: the 3 ms clip of the lateral acceleration of a side-impact dummy's lower
// spine.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/LowerSpineAcceleration.h"

// Slot 0: the lower spine's Y acceleration ("SPNL", "AC", "G'S", axis "YL"
// or "YG"), the first one. The struck side chooses the sign the clip looks
// at. Columns 5 to 7: the signed clip level, the middle of its window (ms)
// and the reference, the last coloured by the level's magnitude (the value).
class YqAutoLowerSpineAcc : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqLowerSpineAcceleration> {
public:
    YqAutoLowerSpineAcc();

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};
