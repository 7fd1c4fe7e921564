// The head and neck criteria users wait for, in ns per sample: HIC beside every pair of samples, Nij beside a copy of its channels.
#include "criteria/compute/HicCriteria.h"
#include "criteria/compute/Nij.h"
#include "criteria/compute/tests/HicBruteForce.h"

#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A head resultant: a 120 ms crash pulse of about 70 g with a ripple and
// sensor noise, a sixth of the record before time zero. 6,000 samples at
// 10 kHz (600 ms) or 100,000 at 100 kHz (1 s).
yq::CNSignal Resultant(int samples)
{
    const double dt = samples <= 10000 ? 1e-4 : 1e-5;
    const int nfp = -samples / 6;
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1.5);
    std::vector<double> y(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double t = (nfp + i) * dt;
        const double pulse = t > 0.0 && t < 0.12 ? 70.0 * std::sin(std::numbers::pi * t / 0.12) * (1.0 + 0.3 * std::sin(300.0 * t)) : 0.0;
        y[static_cast<std::size_t>(i)] = std::fabs(pulse + noise(random));
    }
    yq::CNSignal s;
    s.SetXType("TIME");
    s.SetXUnits("SECONDS");
    s.SetYUnits("G'S");
    s.SetAxis("RS");
    s.SetSensorAttachment("HDCG");
    s.SetOccupantType1("H3");
    s.SetOccupantSize1("50");
    s.SetDEL(dt);
    s.SetNFP(nfp);
    s.SetNLP(nfp + samples - 1);
    s.SetYData(y);
    s.MakeTimeAxis();
    s.ComputeMinMax();
    s.SetFilterClass(1000);
    return s;
}

const yq::CNSignal& CachedResultant(int samples)
{
    static std::map<int, yq::CNSignal> cache;
    auto it = cache.find(samples);
    if (it == cache.end())
        it = cache.emplace(samples, Resultant(samples)).first;
    return it->second;
}

// Wall time per sample of the iterations since start.
void PerSample(benchmark::State& state, Clock::time_point start, int samples)
{
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["ns_per_sample"] = 1e9 * seconds / (static_cast<double>(state.iterations()) * samples);
}

// The criterion's resultant form: checks, reference values and the window search.
void BM_Hic(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    const double window = static_cast<double>(state.range(1));
    yq::CNSignal s = CachedResultant(samples);
    YqHicCriteria hic;
    const auto start = Clock::now();
    for (auto _ : state) {
        hic.ComputeHic(s, window);
        benchmark::DoNotOptimize(hic.GetResult());
    }
    PerSample(state, start, samples);
    state.counters["hic"] = hic.GetResult();
}

// Every pair of samples within the window, the plain search the criterion must agree with.
void BM_HicEveryPair(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    const double window = static_cast<double>(state.range(1));
    const yq::CNSignal& s = CachedResultant(samples);
    criteria::test::SHicWindow found;
    const auto start = Clock::now();
    for (auto _ : state) {
        found = criteria::test::BruteForceHic(s.GetYData(), -s.GetNFP(), window, s.GetDEL());
        benchmark::DoNotOptimize(found.hic);
    }
    PerSample(state, start, samples);
    state.counters["hic"] = found.hic;
}

// Upper-neck shear force, moment and axial force of a 100 kHz record, unfiltered.
struct SNeck {
    yq::CNSignal fx, my, fz;
};

yq::CNSignal NeckChannel(int samples, const char* axis, const char* units, double scale, double phase)
{
    yq::CNSignal s = Resultant(samples);
    std::vector<double>& y = s.GetYData();
    for (int i = 0; i < samples; ++i)
        y[static_cast<std::size_t>(i)] = scale * std::sin(i * 1e-4 + phase) * y[static_cast<std::size_t>(i)];
    s.ComputeMinMax();
    s.SetAxis(axis);
    s.SetYUnits(units);
    s.SetSensorAttachment("NEKU");
    s.SetFilterClass(1001);
    return s;
}

void BM_Nij(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    const SNeck neck{NeckChannel(samples, "XL", "NWT", 20.0, 0.3), NeckChannel(samples, "YL", "NWM", 2.0, 1.1),
                     NeckChannel(samples, "ZL", "NWT", 50.0, 2.0)};
    double nijSeconds = 0.0, copySeconds = 0.0;
    YqNij nij;
    for (auto _ : state) {
        SNeck work = neck;
        const auto t0 = Clock::now();
        std::vector<double> fx(work.fx.GetYData()), my(work.my.GetYData()), fz(work.fz.GetYData());
        benchmark::DoNotOptimize(fx.data());
        benchmark::DoNotOptimize(my.data());
        benchmark::DoNotOptimize(fz.data());
        const auto t1 = Clock::now();
        nij.Reset();
        nij.Compute(work.fx, work.my, work.fz);
        benchmark::DoNotOptimize(nij.GetResult());
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        copySeconds += std::chrono::duration<double>(t1 - t0).count();
        nijSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double total = static_cast<double>(state.iterations()) * samples;
    state.counters["nij"] = nij.GetResult();
    state.counters["ns_per_sample"] = 1e9 * nijSeconds / total;
    state.counters["copy_ns_per_sample"] = 1e9 * copySeconds / total;
    state.counters["x_copy"] = nijSeconds / copySeconds;
}

BENCHMARK(BM_Hic)->ArgsProduct({{6000, 100000}, {15, 36, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HicEveryPair)->ArgsProduct({{6000}, {15, 36, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HicEveryPair)->ArgsProduct({{100000}, {15, 36}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HicEveryPair)->Args({100000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nij)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
