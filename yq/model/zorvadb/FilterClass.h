// One row of ZORVADB.FILTERCLASS: the filter class of a sensor attachment, type and units.
#pragma once

#include "yq/model/Column.h"

namespace yq::zorvadb {

// In the order the table is read (and sorted): SENATT, UNITS, SENTYP, CLASS.
#define YQ_ZORVADB_FILTERCLASS_COLUMNS(X)                                                              \
    X(COLUMN, Text, SENATT, {}, "Sensor Attachment")                                                   \
    X(COLUMN, Text, UNITS, {}, "Units")                                                                \
    X(COLUMN, Text, SENTYP, {}, "Sensor Type")                                                         \
    X(COLUMN, Text, CLASS, {}, "Filter Class")

class CFilterClass {
public:
    CFilterClass() = default;
    virtual ~CFilterClass() = default;

    YQ_COLUMNS(CFilterClass, YQ_ZORVADB_FILTERCLASS_COLUMNS)
};

} // namespace yq::zorvadb
