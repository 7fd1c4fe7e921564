// The component COMP row.
#include "yq/model/com/Component.h"

namespace yq {

com::CComponent::CComponent() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CComponent, YQ_COM_COMPONENT_COLUMNS)

} // namespace yq
