// Signal operations on a 1,000,000-sample channel in ns per sample, each beside a plain copy of the same samples.
#include "platform/base/Memory.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kSamples = 1'000'000;
using Clock = std::chrono::steady_clock;

// A 100 kHz acceleration channel: a damped crash pulse with some noise, 100 ms before time zero.
yq::CNSignal MakeChannel(double scale)
{
    yq::CNSignal s;
    s.SetXType("TIME");
    s.SetXUnits("SECONDS");
    s.SetYUnits("G'S");
    s.SetDEL(0.00001);
    s.SetNFP(-10000);
    s.SetNLP(kSamples - 10001);
    std::vector<double> y(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = (i - 10000) * 0.00001;
        const double pulse = t > 0 ? 40.0 * std::sin(30.0 * t) * std::exp(-8.0 * t) : 0.0;
        y[static_cast<std::size_t>(i)] = scale * pulse + 0.3 * std::sin(i * 0.7);
    }
    s.SetYData(y);
    return s;
}

const yq::CNSignal& Channel(int axis)
{
    static const yq::CNSignal channels[] = {MakeChannel(1.0), MakeChannel(-0.4), MakeChannel(0.2)};
    return channels[axis];
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Times op on a fresh copy of the channel, beside a plain copy of the same Y
// samples in the same iteration; making the fresh copy is not timed.
void TimeOnCopy(benchmark::State& state, const std::function<void(yq::CNSignal&)>& op)
{
    double opSeconds = 0.0, copySeconds = 0.0;
    for (auto _ : state) {
        yq::CNSignal s(Channel(0));
        const auto t0 = Clock::now();
        std::vector<double> copy(s.GetYData());
        benchmark::DoNotOptimize(copy.data());
        const auto t1 = Clock::now();
        op(s);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(s.GetYData().data());
        state.SetIterationTime(Seconds(t1, t2));
        copySeconds += Seconds(t0, t1);
        opSeconds += Seconds(t1, t2);
    }
    const double samples = static_cast<double>(state.iterations()) * kSamples;
    state.counters["ns_per_sample"] = 1e9 * opSeconds / samples;
    state.counters["copy_ns_per_sample"] = 1e9 * copySeconds / samples;
    state.counters["x_copy"] = opSeconds / copySeconds;
}

// The statistics of X, Y and Z that every operation recomputes at its end.
void BM_Statistics(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) { s.ComputeMinMax(); });
}

// One forward and one backward pass of a 2-pole filter over the samples, with
// no start-up: the least work the J211 filter can do, in the same order of operations.
void PlainTwoPolePasses(std::vector<double>& x, double a0, double b1, double b2)
{
    const double a1 = 2.0 * a0, a2 = a0;
    double u1 = x[0], u2 = x[0], y1 = x[0], y2 = x[0];
    for (double& v : x) {
        const double y = a0 * v + a1 * u1 + a2 * u2 + b1 * y1 + b2 * y2;
        u2 = u1, u1 = v, y2 = y1, y1 = y;
        v = y;
    }
    u1 = u2 = y1 = y2 = x.back();
    for (std::size_t k = x.size(); k-- > 0;) {
        const double y = a0 * x[k] + a1 * u1 + a2 * u2 + b1 * y1 + b2 * y2;
        u2 = u1, u1 = x[k], y2 = y1, y1 = y;
        x[k] = y;
    }
}

void BM_FilterCfc(benchmark::State& state)
{
    const int cfc = static_cast<int>(state.range(0));
    TimeOnCopy(state, [cfc](yq::CNSignal& s) { s.FilterCfc(cfc); });
    // The limit, timed on its own copies after the run.
    const double wa = std::tan(0.00001 * cfc * 1.66666666667 * 1.2465 * 6.2831853 * 0.5);
    const double d = std::sqrt(2.0) * wa + 1.0 + wa * wa;
    double limit = 0.0;
    for (int i = 0; i < 20; ++i) {
        std::vector<double> y = Channel(0).GetYData();
        const auto t0 = Clock::now();
        PlainTwoPolePasses(y, wa * wa / d, -2.0 * (wa * wa - 1.0) / d, (std::sqrt(2.0) * wa - 1.0 - wa * wa) / d);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(y.data());
        limit += Seconds(t0, t1);
    }
    state.counters["limit_ns_per_sample"] = 1e9 * limit / (20.0 * kSamples);
}

// Three operations and then the statistics: they are computed once, when read.
void BM_OperationsThenStatistics(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) {
        s.AddConstantY(1.0);
        s.ScaleY(2.0);
        s.AddConstantY(-1.0);
        benchmark::DoNotOptimize(s.GetYMax());
    });
}

// FIR100 of the 100 kHz channel, interpolated onto 1600 samples per second
// (0), and of the same samples taken as 80 kHz, every 50th sample taken (1).
void BM_Fir100(benchmark::State& state)
{
    const bool decimate = state.range(0) == 1;
    TimeOnCopy(state, [decimate, &state](yq::CNSignal& s) {
        if (decimate)
            s.SetDEL(0.0000125);
        if (!s.Fir100(true))
            state.SkipWithError("no FIR100 grid");
    });
}

// Resampling onto a step of range(0) x 1 us: 20 halves the samples, 5 doubles them.
void BM_Resample(benchmark::State& state)
{
    const double step = static_cast<double>(state.range(0)) * 1e-6;
    TimeOnCopy(state, [step](yq::CNSignal& s) { s.Resample(step); });
}

void BM_Resultant3(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) {
        yq::CNSignal r;
        r.Resultant3(s, Channel(1), Channel(2));
        benchmark::DoNotOptimize(r.GetYData().data());
    });
}

void BM_Resultant3IntoFirst(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) { s.Resultant3(s, Channel(1), Channel(2)); });
}

void BM_Integrate(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) { s.Integrate(); });
}

void BM_Derivative(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) { s.Derivative(); });
}

void BM_DerivativeXY(benchmark::State& state)
{
    TimeOnCopy(state, [](yq::CNSignal& s) {
        s.SetDEL(0.0);
        s.Derivative();
    });
}

// Freed memory stays with the process, so that the copy and the operation both
// work on memory touched before: the figures measure the work, not the
// kernel's cost of handing out fresh pages.
[[maybe_unused]] const bool kMemoryKept = [] {
    platform::KeepFreedMemoryForReuse();
    return true;
}();

BENCHMARK(BM_Statistics)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OperationsThenStatistics)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterCfc)->Arg(60)->Arg(180)->Arg(600)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fir100)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Arg(20)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resultant3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resultant3IntoFirst)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Integrate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Derivative)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DerivativeXY)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
