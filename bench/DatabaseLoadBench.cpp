// The database agent loading one test with 200 channels and the list of 10,000 tests, against fetching the same rows bare.
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/agents/SqlVehdb.h"

#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::db::Backend;
using Clock = std::chrono::steady_clock;

constexpr int kChannels = 200;
constexpr int kTests = 10000;
constexpr int kBigTest = 1;
constexpr const char* kPassword = "Bench-pw1";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A database with test 1 (every table, 200 channels) and tests 2 to 10,000
// (a TEST and a VEH row each), and a reader's account.
struct SBenchDatabase {
    std::unique_ptr<platform::db::test::CTestDatabase> db;
    std::string user;
};

SBenchDatabase& Database(Backend backend)
{
    static std::map<Backend, SBenchDatabase> databases;
    SBenchDatabase& d = databases[backend];
    if (d.db)
        return d;
    d.db = std::make_unique<platform::db::test::CTestDatabase>(backend);
    platform::db::CConnection& admin = d.db->Admin();
    yq::tools::CreateTestSchemas(admin);
    d.user = d.db->AddAccount("bench", kPassword);
    yq::tools::GrantTestSchemas(admin, d.user);
    yq::tools::StoreVehicleTest(admin, yq::tools::SampleVehicleTest(kBigTest, "PRODUCTION", kChannels));
    yq::tools::CTableWriter tests(admin, "VEHDB", "TEST");
    yq::tools::CTableWriter vehicles(admin, "VEHDB", "VEH");
    for (int n = kBigTest + 1; n <= kTests; ++n) {
        tests.Write(*yq::tools::SampleRecord<yq::veh::CTest>(n, {{"TSTNO", n}}));
        vehicles.Write(*yq::tools::SampleRecord<yq::veh::CVehicle>(n, {{"TSTNO", n}, {"VEHNO", 1}}));
    }
    admin.Commit();
    return d;
}

std::unique_ptr<yq::CDataAgentOtl> Agent(Backend backend)
{
    SBenchDatabase& d = Database(backend);
    auto agent = std::make_unique<yq::CDataAgentOtl>();
    agent->SetServiceDirectory(d.db->Services());
    agent->SetTnsName("TESTDB");
    if (!agent->Logon(d.user, kPassword))
        throw std::runtime_error(agent->GetErrorText());
    return agent;
}

// Runs each statement (binding the test number to its one variable, where it has one) and fetches its rows.
std::size_t FetchBare(platform::db::CConnection& connection, const std::vector<std::string>& statements, int testNumber)
{
    std::size_t rows = 0;
    for (const std::string& sql : statements) {
        platform::db::CStatement statement(connection, sql);
        if (sql.find("<int>") != std::string::npos)
            statement.Bind(testNumber);
        while (statement.Fetch())
            ++rows;
    }
    return rows;
}

// The statements of the agent's two kinds of work, for the bare baseline.
const std::vector<std::string>& TestStatements()
{
    static const std::vector<std::string> statements = {
        "SELECT TSTNO, STATUS FROM vehdb.TRACK WHERE TSTNO=:TSTNO<int>",
        yq::SQL_VEHDB_TRACK, yq::SQL_VEHDB_TEST, yq::SQL_VEHDB_BAR, yq::SQL_VEHDB_INST, yq::SQL_VEHDB_INTRUSION,
        yq::SQL_VEHDB_OCC, yq::SQL_VEHDB_REST, yq::SQL_VEHDB_VEH, yq::SQL_VEHDB_PHOTOS, yq::SQL_VEHDB_REPORTS,
        yq::SQL_VEHDB_VIDEOS};
    return statements;
}

const std::vector<std::string>& ListStatements()
{
    static const std::string select =
        "SELECT v.tstno, t.tsttyp, t.tsttypd,t.impang, t.tstcfn, t.clsspd, v.vehno, v.year, v.maked, v.modeld, "
        "v.body, v.vin, v.vehtwt, v.curbwt, v.vehlen, v.vehwid, v.whlbas ";
    static const std::vector<std::string> statements = {
        select + "FROM vehdb.test t, vehdb.veh v WHERE t.tstno = v.tstno ORDER BY t.tstno",
        select + "FROM vehdb.h_test t, vehdb.h_veh v WHERE t.tstno = v.tstno ORDER BY t.tstno"};
    return statements;
}

// The agent's work against fetching the same rows without making records of them.
template <class Work>
void Run(benchmark::State& state, Backend backend, const std::vector<std::string>& statements, Work work)
{
    try {
        auto agent = Agent(backend);
        platform::db::CConnection bare;
        SBenchDatabase& d = Database(backend);
        d.db->Logon(bare, d.user, kPassword);
        double fetch = 0, loaded = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(FetchBare(bare, statements, kBigTest));
            const auto t1 = Clock::now();
            if (!work(*agent))
                state.SkipWithError(agent->GetErrorText().c_str());
            const auto t2 = Clock::now();
            fetch += Seconds(t0, t1);
            loaded += Seconds(t1, t2);
            state.SetIterationTime(Seconds(t1, t2));
        }
        state.counters["fetch_ms"] = 1000.0 * fetch / static_cast<double>(state.iterations());
        state.counters["x_fetch"] = loaded / fetch;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void LoadTest(benchmark::State& state, Backend backend)
{
    Run(state, backend, TestStatements(), [](yq::CDataAgentOtl& agent) {
        return agent.SetTestNumber(kBigTest) && agent.LoadDatabaseTest(yq::CDatabase::kVehicle) &&
               agent.GetVehicleTest()->GetInstrumentationList().size() == kChannels;
    });
}

void LoadTestList(benchmark::State& state, Backend backend)
{
    Run(state, backend, ListStatements(), [](yq::CDataAgentOtl& agent) {
        // Test 1 has two vehicles, the others one.
        return agent.LoadTestList(yq::CDatabase::kVehicle) && agent.GetVehTestList().size() == kTests + 1;
    });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Backend backend : {Backend::Sqlite, Backend::Postgres}) {
        const std::string name = platform::db::BackendName(backend);
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(backend); !why.empty()) {
            std::cerr << name << " skipped: " << why << '\n';
            continue;
        }
        benchmark::RegisterBenchmark(("LoadTest200Channels/" + name).c_str(),
                                     [backend](benchmark::State& s) { LoadTest(s, backend); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadTestList10000/" + name).c_str(),
                                     [backend](benchmark::State& s) { LoadTestList(s, backend); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
