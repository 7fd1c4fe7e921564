// The statements of BIODB, each put together from its record's select list, its table, filter and order.
#include "yq/agents/SqlBiodb.h"

#include "yq/agents/SqlShared.h"
#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Track.h"
#include "yq/model/Videos.h"
#include "yq/model/bio/Anthropometric.h"
#include "yq/model/bio/BiologicalOccupant.h"
#include "yq/model/bio/ChestBandGauge.h"
#include "yq/model/bio/ChestBandOccupant.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Instrumentation.h"
#include "yq/model/bio/OccupantInjury.h"
#include "yq/model/bio/Restraint.h"
#include "yq/model/bio/RibBending.h"
#include "yq/model/bio/Test.h"

namespace yq {

namespace {

// Joins the select list that SqlSelectFrom makes from a record class with a filter and, for tables
// holding several rows per test, a sort. The record's column table decides which columns are read
// and in what order, so a change to a record class changes its production and holding statements
// together. The finished strings are constants whose addresses SqlCatalogue lists.
constexpr ESqlTable kHolding = ESqlTable::kHolding;

} // namespace

// The filter begins with its own blank, so the parts join without a separator: "... FROM
// BIODB.TRACK" is followed by " WHERE TSTNO=" and the bound test number.
const std::string SQL_BIODB_TRACK = SqlSelectFrom<CTrack>("BIODB", "TRACK") + SQL_TEST_FILTER;

const std::string SQL_BIODB_TEST = SqlSelectFrom<bio::CTest>("BIODB", "TEST") + SQL_TEST_FILTER;
// Pass the plain table name: kHolding itself turns "TEST" into BIODB.H_TEST, and "H_TEST" would
// become H_H_TEST.
const std::string SQL_BIODB_H_TEST = SqlSelectFrom<bio::CTest>("BIODB", "TEST", kHolding) + SQL_TEST_FILTER;
const std::string SQL_BIODB_ANTH = SqlSelectFrom<bio::CAnthropometric>("BIODB", "ANTH") + SQL_TEST_FILTER;
const std::string SQL_BIODB_H_ANTH = SqlSelectFrom<bio::CAnthropometric>("BIODB", "ANTH", kHolding) + SQL_TEST_FILTER;
const std::string SQL_BIODB_BOCC = SqlSelectFrom<bio::CBiologicalOccupant>("BIODB", "BOCC") + SQL_TEST_FILTER;
const std::string SQL_BIODB_H_BOCC =
    SqlSelectFrom<bio::CBiologicalOccupant>("BIODB", "BOCC", kHolding) + SQL_TEST_FILTER;
const std::string SQL_BIODB_DOCC = SqlSelectFrom<bio::CDummyOccupant>("BIODB", "DOCC") + SQL_TEST_FILTER;
const std::string SQL_BIODB_H_DOCC = SqlSelectFrom<bio::CDummyOccupant>("BIODB", "DOCC", kHolding) + SQL_TEST_FILTER;

// The filter fixes TSTNO, so BANDNO alone settles the order within the result.
const std::string SQL_BIODB_CHBD =
    SqlSelectFrom<bio::CChestBandOccupant>("BIODB", "CHBD") + SQL_TEST_FILTER + " ORDER BY BANDNO";
const std::string SQL_BIODB_H_CHBD =
    SqlSelectFrom<bio::CChestBandOccupant>("BIODB", "CHBD", kHolding) + SQL_TEST_FILTER + " ORDER BY BANDNO";
// Gauges are numbered within a band, so the band sorts first: band 1 gauge 2 comes before band 2
// gauge 1.
const std::string SQL_BIODB_GAGE =
    SqlSelectFrom<bio::CChestBandGauge>("BIODB", "GAGE") + SQL_TEST_FILTER + " ORDER BY BANDNO, GAGENO";
const std::string SQL_BIODB_H_GAGE =
    SqlSelectFrom<bio::CChestBandGauge>("BIODB", "GAGE", kHolding) + SQL_TEST_FILTER + " ORDER BY BANDNO, GAGENO";
const std::string SQL_BIODB_INST =
    SqlSelectFrom<bio::CInstrumentation>("BIODB", "INST") + SQL_TEST_FILTER + " ORDER BY CURNO";
const std::string SQL_BIODB_H_INST =
    SqlSelectFrom<bio::CInstrumentation>("BIODB", "INST", kHolding) + SQL_TEST_FILTER + " ORDER BY CURNO";
const std::string SQL_BIODB_OCCI =
    SqlSelectFrom<bio::COccupantInjury>("BIODB", "OCCI") + SQL_TEST_FILTER + " ORDER BY INJNO";
const std::string SQL_BIODB_H_OCCI =
    SqlSelectFrom<bio::COccupantInjury>("BIODB", "OCCI", kHolding) + SQL_TEST_FILTER + " ORDER BY INJNO";
const std::string SQL_BIODB_REST =
    SqlSelectFrom<bio::CRestraint>("BIODB", "REST") + SQL_TEST_FILTER + " ORDER BY RSTNO";
const std::string SQL_BIODB_H_REST =
    SqlSelectFrom<bio::CRestraint>("BIODB", "REST", kHolding) + SQL_TEST_FILTER + " ORDER BY RSTNO";
const std::string SQL_BIODB_RIB = SqlSelectFrom<bio::CRibBending>("BIODB", "RIB") + SQL_TEST_FILTER + " ORDER BY RIBNO";
const std::string SQL_BIODB_H_RIB =
    SqlSelectFrom<bio::CRibBending>("BIODB", "RIB", kHolding) + SQL_TEST_FILTER + " ORDER BY RIBNO";

// SQL_PHOTOS_FILTER already ends in an ORDER BY, so nothing may be appended here; a second sort
// clause would make the statement invalid. The same holds for the other media filters.
const std::string SQL_BIODB_PHOTOS = SqlSelectFrom<CPhotos>("BIODB", "PHOTOS") + SQL_PHOTOS_FILTER;
// Shares its select list with SQL_BIODB_PHOTOS and differs in the filter alone, so one item and
// the whole list fill the same record class.
const std::string SQL_BIODB_PHOTO = SqlSelectFrom<CPhotos>("BIODB", "PHOTOS") + SQL_PHOTO_FILTER;
const std::string SQL_BIODB_REPORTS = SqlSelectFrom<CReports>("BIODB", "REPORTS") + SQL_REPORTS_FILTER;
const std::string SQL_BIODB_REPORT = SqlSelectFrom<CReports>("BIODB", "REPORTS") + SQL_REPORT_FILTER;
const std::string SQL_BIODB_VIDEOS = SqlSelectFrom<CVideos>("BIODB", "VIDEOS") + SQL_VIDEOS_FILTER;
const std::string SQL_BIODB_VIDEO = SqlSelectFrom<CVideos>("BIODB", "VIDEOS") + SQL_VIDEO_FILTER;

} // namespace yq
