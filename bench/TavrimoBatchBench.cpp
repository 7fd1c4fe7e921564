// Tavrimo's batch run: every automatic criterion of the Hybrid III driver for 100 frontal vehicle tests from the
// embedded sample database, beside loading the same 100 tests through the same agent in the same run.
#include "DB APP/Tavrimo/evaluation/BatchRun.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "platform/base/DriveMap.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTests = 100;
constexpr int kChannels = 1; // as few as the tool writes: the dummies' and the vehicle's
constexpr const char* kPassword = "Bench-pw1";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct SDatabase {
    std::unique_ptr<platform::db::test::CTestDatabase> db;
    std::shared_ptr<yq::CDataAgentOtl> agent;
    yq::CDirectory archive;
};

SDatabase& Database()
{
    static SDatabase* database = [] {
        auto* d = new SDatabase;
        d->db = std::make_unique<platform::db::test::CTestDatabase>(platform::db::Backend::Sqlite);
        platform::db::CConnection& admin = d->db->Admin();
        yq::tools::CreateTestSchemas(admin);
        const std::string user = d->db->AddAccount("bench", kPassword);
        yq::tools::GrantTestSchemas(admin, user);
        const std::filesystem::path folder = d->db->Folder() / "archive";
        std::vector<yq::tools::SSampleTest> tests;
        for (int n = 1; n <= kTests; ++n)
            tests.push_back(yq::tools::WriteFrontalTest(folder, n, kChannels));
        yq::tools::StoreSampleArchive(admin, tests);
        admin.Commit();
        platform::CDriveMap drives;
        drives.SetFolder('Q', folder);
        d->agent = std::make_shared<yq::CDataAgentOtl>();
        d->agent->SetServiceDirectory(d->db->Services());
        d->agent->SetTnsName("TESTDB");
        d->agent->SetArchiveRoot("Q:\\");
        d->agent->SetDriveMap(drives);
        if (!d->agent->Logon(user, kPassword))
            throw std::runtime_error(d->agent->GetErrorText());
        d->archive.SetRoot("Q:\\");
        d->archive.SetDriveMap(drives);
        return d;
    }();
    return *database;
}

// The tests loaded as the batch selection loads them, then the batch run over every driver.
void BatchRun(benchmark::State& state)
{
    try {
        SDatabase& d = Database();
        std::vector<tavrimo::SBatchEntry> entries;
        for (int n = 1; n <= kTests; ++n)
            entries.push_back({n, 1, "01"});
        const tavrimo::CTavrimoEvaluation options;
        double load = 0, run = 0;
        std::size_t criteria = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            std::vector<std::shared_ptr<yq::CVehicleTest>> tests;
            for (int n = 1; n <= kTests; ++n) {
                if (!d.agent->SetTestNumber(n) || !d.agent->LoadDatabaseTest(yq::CDatabase::kVehicle))
                    throw std::runtime_error(d.agent->GetErrorText());
                tests.push_back(d.agent->GetVehicleTest());
            }
            const auto t1 = Clock::now();
            tavrimo::CBatchRun batch(options, d.agent, d.archive);
            batch.RunVehicle(entries, tests);
            const auto t2 = Clock::now();
            if (batch.GetResults().size() != entries.size())
                throw std::runtime_error("the batch lost occupants");
            criteria = batch.GetResults().front()->GetResults().size();
            load += Seconds(t0, t1);
            run += Seconds(t1, t2);
            state.SetIterationTime(Seconds(t1, t2));
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["load_ms"] = 1000.0 * load / iterations;
        state.counters["x_load"] = run / load;
        state.counters["criteria"] = static_cast<double>(criteria);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(BatchRun)->Name("TavrimoBatch/AllCriteria/100Tests")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
