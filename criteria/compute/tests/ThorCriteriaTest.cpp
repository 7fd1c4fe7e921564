// The THOR chest corners with their PCA score, the abdomen compression and the acetabulum force.
#include "criteria/compute/ThorChest.h"

#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/UnlistedDummy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SDummy;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sample step in seconds, so 0.1 ms; a trace of 20 ms has 201 points.
constexpr double kDel = 0.0001;
// Class 1001 marks the channel as unfiltered, so the criteria filter it. The size is left at the
// header's default, which the THOR checks accept.
const SHeader kThor{.yUnits = "MM", .axis = "XL", .senatt = "CHLU", .type = "TH", .filterClass = 1001};

// A triangle that rises from 0 to its peak at atMs and falls back to 0 at 20 ms. atMs has to lie
// between 0 and 20 for the knots to stay in order.
yq::CNSignal Peak(double peak, double atMs, const SHeader& h = kThor)
{
    return Channel(Knots(kDel, 20.0, {{0, 0}, {atMs, peak}, {20, 0}}), kDel, 0, h);
}

// Follows the chest from twelve channels to corner peaks, result and PCA score, then enters the
// same path later: first with ready corner signals, then with one corner at a time.
TEST(ThorChest, CornersResultAndPcaScore)
{
    // In the order left upper, right upper, left lower, right lower, which is also the index order
    // of GetCornerPeak.
    const double peaks[] = {30, 20, 25, 35};
    std::array<yq::CNSignal, 12> s;
    for (std::size_t c = 0; c < 4; ++c) {
        // The channels come in groups of X, Y and Z per corner. Y and Z are zero, so the resultant
        // of a corner equals its X channel. The peaks lie at 4, 5, 6 and 7 ms, so a mix-up of
        // corners would show in the times too.
        s[3 * c] = Peak(peaks[c], 4.0 + c);
        s[3 * c + 1] = Peak(0.0, 10.0);
        s[3 * c + 2] = Peak(-0.0, 10.0);
    }
    YqThorChest chest;
    chest.Reset();
    // A limit of 5 ms would cut off the peaks at 6 and 7 ms. The point count and the corner times
    // below show that it has no effect.
    chest.SetTruncateMax(0.005);
    ASSERT_TRUE(chest.ComputeAll(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]));
    EXPECT_THAT(chest.GetMessages(), IsEmpty());
    EXPECT_EQ(s[0].GetYCount(), 201) << "never truncated";
    // The last channel is checked, in the caller's own array: filtering reaches all corners and
    // changes the signals in place.
    EXPECT_EQ(s[11].GetFilterClass(), 180);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        // The class-180 filter rounds the tip of each triangle a little.
        EXPECT_NEAR(chest.GetCornerPeak(c), peaks[c], 0.05 * peaks[c]);
        EXPECT_NEAR(chest.GetCornerTime(c), 4.0 + c, 0.5);
    }
    // Reads back the filtered peaks, so the sums and the score below can be compared exactly,
    // without the tolerance the filter needs above.
    const double lu = chest.GetCornerPeak(0), ru = chest.GetCornerPeak(1);
    const double ll = chest.GetCornerPeak(2), rl = chest.GetCornerPeak(3);
    // The result is the largest of the four corners, here the right lower one.
    EXPECT_EQ(chest.GetResult(), rl);
    EXPECT_DOUBLE_EQ(chest.GetUpperSum(), lu + ru);
    EXPECT_DOUBLE_EQ(chest.GetLowerDifference(), std::fabs(ll - rl));
    EXPECT_DOUBLE_EQ(chest.GetPcaScore(), 0.485 * (lu + ru) / 17.509 + 0.493 * std::fabs(lu - ru) / 10.479 +
                                              0.499 * (ll + rl) / 15.526 + 0.522 * std::fabs(ll - rl) / 11.996);
    EXPECT_EQ(chest.GetIarv(), 52.33);

    // Unfiltered corners of known peaks: the PCA score of 30, 20, 25 and 35 mm.
    SHeader plain = kThor;
    // A channel already at class 60 keeps its values, so the peaks come out exactly.
    plain.filterClass = 60;
    YqThorChest known;
    ASSERT_TRUE(known.ComputeFromCorners(Peak(30, 5, plain), Peak(20, 5, plain), Peak(25, 5, plain),
                                         Peak(35, 5, plain)));
    EXPECT_EQ(known.GetResult(), 35.0);
    // Upper sum 30 + 20 = 50, upper difference 10, lower sum 25 + 35 = 60, lower difference 10;
    // each is scaled by its own divisor and weight.
    EXPECT_NEAR(known.GetPcaScore(),
                0.485 * 50 / 17.509 + 0.493 * 10 / 10.479 + 0.499 * 60 / 15.526 + 0.522 * 10 / 11.996, 1e-12);

    // Corner by corner: another position stores nothing; the result comes last.
    YqThorChest single;
    single.Reset();
    yq::CNSignal x = Peak(30, 5, plain), y = Peak(0, 5, plain), z = Peak(0, 5, plain);
    // Position 4 belongs to no corner. The call still answers true, so success does not mean that
    // a peak was stored.
    ASSERT_TRUE(single.ComputeCorner(x, y, z, 4));
    EXPECT_EQ(single.GetCornerPeak(1), 0.0);
    // Positions are codes of their own and not the indices of GetCornerPeak: 9 stands for the
    // right lower corner.
    ASSERT_TRUE(single.ComputeCorner(x, y, z, 9));
    EXPECT_EQ(single.GetCornerPeak(YqThorChest::kRightLower), 30.0);
    EXPECT_EQ(single.GetResult(), 0.0);
    // Has to be called after the last corner, as ComputeCorner leaves the result at 0. It does not
    // compute the PCA score, which stays 0 even with a peak of 30 stored.
    EXPECT_TRUE(single.TakeLargestCorner());
    EXPECT_EQ(single.GetResult(), 30.0);
    EXPECT_EQ(single.GetPcaScore(), 0.0);
}

// One bad channel makes the whole chest fail without a result, and a dummy other than a THOR 50th
// is refused before the corners are evaluated.
TEST(ThorChest, FailuresAndOtherDummies)
{
    std::array<yq::CNSignal, 12> s;
    for (yq::CNSignal& c : s)
        c = Peak(10, 5);
    s[2].SetDEL(0.0); // the left upper Z cannot be filtered
    YqThorChest chest;
    EXPECT_FALSE(chest.ComputeAll(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]));
    EXPECT_THAT(chest.GetMessages(), ElementsAre("Nonpositive time step"));
    EXPECT_EQ(s[3].GetFilterClass(), 180) << "the other corners are still filtered";
    EXPECT_EQ(s[11].GetFilterClass(), 180);
    EXPECT_EQ(chest.GetResult(), 0.0);
    // Messages add up over calls on the same object. Without this the list checked below would
    // start with the time step message.
    chest.ClearMessages();

    SHeader small = kThor, hybrid = kThor;
    small.size = "05";
    hybrid.type = "H3";
    // Only the first corner carries the wrong size, so the dummy is taken from that one. The same
    // holds for the type in the next call.
    EXPECT_FALSE(chest.ComputeFromCorners(Peak(1, 5, small), Peak(1, 5), Peak(1, 5), Peak(1, 5)));
    EXPECT_EQ(chest.GetCornerPeak(YqThorChest::kRightUpper), 0.0) << "no corner evaluated";
    EXPECT_FALSE(chest.ComputeFromCorners(Peak(1, 5, hybrid), Peak(1, 5), Peak(1, 5), Peak(1, 5)));
    EXPECT_THAT(chest.GetMessages(),
                ElementsAre("ThorChest - NonApplicable Dummy Size", "ThorChest - Unknown/NonApplicable Dummy Type"));

    YqThorAbdomenCompression abdomen;
    EXPECT_FALSE(abdomen.ComputeForDummy("TK", "95"));
    EXPECT_FALSE(abdomen.ComputeForDummy("HY", "50"));
    // TM counts as a THOR, and a size of 50X is accepted as a 50th. The two calls before it fail
    // on size and on type.
    EXPECT_TRUE(abdomen.ComputeForDummy("TM", "50X"));
    EXPECT_THAT(abdomen.GetMessages(), ElementsAre("ThorAbdomenCompression - NonApplicable Dummy Size",
                                                   "ThorAbdomenCompression - Unknown/NonApplicable Dummy Type"));
    YqThorAcetabulum acetabulum;
    EXPECT_FALSE(acetabulum.ComputeForDummy("H3", "50"));
    EXPECT_FALSE(acetabulum.ComputeForDummy("TH", "05"));
    EXPECT_THAT(acetabulum.GetMessages(), ElementsAre("ThorAcetabulum - Unknown/NonApplicable Dummy Type",
                                                      "ThorAcetabulum - NonApplicable Dummy Size"));
}

// Side 0 is the right and side 1 the left. Both keep the sign of their peak, and the result is the
// larger magnitude. The acetabulum instead takes the peak of a resultant of three forces.
TEST(ThorAbdomenAndAcetabulum, SidePeaksAndResultantForce)
{
    SHeader plain = kThor;
    plain.filterClass = 60;
    YqThorAbdomenCompression abdomen;
    abdomen.Reset();
    // A start of 10 ms would remove both peaks, at 6 and 8 ms. They are still found and the signal
    // keeps its 201 points, so the setting is not applied.
    abdomen.SetTruncateMin(0.01);
    yq::CNSignal right = Peak(-40, 6, plain), left = Peak(-55, 8, plain);
    ASSERT_TRUE(abdomen.ComputeBothSides(right, left));
    EXPECT_EQ(abdomen.GetSidePeak(0), -40.0);
    EXPECT_NEAR(abdomen.GetSideTime(1), 8.0, 1e-9);
    EXPECT_EQ(abdomen.GetSidePeak(1), -55.0);
    // The larger of |-40| and |-55|.
    EXPECT_EQ(abdomen.GetResult(), 55.0);
    EXPECT_EQ(abdomen.GetIarv(), 88.6);
    EXPECT_EQ(right.GetYCount(), 201);

    YqThorAbdomenCompression sides;
    yq::CNSignal one = Peak(-30, 6, plain);
    // Neither position 1 nor position 2 fills side 0, so the 30 taken below can only come from
    // side 1.
    ASSERT_TRUE(sides.ComputeOneSide(one, 1));
    ASSERT_TRUE(sides.ComputeOneSide(one, 2));
    EXPECT_EQ(sides.GetSidePeak(0), 0.0);
    EXPECT_TRUE(sides.TakeLargerSide());
    EXPECT_EQ(sides.GetResult(), 30.0);

    SHeader force = plain;
    force.yUnits = "NWT";
    YqThorAcetabulum acetabulum;
    acetabulum.Reset();
    yq::CNSignal x = Peak(3000, 7, force), y = Peak(-4000, 7, force), z = Peak(0, 7, force);
    ASSERT_TRUE(acetabulum.ComputeResultant(x, y, z));
    // The root of 3000 squared plus 4000 squared.
    EXPECT_DOUBLE_EQ(acetabulum.GetPeak(), 5000.0);
    EXPECT_NEAR(acetabulum.GetTimeOfPeak(), 7.0, 1e-9);
    EXPECT_EQ(acetabulum.GetIarv(), 3486.0);
    // This criterion reports its force through GetPeak; GetResult stays 0 even after a successful
    // run.
    EXPECT_EQ(acetabulum.GetResult(), 0.0);
    // Three points against 201: the resultant needs channels of equal length. The failed call also
    // clears the earlier peak of 5000.
    yq::CNSignal shortZ = Channel({1, 2, 3}, kDel, 0, force);
    EXPECT_FALSE(acetabulum.ComputeResultant(x, y, shortZ));
    EXPECT_EQ(acetabulum.GetPeak(), 0.0);
    EXPECT_THAT(acetabulum.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));
}

// Another dummy than a THOR 50th fails with its message and keeps the IARV as it was (1.0 after the reset).
TEST(ThorCriteria, OtherDummiesKeepTheIarv)
{
    using criteria::test::Subject;
    // Class 60 keeps the filter out of these cases, so that only the dummy can make them fail.
    const auto peak = [](const SDummy& d) {
        SHeader plain = kThor;
        plain.filterClass = 60;
        return criteria::test::WithDummy(Peak(30, 5, plain), d);
    };
    const auto chest = [&] {
        // The inner function holds its own copy of peak, so the Subject it is stored in does not
        // depend on the variable outside.
        return Subject(std::make_shared<YqThorChest>(), [peak](YqThorChest& c, const SDummy& d) {
            return c.ComputeFromCorners(peak(d), peak(d), peak(d), peak(d));
        });
    };
    const auto abdomen = [&] {
        return Subject(std::make_shared<YqThorAbdomenCompression>(), [peak](YqThorAbdomenCompression& c,
                                                                              const SDummy& d) {
            yq::CNSignal right = peak(d), left = peak(d);
            return c.ComputeBothSides(right, left);
        });
    };
    const auto acetabulum = [&] {
        return Subject(std::make_shared<YqThorAcetabulum>(), [peak](YqThorAcetabulum& c, const SDummy& d) {
            yq::CNSignal x = peak(d), y = peak(d), z = peak(d);
            return c.ComputeResultant(x, y, z);
        });
    };
    // Type and size are tried separately for all three criteria, because they give different
    // messages. TH, TK and TM all count as THOR types, so the size rows fail on the size alone.
    const criteria::test::SUnlistedDummy cases[] = {
        {"chest, type", chest(), {"TH"}, 52.33, {"H3"}, false, {"ThorChest - Unknown/NonApplicable Dummy Type"}, 1.0},
        {"chest, size", chest(), {"TK"}, 52.33, {"TH", "05"}, false, {"ThorChest - NonApplicable Dummy Size"}, 1.0},
        {"abdomen, type", abdomen(), {"TM"}, 88.6, {"HY"}, false,
         {"ThorAbdomenCompression - Unknown/NonApplicable Dummy Type"}, 1.0},
        {"abdomen, size", abdomen(), {"TH"}, 88.6, {"TK", "95"}, false,
         {"ThorAbdomenCompression - NonApplicable Dummy Size"}, 1.0},
        {"acetabulum, type", acetabulum(), {"TH"}, 3486.0, {"S2"}, false,
         {"ThorAcetabulum - Unknown/NonApplicable Dummy Type"}, 1.0},
        {"acetabulum, size", acetabulum(), {"TH"}, 3486.0, {"TH", "05"}, false,
         {"ThorAcetabulum - NonApplicable Dummy Size"}, 1.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

} // namespace
