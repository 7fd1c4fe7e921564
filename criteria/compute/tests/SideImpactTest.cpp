// The side-impact shoulder and abdomen: shoulder deflection and its side warning, abdominal ribs, abdominal peak force.
#include "criteria/compute/ShoulderDeflection.h"

#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/UnlistedDummy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SDummy;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sample step in seconds, so 0.1 ms. Knot times are given in milliseconds, so a 20 ms trace spans
// 200 steps.
constexpr double kDel = 0.0001;

// Joins the (ms, value) knots into a trace of 20 ms. Knot times count from the first sample, while
// nfp places that sample on the time axis: with -100 the channel starts at -10 ms and a knot at 15
// ms lands at 5 ms.
yq::CNSignal Trace(const std::vector<std::pair<double, double>>& knots, const SHeader& h, int nfp = 0)
{
    return Channel(Knots(kDel, 20.0, knots), kDel, nfp, h);
}

// Passes the attachment, unit and dummy checks, so a test that changes one field sees only the
// messages of that field.
const SHeader kShoulder{.yUnits = "MM", .axis = "YL", .senatt = "SHLR", .type = "S2"};
// +30 mm at 5 ms, -10 mm at 15 ms.
const std::vector<std::pair<double, double>> kOutward{{0, 0}, {5, 30}, {10, 0}, {15, -10}, {20, 0}};

// The peak is the value of largest magnitude with its sign kept, and the side only decides whether
// a warning is added. A right side expects the minimum to dominate and a left side the maximum.
// The warning does not make Compute fail.
TEST(ShoulderDeflection, PeakAndTheWarningOfASideThatDoesNotFit)
{
    YqShoulderDeflection shoulder;
    yq::CNSignal s = Trace(kOutward, kShoulder);
    ASSERT_TRUE(shoulder.Compute(s));
    EXPECT_FALSE(shoulder.IsLeftSide()) << "SHLR names the right side";
    // |30| is larger than |-10|, so the positive peak wins although a right side expects a
    // negative one.
    EXPECT_DOUBLE_EQ(shoulder.GetPeak(), 30.0);
    EXPECT_NEAR(shoulder.GetTimeOfPeak(), 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(shoulder.GetResult(), 30.0);
    EXPECT_EQ(shoulder.GetIarv(), 60.0);
    EXPECT_THAT(shoulder.GetMessages(),
                ElementsAre("Shoulder Deflection - Warning, max value (30) and min value (-10) are inconsistent "
                            "with a Right side impact\n"));

    // A Q dummy gets no warning; equal magnitudes take the smallest value.
    SHeader q = kShoulder;
    // This type is listed but has no limit, so Compute succeeds with an IARV of 0. A zero limit is
    // therefore not a sign of failure.
    q.type = "QC";
    YqShoulderDeflection quiet;
    yq::CNSignal t = Trace(kOutward, q);
    ASSERT_TRUE(quiet.Compute(t));
    EXPECT_THAT(quiet.GetMessages(), IsEmpty());
    EXPECT_EQ(quiet.GetIarv(), 0.0);
    // Runs on the object that just held a peak of 30, so the -12.5 also shows that a new Compute
    // replaces the earlier peak.
    yq::CNSignal even = Trace({{0, 0}, {5, -12.5}, {10, 12.5}, {15, 0}}, kShoulder);
    ASSERT_TRUE(quiet.Compute(even));
    EXPECT_DOUBLE_EQ(quiet.GetPeak(), -12.5);

    // An unknown attachment keeps the caller's side; a channel before time 0 is cut there.
    SHeader other = kShoulder;
    // Neither the code nor the unit stops the computation. Both only add a message, ahead of the
    // side warning.
    other.senatt = "SHLD";
    other.yUnits = "IN";
    YqShoulderDeflection left;
    yq::CNSignal early = Trace(kOutward, other, -100); // from -10 ms: the +30 mm lie before 0
    ASSERT_TRUE(left.Compute(early));
    EXPECT_TRUE(left.IsLeftSide());
    // The caller set no start time; Compute sets it to 0 itself.
    EXPECT_TRUE(left.IsTruncateMinSet());
    EXPECT_EQ(left.GetTruncateMin(), 0.0);
    // The cut is made in the caller's own signal, which now starts at sample 0 instead of -100.
    EXPECT_EQ(early.GetNFP(), 0);
    // The knots at 5, 10, 15 and 20 ms now lie at -5, 0, 5 and 10 ms. What remains runs from 0 to
    // -10 and back, which gives the maximum of 0 and the minimum of -10 quoted in the warning.
    EXPECT_DOUBLE_EQ(left.GetPeak(), -10.0);
    EXPECT_NEAR(left.GetTimeOfPeak(), 5.0, 1e-9);
    EXPECT_THAT(left.GetMessages(),
                ElementsAre("Shoulder Deflection - unknown Senatt code, should be SHLL or SHLR (SHLD)",
                            "Shoulder Deflection - YUnits not MM (IN)",
                            "Shoulder Deflection - Warning, max value (0) and min value (-10) are inconsistent "
                            "with a Left side impact\n"));

    // An unlisted type ends the computation before the peak is taken: the peak stays 0 and no side
    // warning follows, although the trace is the one that caused it above.
    SHeader hybrid = kShoulder;
    hybrid.type = "H3";
    yq::CNSignal h = Trace(kOutward, hybrid);
    YqShoulderDeflection refused;
    EXPECT_FALSE(refused.Compute(h));
    EXPECT_THAT(refused.GetMessages(), ElementsAre("Shoulder Deflection - Unknown or Not Applicable Dummy Type"));
    EXPECT_EQ(refused.GetPeak(), 0.0);
}

const SHeader kAbdomen{.yUnits = "MM", .axis = "YG", .senatt = "RBUA", .type = "S2"};

// Both ribs keep the sign of their own peak, while the result is the larger of the two magnitudes.
TEST(AbdomenDeflection, SignedPeaksOfBothRibs)
{
    SHeader lowerRib = kAbdomen;
    // The attachment and the axis may also be spelled out. The empty message list below shows that
    // these forms pass like the short codes RBUA and YG.
    lowerRib.senatt = "RIB, LOWER ABDOMEN";
    lowerRib.axis = "Y - LOCAL";
    YqAbdomenDeflection abdomen;
    yq::CNSignal u = Trace({{0, 0}, {6, -20}, {12, 5}, {16, 0}}, kAbdomen);
    yq::CNSignal l = Trace({{0, 0}, {8, 15}, {12, 0}}, lowerRib);
    ASSERT_TRUE(abdomen.Compute(u, l));
    EXPECT_THAT(abdomen.GetMessages(), IsEmpty());
    EXPECT_DOUBLE_EQ(abdomen.GetUpperPeak(), -20.0);
    EXPECT_NEAR(abdomen.GetUpperTime(), 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(abdomen.GetLowerPeak(), 15.0);
    // The larger of |-20| and |15|; the sign of the upper rib is dropped here.
    EXPECT_DOUBLE_EQ(abdomen.GetResult(), 20.0);
    EXPECT_EQ(abdomen.GetIarv(), 45.0);
    // From here on ComputeForDummy only looks up the limit and needs no channels. The last type is
    // listed without a limit, so it returns true with an IARV of 0.
    abdomen.SetVersion(true);
    EXPECT_TRUE(abdomen.ComputeForDummy("SF", "50"));
    EXPECT_EQ(abdomen.GetIarv(), 36.0);
    EXPECT_TRUE(abdomen.ComputeForDummy("WS", "50"));
    EXPECT_EQ(abdomen.GetIarv(), 53.0);
    EXPECT_TRUE(abdomen.ComputeForDummy("BS", "50"));
    EXPECT_EQ(abdomen.GetIarv(), 0.0);

    // A rib not along Y is refused before any filtering.
    SHeader z = kAbdomen;
    z.axis = "Z";
    // The unknown code alone gives just a message; it is the axis that makes Compute return false.
    z.senatt = "RBLL";
    z.filterClass = 1001;
    yq::CNSignal bad = Trace({{0, 0}, {8, 15}}, z), good = Trace({{0, 0}, {8, 15}}, kAbdomen);
    YqAbdomenDeflection refused;
    // The good rib goes first, so the refusal shows that the second channel is checked as well.
    // Its filter class is still 1001 afterwards.
    EXPECT_FALSE(refused.Compute(good, bad));
    EXPECT_EQ(bad.GetFilterClass(), 1001);
    EXPECT_THAT(refused.GetMessages(),
                ElementsAre("Abdomen Deflection - unknown Senatt code, should be RBUA or RBLA (RBLL)",
                            "Abdomen Deflection - Axis not Y"));
}

const SHeader kLoadCell{.yUnits = "NWT", .axis = "YL", .senatt = "ABDF", .type = "E2"};

// The three forces are added sample by sample before the peak is searched, so the time of the peak
// belongs to the sum and not to a single cell.
TEST(AbdominalPC, PeakOfTheSummedForce)
{
    YqAbdominalPC apc;
    // The limit before any dummy is known. Computing with an E2 replaces it by 2400 below.
    EXPECT_EQ(apc.GetIarv(), 2500.0);
    yq::CNSignal a = Trace({{0, 0}, {8, 1000}, {16, 0}}, kLoadCell);
    yq::CNSignal b = Trace({{0, 0}, {10, 800}, {20, 0}}, kLoadCell);
    yq::CNSignal c = Trace({{0, 0}, {8, -300}, {16, 0}}, kLoadCell);
    ASSERT_TRUE(apc.Compute(a, b, c));
    EXPECT_THAT(apc.GetMessages(), IsEmpty());
    // At 8 ms the second cell has reached 800 * 8 / 10 = 640, so the sum is 1340. At 10 ms, where
    // that cell peaks, the sum is only 750 + 800 - 225 = 1325.
    EXPECT_NEAR(apc.GetResult(), 1000.0 + 640.0 - 300.0, 1e-9);
    EXPECT_NEAR(apc.GetTimeOfPeak(), 8.0, 1e-9);
    EXPECT_EQ(apc.GetIarv(), 2400.0);

    // A right-side impact takes the smallest value of the sum: negative here.
    YqAbdominalPC right;
    // The attachment code of these channels names no side, so the caller has to set it before
    // Compute.
    right.SetLeftSide(false);
    yq::CNSignal n1 = Trace({{0, 0}, {8, -1200}, {16, 0}}, kLoadCell), n2 = n1, n3 = n1;
    ASSERT_TRUE(right.Compute(n1, n2, n3));
    EXPECT_NEAR(right.GetResult(), -3600.0, 1e-9);

    // Channels of 1000, 1000 and 999 points do not add up.
    yq::CNSignal s1 = Channel(std::vector<double>(1000, 1.0), kDel, 0, kLoadCell), s2 = s1;
    yq::CNSignal s3 = Channel(std::vector<double>(999, 1.0), kDel, 0, kLoadCell);
    // Reuses the object that held 1340. The result of 0 below shows that a failed run does not
    // leave the old value behind.
    EXPECT_FALSE(apc.Compute(s1, s2, s3));
    EXPECT_EQ(apc.GetResult(), 0.0);
    EXPECT_THAT(apc.GetMessages(), ElementsAre("Signals have different Time Data",
                                               "\t\tSum of 3 Abdomen signals sizes (1000, 1000, 999)"));

    // One call that collects the failures of all three channels and of the dummy type, which pins
    // down the order of the checks.
    SHeader sid = kLoadCell;
    sid.type = "S2";
    sid.axis = "XL";
    YqAbdominalPC refused;
    yq::CNSignal r1 = Trace({{0, 0}, {8, 100}}, sid), r2 = r1, r3 = r1;
    // The second channel reports its X type but not its axis, so that check comes first and ends
    // the checks of the channel. The third reports its axis and then its time step.
    r2.SetXType("");
    r3.SetDEL(0.0);
    EXPECT_FALSE(refused.Compute(r1, r2, r3));
    EXPECT_THAT(refused.GetMessages(),
                ElementsAre("APC - Signal axis not Y", "APC - UDS must have X Type TIME", "APC - Signal axis not Y",
                            "APC computation requires constant interval data", "APC - Unknown/NonApplicable Dummy Type",
                            "APC - Error Filtering Abdomen Data"));
}

// A dummy a table does not list fails with its message and keeps the IARV as it was.
TEST(SideImpactShoulderAndAbdomen, DummiesTheTablesDoNotListKeepTheIarv)
{
    using criteria::test::Subject;
    using criteria::test::WithDummy;
    // Builds a new criterion on every call, so the two shoulder rows below share no state.
    const auto shoulder = [] {
        return criteria::test::OneChannelSubject(std::make_shared<YqShoulderDeflection>(), Trace(kOutward, kShoulder));
    };
    // The channels are made anew inside the inner function, because Compute may cut or filter the
    // signals it is given. The same trace serves as both ribs, since only the dummy matters here.
    const auto abdomen = [] {
        return Subject(std::make_shared<YqAbdomenDeflection>(), [](YqAbdomenDeflection& c, const SDummy& d) {
            yq::CNSignal upper = WithDummy(Trace(kOutward, kAbdomen), d), lower = upper;
            return c.Compute(upper, lower);
        });
    };
    // The three cells are separate copies, as Compute takes three signals that it may change.
    const auto apc = [] {
        return Subject(std::make_shared<YqAbdominalPC>(), [](YqAbdominalPC& c, const SDummy& d) {
            yq::CNSignal cell1 = WithDummy(Trace({{0, 0}, {8, 1000}, {16, 0}}, kLoadCell), d), cell2 = cell1;
            yq::CNSignal cell3 = cell1;
            return c.Compute(cell1, cell2, cell3);
        });
    };
    // A row pairs a listed dummy and its limit with an unlisted one and the message it must give.
    // The second shoulder row starts from a limit of 0, which must be kept just like 60. The last
    // number is 2500 for the abdominal force because that criterion starts from 2500 and not from
    // 1.
    const criteria::test::SUnlistedDummy cases[] = {
        {"shoulder", shoulder(), {"S2"}, 60.0, {"H3"}, false,
         {"Shoulder Deflection - Unknown or Not Applicable Dummy Type"}, 1.0},
        {"shoulder after a dummy without a limit", shoulder(), {"QS"}, 0.0, {"ES"}, false,
         {"Shoulder Deflection - Unknown or Not Applicable Dummy Type"}, 1.0},
        {"abdomen", abdomen(), {"WS"}, 53.0, {"E2"}, false,
         {"Abdomen Deflection - Unknown or Not Applicable Dummy Type"}, 1.0},
        {"abdominal peak force", apc(), {"E2"}, 2400.0, {"S2"}, false, {"APC - Unknown/NonApplicable Dummy Type"},
         2500.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

} // namespace
