// One row of the biomechanics database's test list: one occupant of a test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// CLSSPD is a real number, as the pickers show it, so that a speed such as
// 48.5 keeps its fraction.
#define YQ_BIO_SELECTION_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, TSTPRF, {}, "Test Performer")                                                      \
    X(COLUMN, Text, TSTPRFD, {}, "Test Performer Description")                                         \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")                                               \
    X(COLUMN, Double, CLSSPD, 0.0, "Closing Speed")                                                    \
    X(COLUMN, Double, IMPANG, 0.0, "Impact Angle")                                                     \
    X(COLUMN, Text, OCCTYP, {}, "Occupant Type")                                                       \
    X(COLUMN, Text, OCCTYPD, {}, "Occupant Type Description")                                          \
    X(COLUMN, Text, TSTCFN, {}, "Test Configuration")                                                  \
    X(COLUMN, Text, TSTCFND, {}, "Test Configuration Description")                                     \
    X(COLUMN, Text, BOCCSEX, {}, "Occupant Sex")                                                       \
    X(COLUMN, Text, BOCCSEXD, {}, "Occupant Sex Description")                                          \
    X(COLUMN, Int, OCCAGE, 0, "Occupant Age")                                                          \
    X(COLUMN, Int, OCCWT, 0, "Occupant Weight")                                                        \
    X(COLUMN, Text, DUMSIZ, {}, "Dummy Size")                                                          \
    X(COLUMN, Text, DUMSIZD, {}, "Dummy Size Description")

// The list flag tells the two kinds of occupant apart: true for a biological
// occupant (its age and weight apply), false for a dummy (its size applies).
// The sex columns hold the dummy's sex in a dummy's row.
class CSelection : public CTestNumber, public CRecordDatabase {
public:
    CSelection();

    bool GetListFlag() const { return m_listFlag; }
    void SetListFlag(bool flag) { m_listFlag = flag; }

    YQ_COLUMNS(CSelection, YQ_BIO_SELECTION_COLUMNS)

private:
    bool m_listFlag = true;
};

} // namespace yq::bio
