// Hostrel's instrumentation record checks of a vehicle test with 2000 channel records, against loading the test alone.
#include "DB APP/Hostrel/rules/Verification.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kChannels = 999;
constexpr std::size_t kRecords = 2000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

const yq::tools::SSampleTest& Test()
{
    static const platform::test::STempDir folder("hostrelbench");
    static const yq::tools::SSampleTest test = yq::tools::WriteFrontalTest(folder.path, 902, kChannels);
    return test;
}

std::shared_ptr<yq::CVehicleTest> Load()
{
    const yq::tools::SSampleTest& test = Test();
    yq::CDataAgentFile loader;
    loader.SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType);
    loader.SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType);
    loader.SetTestNumber(test.testNumber);
    if (!loader.LoadDatabaseTest(test.database))
        throw std::runtime_error(loader.GetErrorText());
    return loader.GetVehicleTest();
}

// Each iteration loads the test of 999 channels (the baseline), then checks
// it with its list grown to 2000 records by copies of the first ones, each
// copy similar to its original; the time reported is the checks'.
void Checks(benchmark::State& state)
{
    double load = 0, checks = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto test = Load();
        const auto t1 = Clock::now();
        auto& list = test->GetInstrumentationList();
        for (std::size_t i = 0; list.size() < kRecords; ++i)
            list.push_back(std::make_shared<yq::veh::CInstrumentation>(*list[i]));
        const auto t2 = Clock::now();
        hostrel::CVerification verification(test);
        verification.VerifyInstrumentationRecords();
        benchmark::DoNotOptimize(verification.GetReportTexts().data());
        const auto t3 = Clock::now();
        load += Seconds(t0, t1);
        checks += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t2, t3));
    }
    state.counters["load_ms"] = 1000.0 * load / static_cast<double>(state.iterations());
    state.counters["x_load"] = checks / load;
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("InstrumentationChecks/2000", Checks)->UseManualTime()->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
