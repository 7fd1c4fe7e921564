// The lower spine, pelvis, acetabulum, sacro-iliac and pubic symphysis criteria: peaks, references per dummy, sides and refused channels.
#include "criteria/compute/AcetabulumIlliacForce.h"
#include "criteria/compute/LowerSpineAcceleration.h"
#include "criteria/compute/PelvicResultantAcc.h"
#include "criteria/compute/PubicSymphysis.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// n samples of 1 ms from nfp: value on samples from..to, 0 elsewhere.
std::vector<double> Plateau(double value, int from, int to, int n = 60)
{
    std::vector<double> y(static_cast<std::size_t>(n), 0.0);
    // Both ends are included, and they count samples from the start of the channel, not from time
    // zero. The values are written by plain index, so from and to must lie within 0 and n - 1.
    for (int i = from; i <= to; ++i)
        y[static_cast<std::size_t>(i)] = value;
    return y;
}

// All four arguments are plain strings, so a swapped pair still compiles. The order is type,
// attachment, unit, axis; the size is fixed to the 50th percentile.
SHeader Side(const char* type, const char* senatt, const char* units, const char* axis)
{
    return {.yUnits = units, .axis = axis, .senatt = senatt, .type = type, .size = "50"};
}

// For a right-side impact the signal is inverted, so a negative pulse counts as positive. Without
// inversion the same pulse gives 0.
TEST(LowerSpineAcceleration, TheStruckSideIsClippedAfterInversion)
{
    // -80 G held from 20 to 30 ms on a channel that starts at -10 ms.
    const SHeader h = Side("ES", "SPNL", "G'S", "YL");
    YqLowerSpineAcceleration right;
    right.SetImpactSide(false);
    // Samples 30 to 40 of a channel that starts 10 samples before zero lie at 20 to 30 ms.
    yq::CNSignal a = Channel(Plateau(-80.0, 30, 40), 0.001, -10, h);
    ASSERT_TRUE(right.Compute(a));
    // The pulse is flat, so the clipped value and the plain peak are the same 80.
    EXPECT_DOUBLE_EQ(right.GetResult(), 80.0);
    EXPECT_DOUBLE_EQ(right.GetPeak(), 80.0);
    EXPECT_NEAR(right.GetClipStartTime(), 20.0, 1e-9);
    EXPECT_NEAR(right.GetClipEndTime(), 30.0, 1e-9);
    // The middle of the plateau from 20 to 30 ms, not its first sample.
    EXPECT_NEAR(right.GetTimeOfPeak(), 25.0, 1e-9);
    EXPECT_EQ(right.GetIarv(), 82.0);
    EXPECT_TRUE(right.IsTruncateMinSet()) << "cut at time zero";
    // The caller's signal is cut in place: it began at -10 ms and now begins at 0.
    EXPECT_NEAR(a.GetXMin(), 0.0, 1e-12);
    EXPECT_THAT(right.GetMessages(), IsEmpty());

    // The side is not set here, and left is the default.
    YqLowerSpineAcceleration left;
    yq::CNSignal b = Channel(Plateau(-80.0, 30, 40), 0.001, -10, h);
    ASSERT_TRUE(left.Compute(b));
    EXPECT_EQ(left.GetResult(), 0.0) << "nothing on the left side";

    // References by type; warnings never stop it, an unknown dummy does.
    struct SCase {
        // The limit doubles as the expected answer: 0 stands for a type that Compute must refuse.
        const char* type;
        double iarv;
    };
    for (const SCase& c : {SCase{"S2", 66.0}, SCase{"SF", 66.0}, SCase{"E2", 82.0}, SCase{"WS", 78.0},
                           SCase{"QC", 0.0}}) {
        SCOPED_TRACE(c.type);
        YqLowerSpineAcceleration ls;
        // Attachment, unit and axis are all wrong at once, so every case gives the same three
        // messages in a fixed order.
        yq::CNSignal s = Channel(Plateau(50.0, 10, 20), 0.001, 0, Side(c.type, "PVCN", "M/S**2", "XL"));
        EXPECT_EQ(ls.Compute(s), c.iarv > 0.0);
        EXPECT_EQ(ls.GetIarv(), c.iarv);
        std::vector<std::string> expected{"Lower Spine Acceleration - unknown Senatt code, PVCN, should be SPNL",
                                          "Lower Spine Acceleration - YUnits not G'S, M/S**2",
                                          "Lower Spine Acceleration - signal not Y axis, XL"};
        if (c.iarv > 0.0) {
            // The unit is only reported. The value is not converted, so 50 stays 50.
            EXPECT_DOUBLE_EQ(ls.GetResult(), 50.0);
        } else {
            expected.emplace_back("Lower Spine Acceleration - Unknown or Not Applicable Dummy Type");
            // The refusal comes before the clip is computed, so there is no result either.
            EXPECT_EQ(ls.GetResult(), 0.0);
        }
        EXPECT_EQ(ls.GetMessages(), expected);
    }
}

// The resultant is taken sample by sample from three channels that peak together at 12 ms: the
// root of 9 + 16 + 144 is 13.
TEST(ResultantLowerSpineAcc, ResultantPeakAndTheRatingVersion)
{
    const SHeader h = Side("SF", "SPNL", "G'S", "XL");
    YqResultantLowerSpineAcc r;
    yq::CNSignal x = Channel(Plateau(3.0, 12, 12), 0.001, 0, h);
    yq::CNSignal y = Channel(Plateau(4.0, 12, 12), 0.001, 0, h);
    yq::CNSignal z = Channel(Plateau(12.0, 12, 12), 0.001, 0, h);
    ASSERT_TRUE(r.Compute(x, y, z));
    EXPECT_DOUBLE_EQ(r.GetResult(), 13.0);
    EXPECT_DOUBLE_EQ(r.GetPeak(), 13.0);
    EXPECT_NEAR(r.GetTimeOfPeak(), 12.0, 1e-9);
    EXPECT_EQ(r.GetIarv(), 82.0);
    EXPECT_THAT(r.GetMessages(), IsEmpty());

    // The version has to be chosen before the lookup, as ComputeForDummy reads the limit from it.
    // Reset clears the results but keeps this choice.
    r.SetTomorrowVersion(true);
    r.Reset();
    EXPECT_TRUE(r.GetTomorrowVersion()) << "the version survives a reset";
    EXPECT_TRUE(r.ComputeForDummy("S2", "50"));
    EXPECT_EQ(r.GetIarv(), 66.0);

    // An unknown type stops it; the checks quote the resultant's fields.
    YqResultantLowerSpineAcc q;
    // All three channels carry the same wrong fields, yet each message appears once, since only
    // the resultant is checked.
    yq::CNSignal qx = Channel(Plateau(3.0, 12, 12), 0.001, 0, Side("QC", "SPNU", "MPS2", "XL"));
    yq::CNSignal qy = qx, qz = qx;
    EXPECT_FALSE(q.Compute(qx, qy, qz));
    EXPECT_THAT(q.GetMessages(),
                ElementsAre("Resultant Lower Spine Acc - unknown Senatt code, should be SPNL (SPNU)",
                            "Resultant Lower Spine Acc - YUnits not G'S (MPS2)",
                            "Resultant Lower Spine Acc - Unknown or Not Applicable Dummy Type"));
    EXPECT_EQ(q.GetResult(), 0.0);
    EXPECT_EQ(q.GetIarv(), 0.0);
}

// The peak here is the root of 30 * 30 + 40 * 40, so 50.
TEST(PelvicResultantAcc, PeakOfTheResultantAndDummiesWithoutALimit)
{
    struct SCase {
        const char* type;
        // Kept apart from the limit, because ES is a listed dummy with a limit of 0: Compute
        // answers true for it and false for HY, with the same IARV.
        bool known;
        double iarv;
    };
    for (const SCase& c : {SCase{"WS", true, 77.0}, SCase{"ES", true, 0.0}, SCase{"HY", false, 0.0}}) {
        SCOPED_TRACE(c.type);
        const SHeader h = Side(c.type, "PVCN", "G'S", "XL");
        YqPelvicResultantAcc p;
        yq::CNSignal x = Channel(Plateau(30.0, 12, 12), 0.001, 0, h);
        yq::CNSignal y = Channel(Plateau(40.0, 12, 12), 0.001, 0, h);
        yq::CNSignal z = Channel(Plateau(0.0, 12, 12), 0.001, 0, h);
        EXPECT_EQ(p.Compute(x, y, z), c.known);
        // This differs from the lower spine criteria above, where an unknown type leaves the
        // result at 0.
        EXPECT_DOUBLE_EQ(p.GetResult(), 50.0) << "the peak is taken for an unknown dummy as well";
        EXPECT_EQ(p.GetIarv(), c.iarv);
        if (c.known)
            EXPECT_THAT(p.GetMessages(), IsEmpty());
        else
            EXPECT_THAT(p.GetMessages(), ElementsAre("Pelvic Resultant Acc - Unknown or Not Applicable Dummy Type"));
    }

    // A channel that cannot be filtered stops it with both texts.
    SHeader raw = Side("WS", "PVCN", "G'S", "XL");
    // Marks the channels as unfiltered, so that Compute has to run the filter on them.
    raw.filterClass = 1001;
    YqPelvicResultantAcc p;
    // Two samples are too few to filter. The text appears three times because the remaining
    // channels are still tried after the first one fails, and the criterion then adds its own
    // message.
    yq::CNSignal x = Channel({1.0, 2.0}, 0.001, 0, raw), y = x, z = x;
    EXPECT_FALSE(p.Compute(x, y, z));
    EXPECT_THAT(p.GetMessages(),
                ElementsAre("Too few data points to filter a signal", "Too few data points to filter a signal",
                            "Too few data points to filter a signal",
                            "Pelvic Resultant Acc - error Filtering signals CFC1000"));
    // The unfiltered channels are filtered to class 1000, not 600.
    raw.filterClass = 1001;
    YqPelvicResultantAcc q;
    // The step is 0.1 ms here instead of 1 ms. A class 1000 filter cuts off at 1650 Hz, which is
    // above what a 1 ms step can represent.
    yq::CNSignal fx = Channel(Plateau(30.0, 20, 30, 200), 0.0001, 0, raw), fy = fx, fz = fx;
    EXPECT_TRUE(q.Compute(fx, fy, fz));
    // Read from the caller's signal, which is filtered in place.
    EXPECT_EQ(fx.GetFilterClass(), 1000);
}

// A wrong attachment only adds a message, while a wrong unit also turns the answer to false. Peak
// and limit are filled in either way, so a caller must look at the answer before using them.
TEST(SacroIlliacForce, WrongUnitsAnswerFalseAfterThePeak)
{
    YqSacroIlliacForce s;
    yq::CNSignal x = Channel(Plateau(300.0, 12, 12), 0.001, 0, Side("WS", "PVCN", "N", "YL")), y = x, z = x;
    EXPECT_FALSE(s.Compute(x, y, z));
    // Three equal channels of 300 give 300 times the root of 3, about 519.6.
    EXPECT_NEAR(s.GetResult(), 300.0 * std::sqrt(3.0), 1e-9);
    EXPECT_EQ(s.GetIarv(), 3560.0);
    EXPECT_THAT(s.GetMessages(), ElementsAre("SacroIlliacForce - Incorrect Senatt expecting PVLM (PVCN)",
                                             "SacroIlliacForce - YUnits should be NWT (N)"));

    YqSacroIlliacForce ok;
    // A ready resultant can be passed as one channel, and its axis code RS is accepted without a
    // message. Sample 12 of a channel that starts at -5 ms lies at 7 ms.
    yq::CNSignal r = Channel(Plateau(300.0, 12, 12), 0.001, -5, Side("WS", "PVLM", "NWT", "RS"));
    EXPECT_TRUE(ok.ComputeFromResultant(r));
    EXPECT_EQ(ok.GetResult(), 300.0);
    EXPECT_NEAR(ok.GetTimeOfPeak(), 7.0, 1e-9);
    EXPECT_EQ(ok.GetTruncateMin(), 0.0);
    EXPECT_THAT(ok.GetMessages(), IsEmpty());
    // An unlisted type sets the limit to 0 here. The shoulder and abdomen criteria of the side
    // impact keep their earlier limit instead.
    EXPECT_FALSE(ok.ComputeForDummy("ES", "50"));
    EXPECT_EQ(ok.GetIarv(), 0.0);
    EXPECT_THAT(ok.GetMessages(), ElementsAre("SacroIlliacForce - Unknown or Not Applicable Dummy Type"));
}

// The two forces are added sample by sample, and the side decides whether maxima or minima are
// searched.
TEST(AcetabulumIlliacForce, TheAcetabulumChannelChoosesTheSide)
{
    // A right acetabulum: minima, whatever the caller set.
    const SHeader acetabulum = Side("S2", "PVAR", "NWT", "YL");
    const SHeader iliac = Side("S2", "PVIL", "NWT", "YG");
    YqAcetabulumIlliacForce f;
    // Set to the wrong side on purpose; PVAR in the acetabulum channel must overrule it.
    f.SetImpactSide(true);
    std::vector<double> a = Plateau(-2000.0, 10, 10), i = Plateau(-1500.0, 12, 12);
    // Gives the acetabulum a second, smaller load at 12 ms, where the iliac force peaks. The sum
    // is then -2000 at 10 ms and -1000 - 1500 = -2500 at 12 ms, so its extreme is not at the
    // acetabulum's own peak.
    a[12] = -1000.0;
    yq::CNSignal ac = Channel(a, 0.001, 0, acetabulum), il = Channel(i, 0.001, 0, iliac);
    ASSERT_TRUE(f.Compute(ac, il));
    EXPECT_FALSE(f.GetImpactSide());
    // The sum is reported as a magnitude, while the two single forces below keep their sign.
    EXPECT_EQ(f.GetResult(), 2500.0);
    EXPECT_NEAR(f.GetTimeOfMaxSum(), 12.0, 1e-9);
    EXPECT_EQ(f.GetMaxAcetabulum(), -2000.0);
    EXPECT_NEAR(f.GetTimeOfMaxAcetabulum(), 10.0, 1e-9);
    EXPECT_EQ(f.GetMaxIlliac(), -1500.0);
    EXPECT_EQ(f.GetIarv(), 5525.0);
    EXPECT_THAT(f.GetMessages(), IsEmpty());

    // Warnings, and an unknown type computes nothing.
    YqAcetabulumIlliacForce u;
    // The iliac channel still carries the listed type S2. The refusal therefore comes from the
    // acetabulum channel, which supplies the dummy.
    yq::CNSignal ua = Channel(a, 0.001, 0, Side("ES", "PVCN", "N", "ZL")), ui = Channel(i, 0.001, 0, iliac);
    EXPECT_FALSE(u.Compute(ua, ui));
    EXPECT_THAT(u.GetMessages(),
                ElementsAre("Acetabulum Illiac Force - unknown Senatt code, should be PVAL, PVAR, or PVIL (PVCN)",
                            "Acetabulum Illiac Force - YUnits not NWT (N)",
                            "Acetabulum Illiac Force - Force not Y axis (ZL)",
                            "Acetabulum Illiac Force - Unknown or Not Applicable Dummy Type"));
    EXPECT_EQ(u.GetResult(), 0.0);
    EXPECT_EQ(u.GetIarv(), 0.0);

    // Channels on different time bases cannot be summed.
    YqAcetabulumIlliacForce d;
    // Step and number of samples agree; only the start differs by 3 ms, and that is enough to
    // refuse the sum.
    yq::CNSignal da = Channel(a, 0.001, 0, Side("WS", "PVAL", "NWT", "YL")), di = Channel(i, 0.001, 3, iliac);
    EXPECT_FALSE(d.Compute(da, di));
    EXPECT_THAT(d.GetMessages(), ElementsAre("Signals have different Time Data"));
}

// Compression is negative in this channel, and the result is given as a positive force. If the
// largest tension exceeds the largest compression, the channel is taken as inverted and the
// tension becomes the result.
TEST(PubicSymphysis, PeakCompressionOrInvertedTension)
{
    std::vector<double> y = Plateau(-3000.0, 20, 20);
    // Tension of 3500 at 30 ms against compression of 3000 at 20 ms, so the later sample wins and
    // the inversion is reported. It is a note only: Compute still succeeds.
    y[30] = 3500.0;
    SHeader h = Side("S2", "PVCN", "NWT", "YL");
    YqPubicSymphysis p;
    // The limit before a dummy is known; the S2 channel replaces it by 4000.
    EXPECT_EQ(p.GetIarv(), 6000.0);
    yq::CNSignal force = Channel(y, 0.001, 0, h);
    ASSERT_TRUE(p.Compute(force));
    EXPECT_EQ(p.GetResult(), 3500.0);
    EXPECT_NEAR(p.GetTimeOfPeak(), 30.0, 1e-9);
    EXPECT_EQ(p.GetIarv(), 4000.0);
    EXPECT_THAT(p.GetMessages(), ElementsAre("PSPF - Assuming signal inversion, Peak Tensile > Peak Compressive"));

    struct SCase {
        const char* type;
        double iarv;
    };
    for (const SCase& c : {SCase{"ER", 6000.0}, SCase{"BS", 0.0}, SCase{"WS", 1790.0}, SCase{"H3", 0.0}}) {
        SCOPED_TRACE(c.type);
        YqPubicSymphysis q;
        // BS and H3 both end with a limit of 0, so only the return value tells a listed dummy
        // without a limit from an unknown one.
        EXPECT_EQ(q.ComputeForDummy(c.type, "50"), std::string(c.type) != "H3");
        EXPECT_EQ(q.GetIarv(), c.iarv) << "the 6000 of a reset is no limit for an unknown dummy";
    }

    // The caller's later start stays, an earlier one moves to zero.
    for (double start : {0.01, -0.01}) {
        YqPubicSymphysis q;
        q.SetTruncateMin(start);
        // The channel starts at -20 ms, so the load at sample 40 lies at 20 ms, after both start
        // times of the loop.
        yq::CNSignal s = Channel(Plateau(-3000.0, 40, 40), 0.001, -20, h);
        ASSERT_TRUE(q.Compute(s));
        // In seconds: 0.01 stays 0.01, and -0.01 becomes 0.
        EXPECT_EQ(q.GetTruncateMin(), std::max(start, 0.0));
    }

    // Without a time step it is refused; an unknown dummy answers false after the peak.
    YqPubicSymphysis xy;
    yq::CNSignal s = Channel(y, 0.001, 0, h);
    // A step of 0 marks data without a constant interval. The check gives its own message, and the
    // failed filter step adds a second one.
    s.SetDEL(0.0);
    EXPECT_FALSE(xy.Compute(s));
    EXPECT_THAT(xy.GetMessages(), ElementsAre("PSPF computation requires constant interval data",
                                              "PSPF - Error Filtering Pubic Symphysis Data"));
    YqPubicSymphysis unknown;
    // The axis is wrong as well as the dummy. Both are reported, and the compression of -3000 is
    // still turned into a result of 3000.
    yq::CNSignal u = Channel(Plateau(-3000.0, 20, 20), 0.001, 0, Side("HY", "PVCN", "NWT", "XL"));
    EXPECT_FALSE(unknown.Compute(u));
    EXPECT_EQ(unknown.GetResult(), 3000.0);
    EXPECT_THAT(unknown.GetMessages(),
                ElementsAre("PSPF - Signal axis not Y", "PSPF - Unknown/NonApplicable Dummy Type"));
}

} // namespace
