// The vehicle database's BAR row: at most one barrier per test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

// The one list of columns, expanded by YQ_COLUMNS in the class and by YQ_DEFINE_COLUMNS in the
// source file, so a column is added here only. COLUMN entries give a default, with {} for an empty
// text; ACCESSOR entries name a getter and a setter instead. Every line but the last must end in a
// backslash.
#define YQ_VEH_BARRIER_COLUMNS(X)                                                                      \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, BARRIG, "R", "Rigid or Deformable Barrier")                                        \
    X(COLUMN, Text, BARRIGD, {}, "Rigid or Deformable Barrier Description")                            \
    X(COLUMN, Text, BARSHP, "FLB", "Barrier Shape")                                                    \
    X(COLUMN, Text, BARSHPD, {}, "Barrier Shape Description")                                          \
    X(COLUMN, Int, BARANG, 0, "Angle of Fixed Barrier")                                                \
    X(COLUMN, Int, BARDIA, 0, "Diameter of Pole Barrier")                                              \
    X(COLUMN, Text, BARCOM, {}, "Barrier Commentary")                                                  \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

class CBarrier : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Defined in the source file, where it sets the vehicle database code; the column defaults
    // come from the list above.
    CBarrier();

    YQ_COLUMNS(CBarrier, YQ_VEH_BARRIER_COLUMNS)
};

} // namespace yq::veh
