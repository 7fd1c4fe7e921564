// The biomechanics database's OCCI row: one injury of the occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// AIS is a code text; AIS90 is the number.
#define YQ_BIO_OCCUPANT_INJURY_COLUMNS(X)                                                              \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, INJNO, 0, "Injury Number")                                                          \
    X(COLUMN, Text, BODYRG, {}, "Body Region")                                                         \
    X(COLUMN, Text, BODYRGD, {}, "Body Region Description")                                            \
    X(COLUMN, Text, ASPECT, {}, "Body Aspect")                                                         \
    X(COLUMN, Text, ASPECTD, {}, "Body Aspect Description")                                            \
    X(COLUMN, Text, LESION, {}, "Injury")                                                              \
    X(COLUMN, Text, LESIOND, {}, "Injury Description")                                                 \
    X(COLUMN, Text, SYSORG, {}, "Injured Organ")                                                       \
    X(COLUMN, Text, SYSORGD, {}, "Injured Organ Description")                                          \
    X(COLUMN, Text, AIS, {}, "Abbreviated Injury Scale")                                               \
    X(COLUMN, Text, AISD, {}, "Abbreviated Injury Scale Description")                                  \
    X(COLUMN, Double, AIS90, 0.0, "AIS90 Injury Code")                                                 \
    X(COLUMN, Text, INJCOM, {}, "Injury Commentary")                                                   \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// A test with several injuries has several of these rows, all with the same TSTNO and told apart
// by INJNO. Region, aspect, lesion, organ and AIS each take two columns, the code and, under the
// same name with a D added, its description; they are stored separately, so a new code needs its
// new description as well.
class COccupantInjury : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Only the database code is set. INJNO stays 0 and AIS90 stays 0.0 until the row is filled in.
    COccupantInjury();

    // AIS90 has no description column, unlike AIS with AISD, so code that pairs each code with a
    // text must leave it out.
    YQ_COLUMNS(COccupantInjury, YQ_BIO_OCCUPANT_INJURY_COLUMNS)
};

} // namespace yq::bio
