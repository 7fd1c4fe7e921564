// The automatic lateral channels of the Q-series child dummies: chest deflection and upper spine acceleration.
#pragma once

#include "criteria/auto/AutoSideChannel.h"
#include "criteria/compute/QChestDeflection.h"

// Both: columns the result, its time and the reference value; another dummy
// than "QC" or "QS" is not computed.

// Slot 0: the chest deflection CHST (DS, MM, axis YL or YG); the result is a
// magnitude (mm) against 23 mm.
class YqAutoQChestDeflection : public YqAutoSideChannel<YqQChestDeflection> {
public:
    YqAutoQChestDeflection();
};

// Slot 0: the upper spine acceleration SPNU (AC, G'S, axis YL or YG); the
// result keeps its sign (G). The Q dummies have no limit for it.
class YqAutoQUpperSpineLateralAcc : public YqAutoSideChannel<YqQUpperSpineLateralAcc> {
public:
    YqAutoQUpperSpineLateralAcc();
};
