// The Q dummy's lateral chest deflection and upper spine acceleration: peaks, reference values and checks.
#include "criteria/compute/QChestDeflection.h"

#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/UnlistedDummy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Chest deflection and upper spine acceleration of the Q dummies are checked on one kind of trace,
// a positive peak at 5 ms followed by a negative one at 15 ms. Trace builds it from two peak
// values and a header, Compute picks the peak of larger magnitude, and the getters give value,
// time and limit. The valid headers kChest and kSpine are the starting point, and the other tests
// change or replace them to bring out warnings and refusals.
constexpr double kDel = 0.0001;
const SHeader kChest{.yUnits = "MM", .axis = "YL", .senatt = "CHEST", .type = "QC", .size = "3C"};
const SHeader kSpine{.yUnits = "G'S", .axis = "YG", .senatt = "SPNU", .type = "QS", .size = "6C"};

// The knots are in milliseconds, the step kDel in seconds. Straight lines between them make the
// two peaks the exact extremes of the trace.
yq::CNSignal Trace(double max, double min, const SHeader& h)
{
    return Channel(Knots(kDel, 20.0, {{0, 0}, {5, max}, {10, 0}, {15, min}, {20, 0}}), kDel, 0, h);
}

TEST(QDummyCriteria, ThePeakOfLargerMagnitude)
{
    // One trace serves both criteria, which share the time but not the sign: 10 and -25 give 25
    // for the chest and -25 for the spine, both at 15 ms.
    struct SCase {
        double max, min;
        double chest, spine, time;
    };
    const SCase cases[] = {
        {10, -25, 25, -25, 15.0}, // the chest keeps the magnitude, the spine the sign
        {45, -45, 45, 45, 5.0},   // the smallest must be strictly larger in magnitude
        {30, -5, 30, 30, 5.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.min);
        YqQChestDeflection chest;
        yq::CNSignal d = Trace(c.max, c.min, kChest);
        ASSERT_TRUE(chest.Compute(d));
        EXPECT_DOUBLE_EQ(chest.GetResult(), c.chest);
        EXPECT_NEAR(chest.GetTimeOfResult(), c.time, 1e-9);
        // The minimum keeps its sign even where the result is its magnitude, and the time of the
        // maximum stays 5 ms when the result comes from the minimum.
        EXPECT_DOUBLE_EQ(chest.GetMinimum(), c.min);
        EXPECT_NEAR(chest.GetTimeOfMaximum(), 5.0, 1e-9);
        EXPECT_EQ(chest.GetIarv(), 23.0);
        EXPECT_THAT(chest.GetMessages(), IsEmpty());

        YqQUpperSpineLateralAcc spine;
        yq::CNSignal a = Trace(c.max, c.min, kSpine);
        ASSERT_TRUE(spine.Compute(a));
        EXPECT_DOUBLE_EQ(spine.GetResult(), c.spine);
        EXPECT_NEAR(spine.GetTimeOfResult(), c.time, 1e-9);
        EXPECT_EQ(spine.GetIarv(), 0.0);
        EXPECT_THAT(spine.GetMessages(), IsEmpty());
    }
}

TEST(QDummyCriteria, OtherDummiesAndChecks)
{
    // Another dummy fails without a message, yet the values are computed.
    SHeader hybrid = kChest;
    // The type is matched as a whole code: QC and QS are accepted, but Q3 is not, although it
    // begins with the same letter.
    hybrid.type = "Q3";
    YqQChestDeflection chest;
    yq::CNSignal d = Trace(10, -25, hybrid);
    EXPECT_FALSE(chest.Compute(d));
    EXPECT_THAT(chest.GetMessages(), IsEmpty());
    EXPECT_DOUBLE_EQ(chest.GetResult(), 25.0);
    EXPECT_EQ(chest.GetIarv(), 1.0);

    SHeader bad{.yUnits = "IN", .axis = "", .senatt = "CHST ", .type = "QC"};
    yq::CNSignal b = Trace(10, -25, bad);
    // Together with the header this spoils every checked property at once. The messages come in
    // check order, and the zero step has none, so a caller must look at the answer as well.
    b.SetXType("X");
    b.SetXUnits("MSEC");
    b.SetDEL(0.0);
    EXPECT_FALSE(chest.Compute(b));
    EXPECT_THAT(chest.GetMessages(), ElementsAre("Warning - Q dummy Chest Deflection, UDS must have X Type TIME",
                                                 "Warning - Q dummy Chest Deflection, UDS xUnits not SECONDS",
                                                 "Warning - Q dummy Chest Deflection, Axis not specified",
                                                 "Warning - Q dummy Chest Deflection, UDS sensor Attachment not CHEST",
                                                 "Warning - Q dummy Chest Deflection, UDS Y Units not millimeters"));

    YqQUpperSpineLateralAcc spine;
    SHeader x{.yUnits = "MM", .axis = "XL", .senatt = "SPNL", .type = "H3"};
    // The values are computed before the dummy is refused: -45 is strictly larger in magnitude
    // than 30 and is returned with its sign. Neither the H3 nor the units add a message.
    yq::CNSignal a = Trace(30, -45, x);
    EXPECT_FALSE(spine.Compute(a));
    EXPECT_DOUBLE_EQ(spine.GetResult(), -45.0);
    EXPECT_THAT(spine.GetMessages(),
                ElementsAre("Warning - Q dummy Upper Spine Acceleration, UDS axis not Y axis",
                            "Warning - Q dummy Upper Spine Acceleration, UDS sensor Attachment not Upper Spine"));
}

// Another dummy than a Q fails without a message and keeps the IARV as it was (1.0 after the reset).
TEST(QDummyCriteria, OtherDummiesKeepTheIarv)
{
    using criteria::test::OneChannelSubject;
    // Calling the lambda makes a new criterion object with its own trace, so no row of the table
    // starts with the limit of another.
    const auto chest = [] { return OneChannelSubject(std::make_shared<YqQChestDeflection>(), Trace(10, -25, kChest)); };
    const auto spine = [] {
        return OneChannelSubject(std::make_shared<YqQUpperSpineLateralAcc>(), Trace(10, -25, kSpine));
    };
    // After the name and the subject a row holds a listed dummy with its limit, then the unlisted
    // one with the expected answer, messages and limit. The spine's listed limit of 0 differs from
    // the 1 after the reset, so the two can be told apart.
    const criteria::test::SUnlistedDummy cases[] = {
        {"chest", chest(), {"QC", "3C"}, 23.0, {"Q3"}, false, {}, 1.0},
        {"chest, Hybrid III", chest(), {"QS", "6C"}, 23.0, {"H3", "6C"}, false, {}, 1.0},
        {"upper spine", spine(), {"QS", "6C"}, 0.0, {"H3"}, false, {}, 1.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

} // namespace
