// The component database's INST row: one per measured channel.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Instrumentation.h"

namespace yq::com {

// The channel's vehicle, component and configuration come first; every other
// column is the base's. The table has no SECURITY column.
#define YQ_COM_INSTRUMENTATION_COLUMNS(X)                                                              \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 0, "Test Vehicle Identification Number")                                     \
    X(COLUMN, Int, CMPNO, 0, "Component Number")                                                       \
    X(COLUMN, Int, CNFNO, 0, "Configuration Number")                                                   \
    YQ_INSTRUMENTATION_CURVE_COLUMNS(X, INHERIT)                                                       \
    YQ_INSTRUMENTATION_SENSOR_COLUMNS(X, INHERIT)

class CInstrumentation : public yq::CInstrumentation {
public:
    CInstrumentation();
    // As the base's: every column but SIGCREDATE and SIGREVDATE.
    CInstrumentation& operator=(const std::shared_ptr<CInstrumentation>& source)
    {
        return detail::AssignSharedInstrumentation(*this, source);
    }

    YQ_COLUMNS(CInstrumentation, YQ_COM_INSTRUMENTATION_COLUMNS)
};

} // namespace yq::com
