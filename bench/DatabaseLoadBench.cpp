// The database agent loading one test with 200 channels and the list of 10,000 tests, against fetching the same rows bare.
#include "platform/base/FileIO.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/signal/NSignal.h"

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

// LoadTest compares the loaded instrumentation list with this number. The benchmark names carry
// 200 and 10000 as text and must be kept in step.
constexpr int kChannels = 200;
constexpr int kTests = 10000;
constexpr int kBigTest = 1;
constexpr const char* kPassword = "Bench-pw1";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A database with test 1 (a frontal test of the sample archive with 200
// channels, whose files lie in the database's folder) and tests 2 to 10,000
// (a TEST and a VEH row each), and a reader's account.
struct SBenchDatabase {
    // Null until the database has been made; Database uses this to tell a new map entry from a
    // filled one.
    std::unique_ptr<platform::db::test::CTestDatabase> db;
    std::string user;
    yq::tools::SSampleTest test;
};

// One entry per backend, kept in a function so that main can clear it. References into a std::map
// stay valid when the other backend's entry is added.
std::map<Backend, SBenchDatabase>& Databases()
{
    static std::map<Backend, SBenchDatabase> databases;
    return databases;
}

// Makes the backend's database on the first call and hands out the same one afterwards, so the
// benchmarks of a backend share one set of rows and files.
SBenchDatabase& Database(Backend backend)
{
    SBenchDatabase& d = Databases()[backend];
    if (d.db)
        return d;
    d.db = std::make_unique<platform::db::test::CTestDatabase>(backend);
    platform::db::CConnection& admin = d.db->Admin();
    yq::tools::CreateTestSchemas(admin);
    d.user = d.db->AddAccount("bench", kPassword);
    yq::tools::GrantTestSchemas(admin, d.user);
    d.test = yq::tools::WriteFrontalTest(d.db->Folder() / "archive", kBigTest, kChannels);
    yq::tools::StoreSampleArchive(admin, {d.test});
    yq::tools::CTableWriter tests(admin, "VEHDB", "TEST");
    yq::tools::CTableWriter vehicles(admin, "VEHDB", "VEH");
    // Starts at 2 because test 1 was stored with the sample archive. Together they give the 10,000
    // tests that LoadTestList expects, and each added test needs its VEH row to appear in the
    // joined list.
    for (int n = kBigTest + 1; n <= kTests; ++n) {
        tests.Write(*yq::tools::SampleRecord<yq::veh::CTest>(n, {{"TSTNO", n}}));
        vehicles.Write(*yq::tools::SampleRecord<yq::veh::CVehicle>(n, {{"TSTNO", n}, {"VEHNO", 1}}));
    }
    // The agent and the bare connection log on separately and would not see uncommitted rows.
    admin.Commit();
    return d;
}

// Each call logs on a new agent that the caller owns. The database is made first if need be, since
// the agent needs its service directory, its account and the archive folder for drive Q.
std::unique_ptr<yq::CDataAgentOtl> Agent(Backend backend)
{
    SBenchDatabase& d = Database(backend);
    auto agent = std::make_unique<yq::CDataAgentOtl>();
    agent->SetServiceDirectory(d.db->Services());
    agent->SetTnsName("TESTDB");
    platform::CDriveMap drives;
    drives.SetFolder('Q', d.db->Folder() / "archive");
    agent->SetDriveMap(drives);
    // Run catches this and marks the benchmark as skipped with the agent's text.
    if (!agent->Logon(d.user, kPassword))
        throw std::runtime_error(agent->GetErrorText());
    return agent;
}

// Runs each statement (binding the test number to its one variable, where it has one) and fetches its rows;
// reads the bytes of the channel files where there are any.
std::size_t FetchBare(platform::db::CConnection& connection, const std::vector<std::string>& statements, int testNumber,
                      const std::vector<std::filesystem::path>& files)
{
    // Rows and bytes go into one sum. The number itself means nothing; it gives the caller a value
    // that depends on all the work, so the work cannot be optimised away.
    std::size_t rows = 0;
    for (const std::string& sql : statements) {
        platform::db::CStatement statement(connection, sql);
        // A variable carries its type in the text, as in ":TSTNO<int>", so the marker tells
        // whether there is something to bind. The list statements have none and run as they are.
        if (sql.find("<int>") != std::string::npos)
            statement.Bind(testNumber);
        while (statement.Fetch())
            ++rows;
    }
    // The files are only read into memory, not decoded, so turning them into signals counts on the
    // agent's side alone.
    for (const std::filesystem::path& file : files)
        rows += platform::ReadFileBytes(file).size();
    return rows;
}

// The statements of the agent's two kinds of work, for the bare baseline.
const std::vector<std::string>& TestStatements()
{
    // The ratio x_fetch compares like with like only while these statements cover the tables that
    // the agent reads for one test.
    static const std::vector<std::string> statements = {
        "SELECT TSTNO, STATUS FROM vehdb.TRACK WHERE TSTNO=:TSTNO<int>",
        yq::SQL_VEHDB_TRACK, yq::SQL_VEHDB_TEST, yq::SQL_VEHDB_BAR, yq::SQL_VEHDB_INST, yq::SQL_VEHDB_INTRUSION,
        yq::SQL_VEHDB_OCC, yq::SQL_VEHDB_REST, yq::SQL_VEHDB_VEH, yq::SQL_VEHDB_PHOTOS, yq::SQL_VEHDB_REPORTS,
        yq::SQL_VEHDB_VIDEOS};
    return statements;
}

const std::vector<std::string>& ListStatements()
{
    // Both list statements share these columns and differ in the pair of tables. The join gives
    // one row per vehicle, so a test without a vehicle would be missing from the rows.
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
void Run(benchmark::State& state, Backend backend, const std::vector<std::string>& statements, bool channels,
         Work work)
{
    try {
        // The first use of a backend creates its database here, before the loop, so neither that
        // nor the logon is timed.
        auto agent = Agent(backend);
        // A connection of its own under the same account, so the baseline fetches with the same
        // rights and without going through the agent.
        platform::db::CConnection bare;
        SBenchDatabase& d = Database(backend);
        d.db->Logon(bare, d.user, kPassword);
        std::vector<std::filesystem::path> files;
        // Without channels the list stays empty and the baseline reads no files, just as the agent
        // then reads none.
        if (channels)
            for (const yq::tools::SSampleChannel& channel : d.test.channels)
                files.push_back(d.test.udsFolder / channel.udsFile);
        double fetch = 0, loaded = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(FetchBare(bare, statements, kBigTest, files));
            const auto t1 = Clock::now();
            // The work reports both a failed load and a wrong count as false, so an incomplete
            // load is not passed off as a fast one.
            if (!work(*agent))
                state.SkipWithError(agent->GetErrorText().c_str());
            const auto t2 = Clock::now();
            fetch += Seconds(t0, t1);
            loaded += Seconds(t1, t2);
            state.SetIterationTime(Seconds(t1, t2));
        }
        state.counters["fetch_ms"] = 1000.0 * fetch / static_cast<double>(state.iterations());
        // Sums over the same iterations, so their number cancels out: 600 ms of agent work against
        // 200 ms of fetching gives 3.
        state.counters["x_fetch"] = loaded / fetch;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The test's records, and then every channel from its UDS file.
void LoadTest(benchmark::State& state, Backend backend, bool channels)
{
    Run(state, backend, TestStatements(), channels, [channels](yq::CDataAgentOtl& agent) {
        // The order matters: the number selects the test, the load fills its records, and only
        // then can the list be counted. The || stops at the first failure, so the list is not
        // touched after a failed load.
        if (!agent.SetTestNumber(kBigTest) || !agent.LoadDatabaseTest(yq::CDatabase::kVehicle) ||
            agent.GetVehicleTest()->GetInstrumentationList().size() != kChannels)
            return false;
        // Without channels the loop runs over an empty list, so only the records are timed.
        for (const auto& channel : channels ? agent.GetVehicleTest()->GetInstrumentationList()
                                            : yq::CTestType::List<yq::veh::CInstrumentation>{}) {
            yq::CNSignal signal;
            // Reads by the curve number from the record just loaded; one unreadable channel fails
            // the whole iteration.
            if (!agent.ReadSignal(channel->GetCURNO(), signal))
                return false;
            benchmark::DoNotOptimize(signal.GetYData().data());
        }
        return true;
    });
}

void LoadTestList(benchmark::State& state, Backend backend)
{
    Run(state, backend, ListStatements(), false, [](yq::CDataAgentOtl& agent) {
        // Exactly 10,000 entries are demanded, so a list cut short does not count as a result.
        return agent.LoadTestList(yq::CDatabase::kVehicle) && agent.GetVehTestList().size() == kTests;
    });
}

// The initialiser runs before main, so the benchmarks are registered by the time main runs them.
// The variable exists for that effect alone and is not read.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Backend backend : {Backend::Sqlite, Backend::Postgres}) {
        const std::string name = platform::db::BackendName(backend);
        // An empty text means the backend can be used. Otherwise the reason is printed and the
        // other backend is still registered.
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(backend); !why.empty()) {
            std::cerr << name << " skipped: " << why << '\n';
            continue;
        }
        // backend is captured by value because the lambda runs from main, long after this loop has
        // ended.
        benchmark::RegisterBenchmark(("LoadTest200Channels/" + name).c_str(),
                                     [backend](benchmark::State& s) { LoadTest(s, backend, false); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadTestAnd200ChannelsFromUds/" + name).c_str(),
                                     [backend](benchmark::State& s) { LoadTest(s, backend, true); })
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

// The databases are dropped before the exit handlers run: by then the TLS
// library under the PostgreSQL client has been shut down.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever is left besides the program
    // name is a mistake and ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The agents and bare connections are local to Run and have already gone, so no logon of
    // theirs is open when the databases go.
    Databases().clear();
    return 0;
}
