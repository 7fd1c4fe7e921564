// The vehicle database's INST row: one per measured channel.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Instrumentation.h"

namespace yq::veh {

// VEHNO is the vehicle the sensor is mounted in; every column but VEHNO, SENLOC
// and SENLOCD is the base's.
#define YQ_VEH_INSTRUMENTATION_COLUMNS(X)                                                           \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                            \
    X(COLUMN, Int, VEHNO, 0, "Vehicle Number")                                                      \
    YQ_INSTRUMENTATION_CURVE_COLUMNS(X, INHERIT)                                                    \
    X(COLUMN, Text, SENLOC, "01", "Sensor Location")                                                \
    X(COLUMN, Text, SENLOCD, {}, "Sensor Location Description")                                     \
    YQ_INSTRUMENTATION_SENSOR_COLUMNS(X, INHERIT)                                                   \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

class CInstrumentation : public yq::CInstrumentation {
public:
    CInstrumentation();

    YQ_COLUMNS(CInstrumentation, YQ_VEH_INSTRUMENTATION_COLUMNS)
};

} // namespace yq::veh
