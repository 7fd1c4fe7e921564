// The vehicle INTRUSION row.
#include "yq/model/veh/Intrusion.h"

namespace yq {

veh::CIntrusion::CIntrusion() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CIntrusion, YQ_VEH_INTRUSION_COLUMNS)

} // namespace yq
