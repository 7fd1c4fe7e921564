// The component database's TEST row: one per test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// The record owns a security level, but the table has no SECURITY column.
#define YQ_COM_TEST_COLUMNS(X)                                                                         \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, VERNO, {}, "Version Number")                                                       \
    X(COLUMN, Text, TITLE, {}, "Contract or Study Title")                                              \
    X(COLUMN, Text, TSTOBJ, {}, "Test Objectives")                                                     \
    X(COLUMN, Date, TSTDAT, {}, "Test Date")                                                           \
    X(COLUMN, Text, TSTPRF, {}, "Test Performer")                                                      \
    X(COLUMN, Text, TSTPRFD, {}, "Test Performer Description")                                         \
    X(COLUMN, Text, CONNO, {}, "Contract Number")                                                      \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")                                               \
    X(COLUMN, Text, TSTTYP, {}, "Test Type")                                                           \
    X(COLUMN, Text, TSTTYPD, {}, "Test Type Description")                                              \
    X(COLUMN, Int, TEMP, 0, "Ambient Temperature")                                                     \
    X(COLUMN, Int, TOTCRV, 0, "Total Number of Curves")                                                \
    X(COLUMN, Text, TSTCOM, {}, "Test Commentary")

// The level in the CRecordSecurity base is not among the columns, unlike in the biomechanics TEST
// row, where SECURITY closes the list. Code written for both TEST rows has to allow for a lookup
// of SECURITY that finds nothing here.
class CTest : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets the component code, 16 in the tests; numbers start at 0 and texts empty.
    CTest();

    // Yields 14 columns against the biomechanics row's 23. TSTTYP and TSTTYPD take the place of
    // the configuration pair, and there are no recorder, link, speed, angle or occupant columns.
    YQ_COLUMNS(CTest, YQ_COM_TEST_COLUMNS)
};

} // namespace yq::com
