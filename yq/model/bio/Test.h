// The biomechanics database's TEST row: one per test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// Holds one test's general data as a column list and the record class made from it. The class
// takes its columns from the list through YQ_COLUMNS, and the .cpp expands the same list with
// YQ_DEFINE_COLUMNS, so the two cannot drift apart. TSTNO and SECURITY go through accessors
// because their values sit in base classes; the other columns carry their own defaults here. The
// order of the entries is the order in which the columns are listed, and the tests compare it code
// by code.
#define YQ_BIO_TEST_COLUMNS(X)                                                                         \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, VERNO, {}, "Version Number")                                                       \
    X(COLUMN, Text, TITLE, {}, "Contract or Study Title")                                              \
    X(COLUMN, Text, TSTOBJ, {}, "Test Objectives")                                                     \
    X(COLUMN, Date, TSTDAT, {}, "Test Date")                                                           \
    X(COLUMN, Text, TSTPRF, {}, "Test Performer")                                                      \
    X(COLUMN, Text, TSTPRFD, {}, "Test Performer Description")                                         \
    X(COLUMN, Text, CONNO, {}, "Contract Number")                                                      \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")                                               \
    X(COLUMN, Text, TSTCFN, {}, "Test Configuration")                                                  \
    X(COLUMN, Text, TSTCFND, {}, "Test Configuration Description")                                     \
    X(COLUMN, Int, TEMP, 0, "Ambient Temperature")                                                     \
    X(COLUMN, Text, RECTYP, {}, "Type of Recorder")                                                    \
    X(COLUMN, Text, RECTYPD, {}, "Type of Recorder Description")                                       \
    X(COLUMN, Text, LINK, {}, "Data Link to Recorder")                                                 \
    X(COLUMN, Text, LINKD, {}, "Data Link to Recorder Description")                                    \
    X(COLUMN, Double, CLSSPD, 0.0, "Closing Speed")                                                    \
    X(COLUMN, Int, IMPANG, 0, "Impact Angle")                                                          \
    X(COLUMN, Int, TOTCRV, 0, "Total Number of Curves")                                                \
    X(COLUMN, Text, OCCTYP, {}, "Occupant Type")                                                       \
    X(COLUMN, Text, OCCTYPD, {}, "Occupant Type Description")                                          \
    X(COLUMN, Text, TSTCOM, {}, "Test Commentary")                                                     \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// CLSSPD is a Double here and IMPANG an Int, whereas the test-list row CSelection has both as
// Double, so an angle with a fraction fits only there.
class CTest : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // A new record differs from all zeros and empty texts only in SECURITY, which reads "PRIVATE".
    CTest();

    // Expands to 23 columns, from TSTNO to SECURITY.
    YQ_COLUMNS(CTest, YQ_BIO_TEST_COLUMNS)
};

} // namespace yq::bio
