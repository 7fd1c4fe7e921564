// The automatic side-impact upper-neck moments: the lateral moment about X and the axial moment about Z.
#pragma once

#include "criteria/auto/AutoUpperNeckLoad.h"
#include "criteria/compute/NeckMoment.h"

// Slot 0: the NEKU load cell moment (LC, NWM) of axis XL or XG. Columns: the
// largest and smallest moment, the reference value and the two times.
class YqAutoNeckLateralMoment : public YqAutoUpperNeckLoad<YqNeckLateralMoment> {
public:
    YqAutoNeckLateralMoment();
};

// Slot 0: the NEKU moment of axis ZL or ZG. The reference cell is coloured
// by the result against it.
class YqAutoNeckAxialMoment : public YqAutoUpperNeckLoad<YqNeckAxialMoment> {
public:
    YqAutoNeckAxialMoment();
};
