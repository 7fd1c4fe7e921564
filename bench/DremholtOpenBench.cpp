// Dremholt opening a generated barrier test of 14 x 40 force cells (560 channels): sorting, reading, layout and
// the force sum, against reading the same UDS channels through the same agent alone.
#include "DB APP/Dremholt/model/ChannelSort.h"
#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Written once into a folder of the run's own, removed at the end.
const yq::tools::SSampleTest& Test()
{
    static const platform::test::STempDir folder("dremholtopenbench");
    static const yq::tools::SSampleTest test = yq::tools::WriteGridBarrierTest(folder.path, 901, 14, 40, "MIR");
    return test;
}

std::unique_ptr<yq::CDataAgentFile> LoadedAgent(const yq::tools::SSampleTest& test)
{
    auto agent = std::make_unique<yq::CDataAgentFile>();
    agent->SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType);
    agent->SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType);
    agent->SetTestNumber(test.testNumber);
    if (!agent->LoadDatabaseTest(test.database))
        throw std::runtime_error(agent->GetErrorText());
    return agent;
}

// Each iteration loads the test's records, reads its barrier channels plainly,
// then opens it as Dremholt does on a new agent; the time reported is the
// open's, the counter its ratio to the plain reading.
void Open(benchmark::State& state)
{
    const yq::tools::SSampleTest& test = Test();
    double plain = 0, open = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        auto reader = LoadedAgent(test);
        const auto t0 = Clock::now();
        for (const auto& record : reader->GetVehicleTest()->GetInstrumentationList()) {
            if (record->GetSENATT().rfind("LC", 0) != 0)
                continue;
            yq::CNSignal signal;
            if (!reader->ReadSignal(record->GetCURNO(), signal))
                throw std::runtime_error(reader->GetErrorText());
            benchmark::DoNotOptimize(signal.GetYData().data());
        }
        const auto t1 = Clock::now();
        auto agent = LoadedAgent(test);
        const auto t2 = Clock::now();
        dremholt::CTestInfo info;
        info.m_test = agent->GetVehicleTest()->GetTest();
        dremholt::Messages messages;
        if (dremholt::LoadBarrierTest(*agent, *agent->GetVehicleTest(), false, info, messages, {}) !=
            dremholt::OpenOutcome::Loaded)
            throw std::runtime_error("The barrier test did not open.");
        cells = info.m_loadCells.size();
        const auto t3 = Clock::now();
        plain += Seconds(t0, t1);
        open += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t2, t3));
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = open / plain;
}

BENCHMARK(Open)->Name("DremholtOpen/14x40")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
