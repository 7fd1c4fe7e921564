// The automatic WorldSID shoulder force: the peak compressive force of the shoulder load cell.
#pragma once

#include "criteria/auto/AutoSideChannel.h"
#include "criteria/compute/WsRibeye.h"

// Slot 0: the shoulder load cell SHLL or SHLR, whichever the struck side (LC,
// first letter of AXIS Y, any units). The result is the magnitude of the
// smallest force after CFC 600; 3000 N for a WorldSID. The criterion counts
// as computed whenever its slot is filled.
class YqAutoWsShoulderForce : public YqAutoSideChannel<YqWsShoulderForce> {
public:
    YqAutoWsShoulderForce();
};
