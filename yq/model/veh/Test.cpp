// The vehicle TEST row.
#include "yq/model/veh/Test.h"

namespace yq {

veh::CTest::CTest() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CTest, YQ_VEH_TEST_COLUMNS)

} // namespace yq
