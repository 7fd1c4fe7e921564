// The vehicle BAR row.
#include "yq/model/veh/Barrier.h"

namespace yq {

veh::CBarrier::CBarrier() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CBarrier, YQ_VEH_BARRIER_COLUMNS)

} // namespace yq
