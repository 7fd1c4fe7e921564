// The column table of the instrumentation base.
#include "yq/model/Instrumentation.h"

namespace yq {

YQ_DEFINE_COLUMNS(CInstrumentation, YQ_INSTRUMENTATION_COLUMNS)

} // namespace yq
