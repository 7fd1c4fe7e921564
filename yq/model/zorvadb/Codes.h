// One row of a code table of the shared code database ZORVADB.
#pragma once

#include "yq/model/Column.h"

namespace yq::zorvadb {

// A standard code table has the columns code, code followed by D (description),
// REFERENCE and code followed by _COMMENT; readers of larger tables put their
// further columns into Extra1 to Extra4. The fields are walked in this order.
#define YQ_ZORVADB_CODES_FIELDS(X)                                                                     \
    X(COLUMN, Text, Code, {}, "Code")                                                                  \
    X(COLUMN, Text, Description, {}, "Description")                                                    \
    X(COLUMN, Text, Reference, {}, "Reference")                                                        \
    X(COLUMN, Text, Comment, {}, "Comment")                                                            \
    X(COLUMN, Text, Extra1, {}, "Extra 1")                                                             \
    X(COLUMN, Text, Extra2, {}, "Extra 2")                                                             \
    X(COLUMN, Text, Extra3, {}, "Extra 3")                                                             \
    X(COLUMN, Text, Extra4, {}, "Extra 4")

class CCodes {
public:
    CCodes() = default;
    virtual ~CCodes() = default;

    YQ_COLUMNS(CCodes, YQ_ZORVADB_CODES_FIELDS)
};

} // namespace yq::zorvadb
