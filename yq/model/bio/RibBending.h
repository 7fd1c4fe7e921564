// The biomechanics database's RIB row: one rib segment of the occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// Describes one rib row as a column list and the record class built from it. YQ_COLUMNS expands
// the list in the class and YQ_DEFINE_COLUMNS expands it again in the .cpp, so a row edited here
// changes both. A COLUMN entry gives a default; an ACCESSOR entry names a getter and setter
// instead, because the value lives in a base class.
#define YQ_BIO_RIB_BENDING_COLUMNS(X)                                                                  \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, RIBNO, 0, "Rib Number")                                                             \
    X(COLUMN, Text, RIBLOC, {}, "Rib Location")                                                        \
    X(COLUMN, Text, RIBLOCD, {}, "Rib Location Description")                                           \
    X(COLUMN, Int, RIBIN, 0, "Moment of Inertia for Rib")                                              \
    X(COLUMN, Int, NADIS, 0, "Neutral Axis Distance of the Rib")                                       \
    X(COLUMN, Int, SPLEN, 0, "Rib Length of Span")                                                     \
    X(COLUMN, Int, DEFL, 0, "Deflection of the Rib")                                                   \
    X(COLUMN, Int, LOAD, 0, "Load on the Rib")                                                         \
    X(COLUMN, Int, BRKLD, 0, "Breakload for the Rib")                                                  \
    X(COLUMN, Int, ARMAR, 0, "Area of Bone Marrow of Rib Segment")                                     \
    X(COLUMN, Int, RAREA, 0, "Total Cross-sectional Area of the Rib")                                  \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

class CRibBending : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets the biomechanics code in the CRecordDatabase part; the tests expect it to read back as
    // 4.
    CRibBending();

    // Yields 13 columns, TSTNO first; the tests pin that count, so an added row must change it
    // there too.
    YQ_COLUMNS(CRibBending, YQ_BIO_RIB_BENDING_COLUMNS)
};

} // namespace yq::bio
