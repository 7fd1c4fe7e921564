// The component INST row.
#include "yq/model/com/Instrumentation.h"

namespace yq {

com::CInstrumentation::CInstrumentation() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CInstrumentation, YQ_COM_INSTRUMENTATION_COLUMNS)

} // namespace yq
