// Loading a vehicle test and its 200 channels through the file data agent, against reading the same files' bytes.
#include "platform/base/InputFile.h"
#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kChannels = 200;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The test, written once into a folder of the run's own, removed at the end.
const yq::tools::SSampleTest& Test()
{
    static const platform::test::STempDir folder("fileagentbench");
    static const yq::tools::SSampleTest test = yq::tools::WriteFrontalTest(folder.path, 901, kChannels);
    return test;
}

std::size_t ReadBytes(const fs::path& file)
{
    platform::CInputFile input(file);
    const auto length = static_cast<std::size_t>(input.GetSize());
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    input.ReadExact(bytes.get(), length);
    benchmark::DoNotOptimize(bytes.get());
    return length;
}

// The files a load reads: the EV5 file, and each channel's UDS or point file.
std::vector<fs::path> FilesOf(bool channels, bool points)
{
    const yq::tools::SSampleTest& test = Test();
    std::vector<fs::path> files{test.evdataFolder / test.ev5File};
    if (channels)
        for (const yq::tools::SSampleChannel& channel : test.channels)
            files.push_back(points ? test.evdataFolder / channel.pointFile : test.udsFolder / channel.udsFile);
    return files;
}

// Each iteration reads the files' bytes plainly, then loads the test (and its
// channels) through a new agent; the time reported is the agent's, the
// counter the ratio of the two.
void LoadRun(benchmark::State& state, bool channels, bool points)
{
    const yq::tools::SSampleTest& test = Test();
    const std::vector<fs::path> files = FilesOf(channels, points);
    double plain = 0, agent = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bytes = 0;
        for (const fs::path& file : files)
            bytes += ReadBytes(file);
        const auto t1 = Clock::now();
        yq::CDataAgentFile loader;
        loader.SetInputFolder(test.evdataFolder.string(), 5);
        loader.SetOutputFolder((points ? test.evdataFolder : test.udsFolder).string(), points ? 5 : 21);
        loader.SetTestNumber(test.testNumber);
        if (!loader.LoadDatabaseTest(test.database))
            throw std::runtime_error(loader.GetErrorText());
        if (channels) {
            for (const yq::tools::SSampleChannel& channel : test.channels) {
                yq::CNSignal signal;
                if (!loader.ReadSignal(channel.curveNumber, signal))
                    throw std::runtime_error(loader.GetErrorText());
                benchmark::DoNotOptimize(signal.GetYData().data());
            }
        }
        const auto t2 = Clock::now();
        plain += Seconds(t0, t1);
        agent += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = agent / plain;
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("LoadTest/Ev5", [](benchmark::State& s) { LoadRun(s, false, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadTestAndChannels/Uds", [](benchmark::State& s) { LoadRun(s, true, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadTestAndChannels/Points", [](benchmark::State& s) { LoadRun(s, true, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
