// The database agent's whole-test loads: the TRACK status check, then every record table of the test in a fixed order.
#include "yq/agents/DataAgentOtl.h"

#include "yq/agents/RecordLoaders.h"
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlVehdb.h"

#include <stdexcept>

namespace yq {

namespace {

// The production statement or its holding twin, by the table mode.
const std::string& Table(ETableMode mode, const std::string& production, const std::string& holding)
{
    return ChooseStatement(mode, production, holding);
}

// The photos, reports and videos of the test, which carry their database's code.
void LoadMediaLists(platform::db::CConnection& c, int testNumber, int databaseCode, const std::string& photos,
                    const std::string& reports, const std::string& videos, CTrackAndMedia& test)
{
    test.SetPhotos(LoadRows<CPhotos>(c, photos, testNumber, databaseCode));
    test.SetReports(LoadRows<CReports>(c, reports, testNumber, databaseCode));
    test.SetVideos(LoadRows<CVideos>(c, videos, testNumber, databaseCode));
}

// The first line of every text of a failed load.
std::string FailureHead(int testNumber)
{
    return "Failure to load test number: " + std::to_string(testNumber);
}

// The text of a load that found no test of its database to fill.
std::string LoadFailureText(int testNumber)
{
    return FailureHead(testNumber) +
           "\r\nPlease check:\r\n1. If UDS files exist.\r\n"
           "2. If TRACK.STATUS (PRODUCTION/HOLDING) consists with info in INST/H_INST table.";
}

} // namespace

bool CDataAgentOtl::LoadTest(CTestType& test)
{
    if (!CDataAgent::LoadTest(test))
        return false;
    return ReportLoad([&] { return ReadTest() && CopyHeldTest(test); });
}

bool CDataAgentOtl::LoadDatabaseTest(int databaseCode)
{
    if (!CDataAgent::LoadDatabaseTest(databaseCode))
        return false;
    // The interface selects the vehicle database for a crash-avoidance code
    // without a new aggregate; the read must not refill the one held.
    if (databaseCode == CDatabase::kCrashAvoidance)
        PrepareTest(CDatabase::kVehicle);
    return ReportLoad([&] { return ReadTest(); });
}

template <class Read>
bool CDataAgentOtl::ReportLoad(Read&& read)
{
    const int testNumber = GetTestNumber().GetTestNumber();
    try {
        if (read())
            return true;
        SetErrorText(LoadFailureText(testNumber));
        return false;
    } catch (const platform::db::CDbError& e) {
        const std::string text = OtlErrorText(e);
        SetErrorText(FailureHead(testNumber) + (text.empty() ? "" : "\n" + text));
    } catch (const std::exception& e) {
        SetErrorText(FailureHead(testNumber) + "\n" + e.what());
    }
    ReleaseTests();
    return false;
}

bool CDataAgentOtl::ReadTest()
{
    CheckTrackStatus();
    m_bioTableMode = m_comTableMode = m_vehTableMode = ETableMode::Production;
    switch (GetDatabase().GetDatabase()) {
    case CDatabase::kBiomechanics:
        if (!GetBioTest())
            return false;
        UseTrackState();
        ReadBioTest(*GetBioTest());
        return true;
    case CDatabase::kComponent:
        if (!GetComTest())
            return false;
        UseTrackState();
        ReadComTest(*GetComTest());
        return true;
    case CDatabase::kVehicle:
        if (!GetVehicleTest())
            return false;
        UseTrackState();
        ReadVehicleTest(*GetVehicleTest());
        return true;
    default:
        return true;
    }
}

void CDataAgentOtl::ReadBioTest(CBioTest& test)
{
    auto& c = m_connection;
    const int n = GetTestNumber().GetTestNumber();
    const ETableMode m = m_bioTableMode;
    yq::LoadBioTrack(c, n, test);
    yq::LoadBioTestRecord(c, n, m, test);
    yq::LoadBioAnthropometric(c, n, m, test);
    yq::LoadBioBiologicalOccupant(c, n, m, test);
    test.SetChestBandGauges(LoadRows<bio::CChestBandGauge>(c, Table(m, SQL_BIODB_GAGE, SQL_BIODB_H_GAGE), n));
    test.SetChestBandOccupants(LoadRows<bio::CChestBandOccupant>(c, Table(m, SQL_BIODB_CHBD, SQL_BIODB_H_CHBD), n));
    yq::LoadBioDummyOccupant(c, n, m, test);
    test.SetInstrumentation(LoadRows<bio::CInstrumentation>(c, Table(m, SQL_BIODB_INST, SQL_BIODB_H_INST), n));
    test.SetOccupantInjuries(LoadRows<bio::COccupantInjury>(c, Table(m, SQL_BIODB_OCCI, SQL_BIODB_H_OCCI), n));
    test.SetRestraints(LoadRows<bio::CRestraint>(c, Table(m, SQL_BIODB_REST, SQL_BIODB_H_REST), n));
    test.SetRibBendings(LoadRows<bio::CRibBending>(c, Table(m, SQL_BIODB_RIB, SQL_BIODB_H_RIB), n));
    LoadMediaLists(c, n, CDatabase::kBiomechanics, SQL_BIODB_PHOTOS, SQL_BIODB_REPORTS, SQL_BIODB_VIDEOS, test);
    // Throws "Invalid Biomechanics Test" when the test has no TEST row.
    test.SetTestNumber(n);
}

void CDataAgentOtl::ReadComTest(CComTest& test)
{
    auto& c = m_connection;
    const int n = GetTestNumber().GetTestNumber();
    const ETableMode m = m_comTableMode;
    yq::LoadComTrack(c, n, test);
    yq::LoadComTestRecord(c, n, m, test);
    test.SetComponents(LoadRows<com::CComponent>(c, Table(m, SQL_COMDB_COMP, SQL_COMDB_H_COMP), n));
    test.SetConfigurations(LoadRows<com::CConfiguration>(c, Table(m, SQL_COMDB_CONF, SQL_COMDB_H_CONF), n));
    test.SetInstrumentation(LoadRows<com::CInstrumentation>(c, Table(m, SQL_COMDB_INST, SQL_COMDB_H_INST), n));
    test.SetVehicles(LoadRows<com::CVehicle>(c, Table(m, SQL_COMDB_VEH, SQL_COMDB_H_VEH), n));
    LoadMediaLists(c, n, CDatabase::kComponent, SQL_COMDB_PHOTOS, SQL_COMDB_REPORTS, SQL_COMDB_VIDEOS, test);
    // Throws "Invalid Component Test" when the test has no TEST row.
    test.SetTestNumber(n);
}

void CDataAgentOtl::ReadVehicleTest(CVehicleTest& test)
{
    auto& c = m_connection;
    const int n = GetTestNumber().GetTestNumber();
    const ETableMode m = m_vehTableMode;
    yq::LoadVehTrack(c, n, test);
    // The TEST row comes before the lists whose lengths it keeps (TOTCRV and the counts).
    yq::LoadVehTestRecord(c, n, m, test);
    yq::LoadVehBarrier(c, n, m, test);
    test.SetInstrumentation(LoadRows<veh::CInstrumentation>(c, Table(m, SQL_VEHDB_INST, SQL_VEHDB_H_INST), n));
    test.SetIntrusions(LoadRows<veh::CIntrusion>(c, SQL_VEHDB_INTRUSION, n));
    test.SetOccupants(LoadRows<veh::COccupant>(c, Table(m, SQL_VEHDB_OCC, SQL_VEHDB_H_OCC), n));
    test.SetRestraints(LoadRows<veh::CRestraint>(c, Table(m, SQL_VEHDB_REST, SQL_VEHDB_H_REST), n));
    test.SetVehicles(LoadRows<veh::CVehicle>(c, Table(m, SQL_VEHDB_VEH, SQL_VEHDB_H_VEH), n));
    LoadMediaLists(c, n, CDatabase::kVehicle, SQL_VEHDB_PHOTOS, SQL_VEHDB_REPORTS, SQL_VEHDB_VIDEOS, test);
    // A vehicle test without its TEST row still loads with its other records:
    // the aggregate keeps the reason as its message, and the load goes on.
    test.SetTestNumber(n);
}

} // namespace yq
