// The chest criteria users wait for, in ns per sample of 100,000-sample channels, each beside a copy of them.
#include "criteria/compute/ChestAccCriteria.h"
#include "criteria/compute/ViscousCriteria.h"

#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kSamples = 100'000;
constexpr double kDel = 1e-5; // 100 kHz, 1 s
using Clock = std::chrono::steady_clock;

// A 100 ms crash pulse of about scale with a ripple and sensor noise, a
// tenth of the record before time zero.
yq::CNSignal Channel(double scale, const char* units, const char* axis, const char* senatt, int filterClass)
{
    const int nfp = -kSamples / 10;
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.01 * scale);
    std::vector<double> y(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = (nfp + i) * kDel;
        const double pulse =
            t > 0.0 && t < 0.1 ? scale * std::sin(std::numbers::pi * t / 0.1) * (1.0 + 0.2 * std::sin(400.0 * t)) : 0.0;
        y[static_cast<std::size_t>(i)] = pulse + noise(random);
    }
    yq::CNSignal s;
    s.SetXType("TIME");
    s.SetXUnits("SECONDS");
    s.SetYUnits(units);
    s.SetAxis(axis);
    s.SetSensorAttachment(senatt);
    s.SetOccupantType1("H3");
    s.SetOccupantSize1("50");
    s.SetDEL(kDel);
    s.SetNFP(nfp);
    s.SetNLP(nfp + kSamples - 1);
    s.SetYData(y);
    s.MakeTimeAxis();
    s.ComputeMinMax();
    s.SetFilterClass(filterClass);
    s.SetFCUT(300.0);
    return s;
}

// A class-180 chest resultant: the magnitude of a pulse of about 50 G.
const yq::CNSignal& ChestResultant()
{
    static const yq::CNSignal r = [] {
        yq::CNSignal s = Channel(50.0, "G'S", "RS", "CHST", 180);
        std::vector<double> y = s.GetYData();
        for (double& v : y)
            v = std::fabs(v);
        s.SetYData(y);
        return s;
    }();
    return r;
}

// Times op on a fresh copy of the channel, beside a plain copy of its Y
// samples in the same iteration; making the fresh copy is not timed.
void TimeOnCopy(benchmark::State& state, const yq::CNSignal& channel, const std::function<double(yq::CNSignal&)>& op)
{
    double opSeconds = 0.0, copySeconds = 0.0, value = 0.0;
    for (auto _ : state) {
        yq::CNSignal s(channel);
        const auto t0 = Clock::now();
        std::vector<double> copy(s.GetYData());
        benchmark::DoNotOptimize(copy.data());
        const auto t1 = Clock::now();
        value = op(s);
        benchmark::DoNotOptimize(value);
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        copySeconds += std::chrono::duration<double>(t1 - t0).count();
        opSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double samples = static_cast<double>(state.iterations()) * kSamples;
    state.counters["value"] = value;
    state.counters["ns_per_sample"] = 1e9 * opSeconds / samples;
    state.counters["copy_ns_per_sample"] = 1e9 * copySeconds / samples;
    state.counters["x_copy"] = opSeconds / copySeconds;
}

// Checks, reference value, the 3 ms clip and the severity index of the resultant.
void BM_ThreeMsClip(benchmark::State& state)
{
    TimeOnCopy(state, ChestResultant(), [](yq::CNSignal& r) {
        YqChestAccCriteria chest;
        chest.ComputeFromResultant(r);
        return chest.GetResult();
    });
}

// The search of the cumulative clip over the resultant's samples.
void BM_CumulativeClip(benchmark::State& state)
{
    TimeOnCopy(state, ChestResultant(), [](yq::CNSignal& r) {
        return YqChestAccCriteria::CumulativeClip(r.GetXData(), r.GetYData(), r.GetYMax());
    });
}

// The displacement method on an unfiltered deflection: class 180, derivative, VC and its peak.
void BM_VcDisplacement(benchmark::State& state)
{
    static const yq::CNSignal deflection = Channel(-40.0, "MM", "XL", "CHST", 1001);
    TimeOnCopy(state, deflection, [](yq::CNSignal& d) {
        YqVcDisplacement vc;
        vc.Compute(d);
        return vc.GetResult();
    });
}

BENCHMARK(BM_ThreeMsClip)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CumulativeClip)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcDisplacement)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
