// The ankle rotation: peaks from known angles, radians to degrees, the THOR limit and unknown dummies.
#include "criteria/compute/Jervaine.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Baseline header that draws no message; cases copy it and change only the fields under test, so a
// message can be traced to a changed field.
const SHeader kAngle{.yUnits = "DEGREES", .axis = "XL", .senatt = "ANKL", .type = "TH", .size = "50"};

// 60 samples of 1 ms: the maximum at 15 ms, the minimum at 40 ms.
std::vector<double> Angles(double minimum, double maximum)
{
    // The other 58 samples stay 0, so the two written values are the extremes only while minimum
    // is below 0 and maximum above it.
    std::vector<double> y(60, 0.0);
    y[15] = maximum;
    y[40] = minimum;
    return y;
}

TEST(Jervaine, PeakRotationFromKnownAngles)
{
    YqJervaine ankle;
    yq::CNSignal angle = Channel(Angles(-20.0, 15.0), 0.001, 0, kAngle);
    ASSERT_TRUE(ankle.Compute(angle));
    // The result is the extreme of larger magnitude with its sign kept: |-20| beats 15, so -20.
    // TakePeakAsResult below switches to the maximum without a new Compute.
    EXPECT_EQ(ankle.GetResult(), -20.0);
    EXPECT_EQ(ankle.GetMinimum(), -20.0);
    EXPECT_EQ(ankle.GetMaximum(), 15.0);
    EXPECT_NEAR(ankle.GetTimeOfMinimum(), 40.0, 1e-9);
    EXPECT_NEAR(ankle.GetTimeOfMaximum(), 15.0, 1e-9);
    EXPECT_EQ(ankle.GetIarv(), 35.0);
    EXPECT_THAT(ankle.GetMessages(), IsEmpty());
    ankle.TakePeakAsResult();
    EXPECT_EQ(ankle.GetResult(), 15.0);

    // Radians become degrees; a degrees channel after it is not scaled again.
    SHeader rad = kAngle;
    rad.yUnits = "RAD";
    rad.size = "05";
    yq::CNSignal radians = Channel(Angles(-0.1, 0.5), 0.001, 0, rad);
    ASSERT_TRUE(ankle.Compute(radians));
    // The same object is used again without Reset, so the earlier extremes must be replaced. Here
    // the maximum wins, 0.5 against 0.1, and becomes about 28.648 degrees.
    EXPECT_DOUBLE_EQ(ankle.GetResult(), 0.5 * 57.29577951308232);
    EXPECT_NEAR(ankle.GetResult(), 28.6, 0.05);
    EXPECT_DOUBLE_EQ(radians.GetYData()[15], 0.5 * 57.29577951308232) << "the channel is scaled in place";
    yq::CNSignal degrees = Channel(Angles(-20.0, 15.0), 0.001, 0, kAngle);
    // The radian factor must not linger in the object: applied here it would turn -20 into about
    // -1145.9.
    ASSERT_TRUE(ankle.Compute(degrees));
    EXPECT_EQ(ankle.GetResult(), -20.0);

    // Other units only warn and are not scaled.
    SHeader rate = kAngle;
    // The unit begins with DEGREES, so accepting units by their first letters would lose the
    // warning expected below.
    rate.yUnits = "DEGREES/SEC";
    rate.senatt = "FOOT RIGHT REAR";
    YqJervaine r;
    yq::CNSignal s = Channel(Angles(-1.0, 2.0), 0.001, 0, rate);
    ASSERT_TRUE(r.Compute(s));
    EXPECT_EQ(r.GetResult(), 2.0);
    EXPECT_THAT(r.GetMessages(), ElementsAre("Warning - Jervaine, Y Units not Degrees or Radians"));
}

TEST(Jervaine, AChannelTurnedIntoDegreesCarriesDegreesAndIsNotScaledAgain)
{
    const struct {
        const char* units;
        const char* after;
    } cases[] = {{"RAD", "DEG"}, {"RADIANS", "DEGREES"}, {"DEG", "DEG"}, {"DEGREES", "DEGREES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        SHeader header = kAngle;
        header.yUnits = c.units;
        yq::CNSignal angle = Channel(Angles(-0.1, 0.5), 0.001, 0, header);
        YqJervaine ankle;
        ASSERT_TRUE(ankle.Compute(angle));
        EXPECT_EQ(angle.GetYUnits(), c.after);
        const double peak = ankle.GetResult();
        // The channel computed once more, as an evaluation that runs again over the same channel does.
        ankle.Reset();
        ASSERT_TRUE(ankle.Compute(angle));
        // For RAD both passes must give about 28.65. The unit rewritten by the first pass is what
        // keeps the second from scaling again, which would give about 1641.
        EXPECT_NEAR(ankle.GetResult(), peak, 1e-9);
        EXPECT_EQ(angle.GetYUnits(), c.after);
    }
}

TEST(Jervaine, AnUnknownDummyIsEvaluatedButAnswersFalse)
{
    struct SCase {
        const char* type;
        const char* size;
        const char* message;
    };
    // The type and the size are refused separately: H3 fails although size 50 is known, HT passes
    // as a type and fails on 95. The attachment warning comes before the lookup's message.
    const SCase cases[] = {{"H3", "50", "Jervaine - Unknown Dummy type"}, {"HT", "95", "Jervaine - Unknown Dummy size"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        SHeader h = kAngle;
        h.type = c.type;
        h.size = c.size;
        h.senatt = "TBLL";
        YqJervaine ankle;
        yq::CNSignal angle = Channel(Angles(-20.0, 15.0), 0.001, 0, h);
        EXPECT_FALSE(ankle.Compute(angle));
        EXPECT_EQ(ankle.GetResult(), -20.0);
        EXPECT_EQ(ankle.GetIarv(), 0.0) << "no limit for a dummy without one";
        EXPECT_THAT(ankle.GetMessages(), ElementsAre("Warning - Jervaine, senatt not FOTL, FOTR - TBLL", c.message));
    }

    // A THOR after an unknown dummy, and an unknown one after a THOR.
    YqJervaine ankle;
    EXPECT_TRUE(ankle.ComputeForDummy("TM", "05"));
    EXPECT_FALSE(ankle.ComputeForDummy("Q", "05"));
    EXPECT_EQ(ankle.GetIarv(), 0.0);
    ankle.Reset();
    // Two different values mean "no limit": 1 after Reset, before a dummy is looked up, and 0
    // after a lookup that found none.
    EXPECT_EQ(ankle.GetIarv(), 1.0);
    EXPECT_EQ(ankle.GetScaleFactor(), 1.0);
    EXPECT_EQ(ankle.GetMaximum(), 0.0);
}

} // namespace
