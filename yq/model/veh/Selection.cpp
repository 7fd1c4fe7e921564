// The vehicle test-list row.
#include "yq/model/veh/Selection.h"

namespace yq {

veh::CSelection::CSelection() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CSelection, YQ_VEH_SELECTION_COLUMNS)

} // namespace yq
