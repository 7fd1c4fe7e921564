// The fields of a code-table row.
#include "yq/model/zorvadb/Codes.h"

namespace yq {

YQ_DEFINE_COLUMNS(zorvadb::CCodes, YQ_ZORVADB_CODES_FIELDS)

} // namespace yq
