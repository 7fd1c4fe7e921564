// The automatic side-impact shoulder deflection.
#pragma once

#include "criteria/auto/AutoSideChannel.h"
#include "criteria/compute/ShoulderDeflection.h"

// Slot 0: the shoulder deflection SHLL or SHLR, whichever the struck side
// (DS, MM, axis YL or YG); the computation takes the side from the channel's
// attachment and warns about a peak whose sign does not fit it. Column 5
// shows the signed peak, GetValue its magnitude; nothing is coloured.
class YqAutoShoulderDeflection : public YqAutoSideChannel<YqShoulderDeflection> {
public:
    YqAutoShoulderDeflection();

};
