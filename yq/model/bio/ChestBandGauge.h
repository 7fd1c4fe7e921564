// The biomechanics database's GAGE row: one gauge of a chest band, with the curve number of its channel.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// GAGENO numbers the gauge, while CURNO is the number of the curve it recorded; the two are
// separate values and must not be swapped. BANDNO has the same name and label in the CHBD row.
#define YQ_BIO_CHEST_BAND_GAUGE_COLUMNS(X)                                                             \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, BANDNO, 0, "Chest Band Number")                                                     \
    X(COLUMN, Int, GAGENO, 0, "Gauge Number")                                                          \
    X(COLUMN, Int, GAGDIS, 0, "Gauge Distance")                                                        \
    X(ACCESSOR, Int, CURNO, GetCURNO, SetCURNO, "Curve Number of a Specific Gauge")                    \
    X(COLUMN, Text, GAGCOM, {}, "Gage Commentary")                                                     \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// CURNO is an ACCESSOR entry because the curve number is kept by a base, so it has no default in
// the list.
class CChestBandGauge : public CTestNumber,
                        public CRecordCurveNumber,
                        public CRecordDatabase,
                        public CRecordSecurity {
public:
    // Sets only the database code; the numbers of test, band, gauge and curve are left for the
    // caller.
    CChestBandGauge();

    YQ_COLUMNS(CChestBandGauge, YQ_BIO_CHEST_BAND_GAUGE_COLUMNS)
};

} // namespace yq::bio
