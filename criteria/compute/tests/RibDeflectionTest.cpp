// The side-impact ribs: peak deflections and deflection rates of three ribs, reference values, failed ribs cleared.
#include "criteria/compute/RibDeflection.h"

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

// Three ribs at a time are run through two criteria: YqRibDeflection takes the peak deflections,
// YqRibDeflectionRate differentiates the ribs and takes the peak rates. Rib turns a few knots into
// a 20 ms channel, so peaks and slopes can be worked out by hand. Both filter the ribs, look up
// the dummy's limit and combine the three into one result, and both work on the caller's signals,
// so the tests build or copy ribs for a new run. Messages pile up in an object until
// ClearMessages, and several tests reuse one object to see what a later run clears or keeps.
constexpr double kDel = 0.0001;
// A header that passes the checks of both classes without a message; the tests copy it and change
// the fields they are about.
const SHeader kRib{.yUnits = "MM", .axis = "YL", .senatt = "RBLU", .type = "S2"};

// Knot times are in milliseconds and values in the header's Y units, so a slope of 1 mm per ms is
// 1 m/s.
yq::CNSignal Rib(const std::vector<std::pair<double, double>>& knots, const SHeader& h = kRib)
{
    return Channel(Knots(kDel, 20.0, knots), kDel, 0, h);
}

TEST(RibDeflection, PeakMagnitudesAndTheLargestRib)
{
    YqRibDeflection ribs;
    yq::CNSignal upper = Rib({{0, 0}, {4, 20}, {8, 0}, {12, -25}, {16, 0}});
    yq::CNSignal middle = Rib({{0, 0}, {10, 25}, {20, 0}});
    // A tie inside one rib: -18 at 6 ms and 18 at 9 ms. The smallest value wins, so the time is 6
    // ms, even though the peak is reported as a magnitude.
    yq::CNSignal lower = Rib({{0, 0}, {6, -18}, {9, 18}, {12, 0}});
    ASSERT_TRUE(ribs.Compute(upper, middle, lower));
    EXPECT_THAT(ribs.GetMessages(), IsEmpty());
    EXPECT_DOUBLE_EQ(ribs.GetPeak(YqRibDeflection::kUpper), 25.0) << "the magnitude of the smallest";
    EXPECT_NEAR(ribs.GetTime(YqRibDeflection::kUpper), 12.0, 1e-9);
    EXPECT_NEAR(ribs.GetTime(YqRibDeflection::kLower), 6.0, 1e-9) << "equal magnitudes: the smallest value";
    // Upper and middle tie: the middle rib gives the time of the result.
    EXPECT_DOUBLE_EQ(ribs.GetResult(), 25.0);
    // The upper rib has its 25 at 12 ms and the middle rib at 10 ms, so the time shows which of
    // the two was taken.
    EXPECT_NEAR(ribs.GetTimeOfResult(), 10.0, 1e-9);
    EXPECT_EQ(ribs.GetIarv(), 38.0);

    // A later failure clears every rib rather than keeping these values.
    ribs.SetTruncateMin(0.01);
    // The stop at 5 ms lies before the start at 10 ms, so the run fails after a good one has
    // filled all the values. A caller that ignores the answer then reads zeros, not the peaks of
    // the earlier test.
    ribs.SetTruncateMax(0.005);
    EXPECT_FALSE(ribs.Compute(upper, middle, lower));
    EXPECT_THAT(ribs.GetMessages(), ElementsAre("Stop time (0.005) is before or equals Start Time (0.01)"));
    for (int rib : {YqRibDeflection::kUpper, YqRibDeflection::kMiddle, YqRibDeflection::kLower}) {
        EXPECT_EQ(ribs.GetPeak(rib), 0.0);
        EXPECT_EQ(ribs.GetTime(rib), 0.0);
    }
    EXPECT_EQ(ribs.GetResult(), 0.0);
    EXPECT_EQ(ribs.GetTimeOfResult(), 0.0);
}

TEST(RibDeflection, FilterClassChecksAndFailure)
{
    // An "S2" occupant is filtered to class 600, any other to 180.
    for (const auto& [type, cfc] : {std::pair{"S2", 600}, std::pair{"ES", 180}, std::pair{"S2 ", 180}}) {
        SCOPED_TRACE(type);
        SHeader h = kRib;
        h.type = type;
        h.filterClass = 1001;
        // All three are copies of one rib and are filtered in place, so the class can be read from
        // the caller's signals afterwards. The type "S2 " with a trailing blank still counts as a
        // known dummy but gets 180, because the filter choice compares the whole text.
        yq::CNSignal u = Rib({{0, 0}, {10, 30}, {20, 0}}, h), m = u, l = u;
        YqRibDeflection ribs;
        ASSERT_TRUE(ribs.Compute(u, m, l));
        EXPECT_EQ(u.GetFilterClass(), cfc);
        EXPECT_EQ(l.GetFilterClass(), cfc);
    }

    YqRibDeflection ribs;
    yq::CNSignal bad = Rib({{0, 0}, {10, 30}});
    bad.SetXType("T");
    bad.SetXUnits("MSEC");
    bad.SetAxis("X");
    yq::CNSignal noAxis = Rib({{0, 0}, {10, 30}});
    // An empty axis is let through without a message; the single axis warning below belongs to the
    // rib with the axis "X".
    noAxis.SetAxis("");
    yq::CNSignal xy = Rib({{0, 0}, {10, 30}});
    // The zero step costs this rib a message, but the other two have a constant step, so the
    // computation goes on.
    xy.SetDEL(0.0);
    EXPECT_TRUE(ribs.Compute(bad, noAxis, xy)) << "one rib with a constant step is enough";
    EXPECT_THAT(ribs.GetMessages(),
                ElementsAre("Rib Deflection - UDS must have X Type TIME", "Rib Deflection - UDS xUnits not SECONDS",
                            "Rib Deflection - Signal axis not Y", "Rib Deflection  requires constant interval data"));
    // Without this the four messages above would stand in front of those of the next run.
    ribs.ClearMessages();

    SHeader unknown = kRib;
    // An unknown dummy stops the computation at the filter step, which adds the second message.
    unknown.type = "H3";
    yq::CNSignal u = Rib({{0, 0}, {10, 30}}, unknown), m = u, l = u;
    EXPECT_FALSE(ribs.Compute(u, m, l));
    EXPECT_THAT(ribs.GetMessages(), ElementsAre("Rib Deflection - Unknown/NonApplicable Dummy Type",
                                                "Rib Deflection - Error Filtering Data"));
}

TEST(RibDeflection, ReferenceValuesInAndOutOfPosition)
{
    // Both classes are tried on one row, but they can disagree: out of position the ES is unknown
    // to the deflection, which stays at 42, while the rate accepts it and stays at 0. That is why
    // there are two flags for known.
    struct SCase {
        const char* type;
        const char* size;
        bool outOfPosition, version;
        bool known;
        double deflection;
        bool rateKnown;
        double rate;
    };
    const SCase cases[] = {
        {"ES", "50", false, false, true, 44.0, true, 0.0},  {"E2", "50", false, false, true, 44.0, true, 0.0},
        {"WS", "50", false, false, true, 56.0, true, 0.0},  {"S2", "50", false, false, true, 38.0, true, 8.2},
        {"SF", "50", false, true, true, 31.0, true, 8.2},   {"H3", "6C", false, false, false, 42.0, false, 0.0},
        {"S2", "50", true, false, true, 34.0, true, 8.2},   {"H3", "6C", true, false, true, 40.0, true, 8.5},
        {"H3", "3C", true, false, true, 36.0, true, 8.0},   {"H3", "10", true, false, false, 42.0, false, 0.0},
        {"ES", "50", true, false, false, 42.0, true, 0.0},  {"SF", "50", true, false, false, 42.0, true, 8.2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size + (c.outOfPosition ? " out of position" : ""));
        YqRibDeflection deflection;
        // The position and the version must be set before ComputeForDummy, since they select the
        // limit: the S2 has 38 in position and 34 out of position. The version goes to the
        // deflection alone; the rate is not given one.
        deflection.SetOutOfPosition(c.outOfPosition);
        deflection.SetVersion(c.version);
        EXPECT_EQ(deflection.ComputeForDummy(c.type, c.size), c.known);
        EXPECT_EQ(deflection.GetIarv(), c.deflection);
        YqRibDeflectionRate rate;
        rate.SetOutOfPosition(c.outOfPosition);
        EXPECT_EQ(rate.ComputeForDummy(c.type, c.size), c.rateKnown);
        EXPECT_EQ(rate.GetIarv(), c.rate);
    }
    YqRibDeflection quiet;
    quiet.SetOutOfPosition(true);
    // Out of position the deflection refuses a dummy in silence, while the rate reports the same
    // dummy. The answer is therefore the one sign of failure that both share.
    EXPECT_FALSE(quiet.ComputeForDummy("H3", "10"));
    EXPECT_THAT(quiet.GetMessages(), IsEmpty());
    YqRibDeflectionRate rate;
    rate.SetOutOfPosition(true);
    EXPECT_FALSE(rate.ComputeForDummy("H3", "10"));
    EXPECT_THAT(rate.GetMessages(), ElementsAre("Rib Deflection Rate - Unknown/NonApplicable Dummy Type"));
}

// A ramp up at 5 m/s for 10 ms, then down at 2.5 m/s.
const std::vector<std::pair<double, double>> kRamp{{0, 0}, {10, 50}, {20, 25}};

// Both classes on three ramps of the dummy, in or out of position.
template <class Ribs>
criteria::test::SSubject RibSubject(bool outOfPosition)
{
    // The object is held by a shared pointer because the subject outlives this function. Every
    // call makes a new one, with the position set before any limit is looked up.
    auto ribs = std::make_shared<Ribs>();
    ribs->SetOutOfPosition(outOfPosition);
    return criteria::test::Subject(ribs, [](Ribs& r, const SDummy& d) {
        // Each rib is a signal of its own, since Compute changes the signals it is given; with one
        // signal for all three, the second rib would start from the data the first had left
        // behind.
        yq::CNSignal upper = criteria::test::WithDummy(Rib(kRamp), d), middle = upper, lower = upper;
        return r.Compute(upper, middle, lower);
    });
}

// A dummy a table does not list keeps the IARV as it was (42 and 0 after the
// resets), out of position without a message; the rate passes the ES-2 and
// WorldSID without a limit of their own, so they keep it too.
TEST(RibDeflection, DummiesTheTablesDoNotListKeepTheIarv)
{
    const char* const deflectionUnknown = "Rib Deflection - Unknown/NonApplicable Dummy Type";
    const char* const rateUnknown = "Rib Deflection Rate - Unknown/NonApplicable Dummy Type";
    const auto deflection = RibSubject<YqRibDeflection>;
    const auto rate = RibSubject<YqRibDeflectionRate>;
    // A row gives the listed dummy with its limit first, so that a value is there that could be
    // carried over, then the unlisted dummy with answer, messages and limit. For the rate, an
    // answer of true with a limit of 0 means accepted without a limit.
    const criteria::test::SUnlistedDummy cases[] = {
        {"deflection", deflection(false), {"S2"}, 38.0, {"H3"}, false, {deflectionUnknown}, 42.0},
        {"deflection out of position", deflection(true), {"S2"}, 34.0, {"H3", "10"}, false, {}, 42.0},
        {"deflection out of position, ES", deflection(true), {"H3", "6C"}, 40.0, {"ES"}, false, {}, 42.0},
        {"rate", rate(false), {"S2"}, 8.2, {"H3"}, false, {rateUnknown}, 0.0},
        {"rate, ES", rate(false), {"S2"}, 8.2, {"ES"}, true, {}, 0.0},
        {"rate, E2", rate(false), {"SF"}, 8.2, {"E2"}, true, {}, 0.0},
        {"rate, ER", rate(false), {"S2"}, 8.2, {"ER"}, true, {}, 0.0},
        {"rate, WS", rate(false), {"S2"}, 8.2, {"WS"}, true, {}, 0.0},
        {"rate out of position", rate(true), {"H3", "6C"}, 8.5, {"H3", "10"}, false, {rateUnknown}, 0.0},
        {"rate out of position, ES", rate(true), {"H3", "3C"}, 8.0, {"ES"}, true, {}, 0.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

TEST(RibDeflectionRate, RatesOfLinearRampsInBothMillimetreCodes)
{
    // Both unit codes must give the same numbers and no message, which shows that the longer
    // spelling is not taken for another unit.
    for (const char* units : {"MM", "MILLIMETERS"}) {
        SCOPED_TRACE(units);
        SHeader h = kRib;
        h.yUnits = units;
        YqRibDeflectionRate rate;
        yq::CNSignal upper = Rib(kRamp, h);
        // A straight rise of 60 mm in 20 ms is 3 m/s and the 80 mm of the lower rib are 4 m/s, so
        // the upper rib with its 5 m/s gives the result.
        yq::CNSignal middle = Rib({{0, 0}, {20, 60}}, h);
        yq::CNSignal lower = Rib({{0, 0}, {20, 80}}, h);
        ASSERT_TRUE(rate.Compute(upper, middle, lower));
        EXPECT_THAT(rate.GetMessages(), IsEmpty());
        EXPECT_NEAR(rate.GetRate(YqRibDeflectionRate::kUpper), 5.0, 1e-5);
        // The rate is constant along a ramp, so filtering and rounding decide which sample is the
        // peak. The test asks for the right side of the knot at 10 ms and not for an exact time.
        EXPECT_LT(rate.GetRateTime(YqRibDeflectionRate::kUpper), 10.0);
        // The extension is the extreme opposite to the rate. On the left side, the default, that
        // is the smallest slope: from 50 to 25 mm in 10 ms, -2.5 m/s.
        EXPECT_NEAR(rate.GetExtension(YqRibDeflectionRate::kUpper), -2.5, 1e-5);
        EXPECT_GT(rate.GetExtensionTime(YqRibDeflectionRate::kUpper), 10.0);
        EXPECT_NEAR(rate.GetRate(YqRibDeflectionRate::kMiddle), 3.0, 1e-5);
        EXPECT_NEAR(rate.GetRate(YqRibDeflectionRate::kLower), 4.0, 1e-5);
        EXPECT_NEAR(rate.GetResult(), 5.0, 1e-5);
        EXPECT_EQ(rate.GetIarv(), 8.2);
        // The signal is labelled in kilometres per hour, yet GetRate answers in metres per second,
        // 5.0 for this ramp. A rib that has been through Compute no longer holds a deflection and
        // must not be passed in again as one.
        EXPECT_EQ(upper.GetYUnits(), "KILOMETERS/HOUR") << "the rib becomes its rate in place";
        EXPECT_EQ(upper.GetStatusText(), "COMPUTED");
    }

    // A right-side impact takes the smallest values; the result is the largest of them.
    YqRibDeflectionRate right;
    // On the right side rate and extension change places: the upper rib now reports -2.5 as its
    // rate and 5 as its extension.
    right.SetLeftSide(false);
    yq::CNSignal upper = Rib(kRamp), middle = Rib({{0, 0}, {10, 10}, {20, -20}});
    yq::CNSignal lower = Rib({{0, 0}, {10, 50}, {20, 30}});
    ASSERT_TRUE(right.Compute(upper, middle, lower));
    EXPECT_NEAR(right.GetRate(YqRibDeflectionRate::kUpper), -2.5, 1e-5);
    EXPECT_NEAR(right.GetExtension(YqRibDeflectionRate::kUpper), 5.0, 1e-5);
    EXPECT_NEAR(right.GetRate(YqRibDeflectionRate::kMiddle), -3.0, 1e-5);
    EXPECT_NEAR(right.GetRate(YqRibDeflectionRate::kLower), -2.0, 1e-5);
    // The ribs are compared with their signs: of -2.5, -3 and -2 the largest is -2, so the lower
    // rib gives the result and its time, although its magnitude is the smallest.
    EXPECT_NEAR(right.GetResult(), -2.0, 1e-5);
    EXPECT_EQ(right.GetTimeOfResult(), right.GetRateTime(YqRibDeflectionRate::kLower));
}

TEST(RibDeflectionRate, FailedRibsAreLeftOutAndCleared)
{
    YqRibDeflectionRate rate;
    // The middle rib rises 140 mm in 20 ms, which is 7 m/s. It sets the result here, so a value
    // left over in the next run would show.
    yq::CNSignal upper = Rib(kRamp), middle = Rib({{0, 0}, {20, 140}}), lower = Rib(kRamp);
    ASSERT_TRUE(rate.Compute(upper, middle, lower));
    EXPECT_NEAR(rate.GetResult(), 7.0, 1e-5);

    // The middle rib is too short to differentiate: it reports 0 and the others still count.
    yq::CNSignal u = Rib(kRamp), shortMiddle = Channel({1, 2, 3}, kDel, 0, kRib), l = Rib(kRamp);
    // Rate, extension and time of the short rib are all cleared, and the result falls from 7 to
    // the 5 m/s of the outer ribs. One failed rib does not turn the answer false.
    ASSERT_TRUE(rate.Compute(u, shortMiddle, l));
    EXPECT_THAT(rate.GetMessages(), ElementsAre("Too few data points to compute a derivative"));
    EXPECT_EQ(rate.GetRate(YqRibDeflectionRate::kMiddle), 0.0);
    EXPECT_EQ(rate.GetExtension(YqRibDeflectionRate::kMiddle), 0.0);
    EXPECT_EQ(rate.GetRateTime(YqRibDeflectionRate::kMiddle), 0.0);
    EXPECT_NEAR(rate.GetResult(), 5.0, 1e-5);
    rate.ClearMessages();

    // Only the middle rib has a constant step: its header names the dummy.
    SHeader es = kRib;
    es.type = "ES";
    // The axis "Y" passes the check just as "YL" does: the two messages expected below are both
    // about the step.
    es.axis = "Y";
    yq::CNSignal a = Rib(kRamp), b = Rib(kRamp, es), c = Rib(kRamp);
    // The outer ribs carry the type S2 but are skipped for their zero step, so the dummy has to
    // come from the middle rib.
    a.SetDEL(0.0);
    c.SetDEL(0.0);
    ASSERT_TRUE(rate.Compute(a, b, c));
    EXPECT_EQ(rate.GetOccupantType(), "ES");
    EXPECT_EQ(rate.GetRate(YqRibDeflectionRate::kUpper), 0.0);
    EXPECT_NEAR(rate.GetRate(YqRibDeflectionRate::kMiddle), 5.0, 1e-5);
    // Compute does not reset the limit: the 8.2 dates from the S2 runs above. On a new object the
    // same dummy would leave 0.
    EXPECT_EQ(rate.GetIarv(), 8.2) << "an ES-2 has no limit of its own and keeps the S2's";
    EXPECT_THAT(rate.GetMessages(), ElementsAre("Rib Deflection Rate requires constant interval data",
                                                "Rib Deflection Rate requires constant interval data"));
    rate.ClearMessages();

    // No rib with a constant step, or an unknown dummy: nothing is computed.
    yq::CNSignal x1 = Rib(kRamp), x2 = Rib(kRamp), x3 = Rib(kRamp);
    // Without a constant step on any rib there is none to name the dummy or to filter. The 5 m/s
    // of the middle rib from the run before must be gone as well.
    for (yq::CNSignal* s : {&x1, &x2, &x3})
        s->SetDEL(0.0);
    EXPECT_FALSE(rate.Compute(x1, x2, x3));
    EXPECT_EQ(rate.GetResult(), 0.0);
    EXPECT_EQ(rate.GetRate(YqRibDeflectionRate::kMiddle), 0.0);
    EXPECT_EQ(rate.GetMessages().back(), "Rib Deflection Rate - Error Filtering Data");
    rate.ClearMessages();
    SHeader hybrid = kRib;
    hybrid.type = "H3";
    hybrid.yUnits = "IN";
    hybrid.axis = "ZL";
    yq::CNSignal h1 = Rib(kRamp, hybrid), h2 = Rib(kRamp, hybrid), h3 = Rib(kRamp, hybrid);
    // The X type and units are emptied on the upper rib alone. The checks run rib by rib, so its
    // four messages come first, then two for each of the others, and the unknown dummy is reported
    // after all of them.
    h1.SetXType("");
    h1.SetXUnits("");
    EXPECT_FALSE(rate.Compute(h1, h2, h3));
    EXPECT_THAT(rate.GetMessages(),
                ElementsAre("Rib Deflection Rate- UDS must have X Type TIME",
                            "Rib Deflection Rate- UDS xUnits not SECONDS",
                            "Rib Deflection Rate- Signal axis not Y", "Rib Deflection Rate- Y Units should be MM",
                            "Rib Deflection Rate- Signal axis not Y", "Rib Deflection Rate- Y Units should be MM",
                            "Rib Deflection Rate- Signal axis not Y", "Rib Deflection Rate- Y Units should be MM",
                            "Rib Deflection Rate - Unknown/NonApplicable Dummy Type",
                            "Rib Deflection Rate - Error Filtering Data"));
}

} // namespace
