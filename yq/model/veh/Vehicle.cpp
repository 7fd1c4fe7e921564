// The vehicle VEH row.
#include "yq/model/veh/Vehicle.h"

namespace yq {

veh::CVehicle::CVehicle() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CVehicle, YQ_VEH_VEHICLE_COLUMNS)

} // namespace yq
