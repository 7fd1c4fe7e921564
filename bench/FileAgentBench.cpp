// Loading a vehicle test and its 200 channels through the file data agent, against reading the same files' bytes,
// with the system calls of each per file. The agent reads the test's folders on drive Q of a profile's drive map,
// as the programs read a test of the archive.
#include "bench/ChannelReads.h"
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
#include <optional>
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

// The folder of the run's own, removed at the end: the archive below it and the profile's configuration.
const platform::test::STempDir& Folder()
{
    static const platform::test::STempDir folder("fileagentbench");
    return folder;
}

// The test, written once into the archive on drive Q.
const yq::tools::SSampleTest& Test()
{
    static const yq::tools::SSampleTest test = yq::tools::WriteFrontalTest(Folder().path / "archive", 901, kChannels);
    return test;
}

const platform::CDriveMap& Drives()
{
    static const platform::CDriveMap drives = bench::ProfileDrives(Folder().path / "config", Folder().path / "archive");
    return drives;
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

std::size_t ReadAllBytes(const std::vector<fs::path>& files)
{
    std::size_t bytes = 0;
    for (const fs::path& file : files)
        bytes += ReadBytes(file);
    return bytes;
}

// The test (and its channels) loaded through a new agent from its folders on drive Q.
void LoadThroughAgent(bool channels, bool points)
{
    const yq::tools::SSampleTest& test = Test();
    const fs::path archive = Folder().path / "archive";
    yq::CDataAgentFile loader;
    loader.SetDriveMap(Drives());
    loader.SetInputFolder(bench::DriveText(archive, test.evdataFolder), 5);
    loader.SetOutputFolder(bench::DriveText(archive, points ? test.evdataFolder : test.udsFolder), points ? 5 : 21);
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
}

// Each iteration reads the files' bytes plainly, then loads the test (and its
// channels) through a new agent; the time reported is the agent's, the
// counters the ratio of the two and the system calls of each per file.
void LoadRun(benchmark::State& state, bool channels, bool points)
{
    const std::vector<fs::path> files = FilesOf(channels, points);
    double plain = 0, agent = 0;
    std::size_t bytes = 0;
    try {
        for (auto _ : state) {
            const auto t0 = Clock::now();
            bytes = ReadAllBytes(files);
            const auto t1 = Clock::now();
            LoadThroughAgent(channels, points);
            const auto t2 = Clock::now();
            plain += Seconds(t0, t1);
            agent += Seconds(t1, t2);
            state.SetIterationTime(Seconds(t1, t2));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = agent / plain;
    const double count = static_cast<double>(files.size());
    bench::CountCallsPerFile(state.counters, platform::test::SystemCalls([&] { LoadThroughAgent(channels, points); }),
                             platform::test::SystemCalls([&] { ReadAllBytes(files); }), count);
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
