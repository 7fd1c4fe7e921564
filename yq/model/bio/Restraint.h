// The biomechanics database's REST row: one restraint of the occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// RSTNO is the restraint's own number within the test, and TSTNO names the test. Type, mount and
// deployment are each a code with a separate description column, as RSTTYP with RSTTYPD, so both
// are set together.
#define YQ_BIO_RESTRAINT_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, RSTNO, 0, "Restraint Number")                                                       \
    X(COLUMN, Text, RSTTYP, {}, "Restraint Type")                                                      \
    X(COLUMN, Text, RSTTYPD, {}, "Restraint Type Description")                                         \
    X(COLUMN, Text, RSTMNT, {}, "Restraint Mount")                                                     \
    X(COLUMN, Text, RSTMNTD, {}, "Restraint Mount Description")                                        \
    X(COLUMN, Text, DEPLOY, {}, "Inflator/Belt Pre-tensioner Deployment")                              \
    X(COLUMN, Text, DEPLOYD, {}, "Inflator/Belt Pre-tensioner Deployment Description")                 \
    X(COLUMN, Text, RSTCOM, {}, "Restraint Commentary")                                                \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Stands apart from the vehicle database's restraint, veh::CRestraint, and carries no vehicle
// number or occupant location among its columns.
class CRestraint : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // The code set here is what marks the row as biomechanics, as no column holds it.
    CRestraint();

    YQ_COLUMNS(CRestraint, YQ_BIO_RESTRAINT_COLUMNS)
};

} // namespace yq::bio
