// The biomechanics database's INST row: one per measured channel.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Instrumentation.h"

namespace yq::bio {

// Every column but SENLOC and SENLOCD is the base's.
#define YQ_BIO_INSTRUMENTATION_COLUMNS(X)                                                              \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    YQ_INSTRUMENTATION_CURVE_COLUMNS(X, INHERIT)                                                       \
    X(COLUMN, Text, SENLOC, {}, "Sensor Location")                                                     \
    X(COLUMN, Text, SENLOCD, {}, "Sensor Location Description")                                        \
    YQ_INSTRUMENTATION_SENSOR_COLUMNS(X, INHERIT)                                                      \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

class CInstrumentation : public yq::CInstrumentation {
public:
    CInstrumentation();
    // As the base's: every column but SIGCREDATE and SIGREVDATE.
    CInstrumentation& operator=(const std::shared_ptr<CInstrumentation>& source)
    {
        return detail::AssignSharedInstrumentation(*this, source);
    }

    YQ_COLUMNS(CInstrumentation, YQ_BIO_INSTRUMENTATION_COLUMNS)
};

} // namespace yq::bio
