// The biomechanics database's CHBD row: one chest band of the occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// GAGSTR and GAGSPN are labelled as curve numbers, so they compare with CURNO of a GAGE row and
// not with its GAGENO. Each is followed by its distance: DISSTR goes with GAGSTR, and DISSPN with
// GAGSPN. TOTGAG is a plain stored column; nothing in this class counts gauges to fill it.
#define YQ_BIO_CHEST_BAND_OCCUPANT_COLUMNS(X)                                                          \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, BANDNO, 0, "Chest Band Number")                                                     \
    X(COLUMN, Int, CHSDPT, 0, "Chest Depth")                                                           \
    X(COLUMN, Int, CHSBRD, 0, "Chest Breadth")                                                         \
    X(COLUMN, Int, BANLEN, 0, "Chest Band Length")                                                     \
    X(COLUMN, Int, ANTLOC, 0, "Anterior Vertical Location")                                            \
    X(COLUMN, Int, POSLOC, 0, "Posterior Vertical Location")                                           \
    X(COLUMN, Int, GAGSTR, 0, "Curve Number of the Gauge Relative to the Sternum")                     \
    X(COLUMN, Int, DISSTR, 0, "Distance Referenced to the Sternum")                                    \
    X(COLUMN, Int, GAGSPN, 0, "Curve Number of the Gauge Relative to the Spine")                       \
    X(COLUMN, Int, DISSPN, 0, "Distance Referenced to the Spine")                                      \
    X(COLUMN, Int, TOTGAG, 0, "Total Number of Gauges")                                                \
    X(COLUMN, Text, CHBCOM, {}, "Chest Band Commentary")                                               \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Holds no gauge records, just numbers that refer to them. A change to a band's gauges has to be
// carried into TOTGAG, GAGSTR and GAGSPN by the caller.
class CChestBandOccupant : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // The number columns start at 0, so only the database code needs setting here.
    CChestBandOccupant();

    YQ_COLUMNS(CChestBandOccupant, YQ_BIO_CHEST_BAND_OCCUPANT_COLUMNS)
};

} // namespace yq::bio
