// The columns of a filter-class row.
#include "yq/model/zorvadb/FilterClass.h"

namespace yq {

YQ_DEFINE_COLUMNS(zorvadb::CFilterClass, YQ_ZORVADB_FILTERCLASS_COLUMNS)

} // namespace yq
