// The vehicle REST row.
#include "yq/model/veh/Restraint.h"

namespace yq {

veh::CRestraint::CRestraint() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CRestraint, YQ_VEH_RESTRAINT_COLUMNS)

} // namespace yq
