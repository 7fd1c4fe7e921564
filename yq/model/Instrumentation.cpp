// The column table of the instrumentation base and its assignment from a shared record.
#include "yq/model/Instrumentation.h"

namespace yq {

CInstrumentation& CInstrumentation::operator=(const std::shared_ptr<CInstrumentation>& source)
{
    return detail::AssignSharedInstrumentation(*this, source);
}

YQ_DEFINE_COLUMNS(CInstrumentation, YQ_INSTRUMENTATION_COLUMNS)

} // namespace yq
