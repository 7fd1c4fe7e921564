// Reading a multi-channel TCA UDS 2018 file of 64 channels of 10,000 samples, against reading the same bytes plainly.
#include "platform/base/InputFile.h"
#include "yq/tca/TcaUDS.h"
#include "platform/base/tests/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kChannels = 64;
constexpr int kSamples = 10'000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The test's records as a database load gives them; with samples for writing the file.
void FillTest(yq::CTcaData& d, bool samples)
{
    // The same number goes into the signal names below.
    d.SetTestNumber(4711);
    d.EnsureTestInfo().TSTCFN = "FCW";
    d.GetVehicles().resize(2);
    for (int c = 1; c <= kChannels; ++c) {
        yq::CTcaInstInfo inst;
        inst.CURNO = c;
        inst.CHANTYP = "HDW";
        inst.DELT = 100;
        inst.NFP = -1000;
        // Keeps the index range equal to the sample count: -1000 to 8999, both included, is 10,000
        // samples.
        inst.NLP = kSamples - 1001;
        if (samples)
            for (int k = 0; k < kSamples; ++k)
                inst.Samples.push_back(50.0 * std::sin(k * 0.001 * c));
        inst.BuildSignalName(4711);
        d.GetInsts().push_back(inst);
    }
}

// Writes the file in its constructor and keeps the temporary folder for as long as the object
// lives.
struct SFile {
    platform::test::STempDir temporary{"tcabench"};
    // Refers into the member above, which must therefore be declared, and so constructed, first.
    const fs::path& folder{temporary.path};
    std::string path;
    SFile()
    {
        yq::CTcaData d;
        FillTest(d, true);
        path = (folder / d.BuildUdsFileName()).string();
        // An empty result means the file was written.
        if (!yq::CTcaUDS().WriteTcaUDSFile(d, path).empty())
            throw std::runtime_error("the file could not be written");
    }
};

const std::string& Path()
{
    // Static, so the file is written once and its folder stays until the program ends.
    static const SFile file;
    return file.path;
}

std::size_t PlainRead(const std::string& path)
{
    platform::CInputFile file(path);
    const auto length = static_cast<std::size_t>(file.GetSize());
    // Left uninitialised, so the baseline doesn't pay for zeroing bytes that the read overwrites
    // at once.
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    file.ReadExact(bytes.get(), length);
    benchmark::DoNotOptimize(bytes.get());
    return length;
}

// Each iteration reads the bytes plainly, then the channels' samples; the reported time is the
// reader's, the counter the ratio of the two.
void ReadChannels(benchmark::State& state)
{
    // Fetched before the loop, so writing the file is never timed.
    const std::string& path = Path();
    yq::CTcaData d;
    // The same 64 channel records the file was written from, but without samples; the reader has
    // to supply those. The object is reused by every iteration.
    FillTest(d, false);
    double plain = 0, tca = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bytes = PlainRead(path);
        const auto t1 = Clock::now();
        std::vector<std::string> errors;
        // Skipping marks the run as failed and ends the loop, but the rest of this iteration's
        // body still runs.
        if (!yq::CTcaUDS().ReadTcaUdsFile(path, d, errors))
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(d.GetInsts().back().Samples.data());
        const auto t2 = Clock::now();
        plain += Seconds(t0, t1);
        tca += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    // Counts the file's size once per iteration, although it is read twice, because the manual
    // time covers only the reader.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    // A ratio of totals; the number of iterations cancels out.
    state.counters["x_plain"] = tca / plain;
}

BENCHMARK(ReadChannels)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
