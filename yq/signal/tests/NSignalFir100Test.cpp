// Butterworth sections and the FIR100 filter: section splits, pass and stop bands, grids, header and refusals.
#include "yq/signal/NSignal.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

using testing::ThrowsMessage;
using yq::CNSignal;
using yq::test::ExpectRefused;
using yq::test::Sampled;
using yq::test::StateOf;
using yq::test::UniformSignal;

namespace {

constexpr double kPi = std::numbers::pi;

// The amplitude of the sinusoid of frequency f in values[from, to), by least squares on sine and cosine.
double Amplitude(const std::vector<double>& values, std::size_t from, std::size_t to, double f, double step)
{
    // Sums for the normal equations of a*sin + b*cos. Fitting both parts makes the result
    // independent of the phase a filter adds, and the window need not hold whole periods for a
    // pure sinusoid.
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
    for (std::size_t k = from; k < to; ++k) {
        const double s = std::sin(2 * kPi * f * k * step), c = std::cos(2 * kPi * f * k * step);
        ss += s * s;
        cc += c * c;
        sc += s * c;
        ys += values[k] * s;
        yc += values[k] * c;
    }
    // The determinant vanishes when the sine column is all zero, as at f = 0, so a constant signal
    // cannot be measured here; callers read its gain from a sample.
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    return std::hypot(a, b);
}

double Db(double gain)
{
    // For ratios of amplitudes, not of power: 0.5 gives about -6 dB.
    return 20.0 * std::log10(gain);
}

std::vector<double> Sine(int n, double step, double f)
{
    // Amplitude 1, so what Amplitude measures after a filter is already the gain.
    return Sampled(n, step, 0, [&](double t) { return std::sin(2 * kPi * f * t); });
}

// A test signal with every frequency in it.
std::vector<double> Wiggle(int n)
{
    return Sampled(n, 1.0, 0, [](double t) { return std::sin(0.37 * t) + 0.5 * std::cos(1.9 * t) + 0.01 * t; });
}

void Pass(std::vector<double>& x, int order, double c, int direction)
{
    // Orders outside 1 to 3 all run the fourth-order section, so a caller must not pass more than
    // 4. The section changes x in place; c is the cotangent of pi * cutoff * step.
    switch (order) {
    case 1: CNSignal::ButterworthPass1(x, c, direction); break;
    case 2: CNSignal::ButterworthPass2(x, c, direction); break;
    case 3: CNSignal::ButterworthPass3(x, c, direction); break;
    default: CNSignal::ButterworthPass4(x, c, direction); break;
    }
}

TEST(NSignalFir100, ButterworthOrderIsSplitIntoSectionsOfOneToFour)
{
    // Sections of 4 come first, then those of 3, and a 2 appears only for orders 2 and 5, where
    // threes and fours do not add up. The order within each list counts, since the outputs are
    // compared bit for bit. Every halved order looked up below must itself be a key.
    const std::map<int, std::vector<int>> sections = {
        {1, {1}},          {2, {2}},          {3, {3}},          {4, {4}},          {5, {3, 2}},
        {6, {3, 3}},       {7, {4, 3}},       {8, {4, 4}},       {9, {3, 3, 3}},    {10, {4, 3, 3}},
        {11, {4, 4, 3}},   {12, {4, 4, 4}},   {13, {4, 3, 3, 3}}, {14, {4, 4, 3, 3}}, {16, {4, 4, 4, 4}},
        {17, {4, 4, 3, 3, 3}}};
    const double step = 0.0001, cutoff = 300.0;
    // The constant the sections take in place of a frequency: at 300 Hz and 10 kHz it is cot(0.03
    // pi), about 10.58.
    const double c = std::cos(kPi * cutoff * step) / std::sin(kPi * cutoff * step);
    for (const int direction : {1, 2, 3}) {
        for (const auto& [order, unused] : sections) {
            SCOPED_TRACE(testing::Message() << "order " << order << ", direction " << direction);
            // With the stop frequency ten times the cut-off, -20 dB per order.
            std::vector<double> filtered = Wiggle(400), expected = filtered;
            // The order comes from the slope asked for, attenuation over 20 dB per decade. The
            // stop frequency is exactly one decade up, so -100 dB asks for order 5, run as a
            // section of 3 and one of 2.
            CNSignal::ButterworthFilter(filtered, step, cutoff, -20.0 * order, direction, 10.0 * cutoff);
            for (const int k : sections.at(direction == 3 ? (order + 1) / 2 : order))
                Pass(expected, k, c, direction);
            // Exact equality holds because both sides do the same arithmetic in the same sequence;
            // swapping two sections would be enough to break it.
            EXPECT_EQ(filtered, expected);
        }
    }
    // The prefilter of FIR100: order 4 forward, halved to 2 forward and backward.
    std::vector<double> x = Wiggle(400), four = x, two = x;
    // sqrt(10) is half a decade, so -40 dB needs 40 / (20 * 0.5) = 4 poles.
    CNSignal::ButterworthFilter(x, step, 300.0, -40.0, 1, 300.0 * std::sqrt(10.0));
    CNSignal::ButterworthPass4(four, c, 1);
    EXPECT_EQ(x, four);
    // two still holds the unfiltered signal here, since its own pass runs only after this copy;
    // turning the steps round would filter x twice.
    x = two;
    CNSignal::ButterworthFilter(x, step, 300.0, -40.0, 3, 300.0 * std::sqrt(10.0));
    CNSignal::ButterworthPass2(two, c, 3);
    EXPECT_EQ(x, two);
}

TEST(NSignalFir100, ButterworthSectionsPassDcAndHalveThePowerAtTheCutoff)
{
    const double step = 0.0001, cutoff = 300.0;
    const double c = std::cos(kPi * cutoff * step) / std::sin(kPi * cutoff * step);
    for (int order = 1; order <= 4; ++order) {
        SCOPED_TRACE(order);
        std::vector<double> flat(500, 2.5);
        // Checked from the first sample to the last, so the recursion must start in the steady
        // state of its input. Starting from zero would show as a ramp at both ends.
        Pass(flat, order, c, 3);
        for (const double v : flat)
            ASSERT_NEAR(v, 2.5, 1e-6);
        // 300 Hz at 10 kHz: 100 samples hold three periods.
        for (const int direction : {1, 2}) {
            std::vector<double> sine = Sine(6000, step, cutoff);
            Pass(sine, order, c, direction);
            // A pass is disturbed where it starts: forward at the beginning, backward at the end.
            // The half measured is the one the pass reaches last, and its 3000 samples are 90 full
            // periods.
            const std::size_t from = direction == 1 ? 3000 : 0;
            EXPECT_NEAR(Amplitude(sine, from, from + 3000, cutoff, step), std::sqrt(0.5), 1e-6);
        }
        std::vector<double> sine = Sine(9000, step, cutoff);
        // Direction 0 runs both ways, as the gain shows: sqrt(0.5) twice is 0.5. The disturbed
        // parts now lie at both ends, hence the middle third.
        Pass(sine, order, c, 0);
        EXPECT_NEAR(Amplitude(sine, 3000, 6000, cutoff, step), 0.5, 1e-6);
        // Too short to start the recursion: left as it is.
        std::vector<double> shortOne = Wiggle(order);
        const std::vector<double> before = shortOne;
        Pass(shortOne, order, c, 3);
        EXPECT_EQ(shortOne, before);
    }
    // Order 4 reaches -40 dB at sqrt(10) times the cut-off.
    const double stop = cutoff * std::sqrt(10.0);
    std::vector<double> sine = Sine(20000, step, stop);
    CNSignal::ButterworthPass4(sine, c, 1);
    EXPECT_LT(Db(Amplitude(sine, 10000, 20000, stop, step)), -40.0);
}

TEST(NSignalFir100, ButterworthRefusesOrdersAndCutoffsItCannotBuild)
{
    const std::vector<double> before = Wiggle(100);
    std::vector<double> x = before;
    // A stop frequency below the cut-off makes the computed order negative, and one equal to it
    // makes the logarithm of the ratio zero, so neither leads to a usable number of poles.
    for (const double stopFrequency : {100.0, 300.0}) {
        EXPECT_THAT([&] { CNSignal::ButterworthFilter(x, 0.0001, 300.0, -40.0, 1, stopFrequency); },
                    ThrowsMessage<std::logic_error>("Invalid Number of poles for Filtering"));
    }
    // A positive attenuation over one decade would ask for -2 poles.
    EXPECT_THAT([&] { CNSignal::ButterworthFilter(x, 0.0001, 300.0, 40.0, 1, 3000.0); },
                ThrowsMessage<std::logic_error>("Invalid Number of poles for Filtering"));
    // At or above the Nyquist frequency the sections would grow without bound.
    EXPECT_THAT([&] { CNSignal::ButterworthFilter(x, 0.002, 300.0, -40.0, 3, 1000.0); },
                ThrowsMessage<std::logic_error>("Filter cutoff freq must be < (sample rate) / 2"));
    EXPECT_EQ(x, before);
    // Asking for 5 dB over a decade is a quarter of a pole. This is no error: no section is run
    // and the samples come back unchanged.
    CNSignal::ButterworthFilter(x, 0.0001, 300.0, -5.0, 1, 3000.0);
    EXPECT_EQ(x, before);
}

TEST(NSignalFir100, FirFilterPassesToOneHundredAndStopsFromOneEightyNineHertz)
{
    const double step = 0.000625;
    std::vector<double> work;
    for (const double f : {0.0, 10.0, 25.0, 50.0, 75.0, 90.0, 100.0}) {
        SCOPED_TRACE(f);
        // A sine of 0 Hz would be all zeros, so the constant signal is made from ones.
        std::vector<double> x = f == 0.0 ? std::vector<double>(3200, 1.0) : Sine(3200, step, f);
        EXPECT_TRUE(CNSignal::ApplyFir100(x, work, 3200, step));
        // At f = 0 Amplitude would divide by zero, so the gain is read from the middle sample.
        // Elsewhere 100 samples at each end are left out, because there the filter works on
        // mirrored values.
        const double gain = f == 0.0 ? x[1600] : Amplitude(x, 100, 3100, f, step);
        // The bound leaves little to spare: the gain for a constant, 0.99745, is already -0.022
        // dB.
        EXPECT_LE(std::fabs(Db(gain)), 0.023);
        if (f == 0.0) {
            EXPECT_NEAR(gain, 0.99745, 1e-5);
        }
    }
    for (const double f : {189.0, 200.0, 250.0, 400.0, 600.0, 790.0}) {
        SCOPED_TRACE(f);
        std::vector<double> x = Sine(3200, step, f);
        CNSignal::ApplyFir100(x, work, 3200, step);
        // -48 dB leaves less than 0.004 of the amplitude. The highest frequency tried, 790 Hz, is
        // just under the 800 Hz limit of this grid.
        EXPECT_LT(Db(Amplitude(x, 100, 3100, f, step)), -48.0);
    }
    // The taps are centred half a sample before each output: a ramp comes out
    // half a step late; its ends are mirrored about the end samples.
    std::vector<double> ramp = Sampled(100, 1.0, 0, [](double t) { return 3.0 * t; });
    CNSignal::ApplyFir100(ramp, work, 100, step);
    for (int k = 25; k < 75; ++k)
        ASSERT_NEAR(ramp[static_cast<std::size_t>(k)], 0.99745112 * 3.0 * (k - 0.5), 1e-9) << k;
}

TEST(NSignalFir100, FirFilterRefusesCoarseStepsAndShortInput)
{
    std::vector<double> x = Wiggle(100), work;
    const std::vector<double> before = x;
    // A step of 0.005 s is 200 samples per second, whose limit of 100 Hz equals the cut-off and is
    // therefore still refused.
    for (const double step : {0.0, -0.001, 0.005}) {
        EXPECT_THAT([&] { CNSignal::ApplyFir100(x, work, 100, step); },
                    ThrowsMessage<std::logic_error>("Filter cutoff freq must be < (sample rate) / 2"));
    }
    // 24 is too short for the filter, and 101 is more than x holds; both get the same message.
    for (const int count : {24, 101}) {
        EXPECT_THAT([&] { CNSignal::ApplyFir100(x, work, count, 0.000625); },
                    ThrowsMessage<std::logic_error>("Too few data points to filter a signal"));
    }
    EXPECT_EQ(x, before);
}

TEST(NSignalFir100, ChannelMovesToTheFir100GridAndHeader)
{
    // 10 kHz from -10.5 ms to 89.4 ms: interpolated onto 1600 samples per second.
    CNSignal s = UniformSignal(Sampled(1000, 0.0001, -105, [](double t) { return std::sin(2 * kPi * 50 * t); }),
                               0.0001, -105);
    s.SetFCUT(1000.0);
    s.SetFSTP(1650.0);
    s.SetPrefilter(4000.0);
    ASSERT_TRUE(s.Fir100(false));
    // The new grid keeps to whole multiples of 0.000625 s inside the old time span. -10.5 ms is
    // index -16.8, raised to -16, and 89.4 ms is 143.04, lowered to 143, which makes 160 samples.
    EXPECT_EQ(s.GetNFP(), -16);
    EXPECT_EQ(s.GetNLP(), 143);
    EXPECT_EQ(s.GetNumberOfPoints(), 160);
    EXPECT_EQ(s.GetYCount(), 160);
    EXPECT_EQ(s.GetZData(), std::vector<double>(160, 0.0));
    EXPECT_DOUBLE_EQ(s.GetDEL(), 0.000625);
    EXPECT_DOUBLE_EQ(s.GetXData().front(), -16 * 0.000625);
    EXPECT_DOUBLE_EQ(s.GetXData().back(), 143 * 0.000625);
    EXPECT_DOUBLE_EQ(s.GetStartTime(), -16 * 0.000625);
    EXPECT_EQ(s.GetFilterClass(), 1);
    EXPECT_EQ(s.GetFCUT(), 100.0);
    EXPECT_EQ(s.GetFSTP(), 189.0);
    // FCUT and FSTP are overwritten with the values of FIR100, but the prefilter belongs to the
    // recording and must survive.
    EXPECT_EQ(s.GetPrefilter(), 4000.0);
    EXPECT_EQ(s.GetStatusText(), "FIR100 FILTERED");
    EXPECT_TRUE(s.IsModified());
    EXPECT_DOUBLE_EQ(s.GetYMax(), *std::max_element(s.GetYData().begin(), s.GetYData().end()));

    // A second FIR100 is refused.
    ExpectRefused({{"filtered before", s, [](CNSignal& c) { c.Fir100(true); },
                    "Signal was previously filterd with FIR100"}});
}

TEST(NSignalFir100, ChannelKeepsItsPassBandAndLosesItsStopBand)
{
    // 0.000625 is five times 0.000125, so that channel is decimated; it is 6.25 times 0.0001, so
    // the other is interpolated. Both routes have to reach the same stop band.
    for (const double del : {0.0001, 0.000125}) {
        SCOPED_TRACE(del);
        const int n = static_cast<int>(std::lround(1.0 / del));
        CNSignal s = UniformSignal(Sampled(n, del, 0,
                                           [](double t) {
                                               return std::sin(2 * kPi * 50 * t) + std::sin(2 * kPi * 400 * t) +
                                                      std::sin(2 * kPi * 1000 * t);
                                           }),
                                   del);
        ASSERT_TRUE(s.Fir100(false));
        const std::vector<double>& y = s.GetYData();
        ASSERT_EQ(y.size(), 1600u);
        EXPECT_LT(std::fabs(Db(Amplitude(y, 100, 1500, 50, 0.000625))), 0.05);
        EXPECT_LT(Db(Amplitude(y, 100, 1500, 400, 0.000625)), -48.0);
        // 1000 Hz folds onto 600 Hz at 1600 samples per second.
        EXPECT_LT(Db(Amplitude(y, 100, 1500, 600, 0.000625)), -48.0);
    }
}

TEST(NSignalFir100, DecimatingTakesThePrefilteredSampleAtEachNewTime)
{
    // 8 kHz from grid index 7: the new grid starts at index 2 (1.25 ms), old index 10.
    const std::vector<double> y = Sampled(400, 0.000125, 7, [](double t) { return t > 0.04 ? 40.0 : 3.0; });
    CNSignal s = UniformSignal(y, 0.000125, 7);
    ASSERT_TRUE(s.Fir100(true));

    // Repeats by hand what Fir100(true) does, in its order: prefilter on the fine grid, keep the
    // samples of the new grid, remove the bias, then apply the FIR. Decimating before the
    // prefilter would fold high frequencies into the pass band.
    std::vector<double> expected = y;
    CNSignal::ButterworthFilter(expected, 0.000125, 300.0, -40.0, 3, 300.0 * std::sqrt(10.0));
    std::vector<double> taken;
    // New index k falls on old index 5k, and y starts at old index 7, hence 5k - 7: k = 2 takes
    // element 3 and k = 81 takes element 398 of 400.
    for (int k = 2; k <= 81; ++k)
        taken.push_back(expected[static_cast<std::size_t>(5 * k - 7)]);
    // ComputeBias does more than return the level: it also subtracts it from taken. The FIR below
    // therefore runs on samples that start near 0, which is why the result can equal the
    // channel's.
    const double bias = CNSignal::ComputeBias(taken);
    EXPECT_NEAR(bias, 3.0, 1e-6);
    std::vector<double> work;
    CNSignal::ApplyFir100(taken, work, static_cast<int>(taken.size()), 0.000625);
    EXPECT_EQ(s.GetNFP(), 2);
    EXPECT_EQ(s.GetNLP(), 81);
    EXPECT_EQ(s.GetYData(), taken);

    // Without bias removal the flat start keeps its level.
    CNSignal kept = UniformSignal(y, 0.000125, 7);
    ASSERT_TRUE(kept.Fir100(false));
    // Index 20 is at 13.75 ms, well before the jump at 40 ms, so it shows the starting level of 3
    // times the filter's constant gain, or 0 once the bias is gone.
    EXPECT_NEAR(kept.GetYData()[20], 3.0 * 0.99745112, 1e-6);
    EXPECT_NEAR(s.GetYData()[20], 0.0, 1e-6);
}

TEST(NSignalFir100, RefusedFilteringLeavesTheChannelAsItWas)
{
    CNSignal overlap = UniformSignal(Wiggle(2000), 0.0001);
    overlap.SetPrefilter(300.0);
    overlap.SetFSTP(200.0);
    CNSignal xy = UniformSignal(Wiggle(2000), 0.0001);
    xy.SetDEL(0.0);
    // 500 samples per second allow nothing above 250 Hz, which is below the 300 Hz of the
    // prefilter.
    CNSignal coarse = UniformSignal(Wiggle(200), 0.002);
    CNSignal inconsistent = UniformSignal(Wiggle(2000), 0.0001);
    inconsistent.SetNLP(2500);
    // The 150 samples at 10 kHz pass as raw input but end at 14.9 ms, index 23.84 of the new grid.
    // That leaves indices 0 to 23, 24 samples, the count that ApplyFir100 refuses.
    ExpectRefused({
        {"overlap with the recording's prefilter", overlap, [](CNSignal& s) { s.Fir100(true); },
         "Filter causes overlap distortion with previous filtering"},
        {"no constant step", xy, [](CNSignal& s) { s.Fir100(true); }, "Signal must have constant time interval"},
        {"too short", UniformSignal(Wiggle(20), 0.000625), [](CNSignal& s) { s.Fir100(true); },
         "Too few data points to filter a signal"},
        {"too short after resampling", UniformSignal(Wiggle(150), 0.0001), [](CNSignal& s) { s.Fir100(false); },
         "Too few data points to filter a signal"},
        {"prefilter above the Nyquist frequency", coarse, [](CNSignal& s) { s.Fir100(false); },
         "Filter cutoff freq must be < (sample rate) / 2"},
        {"a header that promises more samples than there are: no grid", inconsistent,
         [](CNSignal& s) { s.Fir100(true); }, "Error Interpolating Data"},
    });
}

} // namespace
