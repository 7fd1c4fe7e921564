// The component VEH row.
#include "yq/model/com/Vehicle.h"

namespace yq {

com::CVehicle::CVehicle() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CVehicle, YQ_COM_VEHICLE_COLUMNS)

} // namespace yq
