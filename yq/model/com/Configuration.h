// The component database's CONF row: one test configuration of a component.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// The record owns a security level, but the table has no SECURITY column.
#define YQ_COM_CONFIGURATION_COLUMNS(X)                                                                \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 0, "Vehicle Number")                                                         \
    X(COLUMN, Int, CMPNO, 0, "Component Number")                                                       \
    X(COLUMN, Int, CNFNO, 0, "Configuration Number")                                                   \
    X(COLUMN, Text, TSTDEV, {}, "Test Device")                                                         \
    X(COLUMN, Text, TSTDEVD, {}, "Test Device Description")                                            \
    X(COLUMN, Double, DEVSPD, 0.0, "Test Device Speed")                                                \
    X(COLUMN, Text, DEVCOM, {}, "Test Device Commentary")                                              \
    X(COLUMN, Text, CONFIG, {}, "Test Configuration")                                                  \
    X(COLUMN, Text, CONFIGD, {}, "Test Configuration Description")                                     \
    X(COLUMN, Double, CMPSPD, 0.0, "Component Speed")                                                  \
    X(COLUMN, Int, CNTANG, 0, "Contact Angle")                                                         \
    X(COLUMN, Int, CNTLOC1, 0, "Contact Location #1")                                                  \
    X(COLUMN, Int, CNTLOC2, 0, "Contact Location #2")                                                  \
    X(COLUMN, Text, CNTCOM, {}, "Contact Commentary")                                                  \
    X(COLUMN, Text, CNFCOM, {}, "Configuration Commentary")

// A configuration is placed by four numbers, TSTNO, VEHNO, CMPNO and CNFNO, which lead the column
// list in that order; the component INST row begins with the same four, so a channel can be
// matched to its configuration. The security level comes from the base and stays out of any pass
// over the columns.
class CConfiguration : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Leaves the four numbers at 0 and sets only the database code, so the caller fills in the
    // numbers before the record can be matched to others.
    CConfiguration();

    // Yields 16 columns; DEVSPD and CMPSPD are Double and keep a fraction, while CNTANG is an Int.
    YQ_COLUMNS(CConfiguration, YQ_COM_CONFIGURATION_COLUMNS)
};

} // namespace yq::com
