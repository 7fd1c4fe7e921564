// Reading 200 point text files of 2,000 time-value lines each, against reading their bytes plainly.
#include "platform/base/InputFile.h"
#include "platform/base/Memory.h"
#include "platform/base/tests/TempDir.h"
#include "yq/signal/Points.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Times the parsing of point text files against reading the same bytes into raw buffers. SFiles
// writes the files into a temporary folder and adds up their sizes; Files() does this once and
// keeps them until the process ends. Each iteration goes over all the paths twice, first plainly
// and then through CPoints, and only the second pass is reported as the benchmark's time.
constexpr int kFiles = 200;
constexpr int kLines = 2000;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct SFiles {
    platform::test::STempDir temporary{"pointsbench"};
    // Refers into the member above, which must stay declared first so that it exists when this is
    // bound.
    const fs::path& folder{temporary.path};
    std::vector<std::string> paths;
    std::size_t bytes{0};

    SFiles()
    {
        for (int f = 0; f < kFiles; ++f) {
            const std::string path = (folder / ("channel" + std::to_string(f) + ".txt")).string();
            // Binary mode keeps the line ends as written, so the byte count below equals the file
            // size. The stream closes at the end of each pass, before the file is read.
            std::ofstream out(path, std::ios::binary);
            char line[64];
            for (int i = 0; i < kLines; ++i) {
                // Times run from -0.02 to 0.1799. The first line of file 0 is "-0.020000 -23.6453"
                // and a line end, 20 bytes, well within the buffer.
                const double t = (i - 200) * 0.0001;
                const double value = 35.0 * std::sin(t * 40.0 + f) * std::exp(-3.0 * std::fabs(t));
                const int n = std::snprintf(line, sizeof line, "%.6f %.4f\r\n", t, value);
                out.write(line, n);
                bytes += static_cast<std::size_t>(n);
            }
            paths.push_back(path);
        }
    }
};

const SFiles& Files()
{
    static const SFiles files;
    return files;
}

void BM_ReadPointFiles(benchmark::State& state)
{
    const SFiles& files = Files();
    double plain = 0, points = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const std::string& path : files.paths) {
            platform::CInputFile file(path);
            const auto length = static_cast<std::size_t>(file.GetSize());
            // The buffer is left uninitialized, so the baseline does not pay for zeroing memory
            // that is overwritten at once.
            auto bytes = std::make_unique_for_overwrite<char[]>(length);
            file.ReadExact(bytes.get(), length);
            benchmark::DoNotOptimize(bytes.get());
        }
        const auto t1 = Clock::now();
        for (const std::string& path : files.paths) {
            yq::CPoints p;
            p.Read(path);
            benchmark::DoNotOptimize(p.GetYValues().data());
        }
        const auto t2 = Clock::now();
        plain += Seconds(t0, t1);
        points += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    // Counts the file bytes once per iteration, as the plain pass is not part of the reported
    // time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = points / plain;
}

// Freed memory stays with the process, as in the programs (and for the plain reads alike).
[[maybe_unused]] const bool kMemoryKept = [] {
    // Run by a static initializer, so it takes effect before main starts the benchmarks.
    platform::KeepFreedMemoryForReuse();
    return true;
}();

BENCHMARK(BM_ReadPointFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
