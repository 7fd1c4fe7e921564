// The vehicle database's REST row: one per restraint of an occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

// Describes a restraint row once, as a list of columns that is expanded in the class below and
// again in Restraint.cpp, so a column is added or changed in this one place. COLUMN entries give a
// type, a code, a starting value and a label; the test number and the security text go through
// accessors inherited from the bases. A row belongs to an occupant through TSTNO, VEHNO and
// OCCLOC, and RSTNO numbers the restraints.
#define YQ_VEH_RESTRAINT_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 1, "Test Vehicle Identification Number")                                     \
    X(COLUMN, Text, OCCLOC, "01", "Occupant Location")                                                 \
    X(COLUMN, Text, OCCLOCD, {}, "Occupant Location Description")                                      \
    X(COLUMN, Int, RSTNO, 1, "Restraint Number")                                                       \
    X(COLUMN, Text, RSTTYP, "3PT", "Restraint Type")                                                   \
    X(COLUMN, Text, RSTTYPD, {}, "Restraint Type Description")                                         \
    X(COLUMN, Text, RSTMNT, "BP", "Restraint Mount")                                                   \
    X(COLUMN, Text, RSTMNTD, {}, "Restraint Mount Description")                                        \
    X(COLUMN, Text, DEPLOY, "NA", "Inflator/Belt Pre-tensioner Deployment")                            \
    X(COLUMN, Text, DEPLOYD, {}, "Inflator/Belt Pre-tensioner Deployment Description")                 \
    X(COLUMN, Text, RSTCOM, {}, "Restraint Commentary")                                                \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Unlike the vehicle occupant row, which reaches its location through an ALIAS to its base, this
// class has OCCLOC as a COLUMN of its own. It is a copy of the occupant's key, so changing an
// occupant's location does not by itself change the restraints that refer to it.
class CRestraint : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets only the database code, which is not in the list; the rest starts from the list or the
    // bases. A new row is thus restraint 1 of vehicle 1, occupant "01", the same location a new
    // vehicle occupant starts with. Its type is "3PT", but RSTTYPD still has no text.
    CRestraint();

    // Must be given the same list as YQ_DEFINE_COLUMNS in Restraint.cpp.
    YQ_COLUMNS(CRestraint, YQ_VEH_RESTRAINT_COLUMNS)
};

} // namespace yq::veh
