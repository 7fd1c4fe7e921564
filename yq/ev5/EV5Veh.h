// The vehicle test as an EV5 file (extension ev5) and as an EV5 Extension file (e5x).
#pragma once

#include "yq/ev5/EV5File.h"
#include "yq/model/VehicleTest.h"

namespace yq {

// Sections, written in this order: TEST, VEHICLE, BARRIER, OCCUPANT,
// RESTRAINT, INSTRUMENTATION. The Extension lines add the description beside
// each code, the test number and the counts of vehicles and occupants on the
// test line, MEASUR, and the further instrumentation columns.
class CEV5Veh : public CEV5File<CVehicleTest> {
public:
    CEV5Veh();

protected:
    explicit CEV5Veh(bool extension);
};

class CEV5VehExt : public CEV5Veh {
public:
    CEV5VehExt();
};

} // namespace yq
