// One row of the vehicle database's test list: one vehicle of a test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

// Holds one line of the downloaded vehicle test list as typed columns. CLoadSelection creates a
// row for each line of 16 or 15 bars and has it filled from the split fields. The 17 entries stand
// in the order of the 17 fields of a full line, so the list and that line layout have to change
// together. In a line of 15 bars CURBWT, the 14th entry, is passed over: the 14th field is then
// VEHLEN.
#define YQ_VEH_SELECTION_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, TSTTYP, {}, "Test Type")                                                           \
    X(COLUMN, Text, TSTTYPD, {}, "Test Type Description")                                              \
    X(COLUMN, Int, IMPANG, 0, "Impact Angle")                                                          \
    X(COLUMN, Text, TSTCFN, {}, "Test Configuration")                                                  \
    X(COLUMN, Double, CLSSPD, 0.0, "Closing Speed")                                                    \
    X(COLUMN, Int, VEHNO, 0, "Vehicle Number")                                                         \
    X(COLUMN, Int, YEAR, 0, "Vehicle Model Year")                                                      \
    X(COLUMN, Text, MAKED, {}, "Vehicle Make Description")                                             \
    X(COLUMN, Text, MODELD, {}, "Vehicle Model Description")                                           \
    X(COLUMN, Text, BODY, {}, "Body Type")                                                             \
    X(COLUMN, Text, VIN, {}, "Vehicle Identification Number")                                          \
    X(COLUMN, Double, VEHTWT, 0.0, "Vehicle Test Weight")                                              \
    X(COLUMN, Double, CURBWT, 0.0, "Curb Weight")                                                      \
    X(COLUMN, Int, VEHLEN, 0, "Vehicle Length")                                                        \
    X(COLUMN, Int, VEHWID, 0, "Vehicle Width")                                                         \
    X(COLUMN, Int, WHLBAS, 0, "Wheelbase")

// Has no CRecordSecurity base, in keeping with a list that has no SECURITY entry. The weights are
// Double here but Int in CVehicle, so a weight of 1234.5 would become 1234 if it were converted to
// that record's type.
class CSelection : public CTestNumber, public CRecordDatabase {
public:
    // Sets the database code, which the downloaded fields do not supply. The columns start at 0 or
    // without text, and VEHNO at 0 rather than the 1 of a new CVehicle, so a column the reader
    // passes over, such as CURBWT, keeps its 0.
    CSelection();

    // Must be given the same list as YQ_DEFINE_COLUMNS in Selection.cpp.
    YQ_COLUMNS(CSelection, YQ_VEH_SELECTION_COLUMNS)
};

} // namespace yq::veh
