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
    // As the base's: every column but SIGCREDATE and SIGREVDATE.
    CInstrumentation& operator=(const std::shared_ptr<CInstrumentation>& source)
    {
        return detail::AssignSharedInstrumentation(*this, source);
    }

    // SENATT names a region of a dummy: it begins with one of the codes HD,
    // NEK, SHL, CHST, RB, SP, LUMB, ABD, PV, SN, FMR, KNE, TB, TIB, ANK, FO,
    // FT, or is one of BAPL, ESAF, ESAM, ESAR (ASCII case ignored).
    bool IsDummyAttachment() const;
    // The two rows measure the same: equal curve numbers, or the same vehicle
    // with SENLOC, SENATT, AXIS, YUNITS and CHSTAT equal (ASCII case ignored).
    bool IsSimilarChannel(const CInstrumentation& other) const;

    YQ_COLUMNS(CInstrumentation, YQ_VEH_INSTRUMENTATION_COLUMNS)
};

} // namespace yq::veh
