// The statements select the columns of the record classes that read their rows, in the same order.
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"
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
#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Test.h"
#include "yq/model/com/Vehicle.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/model/zorvadb/FilterClass.h"

#include "yq/agents/tests/SqlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using yq::test::SelectedColumns;

// Collects the column codes of a record class in the order in which its static Columns() lists
// them. Since it needs no object, each instance of the template has the same plain signature and
// can be stored as a function pointer in the tables below.
template <class R>
std::vector<std::string> RecordColumns()
{
    std::vector<std::string> codes;
    for (const auto& column : R::Columns())
        codes.emplace_back(column.GetCode());
    return codes;
}

// Pairs a statement with the record class that reads its rows. The class appears only as a
// function, which lets records of unrelated types share one table.
struct SRecordStatement {
    const char* name;
    // A reference to the program's constant: binding it reads nothing, so the tables below do not
    // depend on which source file has its globals initialised first.
    const std::string& statement;
    // Called only while a test runs, after all globals have been set up.
    std::vector<std::string> (*columns)();
};

// Production statements: the readers take SECURITY from them.
const SRecordStatement kVehicleStatements[] = {
    {"SQL_VEHDB_TEST", yq::SQL_VEHDB_TEST, RecordColumns<yq::veh::CTest>},
    {"SQL_VEHDB_BAR", yq::SQL_VEHDB_BAR, RecordColumns<yq::veh::CBarrier>},
    {"SQL_VEHDB_VEH", yq::SQL_VEHDB_VEH, RecordColumns<yq::veh::CVehicle>},
    {"SQL_VEHDB_OCC", yq::SQL_VEHDB_OCC, RecordColumns<yq::veh::COccupant>},
    {"SQL_VEHDB_REST", yq::SQL_VEHDB_REST, RecordColumns<yq::veh::CRestraint>},
    {"SQL_VEHDB_INST", yq::SQL_VEHDB_INST, RecordColumns<yq::veh::CInstrumentation>},
    {"SQL_VEHDB_INTRUSION", yq::SQL_VEHDB_INTRUSION, RecordColumns<yq::veh::CIntrusion>},
};

// A column added to a statement or to its record class alone makes the pair differ, so both have
// to be changed together.
const SRecordStatement kBiomechanicsStatements[] = {
    {"SQL_BIODB_TEST", yq::SQL_BIODB_TEST, RecordColumns<yq::bio::CTest>},
    {"SQL_BIODB_ANTH", yq::SQL_BIODB_ANTH, RecordColumns<yq::bio::CAnthropometric>},
    {"SQL_BIODB_BOCC", yq::SQL_BIODB_BOCC, RecordColumns<yq::bio::CBiologicalOccupant>},
    {"SQL_BIODB_DOCC", yq::SQL_BIODB_DOCC, RecordColumns<yq::bio::CDummyOccupant>},
    {"SQL_BIODB_CHBD", yq::SQL_BIODB_CHBD, RecordColumns<yq::bio::CChestBandOccupant>},
    {"SQL_BIODB_GAGE", yq::SQL_BIODB_GAGE, RecordColumns<yq::bio::CChestBandGauge>},
    {"SQL_BIODB_INST", yq::SQL_BIODB_INST, RecordColumns<yq::bio::CInstrumentation>},
    {"SQL_BIODB_OCCI", yq::SQL_BIODB_OCCI, RecordColumns<yq::bio::COccupantInjury>},
    {"SQL_BIODB_REST", yq::SQL_BIODB_REST, RecordColumns<yq::bio::CRestraint>},
    {"SQL_BIODB_RIB", yq::SQL_BIODB_RIB, RecordColumns<yq::bio::CRibBending>},
};

// No component statement selects SECURITY, and no component record lists it.
const SRecordStatement kComponentStatements[] = {
    {"SQL_COMDB_TEST", yq::SQL_COMDB_TEST, RecordColumns<yq::com::CTest>},
    {"SQL_COMDB_VEH", yq::SQL_COMDB_VEH, RecordColumns<yq::com::CVehicle>},
    {"SQL_COMDB_COMP", yq::SQL_COMDB_COMP, RecordColumns<yq::com::CComponent>},
    {"SQL_COMDB_CONF", yq::SQL_COMDB_CONF, RecordColumns<yq::com::CConfiguration>},
    {"SQL_COMDB_INST", yq::SQL_COMDB_INST, RecordColumns<yq::com::CInstrumentation>},
};

// Rows that all three test schemas share, and the code database's filter classes.
const SRecordStatement kSharedStatements[] = {
    {"SQL_VEHDB_TRACK", yq::SQL_VEHDB_TRACK, RecordColumns<yq::CTrack>},
    {"SQL_BIODB_TRACK", yq::SQL_BIODB_TRACK, RecordColumns<yq::CTrack>},
    {"SQL_COMDB_TRACK", yq::SQL_COMDB_TRACK, RecordColumns<yq::CTrack>},
    {"SQL_VEHDB_PHOTOS", yq::SQL_VEHDB_PHOTOS, RecordColumns<yq::CPhotos>},
    {"SQL_BIODB_PHOTO", yq::SQL_BIODB_PHOTO, RecordColumns<yq::CPhotos>},
    {"SQL_COMDB_REPORTS", yq::SQL_COMDB_REPORTS, RecordColumns<yq::CReports>},
    {"SQL_VEHDB_REPORT", yq::SQL_VEHDB_REPORT, RecordColumns<yq::CReports>},
    {"SQL_BIODB_VIDEOS", yq::SQL_BIODB_VIDEOS, RecordColumns<yq::CVideos>},
    {"SQL_COMDB_VIDEO", yq::SQL_COMDB_VIDEO, RecordColumns<yq::CVideos>},
    {"SQL_ZORVADB_FILTERCLASS", yq::SQL_ZORVADB_FILTERCLASS, RecordColumns<yq::zorvadb::CFilterClass>},
};

// Comparing whole vectors checks number, names and order at once: a statement selecting A, C, B
// fails against a record that lists A, B, C, although the same columns are there.
void ExpectSameColumns(const SRecordStatement& c)
{
    // The comparison below is the same line for each pair, so the trace is what names the
    // statement that failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SelectedColumns(c.statement), c.columns());
}

TEST(SqlColumnsTest, VehicleStatementsSelectTheColumnsOfTheirRecords)
{
    // EXPECT does not stop the loop, so one run reports each statement that disagrees with its
    // record.
    for (const SRecordStatement& c : kVehicleStatements)
        ExpectSameColumns(c);
}

TEST(SqlColumnsTest, SharedStatementsSelectTheColumnsOfTheirRecords)
{
    // One class serves several schemas here: CTrack is compared with three statements, so those
    // three must select the same columns in the same order. A column wanted in one schema's track
    // has to go into the other two as well.
    for (const SRecordStatement& c : kSharedStatements)
        ExpectSameColumns(c);
}

TEST(SqlColumnsTest, BiomechanicsAndComponentStatementsSelectTheColumnsOfTheirRecords)
{
    // Two tables are walked in one test; the statement's name in the trace carries its schema,
    // which tells the two apart.
    for (const SRecordStatement& c : kBiomechanicsStatements)
        ExpectSameColumns(c);
    for (const SRecordStatement& c : kComponentStatements)
        ExpectSameColumns(c);
}

} // namespace
