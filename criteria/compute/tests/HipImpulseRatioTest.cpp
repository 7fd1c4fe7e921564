// Tests of the hip criterion and the abdominal impulse ratio on small fixtures with numbers worked out by hand.
#include "criteria/compute/AbdominalImpulseRatio.h"
#include "criteria/compute/Hip.h"
#include "criteria/compute/tests/CriteriaSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using criteria::test::Channel;
using criteria::test::SHeader;

namespace {

constexpr double kDel = 1e-4;

SHeader Femur(const char* type = "H3", const char* size = "50")
{
    return {.yUnits = "NWT", .axis = "ZL", .senatt = "FMRL", .type = type, .size = size};
}

// 10 ms of zeros, a half-sine of amplitude a (N) lasting 30 ms, then zeros to 60 ms.
std::vector<double> FemurPulse(double a)
{
    std::vector<double> y(601, 0.0);
    for (int i = 100; i <= 400; ++i)
        y[static_cast<std::size_t>(i)] = a * std::sin(std::numbers::pi * (i - 100) / 300.0);
    return y;
}

} // namespace

// The compressive phase starts one sample before the last zero ahead of the
// pulse and ends at the last sample below the threshold; the impulse is the
// area of the half-sine up to there: -A T / pi (1 - cos(pi te / T)).
TEST(HipCriterion, IntervalAndImpulseOfAHalfSinePulse)
{
    struct SCase {
        const char* size;
        double threshold;
    } const cases[] = {{"50", -4050.0}, {"05", -2750.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.size);
        const double a = -6000.0, duration = 0.030;
        const yq::CNSignal femur = Channel(FemurPulse(a), kDel, 0, Femur("H3", c.size));
        YqHIP hip;
        ASSERT_TRUE(hip.Compute(femur)) << (hip.GetMessages().empty() ? "" : hip.GetMessages().front());
        EXPECT_DOUBLE_EQ(hip.GetImpulseThreshold(), c.threshold);
        EXPECT_DOUBLE_EQ(hip.GetIarv(), 137.0);
        // The falling side crosses the threshold at 1 - asin(|thr| / A) / pi of the pulse.
        const double crossing = 0.010 + duration * (1.0 - std::asin(c.threshold / a) / std::numbers::pi);
        const double lastBelow = std::ceil(crossing / kDel - 1e-9) * kDel - kDel;
        EXPECT_NEAR(hip.GetIntervalStart(), 0.0099 - kDel / 2, 1e-12);
        EXPECT_NEAR(hip.GetIntervalEnd(), lastBelow + kDel / 2, 1e-12);
        const double te = lastBelow - 0.010;
        const double expected = a * duration / std::numbers::pi * (1.0 - std::cos(std::numbers::pi * te / duration));
        EXPECT_NEAR(hip.GetImpulse(), expected, std::fabs(expected) * 1e-4);
        EXPECT_DOUBLE_EQ(hip.GetResult(), hip.GetImpulse());
        EXPECT_NEAR(hip.GetPeakForce(), a, 1e-9);
        EXPECT_NEAR(hip.GetTimeOfPeakForce(), 25.0, 1e-9);
    }
}

TEST(HipCriterion, SearchEdges)
{
    double start = -1.0, finish = -1.0;
    // Compression from the first sample: the start is the first sample's time.
    const yq::CNSignal early = Channel({-100.0, -5000.0, -6000.0, -3000.0, 0.0}, kDel, 10, Femur());
    ASSERT_TRUE(YqHIP::ValueAtTime(early, -4050.0, start, finish));
    EXPECT_DOUBLE_EQ(start, 10 * kDel);
    EXPECT_DOUBLE_EQ(finish, 12 * kDel);
    // A peak that does not reach the threshold ends at the sample before the peak.
    const yq::CNSignal shallow = Channel({0.0, 0.0, -1000.0, -3000.0, -1000.0, 0.0}, kDel, 0, Femur());
    ASSERT_TRUE(YqHIP::ValueAtTime(shallow, -4050.0, start, finish));
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_DOUBLE_EQ(finish, 2 * kDel);
    // The peak as the first sample and already above the threshold.
    const yq::CNSignal first = Channel({-3000.0, 0.0, 0.0}, kDel, 0, Femur());
    ASSERT_TRUE(YqHIP::ValueAtTime(first, -4050.0, start, finish));
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_DOUBLE_EQ(finish, 0.0);
    EXPECT_FALSE(YqHIP::ValueAtTime(std::shared_ptr<yq::CNSignal>(), -4050.0, start, finish));
}

TEST(HipCriterion, InvertedFemurIsFlippedOnlyWhenAsked)
{
    yq::CNSignal femur = Channel(FemurPulse(6000.0), kDel, 0, Femur());
    femur.SetTestNumber(4711);
    for (const bool flip : {false, true}) {
        YqHIP hip;
        hip.SetFlipInverted(flip);
        hip.Compute(femur);
        EXPECT_TRUE(hip.IsInverted());
        ASSERT_FALSE(hip.GetMessages().empty());
        // Unflipped, there is no compressive phase to integrate: that error follows.
        EXPECT_EQ(hip.GetMessages().size(), flip ? 1U : 3U);
        EXPECT_EQ(hip.GetMessages().front(), "Test (4711) femur force appears inverted");
        EXPECT_NEAR(hip.GetPeakForce(), flip ? -6000.0 : 0.0, 1e-6);
        EXPECT_EQ(hip.GetImpulse() < -50.0, flip);
        EXPECT_DOUBLE_EQ(femur.GetYMax(), femur.GetYData()[250]); // the input is untouched
        hip.Reset();
        EXPECT_EQ(hip.GetFlipInverted(), flip); // the switch survives a reset
    }
}

TEST(HipCriterion, UnknownDummyAndHeaderWarnings)
{
    SHeader h = Femur("H3", "95");
    h.yUnits = "LBF";
    yq::CNSignal femur = Channel(FemurPulse(-6000.0), kDel, 0, h);
    femur.SetXType("DIST");
    YqHIP hip;
    EXPECT_FALSE(hip.Compute(femur));
    const std::vector<std::string> expected = {
        "YqHIP - UDS must have X Type TIME",
        "YqHIP - UDS yUnits not NEWTONS",
        "YqHIP - Unknown/NonApplicable Dummy Type or Size\nExpected 50th percentile Hybrid 3 or Thor, found Occtyp H3 "
        "size 95",
    };
    EXPECT_EQ(hip.GetMessages(), expected);
    EXPECT_DOUBLE_EQ(hip.GetIarv(), 0.0);
    EXPECT_DOUBLE_EQ(hip.GetImpulseThreshold(), 0.0);
}

namespace {

struct SRatioSignals {
    std::vector<yq::CNSignal> s;
};

// Six constant channels from 0 to 0.2 s at class 10000, so that CFC 1000 filters them.
SRatioSignals RatioSignals(double lumbar, double iliacTotal, const char* size = "10")
{
    auto make = [&](double value, const char* senatt, const char* units, const char* axis) {
        SHeader h{.yUnits = units, .axis = axis, .senatt = senatt, .type = "H3", .size = size, .filterClass = 10000};
        return Channel(std::vector<double>(2001, value), kDel, 0, h);
    };
    const double cell = iliacTotal / 4.0;
    return {{make(lumbar, "LUMB", "NWT", "XL"), make(-50.0, "LUMB", "NWM", "YL"), make(cell, "PVLL", "NWT", "XL"),
             make(cell, "PVLU", "NWT", "XL"), make(cell, "PVRL", "NWT", "XL"), make(cell, "PVRU", "NWT", "XL")}};
}

bool Compute(YqAbdominalImpulseRatio& air, SRatioSignals& r)
{
    return air.Compute(r.s[0], r.s[1], r.s[2], r.s[3], r.s[4], r.s[5]);
}

} // namespace

// |integral of -300 / integral of 150| over the same window is 2.0.
TEST(AbdominalImpulseRatio, RatioOfConstantForces)
{
    SRatioSignals r = RatioSignals(-300.0, 150.0);
    YqAbdominalImpulseRatio air;
    air.Reset();
    ASSERT_TRUE(Compute(air, r));
    EXPECT_NEAR(air.GetRatio(), 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(air.GetResult(), air.GetRatio());
    // The window is 0 to 0.12 s, its last sample excluded: 0.1199 s of the force.
    EXPECT_NEAR(air.GetLumbarImpulse(), -300.0 * 0.1199, 1e-6);
    EXPECT_NEAR(air.GetIliacImpulse(), 150.0 * 0.1199, 1e-6);
    EXPECT_NEAR(air.GetTotalIliacMin(), 150.0, 1e-6);
    EXPECT_NEAR(air.GetPvluPvruMin(), 75.0, 1e-6);
    EXPECT_NEAR(air.GetLumbarMomentMin(), -50.0, 1e-6);
    EXPECT_DOUBLE_EQ(air.GetIarv(), 2.0);
    EXPECT_DOUBLE_EQ(air.GetLumbarMomentReference(), 125.0);
    EXPECT_DOUBLE_EQ(air.GetLumbarShearReference(), 2500.0);
    ASSERT_TRUE(air.GetIliacImpulseCurve());
    EXPECT_NEAR(air.GetIliacImpulseCurve()->GetYData().back(), air.GetIliacImpulse(), 1e-12);
    ASSERT_TRUE(air.GetPvllPvrlSum());
    EXPECT_EQ(air.GetPvllPvrlSum()->GetNumberOfPoints(), 2001);
}

TEST(AbdominalImpulseRatio, DenominatorNearZeroLeavesTheRatio)
{
    SRatioSignals r = RatioSignals(-300.0, 0.5);
    YqAbdominalImpulseRatio air;
    air.Reset();
    Compute(air, r);
    EXPECT_DOUBLE_EQ(air.GetRatio(), 0.0);
    EXPECT_DOUBLE_EQ(air.GetResult(), 0.0);
}

TEST(AbdominalImpulseRatio, BiasRemovalAndDummy)
{
    // Bias removal is on after construction and takes the constant forces away.
    SRatioSignals biased = RatioSignals(-300.0, 150.0, "6C");
    biased.s[0].SetYData(criteria::test::Knots(kDel, 200.0, {{40.0, 100.0}, {50.0, -2000.0}, {60.0, 100.0}}));
    biased.s[1].SetYData(criteria::test::Knots(kDel, 200.0, {{40.0, -50.0}, {50.0, -300.0}, {60.0, -50.0}}));
    YqAbdominalImpulseRatio air;
    EXPECT_TRUE(air.GetRemoveBias());
    EXPECT_FALSE(Compute(air, biased));
    EXPECT_NEAR(biased.s[0].GetYData().front(), 0.0, 1e-3);
    EXPECT_NEAR(biased.s[1].GetYData().front(), -50.0, 1e-3); // the moment keeps its bias
    ASSERT_FALSE(air.GetMessages().empty());
    EXPECT_EQ(air.GetMessages().back(), "Abdominal Impulse Ratio - Unknown/NonApplicable Dummy Type or Size\n"
                                        "Expected 10 year old Hybrid 3, found Occtyp H3 size 6C");
    EXPECT_DOUBLE_EQ(air.GetIarv(), 1.0);
    air.Reset();
    EXPECT_FALSE(air.GetRemoveBias());
}
