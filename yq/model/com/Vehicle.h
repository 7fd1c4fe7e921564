// The component database's VEH row: one vehicle that supplied components.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// The last seven columns are public members that the readers write directly.
// The record owns no security level.
#define YQ_COM_VEHICLE_COLUMNS(X)                                                                      \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 0, "Test Vehicle Identification Number")                                     \
    X(COLUMN, Text, MAKE, {}, "Vehicle Make")                                                          \
    X(COLUMN, Text, MAKED, {}, "Vehicle Make Description")                                             \
    X(COLUMN, Text, MODEL, {}, "Vehicle Model")                                                        \
    X(COLUMN, Text, MODELD, {}, "Vehicle Model Description")                                           \
    X(COLUMN, Int, YEAR, 0, "Vehicle Model Year")                                                      \
    X(COLUMN, Text, ZORVANO, {}, "ZORVA Number")                                                       \
    X(COLUMN, Text, BODY, {}, "Body Type")                                                             \
    X(COLUMN, Text, BODYD, {}, "Body Type Description")                                                \
    X(COLUMN, Text, VIN, {}, "Manufacturer Vehicle Identification Number")                             \
    X(COLUMN, Text, CRTEST, {}, "Crash Tested Indicator")                                              \
    X(COLUMN, Text, CRTESTD, {}, "Crash Tested Indicator Description")                                 \
    X(COLUMN, Text, VEHCOM, {}, "Vehicle Commentary")                                                  \
    X(FIELD, Int, VIMFNO, 0, "VIMFNO")                                                                 \
    X(FIELD, Text, LOAD, {}, "Load")                                                                   \
    X(FIELD, Text, ENGINE, {}, "Engine")                                                               \
    X(FIELD, Double, ENGDSP, 0.0, "Engine Displacement")                                               \
    X(FIELD, Text, TRANSM, {}, "Transmission Type")                                                    \
    X(FIELD, Text, FUEL, {}, "Fuel")                                                                   \
    X(FIELD, Text, EQUIP, {}, "Equipment")

// There is no CRecordSecurity base here, unlike in the component, configuration and test records,
// so code that asks for a security level does not compile for a vehicle. A static_assert in the
// tests holds this fixed, and adding the base would stop the tests from building.
class CVehicle : public CTestNumber, public CRecordDatabase {
public:
    // Sets the component code, 16 in the tests. VEHNO starts at 0 here, while the rollover record
    // starts it at 1.
    CVehicle();

    // Yields 21 columns: 14 reached through accessors and 7 public members. A member and its
    // column are the same storage, so after vehicle.ENGDSP = 1.6 the ENGDSP column reads 1.6, and
    // text set through the FUEL column appears in vehicle.FUEL. Renaming a member therefore
    // changes both its column code and the readers that name it.
    YQ_COLUMNS(CVehicle, YQ_COM_VEHICLE_COLUMNS)
};

} // namespace yq::com
