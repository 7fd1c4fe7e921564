// Grouping and counting the channel records of a batch of 20 vehicle tests with 600 channels each into signal
// kinds, against sorting the same records alone.
#include "DB APP/Gilvarro/core/SignalKinds.h"
#include "platform/base/StringWarnings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Batch() makes the 12,000 records once, and GroupAndCount() passes over them repeatedly, first
// sorting a copy and then handing the untouched batch to GroupSignalKinds(). The time reported is
// that of the grouping; the sort appears only in the counters. Since the sort uses the library's
// own CompareSignals(), x_sort shows what grouping costs beyond ordering the same records.
constexpr int kTests = 20;
constexpr int kChannels = 600;

using Clock = std::chrono::steady_clock;
using Records = gilvarro::Records<yq::veh::CInstrumentation>;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Tests that carry mostly the same channels (vehicle, location, attachment,
// axis), with a few of their own, in the order a test lists them.
const Records& Batch()
{
    static const Records records = [] {
        const char* attachments[] = {"HEAD", "CHST", "PELV", "FEMR", "TIBI", "NECK", "VECG", "SEBE", "STLR", "ENGN"};
        const char* axes[] = {"XG", "YG", "ZG", "RX", "RY", "RZ"};
        Records all;
        for (int test = 1; test <= kTests; ++test)
            for (int curve = 1; curve <= kChannels; ++curve) {
                auto record = std::make_shared<yq::veh::CInstrumentation>();
                record->SetTestNumber(1000 + test);
                record->SetCURNO(curve);
                // Every fiftieth curve, 12 in a test, is shifted by an amount that depends on the
                // test; the others get the same fields in all tests. Curve 50 of test 3 becomes
                // kind 71: vehicle 2, location 02, attachment CHST, axis YG.
                const int kind = curve % 50 == 0 ? curve + test * 7 : curve;
                record->SetVEHNO(1 + kind % 2);
                YQ_STRING_RESTRICT_BEGIN
                record->SetSENLOC("0" + std::to_string(1 + kind / 60 % 9));
                record->SetSENATT(attachments[kind % 10]);
                record->SetAXIS(axes[kind / 10 % 6]);
                YQ_STRING_RESTRICT_END
                all.push_back(std::move(record));
            }
        return all;
    }();
    return records;
}

void GroupAndCount(benchmark::State& state)
{
    const Records& batch = Batch();
    double sort = 0, group = 0;
    std::size_t kinds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Sorting a copy keeps the batch in its listed order for the next pass and for the
        // grouping below. The copying counts as sorting time.
        Records sorted = batch;
        // CompareSignals() is a three-way comparison, so "less than zero" makes it the strict
        // order the sort needs. Records of equal kind stay in batch order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return gilvarro::CompareSignals(*a, *b) < 0; });
        benchmark::DoNotOptimize(sorted.data());
        const auto t1 = Clock::now();
        const auto grouped = gilvarro::GroupSignalKinds(batch);
        benchmark::DoNotOptimize(grouped.counts.data());
        const auto t2 = Clock::now();
        kinds = grouped.kinds.size();
        sort += Seconds(t0, t1);
        group += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["kinds"] = static_cast<double>(kinds);
    state.counters["sort_ms"] = 1000.0 * sort / n;
    state.counters["group_ms"] = 1000.0 * group / n;
    state.counters["x_sort"] = group / sort;
}

// Runs for at least half a second, so that the averages rest on more than a few passes.
BENCHMARK(GroupAndCount)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
