// The component CONF row.
#include "yq/model/com/Configuration.h"

namespace yq {

com::CConfiguration::CConfiguration() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CConfiguration, YQ_COM_CONFIGURATION_COLUMNS)

} // namespace yq
