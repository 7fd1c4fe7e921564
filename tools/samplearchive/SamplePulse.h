// Synthetic crash pulses: smooth lobes, structural ringing and measurement noise, sampled and quantised.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace yq::tools {

// One smooth lobe, sin² shaped: zero at start and at start + duration, the peak between.
struct SLobe {
    double start{0.0};    // s
    double duration{0.0}; // s; 0 for none
    double peak{0.0};     // in the channel's units, signed
};

// A channel's time history: up to three lobes, a decaying ringing that starts
// with the first lobe (its amplitude a share of the largest peak), and noise.
struct SPulse {
    std::array<SLobe, 3> lobes{};
    double ringingShare{0.0};  // of the largest |peak|
    double ringingHertz{700.0};
    double noise{0.0};         // half width of the noise band, in units
    double step{1.0 / 256.0};  // the samples are whole multiples of it (a power of two)
};

// The sampling grid of a channel: samples first to last at (first + k) x delt.
struct SGrid {
    int first{-100};
    int last{1999};
    double deltMicroseconds{100.0};

    double Time(int k) const { return (first + k) * deltMicroseconds * 0.000001; }
    int Count() const { return last - first + 1; }
};

// The same values for the same pulse, grid and seed on every run: the noise
// comes from a counter-based hash, never from the clock or a library engine.
// Every value is a whole multiple of the step, so it is exact in single
// precision and in its shortest decimal text.
std::vector<double> SamplePulse(const SPulse& pulse, const SGrid& grid, std::uint64_t seed);

// The pulse with every lobe moved by dt and scaled by factor.
SPulse Shifted(SPulse pulse, double dt, double factor);

} // namespace yq::tools
