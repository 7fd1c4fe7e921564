// The WorldSID rib-eye ribs and shoulder force: peaks by side, reference values, checks and the inversion warning.
#include "criteria/compute/WsRibeye.h"

#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/UnlistedDummy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Feeds synthetic one-channel traces to the rib deflection and shoulder force criteria and checks
// the result, its time, the reference value and the messages. Trace gives every input one positive
// and one negative peak, so the result shows which sign a criterion picked. Compute can change the
// signal it is given, so the first two tests build a fresh trace for each call.
constexpr double kDel = 0.0001;
const SHeader kRib{.yUnits = "MM", .axis = "YL", .senatt = "RBLU", .type = "WS", .filterClass = 1001};

// With nfp 0 the trace is zero at 0, 10 and 20 ms, with max at 5 ms and min at 15 ms. nfp shifts
// the start: -100 points of 0.0001 s begin the channel at -10 ms.
yq::CNSignal Trace(double max, double min, const SHeader& h, int nfp = 0)
{
    return Channel(Knots(kDel, 20.0, {{0, 0}, {5, max}, {10, 0}, {15, min}, {20, 0}}), kDel, nfp, h);
}

TEST(WsRibeye, PeakBySideUnfiltered)
{
    std::vector<YqWsThoraxRibeye> ribs{YqWsThoraxRibeye(0), YqWsThoraxRibeye(1)};
    ribs[1].SetLeftSide(false);
    yq::CNSignal left = Trace(30, -38, kRib), right = Trace(30, -38, kRib);
    ASSERT_TRUE(ribs[0].Compute(left));
    ASSERT_TRUE(ribs[1].Compute(right));
    // Both ribs get the same trace. The left side takes the positive peak, 30, although -38 is
    // larger in magnitude; the right side takes the negative one.
    EXPECT_DOUBLE_EQ(ribs[0].GetResult(), 30.0);
    EXPECT_NEAR(ribs[0].GetTimeOfResult(), 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(ribs[1].GetResult(), -38.0) << "the sign stays";
    EXPECT_NEAR(ribs[1].GetTimeOfResult(), 15.0, 1e-9);
    EXPECT_EQ(ribs[1].GetIarv(), 50.0);
    EXPECT_EQ(right.GetFilterClass(), 1001) << "not filtered";
    EXPECT_EQ(ribs[1].GetRibIndex(), 1);
    // Reset also returns the side to left, so a right-hand rib needs SetLeftSide(false) again
    // afterwards.
    ribs[1].Reset();
    EXPECT_EQ(ribs[1].GetRibIndex(), -1);
    EXPECT_TRUE(ribs[1].IsLeftSide());

    YqWsAbdomenRibeye abdomen(3);
    yq::CNSignal a = Trace(30, -38, kRib);
    ASSERT_TRUE(abdomen.Compute(a));
    EXPECT_EQ(abdomen.GetIarv(), 47.0);
    EXPECT_THAT(abdomen.GetMessages(), IsEmpty());

    // Another dummy only adds its message; a channel without a constant step fails.
    SHeader hybrid = kRib;
    hybrid.type = "H3";
    yq::CNSignal h = Trace(30, -38, hybrid);
    h.SetXType("");
    EXPECT_TRUE(abdomen.Compute(h));
    EXPECT_DOUBLE_EQ(abdomen.GetResult(), 30.0);
    yq::CNSignal xy = Trace(30, -38, kRib);
    xy.SetDEL(0.0);
    EXPECT_FALSE(abdomen.Compute(xy));
    EXPECT_EQ(abdomen.GetResult(), 0.0);
    // Messages pile up over the calls on one object: none from the first trace, two from the H3
    // trace, one from the trace with a step of 0.
    EXPECT_THAT(abdomen.GetMessages(), ElementsAre("Abdomen Ribeye Deflection - UDS must have X Type TIME",
                                                   "Abdomen Ribeye Deflection - Unknown/NonApplicable Dummy Type",
                                                   "Abdomen Ribeye Deflection  requires constant interval data"));
    YqWsThoraxRibeye thorax;
    // Called directly, the lookup returns false for an unlisted dummy, whereas the abdomen Compute
    // above added its message and still returned true.
    EXPECT_FALSE(thorax.ComputeForDummy("ES", "50"));
    EXPECT_THAT(thorax.GetMessages(), ElementsAre("Ribeye Deflection - Unknown/NonApplicable Dummy Type"));
}

const SHeader kShoulder{.yUnits = "NWT", .axis = "YL", .senatt = "SHLL", .type = "WS"};

TEST(WsShoulderForce, CompressivePeakAndTheInversionWarning)
{
    YqWsShoulderForce shoulder;
    EXPECT_EQ(shoulder.GetIarv(), 6000.0);
    yq::CNSignal s = Trace(2700, -2500, kShoulder);
    ASSERT_TRUE(shoulder.Compute(s));
    // The compressive peak is the negative one, reported as a magnitude: -2500 gives 2500. The
    // larger tensile 2700 does not replace it but raises the warning.
    EXPECT_DOUBLE_EQ(shoulder.GetResult(), 2500.0);
    EXPECT_NEAR(shoulder.GetTimeOfPeak(), 15.0, 1e-9);
    EXPECT_EQ(shoulder.GetIarv(), 3000.0);
    EXPECT_THAT(shoulder.GetMessages(),
                ElementsAre("WS ShoulderForce - Potential signal inversion, Peak Tensile > Peak Compressive"));

    // A channel from -10 ms: a later lower limit moves back to 0, an earlier one stays.
    for (const auto& [limit, kept] : {std::pair{0.005, 0.0}, std::pair{-0.005, -0.005}}) {
        SCOPED_TRACE(limit);
        SHeader sid = kShoulder;
        sid.type = "S2";
        YqWsShoulderForce early;
        early.SetTruncateMin(limit);
        yq::CNSignal e = Trace(100, -200, sid, -100);
        ASSERT_TRUE(early.Compute(e));
        EXPECT_EQ(early.GetTruncateMin(), kept);
        // Compute cuts the caller's signal itself: its start moves from -10 ms to the limit that
        // was kept.
        EXPECT_NEAR(e.GetXMin(), kept, 1e-12);
        EXPECT_EQ(early.GetIarv(), 6000.0) << "another dummy keeps the limit of the reset";
        EXPECT_THAT(early.GetMessages(), ElementsAre("WS ShoulderForce - Unknown/NonApplicable Dummy Type"));
    }

    YqWsShoulderForce bad;
    yq::CNSignal xy = Trace(100, -200, {.yUnits = "NWT", .axis = "ZL", .type = "WS"});
    xy.SetDEL(0.0);
    EXPECT_FALSE(bad.Compute(xy));
    EXPECT_THAT(bad.GetMessages(), ElementsAre("WS ShoulderForce requires constant interval data",
                                               "WS ShoulderForce - Error Filtering Data"));
}

// Another dummy than the WorldSID keeps the IARV as it was (50 and 6000 after
// the resets): the ribs fail the lookup, the shoulder force passes it.
TEST(WsCriteria, OtherDummiesKeepTheIarv)
{
    using criteria::test::OneChannelSubject;
    const yq::CNSignal rib = Trace(30, -38, kRib), shoulder = Trace(2700, -2500, kShoulder);
    // The abdomen rib and the shoulder force show that a WS value does not linger: they go from 47
    // to 50 and from 3000 to 6000. The thorax rib has 50 both times, so there the lookup result
    // and the message tell the dummies apart.
    const criteria::test::SUnlistedDummy cases[] = {
        {"thorax rib", OneChannelSubject(std::make_shared<YqWsThoraxRibeye>(2), rib), {"WS"}, 50.0, {"H3"}, false,
         {"Ribeye Deflection - Unknown/NonApplicable Dummy Type"}, 50.0},
        {"abdomen rib", OneChannelSubject(std::make_shared<YqWsAbdomenRibeye>(1), rib), {"WS"}, 47.0, {"ES"}, false,
         {"Abdomen Ribeye Deflection - Unknown/NonApplicable Dummy Type"}, 50.0},
        {"shoulder force", OneChannelSubject(std::make_shared<YqWsShoulderForce>(), shoulder), {"WS"}, 3000.0,
         {"S2"}, true, {"WS ShoulderForce - Unknown/NonApplicable Dummy Type"}, 6000.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

} // namespace
