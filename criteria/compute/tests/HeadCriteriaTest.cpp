// The skull fracture correlate, the head resultant acceleration and BrIC: known answers, dummies and failures.
#include "criteria/compute/Bric.h"
#include "criteria/compute/HeadResultantAcceleration.h"
#include "criteria/compute/SkullFractureCorrelate.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Feeds the three head criteria with plateaus, triangles and very short channels whose answers
// follow from simple arithmetic. Plateau and Velocity supply headers the criteria accept, and a
// test then changes a field or a sample count to provoke a warning or a refusal. A warning still
// leaves a computed value, whereas a refused dummy or failed filter ends the run. Filter class
// 1001 is used where filtering has to be visible, because a filtered channel shows a lower class
// afterwards.
constexpr double kDt = 0.0001;

// 100 g from 10 ms to 50 ms, sampled from -10 ms to 100 ms.
yq::CNSignal Plateau(const SHeader& h = {})
{
    // Sample 100 is time zero. The plateau is 40 ms wide, so a window of 15 or 36 ms fits wholly
    // inside it and has a mean of 100 g.
    return Channel(yq::test::Sampled(1101, kDt, -100, [](double t) { return t >= 0.01 && t <= 0.05 ? 100.0 : 0.0; }),
                   kDt, -100, h);
}

// ---- skull fracture correlate

TEST(SkullFractureCorrelate, ThePlateauIsTheMeanAccelerationWhateverTheWindow)
{
    // The probability g / (1 + g) is one half at 166; here g is about 0.0685 and the probability
    // about 0.064.
    const double g = std::pow(100.0 / 166.0, 5.29);
    for (double window : {15.0, 36.0}) {
        SCOPED_TRACE(window);
        YqSkullFractureCorrelate sfc;
        ASSERT_TRUE(sfc.SetWindow(window));
        yq::CNSignal s = Plateau();
        ASSERT_TRUE(sfc.ComputeResultant(s));
        EXPECT_NEAR(sfc.GetResult(), 100.0, 1e-9);
        EXPECT_NEAR(sfc.GetProbability(), g / (1.0 + g), 1e-12);
        EXPECT_EQ(sfc.GetIarv(), 120.0);
        EXPECT_EQ(sfc.GetCriticalSfc(), 166.0);
        // HIC is 0.015 * 100^2.5 = 1500 for 15 ms and 3600 for 36 ms. Dividing by the window in
        // seconds and raising to the power 0.4 gives 100 both times, so the window drops out.
        EXPECT_NEAR(sfc.GetHic().GetResult(), window * 0.001 * std::pow(100.0, 2.5), 1e-6);
        EXPECT_NEAR(sfc.GetHic().GetT2() - sfc.GetHic().GetT1(), window, 1e-9);
        EXPECT_EQ(sfc.GetHic().GetReference15(), 700.0);
        EXPECT_THAT(sfc.GetMessages(), IsEmpty());
    }

    // The truncation limits reach the embedded computation.
    YqSkullFractureCorrelate cut;
    // This limit is in seconds while T1 and T2 are in milliseconds, hence 0.03 here and 30.0
    // below. Uncut, the plateau would go on to 50 ms.
    cut.SetTruncateMax(0.03);
    yq::CNSignal s = Plateau();
    ASSERT_TRUE(cut.ComputeResultant(s));
    EXPECT_LE(cut.GetHic().GetT2(), 30.0);
}

TEST(SkullFractureCorrelate, WindowAndDummies)
{
    YqSkullFractureCorrelate sfc;
    // A zero or negative window is refused and the default of 15 ms stays in force.
    EXPECT_FALSE(sfc.SetWindow(0.0));
    EXPECT_FALSE(sfc.SetWindow(-3.0));
    EXPECT_EQ(sfc.GetWindow(), 15.0);
    EXPECT_EQ(sfc.GetCriticalSfc(), 0.0);

    struct SCase {
        const char* type;
        const char* size;
        const char* message;
    };
    // A wrong size of an accepted type (H3/05) and a type that is not accepted (ES) give different
    // messages.
    const SCase cases[] = {
        {"H3", "50", nullptr}, {"HT", "50", nullptr}, {"S3", "50", nullptr}, {"TH", "50", nullptr},
        {"H3", "05", "SFC - Unknown/NonApplicable Dummy Type"}, {"ES", "50", "NonApplicable Dummy Type -ES"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.size);
        YqSkullFractureCorrelate criterion;
        yq::CNSignal s = Plateau({.type = c.type, .size = c.size});
        EXPECT_EQ(criterion.ComputeResultant(s), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_THAT(criterion.GetMessages(), IsEmpty());
            EXPECT_NEAR(criterion.GetResult(), 100.0, 1e-9);
        } else {
            EXPECT_THAT(criterion.GetMessages(), ElementsAre(c.message));
            EXPECT_EQ(criterion.GetResult(), 0.0);
            EXPECT_EQ(criterion.GetHic().GetResult(), 0.0) << "nothing computed";
        }
    }

    // A dummy it does not know after one it knows keeps no limit of the first.
    yq::CNSignal known = Plateau();
    ASSERT_TRUE(sfc.ComputeResultant(known));
    EXPECT_EQ(sfc.GetIarv(), 120.0);
    yq::CNSignal unknown = Plateau({.type = "ES", .size = "50"});
    EXPECT_FALSE(sfc.ComputeResultant(unknown));
    EXPECT_EQ(sfc.GetIarv(), 0.0);
    EXPECT_EQ(sfc.GetCriticalSfc(), 0.0);
}

TEST(SkullFractureCorrelate, FailuresLeaveNoValue)
{
    // A window shorter than one sample has no length: no SFC, no probability, false.
    YqSkullFractureCorrelate sfc;
    // A good run comes first, so that a value left over from it would show after the failing one.
    yq::CNSignal first = Plateau();
    ASSERT_TRUE(sfc.ComputeResultant(first));
    // Accepted because it is above zero, but the unit is milliseconds: 0.036 ms against a step of
    // 0.1 ms holds no whole sample, so T1 equals T2 and no mean can be formed.
    ASSERT_TRUE(sfc.SetWindow(0.036));
    yq::CNSignal s = Plateau();
    EXPECT_FALSE(sfc.ComputeResultant(s));
    EXPECT_EQ(sfc.GetHic().GetResult(), 0.0);
    EXPECT_EQ(sfc.GetHic().GetT1(), sfc.GetHic().GetT2());
    EXPECT_EQ(sfc.GetResult(), 0.0);
    EXPECT_EQ(sfc.GetProbability(), 0.0);
    EXPECT_THAT(sfc.GetMessages(), ElementsAre("SFC - HIC window has zero length"));

    // The embedded computation's messages reach this criterion's list.
    YqSkullFractureCorrelate warned;
    // A wrong attachment is just a warning. The same object then gets a zero time step, which must
    // wipe the value of this run.
    yq::CNSignal chest = Plateau({.senatt = "CHST"});
    EXPECT_TRUE(warned.ComputeResultant(chest));
    EXPECT_THAT(warned.GetMessages(), ElementsAre("HIC - UDS sensor Attachment not on HEAD"));
    yq::CNSignal noStep = Plateau();
    noStep.SetDEL(0.0);
    EXPECT_FALSE(warned.ComputeResultant(noStep));
    EXPECT_EQ(warned.GetResult(), 0.0);
    EXPECT_EQ(warned.GetMessages().back(), "HIC - Invalid Time Step, must have constant time increment");

    // Three axes: a filter the channel refuses ends it before the resultant.
    const SHeader raw{.axis = "XG", .filterClass = 1001};
    // Two samples are too few to filter. The length of y also differs from the others, so going on
    // to the resultant would add a further message about unequal lengths.
    yq::CNSignal x = Channel(std::vector<double>(100, 5.0), kDt, 0, raw), y = Channel({1.0, 2.0}, kDt, 0, raw),
                 z = Channel(std::vector<double>(100, 5.0), kDt, 0, raw);
    YqSkullFractureCorrelate axes;
    EXPECT_FALSE(axes.Compute(x, y, z));
    EXPECT_THAT(axes.GetMessages(),
                ElementsAre("Too few data points to filter a signal", "SFC - Error Filtering Acceleration Data"));
}

TEST(SkullFractureCorrelate, ThreeAxesMakeTheResultant)
{
    yq::CNSignal x = Plateau({.axis = "XG"}), y = Plateau({.axis = "YG"}), z = Plateau({.axis = "ZG"});
    for (double& v : y.GetYData())
        v = 0.0;
    for (double& v : z.GetYData())
        v = 0.0;
    YqSkullFractureCorrelate sfc;
    ASSERT_TRUE(sfc.Compute(x, y, z));
    EXPECT_NEAR(sfc.GetResult(), 100.0, 1e-9);
}

// ---- head resultant acceleration

TEST(HeadResultantAcceleration, ThePeakIsTakenFromTimeZeroOn)
{
    // -20 ms to 100 ms, largest at -5 ms, the largest after zero at 30 ms.
    auto channel = [] {
        // A triangle that loses 1 g per millisecond on both sides of 80 g at 30 ms, plus one
        // sample of 500 g at -5 ms. That sample is matched with a tolerance because its time is a
        // computed floating-point number.
        return Channel(yq::test::Sampled(121, 0.001, -20, [](double t) {
                           return std::fabs(t + 0.005) < 1e-9 ? 500.0 : 80.0 - std::fabs(t - 0.03) * 1000.0;
                       }),
                       0.001, -20, {});
    };
    YqHeadResultantAcceleration hra;
    yq::CNSignal s = channel();
    ASSERT_TRUE(hra.ComputeResultant(s));
    EXPECT_NEAR(hra.GetResult(), 80.0, 1e-9);
    EXPECT_NEAR(hra.GetPeak(), 80.0, 1e-9);
    EXPECT_NEAR(hra.GetTimeOfPeak(), 30.0, 1e-9);
    EXPECT_EQ(hra.GetIarv(), 0.0);
    // With no start given by the caller, the criterion sets it to zero itself.
    EXPECT_TRUE(hra.IsTruncateMinSet());
    EXPECT_EQ(hra.GetTruncateMin(), 0.0);

    YqHeadResultantAcceleration later;
    later.SetTruncateMin(0.04);
    s = channel();
    ASSERT_TRUE(later.ComputeResultant(s));
    EXPECT_EQ(later.GetTruncateMin(), 0.04) << "a later start stays";
    // At 40 ms the triangle is down to 70 g, the largest value left after this cut.
    EXPECT_NEAR(later.GetTimeOfPeak(), 40.0, 1e-9);
    YqHeadResultantAcceleration earlier;
    // A start before zero would let the 500 g sample in, so it has to be raised to 0.
    earlier.SetTruncateMin(-0.01);
    s = channel();
    ASSERT_TRUE(earlier.ComputeResultant(s));
    EXPECT_EQ(earlier.GetTruncateMin(), 0.0);

    // Any dummy; a channel that is no resultant is computed and answered false, without a message.
    yq::CNSignal axis = Channel({1, 9, 3}, 0.001, 0, {.axis = "XG", .type = "ZZ", .size = "77"});
    YqHeadResultantAcceleration notResultant;
    EXPECT_FALSE(notResultant.ComputeResultant(axis));
    // The value is present although the answer was false, so false does not imply a result of 0.
    EXPECT_EQ(notResultant.GetResult(), 9.0);
    EXPECT_EQ(notResultant.GetIarv(), 0.0);
    EXPECT_THAT(notResultant.GetMessages(), IsEmpty());
}

TEST(HeadResultantAcceleration, ChecksAndAxes)
{
    yq::CNSignal s = Channel({1, 9, 3}, 0.001, 0, {.yUnits = "M/S**2", .senatt = "HD9X"});
    YqHeadResultantAcceleration hra;
    EXPECT_TRUE(hra.ComputeResultant(s));
    EXPECT_THAT(hra.GetMessages(), ElementsAre("Head Resultant Acceleration - Unknown senatt (HD9X)",
                                               "Head Resultant Acceleration - Unknown units (M/S**2)"));

    // Sample by sample the resultants are sqrt(9 + 16) = 5, 2 and 1, so the peak is at time 0.
    yq::CNSignal x = Channel({3, 0, 0}, 0.001, 0, {.axis = "XG"}), y = Channel({4, 0, 1}, 0.001, 0, {.axis = "YG"}),
                 z = Channel({0, 2, 0}, 0.001, 0, {.axis = "ZG"});
    YqHeadResultantAcceleration axes;
    ASSERT_TRUE(axes.Compute(x, y, z));
    EXPECT_DOUBLE_EQ(axes.GetResult(), 5.0);
    EXPECT_EQ(axes.GetTimeOfPeak(), 0.0);

    // Every filter runs; any refusal ends the computation.
    const SHeader raw{.axis = "XG", .filterClass = 1001};
    yq::CNSignal bad = Channel({1.0, 2.0}, kDt, 0, raw), good = Channel(std::vector<double>(50, 2.0), kDt, 0, raw),
                 alsoBad = Channel({1.0}, kDt, 0, raw);
    YqHeadResultantAcceleration failed;
    EXPECT_FALSE(failed.Compute(bad, good, alsoBad));
    // The middle channel is filtered although the one before it failed. BrIC differs: there the
    // channel after the failing one keeps its class.
    EXPECT_EQ(good.GetFilterClass(), 1000);
    EXPECT_THAT(failed.GetMessages(),
                ElementsAre("Too few data points to filter a signal", "Too few data points to filter a signal",
                            "Head Resultant Acc - error Filtering signals CFC1000"));

    yq::CNSignal shorter = Channel({3, 0}, 0.001, 0, {.axis = "ZG"});
    YqHeadResultantAcceleration unequal;
    EXPECT_FALSE(unequal.Compute(x, y, shorter));
    EXPECT_THAT(unequal.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));
}

// ---- BrIC

SHeader Velocity(const char* axis, const char* units = "RADIANS/SEC", const char* type = "TH", const char* size = "50")
{
    return {.yUnits = units, .axis = axis, .senatt = "HDCG", .type = type, .size = size};
}

TEST(Bric, PeaksAgainstTheCriticalVelocities)
{
    // Peaks equal to the critical velocities on all three axes; y mostly negative.
    auto run = [](double scale, const char* units, YqBric& bric) {
        // Each axis peaks at its critical velocity, so three ratios of 1 give sqrt(3), about
        // 1.732. The y peak must keep its minus sign, and z holds +42.87 and -42.87 to settle
        // which of two equal magnitudes is reported.
        yq::CNSignal x = Channel({0, 66.25 * scale, 10 * scale}, 0.001, 0, Velocity("XL", units));
        yq::CNSignal y = Channel({5 * scale, -56.45 * scale, -30 * scale}, 0.001, 0, Velocity("YL", units));
        yq::CNSignal z = Channel({42.87 * scale, -42.87 * scale, 0}, 0.001, 0, Velocity("ZL", units));
        return bric.Compute(x, y, z);
    };
    YqBric radians;
    radians.Reset();
    ASSERT_TRUE(run(1.0, "RADIANS/SEC", radians));
    EXPECT_NEAR(radians.GetResult(), std::sqrt(3.0), 1e-12);
    EXPECT_EQ(radians.GetIarv(), 1.05);
    EXPECT_DOUBLE_EQ(radians.GetPeak(YqBric::kY), -56.45) << "signed";
    EXPECT_EQ(radians.GetTimeOfPeak(YqBric::kY), 1.0);
    EXPECT_DOUBLE_EQ(radians.GetPeak(YqBric::kZ), 42.87) << "equal magnitudes take the largest value";
    EXPECT_EQ(radians.GetTimeOfPeak(YqBric::kZ), 0.0);
    EXPECT_EQ(radians.GetCriticalVelocity(YqBric::kX), 66.25);

    YqBric degrees;
    degrees.Reset();
    // The same motion in degrees: the x peak becomes about 3796 and must be converted before it is
    // divided by the critical velocity.
    ASSERT_TRUE(run(180.0 / std::numbers::pi, "DEGREES/SEC", degrees));
    EXPECT_NEAR(degrees.GetResult(), radians.GetResult(), 1e-7);
    EXPECT_THAT(degrees.GetMessages(), IsEmpty());
}

TEST(Bric, Dummies)
{
    struct SCase {
        const char* type;
        const char* size;
        double iarv;
        const char* message;
    };
    // TK/05 is refused for its size, but H3/50 and WS/05 are reported as an unknown type although
    // both types occur with another size. A refused dummy leaves the limit at 0.87.
    const SCase cases[] = {
        {"TH", "50", 1.05, nullptr}, {"TM", "50", 1.05, nullptr},
        {"TK", "05", 0.87, "BRIC - NonApplicable Dummy Size"},
        {"H3", "05", 1.05, nullptr}, {"WS", "50", 0.85, nullptr}, {"S2", "05", 0.85, nullptr},
        {"H3", "50", 0.87, "BRIC - Unknown/NonApplicable Dummy Type"},
        {"WS", "05", 0.87, "BRIC - Unknown/NonApplicable Dummy Type"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.size);
        SHeader h = Velocity("XL", "RADIANS/SEC", c.type, c.size);
        h.filterClass = 1001;
        // Copies of one channel, so all three carry axis XL; the empty message list shows that
        // BrIC does not object.
        yq::CNSignal x = Channel(std::vector<double>(200, 1.0), kDt, 0, h), y = x, z = x;
        YqBric bric;
        bric.Reset();
        EXPECT_EQ(bric.Compute(x, y, z), c.message == nullptr);
        EXPECT_EQ(bric.GetIarv(), c.iarv);
        if (c.message == nullptr) {
            EXPECT_THAT(bric.GetMessages(), IsEmpty());
            EXPECT_EQ(x.GetFilterClass(), 60);
        } else {
            EXPECT_THAT(bric.GetMessages(), ElementsAre(c.message));
            EXPECT_EQ(x.GetFilterClass(), 1001) << "nothing filtered";
        }
    }

    SHeader raw = Velocity("XL");
    raw.filterClass = 1001;
    // The short y channel stops the run before z is reached, so z keeps class 1001.
    yq::CNSignal x = Channel(std::vector<double>(200, 1.0), kDt, 0, raw), y = Channel({1.0, 2.0}, kDt, 0, raw), z = x;
    YqBric bric;
    EXPECT_FALSE(bric.Compute(x, y, z));
    EXPECT_THAT(bric.GetMessages(), ElementsAre("Too few data points to filter a signal",
                                                "BrIC - Error Filtering Angular Velocity Data"));
    EXPECT_EQ(z.GetFilterClass(), 1001);
}

} // namespace
