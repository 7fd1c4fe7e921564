// The statements of VEHDB, each put together from its record's select list, its table and filter.
#include "yq/agents/SqlVehdb.h"

#include "yq/agents/SqlShared.h"
#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Track.h"
#include "yq/model/Videos.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

namespace yq {

namespace {

// Builds the VEHDB statements from the record classes' select lists and the shared filters, as
// constants made once. Test records exist in a production and a holding form, which differ in the
// table prefix and the SECURITY column. The same record class must be named in both, so that
// either result fills the same members.
constexpr ESqlTable kHolding = ESqlTable::kHolding;

} // namespace

const std::string SQL_VEHDB_TRACK = SqlSelectFrom<CTrack>("VEHDB", "TRACK") + SQL_TEST_FILTER;

// The test database keys TEST by TSTNO alone, so the filter finds at most one row there.
const std::string SQL_VEHDB_TEST = SqlSelectFrom<veh::CTest>("VEHDB", "TEST") + SQL_TEST_FILTER;
const std::string SQL_VEHDB_H_TEST = SqlSelectFrom<veh::CTest>("VEHDB", "TEST", kHolding) + SQL_TEST_FILTER;
const std::string SQL_VEHDB_BAR = SqlSelectFrom<veh::CBarrier>("VEHDB", "BAR") + SQL_TEST_FILTER;
const std::string SQL_VEHDB_H_BAR = SqlSelectFrom<veh::CBarrier>("VEHDB", "BAR", kHolding) + SQL_TEST_FILTER;
// A test can have several vehicles, and the same goes for OCC and REST. Without an ORDER BY, SQL
// promises no row order, so readers must not rely on one.
const std::string SQL_VEHDB_VEH = SqlSelectFrom<veh::CVehicle>("VEHDB", "VEH") + SQL_TEST_FILTER;
const std::string SQL_VEHDB_H_VEH = SqlSelectFrom<veh::CVehicle>("VEHDB", "VEH", kHolding) + SQL_TEST_FILTER;
const std::string SQL_VEHDB_OCC = SqlSelectFrom<veh::COccupant>("VEHDB", "OCC") + SQL_TEST_FILTER;
const std::string SQL_VEHDB_H_OCC = SqlSelectFrom<veh::COccupant>("VEHDB", "OCC", kHolding) + SQL_TEST_FILTER;
const std::string SQL_VEHDB_REST = SqlSelectFrom<veh::CRestraint>("VEHDB", "REST") + SQL_TEST_FILTER;
const std::string SQL_VEHDB_H_REST = SqlSelectFrom<veh::CRestraint>("VEHDB", "REST", kHolding) + SQL_TEST_FILTER;
// CURNO is unique within a test in the test database, so this sort leaves no ties there.
const std::string SQL_VEHDB_INST =
    SqlSelectFrom<veh::CInstrumentation>("VEHDB", "INST") + SQL_TEST_FILTER + " ORDER BY CURNO";
const std::string SQL_VEHDB_H_INST =
    SqlSelectFrom<veh::CInstrumentation>("VEHDB", "INST", kHolding) + SQL_TEST_FILTER + " ORDER BY CURNO";
// Has the production form alone; the test database likewise defines no H_INTRUSION.
const std::string SQL_VEHDB_INTRUSION = SqlSelectFrom<veh::CIntrusion>("VEHDB", "INTRUSION") + SQL_TEST_FILTER;

const std::string SQL_VEHDB_PHOTOS = SqlSelectFrom<CPhotos>("VEHDB", "PHOTOS") + SQL_PHOTOS_FILTER;
// Binds two values, the test number and then the photo number; the sort inside the filter has no
// effect on a single row.
const std::string SQL_VEHDB_PHOTO = SqlSelectFrom<CPhotos>("VEHDB", "PHOTOS") + SQL_PHOTO_FILTER;
const std::string SQL_VEHDB_REPORTS = SqlSelectFrom<CReports>("VEHDB", "REPORTS") + SQL_REPORTS_FILTER;
const std::string SQL_VEHDB_REPORT = SqlSelectFrom<CReports>("VEHDB", "REPORTS") + SQL_REPORT_FILTER;
const std::string SQL_VEHDB_VIDEOS = SqlSelectFrom<CVideos>("VEHDB", "VIDEOS") + SQL_VIDEOS_FILTER;
const std::string SQL_VEHDB_VIDEO = SqlSelectFrom<CVideos>("VEHDB", "VIDEOS") + SQL_VIDEO_FILTER;

} // namespace yq
