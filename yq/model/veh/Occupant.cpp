// The vehicle OCC row.
#include "yq/model/veh/Occupant.h"

namespace yq {

veh::COccupant::COccupant()
{
    SetLocation("01");
    SetSex("M");
    SetSeatPosition("CN");
    SetDatabaseCode(CDatabase::kVehicle);
}

YQ_DEFINE_COLUMNS(veh::COccupant, YQ_VEH_OCCUPANT_COLUMNS)

} // namespace yq
