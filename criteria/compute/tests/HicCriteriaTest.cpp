// The head injury criterion: known pulses, the window search against every pair of samples, edge cases, checks and reference values.
#include "criteria/compute/HicCriteria.h"

#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/HicBruteForce.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using criteria::test::BruteForceHic;
using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Compares the head injury criterion with closed formulas for simple pulses, with an exhaustive
// search on random channels, and with tables of headers, dummies and broken input. SearchHicWindow
// works on bare samples and counts time from the zero index, while the Compute methods take a
// channel, check it, report times on its own axis and write the outcome back into it. Time steps
// and truncation limits are in seconds, windows and T1/T2 in milliseconds, and a window of 0 means
// no limit on the length.
constexpr double kDt = 0.0001;

// HIC of a window w (s) centred on a half-sine pulse of height peak (g) and length t (s).
double CentredHalfSineHic(double peak, double t, double w)
{
    // Average of the pulse over the window, from the integral of the sine around its middle. For
    // 60 g, 60 ms and a 15 ms window it is 152.8 * sin(pi / 8), about 58.5 g, which gives a HIC of
    // about 392. w divides, so it must be above zero.
    const double mean = 2.0 * peak * t / (std::numbers::pi * w) * std::sin(std::numbers::pi * w / (2.0 * t));
    return w * std::pow(mean, 2.5);
}

TEST(HicCriteria, HalfSinePulse)
{
    // 60 g for 60 ms from time zero, sampled from -10 ms to 100 ms.
    const std::vector<double> y = yq::test::Sampled(1101, kDt, -100, [](double t) {
        return t >= 0.0 && t <= 0.06 ? 60.0 * std::sin(std::numbers::pi * t / 0.06) : 0.0;
    });
    const yq::CNSignal pulse = Channel(y, kDt, -100, {});

    YqHicCriteria hic;
    // A copy, because the computation writes the window, HIC, T1 and T2 into the channel and the
    // later runs must start from the same pulse.
    yq::CNSignal s = pulse;
    ASSERT_TRUE(hic.ComputeHic15(s));
    EXPECT_NEAR(hic.GetResult(), CentredHalfSineHic(60.0, 0.06, 0.015), 1e-4 * hic.GetResult());
    // The pulse is symmetric about 30 ms, so the best window runs from 30 - 7.5 to 30 + 7.5; the
    // 36 ms run below gives 30 - 18 and 30 + 18 in the same way.
    EXPECT_NEAR(hic.GetT1(), 22.5, 1e-9);
    EXPECT_NEAR(hic.GetT2(), 37.5, 1e-9);
    EXPECT_EQ(hic.GetIarv(), 700.0);
    EXPECT_EQ(s.GetHICDTUP(), 15.0);
    EXPECT_EQ(s.GetHIC(), hic.GetResult());
    EXPECT_EQ(s.GetHICT1(), hic.GetT1());
    EXPECT_EQ(s.GetHICT2(), hic.GetT2());

    s = pulse;
    ASSERT_TRUE(hic.ComputeHic36(s));
    EXPECT_NEAR(hic.GetResult(), CentredHalfSineHic(60.0, 0.06, 0.036), 1e-4 * hic.GetResult());
    EXPECT_NEAR(hic.GetT1(), 12.0, 1e-9);
    EXPECT_NEAR(hic.GetT2(), 48.0, 1e-9);
    EXPECT_EQ(hic.GetIarv(), 1000.0);

    // Unwindowed, the best centred window is about two thirds of the pulse.
    double best = 0.0, width = 0.0;
    // Scans widths from 0.01 ms up to the whole pulse; starting above zero avoids a division by
    // zero in the formula.
    for (double w = 0.00001; w <= 0.06; w += 0.00001) {
        if (CentredHalfSineHic(60.0, 0.06, w) > best) {
            best = CentredHalfSineHic(60.0, 0.06, w);
            width = w;
        }
    }
    s = pulse;
    ASSERT_TRUE(hic.ComputeHicUnwindowed(s));
    EXPECT_EQ(hic.GetWindow(), 0.0);
    EXPECT_NEAR(hic.GetResult(), best, 1e-4 * best);
    // width is in seconds, so width * 500 is half of it in milliseconds. The tolerance is two
    // samples, since the HIC is flat near its maximum and the best pair may sit slightly beside
    // the ideal one.
    EXPECT_NEAR(hic.GetT1(), 30.0 - width * 500.0, 0.2);
    EXPECT_NEAR(hic.GetT2(), 30.0 + width * 500.0, 0.2);
    EXPECT_EQ(hic.GetIarv(), 1000.0);
    EXPECT_THAT(hic.GetMessages(), IsEmpty());
}

TEST(HicCriteria, ConstantAccelerationReportsTheLastWindow)
{
    // Every 15 ms window of 60 g is as good; the first one found ends at the last sample.
    yq::CNSignal s = Channel(std::vector<double>(1001, 60.0), kDt, 0, {});
    YqHicCriteria hic;
    ASSERT_TRUE(hic.ComputeHic15(s));
    EXPECT_NEAR(hic.GetResult(), 0.015 * std::pow(60.0, 2.5), 1e-9);
    EXPECT_NEAR(hic.GetResult(), 418.28, 0.01);
    // The last window starts at 100 - 15 = 85 ms. Another search order would give the same HIC
    // with another T1, so this line fixes the choice among equal windows.
    EXPECT_NEAR(hic.GetT1(), 85.0, 1e-9);
    EXPECT_NEAR(hic.GetT2(), 100.0, 1e-9);
}

// Random channels, smooth pulses with noise and plain noise, against every pair of samples.
TEST(HicCriteria, WindowSearchAgreesWithEveryPairOfSamples)
{
    // The fixed seed makes a failing case repeatable with the same standard library; another
    // library's distribution may draw other numbers. Adding or moving a draw changes the cases
    // after it.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double steps[] = {0.001, 0.0005, 0.0001};
    const double windows[] = {15.0, 36.0, 0.0, 2.5};
    const int firstPoints[] = {-40, 0, 7};
    for (int k = 0; k < 60; ++k) {
        // Two samples are the fewest that form a window. Only the last ten cases may reach about
        // 3000, as the work of trying every pair grows with the square of the length when no
        // window limits it.
        const int n = 2 + static_cast<int>(unit(random) * (k < 50 ? 400 : 3000));
        // The divisions count like digits, so the first 36 cases run through all combinations of
        // step, first point and window. Case 10, for example, takes 0.0005 s, -40 and 36 ms.
        const double dt = steps[k % 3];
        const int nfp = firstPoints[(k / 3) % 3];
        const double window = windows[(k / 9) % 4];
        const bool noise = k % 2 == 0;
        std::vector<double> a(static_cast<std::size_t>(n));
        const double centre = unit(random) * n, spread = 5.0 + unit(random) * n / 4.0;
        for (int i = 0; i < n; ++i) {
            // centre and spread are in samples, not in time. The noise goes down to -50 g, so the
            // search has to work with magnitudes as the plain one does.
            const double pulse = 80.0 * std::exp(-std::pow((i - centre) / spread, 2.0));
            a[static_cast<std::size_t>(i)] = noise ? 100.0 * (unit(random) - 0.5) : pulse + 3.0 * unit(random) - 1.0;
        }
        SCOPED_TRACE(testing::Message() << "case " << k << ": n " << n << ", dt " << dt << ", nfp " << nfp
                                        << ", window " << window);
        // Index of the first sample at or after time zero, held to n for a channel that ends
        // earlier. It is 40 for nfp = -40, and 0 for nfp = 7, where there is nothing to skip.
        const int zero = nfp < 0 ? std::min(-nfp, n) : 0;
        const criteria::test::SHicWindow expected = BruteForceHic(a, zero, window, dt);
        double hic = -1.0, t1 = -1.0, t2 = -1.0;
        ASSERT_TRUE(YqHicCriteria::SearchHicWindow(a, zero, n - 1, window, dt, hic, t1, t2));
        EXPECT_NEAR(hic, expected.hic, 1e-11 * expected.hic);
        EXPECT_NEAR(t1, (expected.i1 - zero) * dt * 1000.0, 1e-9);
        EXPECT_NEAR(t2, (expected.i2 - zero) * dt * 1000.0, 1e-9);
        if (window > 0.0) {
            EXPECT_LE(t2 - t1, window + 1e-9);
        }

        // The same through the computation, on the channel's own time axis.
        yq::CNSignal s = Channel(a, dt, nfp, {});
        YqHicCriteria criterion;
        ASSERT_TRUE(criterion.ComputeHic(s, window));
        // Exact equality, so both calls must go through the same arithmetic. The times can differ:
        // with nfp = 7, a window from sample 0 starts at 0 in the search but seven steps later on
        // the channel's axis.
        EXPECT_EQ(criterion.GetResult(), hic);
        EXPECT_NEAR(criterion.GetT1(), (nfp + expected.i1) * dt * 1000.0, 1e-9);
        EXPECT_NEAR(criterion.GetT2(), (nfp + expected.i2) * dt * 1000.0, 1e-9);
    }
}

TEST(HicCriteria, EdgesOfTheTimeAxis)
{
    struct SCase {
        const char* name;
        std::vector<double> y;
        int nfp;
        double window, hic, t1, t2;
        std::vector<std::string> messages;
    };
    // The first 100 samples lie at -10 to -0.1 ms. Counting them would lift the HIC far above the
    // 4.74 that 10 g over 15 ms gives.
    std::vector<double> spikeBeforeZero(400, 10.0);
    std::fill(spikeBeforeZero.begin(), spikeBeforeZero.begin() + 100, 1000.0);
    // A single sample forms no window, so the first row gives 0 despite its 80 g at time zero. In
    // the fourth row the samples run from 0.5 to 20.4 ms, which puts the start of the last 15 ms
    // window at 5.4. A window of 0.05 ms is half a step and holds no pair. All rows answer true,
    // even those with a warning.
    const SCase cases[] = {
        {"only the last sample after zero", {50, 60, 70, 80}, -3, 15.0, 0.0, 0.0, 0.0, {}},
        {"all zero", std::vector<double>(300, 0.0), -10, 15.0, 0.0, 0.0, 0.0, {}},
        {"ends before time zero", std::vector<double>(10, 50.0), -20, 15.0, 0.0, 0.0, 0.0,
         {"HIC - NonStandard X-Axis Span"}},
        {"starts after time zero", std::vector<double>(200, 60.0), 5, 15.0, 0.015 * std::pow(60.0, 2.5), 5.4, 20.4,
         {"HIC - NonStandard X-Axis Span"}},
        {"samples before zero never count", spikeBeforeZero, -100, 15.0, 0.015 * std::pow(10.0, 2.5), 14.9, 29.9, {}},
        {"window shorter than a sample", std::vector<double>(300, 60.0), 0, 0.05, 0.0, 0.0, 0.0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CNSignal s = Channel(c.y, kDt, c.nfp, {});
        YqHicCriteria hic;
        ASSERT_TRUE(hic.ComputeHic(s, c.window));
        EXPECT_NEAR(hic.GetResult(), c.hic, 1e-9);
        EXPECT_NEAR(hic.GetT1(), c.t1, 1e-9);
        EXPECT_NEAR(hic.GetT2(), c.t2, 1e-9);
        EXPECT_EQ(hic.GetMessages(), c.messages);
    }

    // A header without samples.
    yq::CNSignal empty = Channel({60.0}, kDt, 0, {});
    // Cleared after building, so that the header stays. Unlike a HIC of zero, a channel with no
    // samples answers false.
    empty.GetXData().clear();
    empty.GetYData().clear();
    empty.GetZData().clear();
    YqHicCriteria hic;
    EXPECT_FALSE(hic.ComputeHic15(empty));
    EXPECT_THAT(hic.GetMessages(), ElementsAre("HIC - UDS has no data points"));
}

// Samples read from a damaged file: the search ends and answers, whatever the values.
TEST(HicCriteria, NonFiniteSamplesEndTheSearch)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> damaged = {
        {1, 2, nan, 4, 5, 60, 70, 8, 9, 10, 11, 12}, {1, 2, inf, 4, 5, 60, 70, 8, 9, 10, 11, 12},
        std::vector<double>(40, inf), std::vector<double>(40, nan), {inf, -inf, inf, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (const std::vector<double>& a : damaged) {
        for (double window : {15.0, 0.0, nan, inf}) {
            double hic = 0, t1 = 0, t2 = 0;
            EXPECT_TRUE(YqHicCriteria::SearchHicWindow(a, 0, static_cast<int>(a.size()) - 1, window, 0.001, hic, t1, t2));
            // Fails for a NaN time too, because comparing with NaN is false. The HIC itself is not
            // compared for these samples.
            EXPECT_LE(t1, t2);
        }
    }
    double hic = 0, t1 = 0, t2 = 0;
    // An infinite time step is still searched, but a NaN one is refused.
    EXPECT_TRUE(YqHicCriteria::SearchHicWindow({1, 2, 3}, 0, 2, 15.0, inf, hic, t1, t2));
    EXPECT_FALSE(YqHicCriteria::SearchHicWindow({1, 2, 3}, 0, 2, 15.0, nan, hic, t1, t2));
}

TEST(HicCriteria, ChannelChecksWarnAndOnlyABadTimeStepStops)
{
    struct SCase {
        const char* name;
        std::function<void(yq::CNSignal&)> spoil;
        const char* message;
    };
    // Each row spoils one header field of a channel that is otherwise accepted, so exactly one
    // message may follow.
    const SCase cases[] = {
        {"x type", [](yq::CNSignal& s) { s.SetXType("ANGLE"); }, "HIC - UDS must have X Type TIME"},
        {"x units", [](yq::CNSignal& s) { s.SetXUnits("MSEC"); }, "HIC - UDS xUnits not SECONDS"},
        {"axis", [](yq::CNSignal& s) { s.SetAxis("XG"); }, "HIC -  requires Resultant data(axis RS)"},
        {"nine-accelerometer array", [](yq::CNSignal& s) { s.SetSensorAttachment("HD9X"); },
         "HIC - Warning NAP accelerometer may not be at Head CG"},
        {"sensor attachment", [](yq::CNSignal& s) { s.SetSensorAttachment("CHST"); },
         "HIC - UDS sensor Attachment not on HEAD"},
        {"y units", [](yq::CNSignal& s) { s.SetYUnits("G"); }, "HIC - UDS Y Units not G'S"},
        {"filter class", [](yq::CNSignal& s) { s.SetFCUT(1000.0); }, "HIC - UDS data must be Class 1000"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CNSignal s = Channel(std::vector<double>(300, 60.0), kDt, 0, {});
        c.spoil(s);
        YqHicCriteria hic;
        EXPECT_TRUE(hic.ComputeHic15(s));
        EXPECT_GT(hic.GetResult(), 0.0);
        EXPECT_THAT(hic.GetMessages(), ElementsAre(c.message));
    }

    // A bad time step ends the computation, writes nothing and still reports this dummy's reference.
    yq::CNSignal s = Channel(std::vector<double>(300, 60.0), kDt, 0, {.size = "12"});
    // Size 12 has its own reference of 390, so the limit below shows that the dummy is looked up
    // even when the time step stops the run.
    s.SetDEL(0.0);
    YqHicCriteria hic;
    EXPECT_FALSE(hic.ComputeHic15(s));
    EXPECT_THAT(hic.GetMessages(), ElementsAre("HIC - Invalid Time Step, must have constant time increment"));
    EXPECT_EQ(hic.GetIarv(), 390.0);
    EXPECT_EQ(hic.GetResult(), 0.0);
    EXPECT_EQ(s.GetHICDTUP(), 0.0);
}

TEST(HicCriteria, ReferenceValuesPerDummy)
{
    struct SCase {
        const char* type;
        const char* size;
        bool outOfPosition;
        double window;
        bool ok;
        // The reported limit is reference15 for 15 ms, and reference36 for 36 ms and for no
        // window. Out of position, H3/05 stores 779 in the 15 ms run but 700 in the 36 ms run, so
        // the window also decides which 15 ms reference is kept.
        double reference36, reference15;
    };
    // Each row runs after an "H3"/"50" computation, so that a value left from
    // it would show. A THOR, pedestrian or out-of-position dummy the table
    // lacks is computed with no limit (0).
    const SCase cases[] = {
        {"H3", "50", false, 15, true, 1000, 700},  {"HT", "12", false, 36, true, 660, 390},
        {"CR", "3C", false, 15, true, 900, 570},   {"QS", "6W", false, 36, true, 1000, 700},
        {"S2", "10", false, 15, true, 1000, 700},  {"WS", "95", false, 0, true, 1000, 700},
        {"H3", "18", false, 15, false, 0, 0},      {"TH", "50", false, 15, true, 1000, 700},
        {"TK", "05", false, 15, true, 0, 0},       {"P5", "50", false, 36, true, 1000, 1000},
        {"PA", "05", false, 36, true, 0, 0},       {"HU", "50", false, 15, true, 1000, 700},
        {"H", "50", false, 15, true, 1000, 700},   {"H3", "05", true, 15, true, 1000, 779},
        {"H3", "3C", true, 15, true, 1000, 570},   {"H3", "6C", true, 15, true, 1000, 723},
        {"S2", "50", true, 15, true, 1000, 779},   {"H3", "06", true, 15, true, 1000, 0},
        {"H3", "50", true, 15, true, 1000, 700},   {"H3", "05", true, 36, true, 1000, 700},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.size << (c.outOfPosition ? " out of position" : "")
                                        << ", " << c.window << " ms");
        YqHicCriteria hic;
        yq::CNSignal first = Channel(std::vector<double>(300, 60.0), kDt, 0, {});
        ASSERT_TRUE(hic.ComputeHic36(first));
        // Set between the two runs, so that the first one is computed in position.
        hic.SetOutOfPosition(c.outOfPosition);
        yq::CNSignal s = Channel(std::vector<double>(300, 60.0), kDt, 0, {.type = c.type, .size = c.size});
        const bool ok = c.window == 15.0 ? hic.ComputeHic15(s) : c.window == 36.0 ? hic.ComputeHic36(s)
                                                                                  : hic.ComputeHicUnwindowed(s);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(hic.GetIarv(), c.window == 15.0 ? c.reference15 : c.reference36);
        EXPECT_EQ(hic.GetReference36(), c.reference36);
        EXPECT_EQ(hic.GetReference15(), c.reference15);
        if (c.ok) {
            EXPECT_THAT(hic.GetMessages(), IsEmpty());
        } else {
            EXPECT_THAT(hic.GetMessages(), ElementsAre("Hic - Unknown/NonApplicable Dummy Type"));
        }
        EXPECT_EQ(s.GetHIC(), c.ok ? hic.GetResult() : 0.0) << "nothing written for an unknown dummy";
    }
}

TEST(HicCriteria, ThreeAxesAreFilteredInPlaceAndCombined)
{
    const SHeader raw{.axis = "XG", .filterClass = 1001};
    // Three half-sines in phase, 50, -20 and 10 g, so before filtering the resultant peaks at
    // sqrt(3000), about 54.8 g.
    auto axis = [&](double scale, const char* name) {
        yq::CNSignal s = Channel(yq::test::Sampled(1101, kDt, -100, [scale](double t) {
            return t >= 0.0 && t <= 0.02 ? scale * std::sin(std::numbers::pi * t / 0.02) : 0.0;
        }), kDt, -100, raw);
        s.SetAxis(name);
        return s;
    };
    yq::CNSignal x = axis(50.0, "XG"), y = axis(-20.0, "YG"), z = axis(10.0, "ZG");
    YqHicCriteria hic;
    hic.SetTruncateMax(0.08);
    ASSERT_TRUE(hic.ComputeHic36(x, y, z));
    for (const yq::CNSignal* s : {&x, &y, &z}) {
        EXPECT_EQ(s->GetFilterClass(), 1000);
        EXPECT_EQ(s->GetNumberOfPoints(), 1101) << "the resultant is truncated, not the axes";
    }
    yq::CNSignal resultant;
    // The run above has already filtered the axes in place, so this is the same resultant it
    // worked on and the results can be compared exactly.
    resultant.Resultant3(x, y, z);
    YqHicCriteria direct;
    direct.SetTruncateMax(0.08);
    ASSERT_TRUE(direct.ComputeHic36(resultant));
    EXPECT_EQ(hic.GetResult(), direct.GetResult());
    EXPECT_EQ(hic.GetT1(), direct.GetT1());
    EXPECT_EQ(hic.GetIarv(), 1000.0);
    EXPECT_THAT(hic.GetMessages(), IsEmpty());

    // One object runs the three windows in a row on the same channels.
    ASSERT_TRUE(hic.ComputeHic15(x, y, z));
    EXPECT_EQ(hic.GetIarv(), 700.0);
    EXPECT_LE(hic.GetT2() - hic.GetT1(), 15.0 + 1e-9);
    const double hic15 = hic.GetResult();
    ASSERT_TRUE(hic.ComputeHicUnwindowed(x, y, z));
    // A search without a limit also covers the 15 ms windows, so its HIC cannot be lower.
    EXPECT_GE(hic.GetResult(), hic15);
    EXPECT_EQ(hic.GetIarv(), 1000.0);
}

TEST(HicCriteria, FailuresOfTheAxesEndTheComputation)
{
    const SHeader raw{.axis = "XG", .filterClass = 1001};
    yq::CNSignal x = Channel(std::vector<double>(100, 5.0), kDt, 0, raw);
    yq::CNSignal y = Channel({1.0, 2.0}, kDt, 0, raw);
    yq::CNSignal z = Channel(std::vector<double>(100, 5.0), kDt, 0, raw);
    YqHicCriteria hic;
    EXPECT_FALSE(hic.ComputeHic15(x, y, z));
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Too few data points to filter a signal", "Hic - Error Filtering Acceleration Data"));
    // Filtering goes in the order x, y, z and stops at the first refusal, so x is already changed
    // when the call answers false.
    EXPECT_EQ(x.GetFilterClass(), 1000);
    EXPECT_EQ(z.GetFilterClass(), 1001) << "the axes after the failing one stay as they were";

    hic.Reset();
    // Long enough to filter but one sample shorter than x and z, so it is the resultant that
    // fails.
    yq::CNSignal shorter = Channel(std::vector<double>(99, 5.0), kDt, 0, raw);
    EXPECT_FALSE(hic.ComputeHic15(x, shorter, z));
    EXPECT_THAT(hic.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));

    // A truncation that cannot cut is refused by the signal and answered false.
    hic.Reset();
    hic.SetTruncateMin(0.02);
    hic.SetTruncateMax(0.01);
    yq::CNSignal s = Channel(std::vector<double>(300, 60.0), kDt, 0, {});
    EXPECT_FALSE(hic.ComputeHic15(s));
    EXPECT_THAT(hic.GetMessages(), ElementsAre("Stop time (0.01) is before or equals Start Time (0.02)"));
}

} // namespace
