// The component ROV row.
#include "yq/model/com/Rollover.h"

namespace yq {

com::CRollover::CRollover() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CRollover, YQ_COM_ROLLOVER_COLUMNS)

} // namespace yq
