// The statements of COMDB, each put together from its record's select list, its table, filter and order.
#include "yq/agents/SqlComdb.h"

#include "yq/agents/SqlShared.h"
#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Track.h"
#include "yq/model/Videos.h"
#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Test.h"
#include "yq/model/com/Vehicle.h"

namespace yq {

namespace {

// Assembles the COMDB statements from record select lists, the shared filters and sorts. A test
// breaks down into vehicles, components and configurations, and the sorts follow that nesting from
// the outside in. Production and holding forms of a table must keep the same sort, so that a
// reader meets the rows in the same order in either mode.
constexpr ESqlTable kHolding = ESqlTable::kHolding;

} // namespace

// No component record has a SECURITY column, so both forms select the same columns.
const std::string SQL_COMDB_TRACK = SqlSelectFrom<CTrack>("COMDB", "TRACK") + SQL_TEST_FILTER;

const std::string SQL_COMDB_TEST = SqlSelectFrom<com::CTest>("COMDB", "TEST") + SQL_TEST_FILTER;
// Reads COMDB.H_TEST; the prefix comes from kHolding, not from the table name given.
const std::string SQL_COMDB_H_TEST = SqlSelectFrom<com::CTest>("COMDB", "TEST", kHolding) + SQL_TEST_FILTER;

// The test database keys this table by TSTNO and VEHNO, so a test may have several vehicles and
// the sort makes their order definite.
const std::string SQL_COMDB_VEH = SqlSelectFrom<com::CVehicle>("COMDB", "VEH") + SQL_TEST_FILTER + " ORDER BY VEHNO";
const std::string SQL_COMDB_H_VEH =
    SqlSelectFrom<com::CVehicle>("COMDB", "VEH", kHolding) + SQL_TEST_FILTER + " ORDER BY VEHNO";
// CMPNO counts within a vehicle, so VEHNO has to lead the sort.
const std::string SQL_COMDB_COMP =
    SqlSelectFrom<com::CComponent>("COMDB", "COMP") + SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO";
const std::string SQL_COMDB_H_COMP =
    SqlSelectFrom<com::CComponent>("COMDB", "COMP", kHolding) + SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO";
const std::string SQL_COMDB_CONF =
    SqlSelectFrom<com::CConfiguration>("COMDB", "CONF") + SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO, CNFNO";
const std::string SQL_COMDB_H_CONF =
    SqlSelectFrom<com::CConfiguration>("COMDB", "CONF", kHolding) + SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO, CNFNO";
// Channels come grouped by vehicle, component and configuration, with CURNO deciding inside a
// group; the list is therefore not in plain CURNO order.
const std::string SQL_COMDB_INST =
    SqlSelectFrom<com::CInstrumentation>("COMDB", "INST") + SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO, CNFNO, CURNO";
const std::string SQL_COMDB_H_INST = SqlSelectFrom<com::CInstrumentation>("COMDB", "INST", kHolding) +
                                     SQL_TEST_FILTER + " ORDER BY VEHNO, CMPNO, CNFNO, CURNO";

// The filter brings the sort with it, so none is added.
const std::string SQL_COMDB_PHOTOS = SqlSelectFrom<CPhotos>("COMDB", "PHOTOS") + SQL_PHOTOS_FILTER;
const std::string SQL_COMDB_PHOTO = SqlSelectFrom<CPhotos>("COMDB", "PHOTOS") + SQL_PHOTO_FILTER;
const std::string SQL_COMDB_REPORTS = SqlSelectFrom<CReports>("COMDB", "REPORTS") + SQL_REPORTS_FILTER;
const std::string SQL_COMDB_REPORT = SqlSelectFrom<CReports>("COMDB", "REPORTS") + SQL_REPORT_FILTER;
const std::string SQL_COMDB_VIDEOS = SqlSelectFrom<CVideos>("COMDB", "VIDEOS") + SQL_VIDEOS_FILTER;
const std::string SQL_COMDB_VIDEO = SqlSelectFrom<CVideos>("COMDB", "VIDEOS") + SQL_VIDEO_FILTER;

} // namespace yq
