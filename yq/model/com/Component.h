// The component database's COMP row: one component, keyed by vehicle and component number.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// The record owns a security level, but the table has no SECURITY column.
#define YQ_COM_COMPONENT_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 0, "Vehicle Number")                                                         \
    X(COLUMN, Int, CMPNO, 0, "Component Number")                                                       \
    X(COLUMN, Text, CMPNT, {}, "Component Tested")                                                     \
    X(COLUMN, Text, CMPNTD, {}, "Component Tested Description")                                        \
    X(COLUMN, Text, CMPTYP, {}, "Component Type")                                                      \
    X(COLUMN, Text, CMPTYPD, {}, "Component Type Description")                                         \
    X(COLUMN, Double, CMPWGT, 0.0, "Component Weight")                                                 \
    X(COLUMN, Text, MODIND, {}, "Component Modification Indicator")                                    \
    X(COLUMN, Text, MODINDD, {}, "Component Modification Indicator Description")                       \
    X(COLUMN, Text, MODDSC, {}, "Modification Description")                                            \
    X(COLUMN, Text, OCCTYP, {}, "Occupant Type")                                                       \
    X(COLUMN, Text, OCCTYPD, {}, "Occupant Type Description")                                          \
    X(COLUMN, Text, DUMSIZ, {}, "Dummy Size Percentile")                                               \
    X(COLUMN, Text, DUMSIZD, {}, "Dummy Size Percentile Description")                                  \
    X(COLUMN, Text, DUMMAN, {}, "Dummy Manufacturer")                                                  \
    X(COLUMN, Text, CMPCOM, {}, "Component Commentary")

// The CRecordSecurity base gives each component a level, 2 in a new record, that can be reached
// through GetSecurity() but not through the column list. Code that copies or stores a component
// column by column therefore leaves the level behind and has to carry it separately.
class CComponent : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets the component database's code, 16 in the tests. The columns start from the defaults in
    // the list, so VEHNO and CMPNO are 0 until they are set, and a new record does not yet
    // identify a component.
    CComponent();

    // Yields 17 columns, with TSTNO held by the CTestNumber base and the other 16 by the entries
    // of the list.
    YQ_COLUMNS(CComponent, YQ_COM_COMPONENT_COLUMNS)
};

} // namespace yq::com
