// Reading and writing a 1,000,000-sample UDS-1992 channel in each number form, against plain file I/O of the same bytes.
#include "platform/base/InputFile.h"
#include "platform/base/Memory.h"
#include "platform/base/tests/TempDir.h"
#include "yq/signal/Data.h"
#include "yq/signal/UDSFieldTable.h"
#include "yq/signal/UDSFile.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// Bytes the program holds through operator new, and the most it held since the last reset.
std::atomic<std::size_t> g_heldBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

void Note(std::size_t bytes)
{
    const std::size_t held = g_heldBytes += bytes;
    std::size_t peak = g_peakBytes.load();
    while (held > peak && !g_peakBytes.compare_exchange_weak(peak, held)) {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    Note(malloc_usable_size(p));
    return p;
}

// This operator delete pairs with the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    if (p != nullptr) {
        g_heldBytes -= malloc_usable_size(p);
        std::free(p);
    }
}
#pragma GCC diagnostic pop

void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

namespace {

constexpr int kSamples = 1'000'000;
const char* const kForms[] = {"IEEE", "SUN", "VAX"};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A folder of its own for the run, removed at the end.
const fs::path& Folder()
{
    static const platform::test::STempDir folder("udsbench");
    return folder.path;
}

yq::CData MakeChannel()
{
    yq::CData c;
    c.SetTestNumber(4711);
    c.SetNFP(-100000);
    c.SetNLP(kSamples - 100001);
    c.SetDEL(0.00001);
    std::vector<double> y(kSamples);
    for (int i = 0; i < kSamples; ++i)
        y[static_cast<std::size_t>(i)] = 80.0 * std::sin(i * 0.001) * std::exp(-i * 0.000002);
    c.SetYData(y);
    return c;
}

const yq::CData& Channel()
{
    static const yq::CData channel = MakeChannel();
    return channel;
}

// The host writes IEEE or SUN; the VAX file is the IEEE image with every real
// converted and NUMFORM renamed (VAX integers are little-endian like IEEE's).
std::vector<std::uint8_t> Image(const std::string& form)
{
    yq::CUDSFile file;
    Channel().CopyToUDSFile(file);
    file.SetBigEndian(form == "SUN");
    file.Encode();
    std::vector<std::uint8_t> image = file.GetImage();
    if (form == "VAX") {
        auto toVax = [&](std::size_t position) {
            yq::CUDSFile::ConvertFloat(image.data() + position, yq::EUDSFloatFormat::IeeeLittle, yq::EUDSFloatFormat::Vax);
        };
        for (const yq::uds::SFieldBinding& b : yq::uds::FieldBindings())
            if (b.kind == yq::uds::SFieldBinding::EKind::Real)
                toVax((yq::CUDS1992::GetFieldRecord(b.field) == 0 ? 0u : 512u) +
                      static_cast<std::size_t>(yq::CUDS1992::GetFieldPosition(b.field)));
        for (std::size_t record = 1024; record < image.size(); record += 512)
            for (std::size_t slot = 12; slot < 512; slot += 4)
                toVax(record + slot);
        std::memcpy(image.data() + 26, "VAX  ", 5);
    }
    return image;
}

void PlainWrite(const std::string& path, const std::vector<std::uint8_t>& bytes, bool sync)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        (sync && ::fsync(fd) != 0) || ::close(fd) != 0)
        throw std::runtime_error("plain write failed");
}

std::size_t PlainRead(const std::string& path)
{
    platform::CInputFile file(path);
    const auto length = static_cast<std::size_t>(file.GetSize());
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    file.ReadExact(bytes.get(), length);
    benchmark::DoNotOptimize(bytes.get());
    return length;
}

std::string PathOf(const std::string& form)
{
    return (Folder() / (form + ".uds")).string();
}

void PrepareFile(const std::string& form)
{
    PlainWrite(PathOf(form), Image(form), false);
}

// Each iteration reads the same bytes plainly, then as a channel; the
// reported time is the channel's, the counter the ratio of the two.
void ReadRun(benchmark::State& state, const std::string& form, bool asChannel)
{
    PrepareFile(form);
    const std::string path = PathOf(form);
    double plain = 0, uds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bytes = PlainRead(path);
        const auto t1 = Clock::now();
        yq::CUDSFile file;
        file.Read(path);
        if (asChannel) {
            yq::CData channel;
            channel.SetFromUDSFile(std::move(file));
            benchmark::DoNotOptimize(channel.GetYData().data());
        }
        benchmark::DoNotOptimize(file.GetPointCount());
        const auto t2 = Clock::now();
        plain += Seconds(t0, t1);
        uds += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = uds / plain;
}

// Writes through the file object (encode, temporary file, sync, rename)
// against writing the same bytes plainly, with and without a sync.
void WriteRun(benchmark::State& state, const std::string& form, bool asChannel)
{
    const std::vector<std::uint8_t> bytes = Image(form);
    const std::string plainPath = (Folder() / ("plain-" + form + ".uds")).string();
    const std::string path = (Folder() / ("written-" + form + ".uds")).string();
    yq::CData channel = Channel();
    channel.SetBigEndian(form == "SUN");
    yq::CUDSFile prepared;
    channel.CopyToUDSFile(prepared);
    double plain = 0, synced = 0, uds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        PlainWrite(plainPath, bytes, false);
        const auto t1 = Clock::now();
        PlainWrite(plainPath, bytes, true);
        const auto t2 = Clock::now();
        if (asChannel) {
            channel.SaveAsUDS(path);
        } else {
            prepared.Write(path);
        }
        const auto t3 = Clock::now();
        plain += Seconds(t0, t1);
        synced += Seconds(t1, t2);
        uds += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t2, t3));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["synced_ms"] = 1000.0 * synced / static_cast<double>(state.iterations());
    state.counters["x_plain"] = uds / plain;
    state.counters["x_synced"] = uds / synced;
}

// The most memory held while a channel is read, as a multiple of the samples
// the channel holds when it is read (X and Y of doubles; Z, zeros, is held as
// their count until it is asked for).
void PeakMemory(benchmark::State& state, const std::string& form)
{
    PrepareFile(form);
    const std::string path = PathOf(form);
    double peakRatio = 0, peakMiB = 0;
    for (auto _ : state) {
        const std::size_t before = g_heldBytes.load();
        g_peakBytes = before;
        yq::CData channel;
        {
            yq::CUDSFile file;
            file.Read(path);
            channel.SetFromUDSFile(std::move(file));
        }
        const double peak = static_cast<double>(g_peakBytes.load() - before);
        const double samples = static_cast<double>(sizeof(double)) *
                               static_cast<double>(channel.GetXData().size() + channel.GetYData().size());
        peakRatio = peak / samples;
        peakMiB = peak / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(channel.GetYData().data());
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["x_samples"] = peakRatio;
}

[[maybe_unused]] const bool kRegistered = [] {
    // Freed memory stays with the process, as in the programs, so that every
    // run, plain or not, works on memory it has touched before: the figures
    // then measure the work, not the kernel's cost of handing out fresh pages.
    platform::KeepFreedMemoryForReuse();
    for (const char* form : kForms) {
        const std::string f = form;
        benchmark::RegisterBenchmark(("ReadFile/" + f).c_str(), [f](benchmark::State& s) { ReadRun(s, f, false); })
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadChannel/" + f).c_str(), [f](benchmark::State& s) { ReadRun(s, f, true); })
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PeakMemory/" + f).c_str(), [f](benchmark::State& s) { PeakMemory(s, f); })
            ->Iterations(3)->Unit(benchmark::kMillisecond);
    }
    // The writer writes the host's form or, on request, SUN; no VAX writer exists.
    for (const char* form : {"IEEE", "SUN"}) {
        const std::string f = form;
        benchmark::RegisterBenchmark(("WriteFile/" + f).c_str(), [f](benchmark::State& s) { WriteRun(s, f, false); })
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveChannel/" + f).c_str(), [f](benchmark::State& s) { WriteRun(s, f, true); })
            ->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
