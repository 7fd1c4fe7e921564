// Tavrimo's batch run: every automatic criterion of the Hybrid III driver for 100 frontal vehicle tests from the
// embedded sample database, beside loading the same 100 tests through the same agent in the same run, and beside
// reading their channels alone through the agent and reading the same files' bytes plainly, with the system calls
// of each per channel file. The agent reads the archive through drive Q of a profile's drive map, as Tavrimo does.
#include "DB APP/Tavrimo/evaluation/BatchRun.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "bench/ChannelReads.h"
#include "platform/base/DriveMap.h"
#include "platform/base/InputFile.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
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
    std::vector<yq::tools::SSampleTest> tests;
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
        for (int n = 1; n <= kTests; ++n)
            d->tests.push_back(yq::tools::WriteFrontalTest(folder, n, kChannels));
        yq::tools::StoreSampleArchive(admin, d->tests);
        admin.Commit();
        const platform::CDriveMap drives = bench::ProfileDrives(d->db->Folder() / "config", folder);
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

// Every channel of the tests read through the agent, as the criteria read them; answers the number of files.
std::size_t ReadChannels(SDatabase& d, const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests)
{
    std::size_t files = 0;
    for (int n = 1; n <= kTests; ++n) {
        d.agent->SetTestNumber(n);
        d.agent->SetVehicleTest(tests[static_cast<std::size_t>(n - 1)]);
        for (const yq::tools::SSampleChannel& channel : d.tests[static_cast<std::size_t>(n - 1)].channels) {
            yq::CNSignal signal;
            if (!d.agent->ReadSignal(channel.curveNumber, signal))
                throw std::runtime_error(d.agent->GetErrorText());
            benchmark::DoNotOptimize(signal.GetYData().data());
            ++files;
        }
    }
    return files;
}

// The bytes of the same channel files, read plainly; answers the number of files.
std::size_t ReadPlain(const SDatabase& d)
{
    std::size_t files = 0;
    std::vector<char> bytes;
    for (const yq::tools::SSampleTest& test : d.tests) {
        for (const yq::tools::SSampleChannel& channel : test.channels) {
            platform::CInputFile input(test.udsFolder / channel.udsFile);
            bytes.resize(static_cast<std::size_t>(input.GetSize()));
            input.ReadExact(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(bytes.data());
            ++files;
        }
    }
    return files;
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
        double load = 0, run = 0, channels = 0, plain = 0;
        std::size_t criteria = 0, files = 0;
        std::vector<std::shared_ptr<yq::CVehicleTest>> loaded;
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
            files = ReadChannels(d, tests);
            const auto t3 = Clock::now();
            ReadPlain(d);
            const auto t4 = Clock::now();
            load += Seconds(t0, t1);
            run += Seconds(t1, t2);
            channels += Seconds(t2, t3);
            plain += Seconds(t3, t4);
            state.SetIterationTime(Seconds(t1, t2));
            loaded = std::move(tests);
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["load_ms"] = 1000.0 * load / iterations;
        state.counters["x_load"] = run / load;
        state.counters["criteria"] = static_cast<double>(criteria);
        state.counters["channel_files"] = static_cast<double>(files);
        state.counters["channels_ms"] = 1000.0 * channels / iterations;
        state.counters["plain_ms"] = 1000.0 * plain / iterations;
        state.counters["x_plain"] = channels / plain;
        // System calls per channel file, counted once outside the timed runs.
        bench::CountCallsPerFile(state.counters, platform::test::SystemCalls([&] { ReadChannels(d, loaded); }),
                                 platform::test::SystemCalls([&] { ReadPlain(d); }), static_cast<double>(files));
        // And those of one whole batch run, whose criteria read channels as they need them.
        if (const std::optional<platform::test::SCalls> batch = platform::test::SystemCalls([&] {
                tavrimo::CBatchRun(options, d.agent, d.archive).RunVehicle(entries, loaded);
            })) {
            state.counters["batch_calls"] = batch->calls;
            state.counters["batch_opens"] = batch->opens;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(BatchRun)->Name("TavrimoBatch/AllCriteria/100Tests")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
