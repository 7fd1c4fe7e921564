// Sampling synthetic crash pulses on a time grid, with reproducible noise.
#include "tools/samplearchive/SamplePulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yq::tools {

namespace {

// SplitMix64: a well mixed 64-bit value of a counter.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform in [-1, 1), from the top 53 bits.
double Noise(std::uint64_t seed, std::uint64_t k)
{
    // The seed is multiplied by an odd constant far larger than a sample count, so that seed and k
    // do not simply add up: seed 5 with k 1 and seed 4 with k 2 get different noise.
    const std::uint64_t bits = Mix(seed * 0x100000001B3ull + k) >> 11;
    // The 53 bits divided by 2^52 lie in [0, 2), and the subtraction centres them on zero.
    return static_cast<double>(bits) / 4503599627370496.0 - 1.0;
}

double Lobe(const SLobe& lobe, double t)
{
    // The duration test comes first and also keeps the division below from a zero duration.
    if (lobe.duration <= 0.0 || t <= lobe.start || t >= lobe.start + lobe.duration)
        return 0.0;
    const double s = std::sin(std::numbers::pi * (t - lobe.start) / lobe.duration);
    return lobe.peak * s * s;
}

} // namespace

std::vector<double> SamplePulse(const SPulse& pulse, const SGrid& grid, std::uint64_t seed)
{
    double largest = 0.0;
    double onset = 0.0;
    bool anyLobe = false;
    for (const SLobe& lobe : pulse.lobes) {
        if (lobe.duration <= 0.0)
            continue;
        largest = std::max(largest, std::fabs(lobe.peak));
        // The flag is needed because onset begins at 0.0, which a plain minimum would keep for
        // lobes that start later.
        onset = anyLobe ? std::min(onset, lobe.start) : lobe.start;
        anyLobe = true;
    }
    const double ringing = pulse.ringingShare * largest;
    std::vector<double> samples(static_cast<std::size_t>(grid.Count()));
    for (int k = 0; k < grid.Count(); ++k) {
        const double t = grid.Time(k);
        double value = pulse.noise * Noise(seed, static_cast<std::uint64_t>(k));
        for (const SLobe& lobe : pulse.lobes)
            value += Lobe(lobe, t);
        if (anyLobe && t > onset) {
            const double since = t - onset;
            // The ringing falls to about 37 percent every 20 ms.
            value += ringing * std::exp(-since / 0.02) * std::sin(2.0 * std::numbers::pi * pulse.ringingHertz * since);
        }
        samples[static_cast<std::size_t>(k)] = std::round(value / pulse.step) * pulse.step;
    }
    return samples;
}

SPulse Shifted(SPulse pulse, double dt, double factor)
{
    for (SLobe& lobe : pulse.lobes) {
        lobe.start += dt;
        lobe.peak *= factor;
    }
    // The noise is a half width, so a mirroring factor of -1 leaves it as it is.
    pulse.noise *= std::fabs(factor);
    return pulse;
}

} // namespace yq::tools
