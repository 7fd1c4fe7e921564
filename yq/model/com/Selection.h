// One row of the component database's test list: one test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// Describes one line of the component test list and the record class that holds it. The six
// columns stand in the same order as the fields of a downloaded row line, where five bars separate
// six fields, so the list and the reader must change together.
#define YQ_COM_SELECTION_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, TSTPRF, {}, "Test Performer")                                                      \
    X(COLUMN, Text, TSTPRFD, {}, "Test Performer Description")                                         \
    X(COLUMN, Text, TSTTYP, {}, "Test Type")                                                           \
    X(COLUMN, Text, TSTTYPD, {}, "Test Type Description")                                              \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")

class CSelection : public CTestNumber, public CRecordDatabase {
public:
    // CLoadSelection creates one of these for each row line.
    CSelection();

    YQ_COLUMNS(CSelection, YQ_COM_SELECTION_COLUMNS)
};

} // namespace yq::com
