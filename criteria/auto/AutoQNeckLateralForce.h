// The automatic lateral upper-neck force of the Q-series child dummies.
#pragma once

#include "criteria/auto/AutoUpperNeckLoad.h"
#include "criteria/compute/QNeckLateralForce.h"

// Slot 0: the NEKU load cell force (LC, NWT) of axis YL or YG. Columns: the
// largest force and its time, the smallest and its time, the reference
// value. The Q dummies have no limit.
class YqAutoQNeckLateralForce : public YqAutoUpperNeckLoad<YqQNeckLateralForce> {
public:
    YqAutoQNeckLateralForce();
};
