// The vehicle database's TEST row: one per test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

// Keeps the data of a whole test: the columns of its table row, described once in this list, and
// two counts that stand outside it. The list is expanded in the class and again in Test.cpp, while
// the counts are ordinary members with hand-written accessors. The test number and the security
// text come from the bases. Many texts are pairs of a code and a description under the same name
// with a D added, such as TSTTYP and TSTTYPD, and the two are separate columns.
#define YQ_VEH_TEST_COLUMNS(X)                                                                         \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, VERNO, "V5", "Version Number")                                                     \
    X(COLUMN, Text, TITLE, {}, "Contract Title")                                                       \
    X(COLUMN, Text, TSTOBJ, {}, "Test Objectives")                                                     \
    X(COLUMN, Date, TSTDAT, {}, "Test Date")                                                           \
    X(COLUMN, Text, TSTPRF, "OTH", "Test Performer")                                                   \
    X(COLUMN, Text, TSTPRFD, {}, "Test Performer Description")                                         \
    X(COLUMN, Text, CONNO, {}, "Contract Number")                                                      \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")                                               \
    X(COLUMN, Text, TSTTYP, "DEV", "Test Type")                                                        \
    X(COLUMN, Text, TSTTYPD, {}, "Test Type Description")                                              \
    X(COLUMN, Text, TSTCFN, "VTB", "Test Configuration")                                               \
    X(COLUMN, Text, TSTCFND, {}, "Test Configuration Description")                                     \
    X(COLUMN, Text, TKSURF, "UNK", "Test Track Surface")                                               \
    X(COLUMN, Text, TKSURFD, {}, "Test Track Surface Description")                                     \
    X(COLUMN, Text, TKCOND, "UNK", "Test Track Condition")                                             \
    X(COLUMN, Text, TKCONDD, {}, "Test Track Condition Description")                                   \
    X(COLUMN, Int, TEMP, 0, "Ambient Temperature")                                                     \
    X(COLUMN, Text, RECTYP, "DDA", "Type of Recorder")                                                 \
    X(COLUMN, Text, RECTYPD, {}, "Type of Recorder Description")                                       \
    X(COLUMN, Text, LINK, "UMB", "Data Link to Recorder")                                              \
    X(COLUMN, Text, LINKD, {}, "Data Link to Recorder Description")                                    \
    X(COLUMN, Double, CLSSPD, 0.0, "Closing Speed")                                                    \
    X(COLUMN, Int, IMPANG, 0, "Impact Angle")                                                          \
    X(COLUMN, Int, OFFSET, 0, "Offset Distance")                                                       \
    X(COLUMN, Int, IMPPNT, 0, "Side Impact Point")                                                     \
    X(COLUMN, Text, MEASUR, "MET", "Measured")                                                         \
    X(COLUMN, Text, MEASURD, {}, "Measured Description")                                               \
    X(COLUMN, Int, TOTCRV, 0, "Total Number of Curves")                                                \
    X(COLUMN, Text, TSTCOM, {}, "Test Commentary")                                                     \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Besides its columns the record keeps the numbers of vehicles and occupants of
// the test, which are no columns of the table: the aggregate keeps them, and
// TOTCRV, equal to the lengths of its lists.
class CTest : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets only the database code. The other starting values come from the list, among them VERNO
    // "V5", TSTTYP "DEV" and TSTCFN "VTB", so a new test already carries codes while their
    // descriptions have no text yet. Both counts and TOTCRV start at 0, which agrees with a test
    // that has empty lists.
    CTest();

    // Returns the stored number and counts nothing, so it is only as current as the last
    // SetVehicleCount call.
    int GetVehicleCount() const { return m_vehicleCount; }
    // Stores the number as given. After a vehicle is added or removed, this has to be called
    // again: going from one vehicle to two leaves the count at 1 until SetVehicleCount(2).
    void SetVehicleCount(int count) { m_vehicleCount = count; }
    // Covers the whole test, not one vehicle: two vehicles with two occupants each give 4.
    int GetOccupantCount() const { return m_occupantCount; }
    // Independent of SetVehicleCount. Removing a vehicle together with its occupants changes both
    // numbers, so both setters are needed then.
    void SetOccupantCount(int count) { m_occupantCount = count; }

    // Must be given the same list as YQ_DEFINE_COLUMNS in Test.cpp. TOTCRV is in the list and is
    // handled as a column; the two counts below are not, so code that walks the columns does not
    // meet them.
    YQ_COLUMNS(CTest, YQ_VEH_TEST_COLUMNS)

    int m_vehicleCount{0};
    // Starts at 0 for a test without occupants. It is kept out of the list because the table has
    // no such column.
    int m_occupantCount{0};
};

} // namespace yq::veh
