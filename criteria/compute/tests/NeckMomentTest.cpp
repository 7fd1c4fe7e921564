// The side-impact neck moments and the Q-dummy neck force: results, the cut at time zero, dummies and checks.
#include "criteria/compute/NeckMoment.h"
#include "criteria/compute/QNeckLateralForce.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Three neck criteria are run on short hand-made channels whose peaks can be read off the sample
// list: the lateral moment, the axial moment and the lateral force of the Q dummies. Neck supplies
// the header with axis, units and dummy type, Channel joins it to the samples, and Compute leaves
// result, extremes, limit and messages in the criterion object for the getters. The moments are
// Reset before their first Compute, the force is not. The answer of Compute and the result are
// checked apart, because a Compute that answers false can still have left a result.
SHeader Neck(const char* axis, const char* units, const char* type = "S2")
{
    return {.yUnits = units, .axis = axis, .senatt = "NEKU", .type = type, .size = "50"};
}

TEST(NeckMoment, ResultsTakeTheLargerMagnitude)
{
    YqNeckLateralMoment lateral;
    lateral.Reset();
    // The third argument is the index of the first sample, so these five lie at 0 to 4 ms, with 40
    // at 1 ms and -40 at 3 ms. The step is given in seconds, the times of the peaks come back in
    // milliseconds.
    yq::CNSignal m = Channel({0, 40, 10, -40, 5}, 0.001, 0, Neck("XL", "NWM"));
    ASSERT_TRUE(lateral.Compute(m));
    EXPECT_EQ(lateral.GetResult(), -40.0) << "equal magnitudes take the smallest";
    EXPECT_EQ(lateral.GetLargest(), 40.0);
    EXPECT_EQ(lateral.GetTimeOfLargest(), 1.0);
    EXPECT_EQ(lateral.GetSmallest(), -40.0);
    EXPECT_EQ(lateral.GetTimeOfSmallest(), 3.0);
    EXPECT_EQ(lateral.GetIarv(), 67.0);
    EXPECT_TRUE(lateral.GetSideFlag());
    // One unit more on the positive side, 41 against -40, and the largest value is the result
    // again.
    m = Channel({0, 41, -40}, 0.001, 0, Neck("XG", "NWM"));
    ASSERT_TRUE(lateral.Compute(m));
    EXPECT_EQ(lateral.GetResult(), 41.0);

    YqNeckAxialMoment axial;
    axial.Reset();
    // The axial moment drops the sign: -25 has the largest magnitude and comes back as 25, whereas
    // the lateral moment and the Q-dummy force return a negative peak as negative.
    yq::CNSignal a = Channel({0, 10, -25, 3}, 0.001, 0, Neck("ZL", "NWM", "WS"));
    ASSERT_TRUE(axial.Compute(a));
    EXPECT_EQ(axial.GetResult(), 25.0);
    EXPECT_EQ(axial.GetIarv(), 0.0);

    YqQNeckLateralForce q;
    yq::CNSignal f = Channel({0, 400, -400, 3}, 0.001, 0, Neck("YL", "NWT", "QC"));
    ASSERT_TRUE(q.Compute(f));
    EXPECT_EQ(q.GetResult(), 400.0) << "equal magnitudes take the largest";
    EXPECT_EQ(q.GetTimeOfSmallest(), 2.0);
    // At -401 against 400 the smallest is strictly larger in magnitude, so it is the result and
    // keeps its sign.
    f = Channel({0, 400, -401}, 0.001, 0, Neck("YL", "NWT", "QS"));
    ASSERT_TRUE(q.Compute(f));
    EXPECT_EQ(q.GetResult(), -401.0);
    EXPECT_EQ(q.GetIarv(), 0.0);
}

TEST(NeckMoment, TheMomentsAreCutAtTimeZero)
{
    // -20 ms to 40 ms; the largest magnitude lies at -15 ms, the largest after -10 ms at -5 ms.
    auto channel = [](const char* axis) {
        // The lambda gets the time in seconds. That time is computed and may miss -0.015 by a
        // rounding error, hence the comparison within 1e-9, far below the step of 1 ms.
        return Channel(yq::test::Sampled(61, 0.001, -20, [](double t) {
                           if (std::fabs(t + 0.015) < 1e-9)
                               return 90.0;
                           if (std::fabs(t + 0.005) < 1e-9)
                               return 60.0;
                           return std::fabs(t - 0.02) < 1e-9 ? 30.0 : 0.0;
                       }),
                       0.001, -20, Neck(axis, "NWM"));
    };
    YqNeckLateralMoment lateral;
    lateral.Reset();
    // A start at -10 ms would let in the 60 at -5 ms. The lateral moment replaces it with 0, which
    // leaves the 30 at 20 ms.
    lateral.SetTruncateMin(-0.01);
    yq::CNSignal m = channel("XL");
    ASSERT_TRUE(lateral.Compute(m));
    EXPECT_EQ(lateral.GetTruncateMin(), 0.0);
    EXPECT_EQ(lateral.GetResult(), 30.0);

    YqNeckAxialMoment axial;
    axial.Reset();
    // The same start under the other rule: the axial moment keeps a start before zero, so the 90
    // at -15 ms is cut off and the 60 at -5 ms is found.
    axial.SetTruncateMin(-0.01);
    yq::CNSignal a = channel("ZL");
    ASSERT_TRUE(axial.Compute(a));
    EXPECT_EQ(axial.GetTruncateMin(), -0.01) << "an earlier start stays";
    EXPECT_EQ(axial.GetResult(), 60.0);
    YqNeckAxialMoment late;
    late.Reset();
    // The 30 at 20 ms lies behind both 15 ms and time zero, so the result would be the same for
    // either start; GetTruncateMin is what shows that the start was moved.
    late.SetTruncateMin(0.015);
    a = channel("ZL");
    ASSERT_TRUE(late.Compute(a));
    EXPECT_EQ(late.GetTruncateMin(), 0.0) << "a later start goes back to time zero";
    EXPECT_EQ(late.GetResult(), 30.0);

    // The Q-dummy force takes the truncation limits alone.
    YqQNeckLateralForce q;
    // Index -2 puts the samples at -2 to 1 ms and the 900 at -1 ms. Without limits set by the
    // caller that peak counts, and Compute must not set a start of its own.
    yq::CNSignal f = Channel({0, 900, 0, 40}, 0.001, -2, Neck("YL", "NWT", "QC"));
    ASSERT_TRUE(q.Compute(f));
    EXPECT_EQ(q.GetResult(), 900.0);
    EXPECT_FALSE(q.IsTruncateMinSet());
}

TEST(NeckMoment, DummiesAndChecks)
{
    // The lateral moment fails for a dummy it does not know; the axial moment warns and goes on without a limit.
    YqNeckLateralMoment lateral;
    lateral.Reset();
    yq::CNSignal sid = Channel({0, 40, -20}, 0.001, 0, Neck("XL", "NWM", "S2"));
    ASSERT_TRUE(lateral.Compute(sid));
    EXPECT_EQ(lateral.GetIarv(), 67.0);
    lateral.Reset();
    yq::CNSignal m = Channel({0, 40, -20}, 0.001, 0, Neck("XL", "NWM", "CR"));
    EXPECT_FALSE(lateral.Compute(m));
    EXPECT_EQ(lateral.GetResult(), 40.0);
    EXPECT_EQ(lateral.GetIarv(), 0.0) << "no limit of an earlier dummy";
    EXPECT_THAT(lateral.GetMessages(), ElementsAre("Neck Lateral Moment - Unknown or Not Applicable Dummy Type"));

    YqNeckAxialMoment axial;
    axial.Reset();
    yq::CNSignal s2 = Channel({0, 40, -20}, 0.001, 0, Neck("ZL", "NWM", "S2"));
    ASSERT_TRUE(axial.Compute(s2));
    EXPECT_EQ(axial.GetIarv(), 67.0);
    // There is no Reset between the two dummies here, so Compute itself has to drop the 67 of the
    // S2.
    yq::CNSignal cr = Channel({0, 40, -20}, 0.001, 0, Neck("ZL", "NWM", "CR"));
    EXPECT_TRUE(axial.Compute(cr));
    EXPECT_EQ(axial.GetResult(), 40.0);
    EXPECT_EQ(axial.GetIarv(), 0.0) << "no limit of an earlier dummy";
    EXPECT_THAT(axial.GetMessages(), ElementsAre("Neck Axial Moment - Unknown or Not Applicable Dummy Type"));

    // Warnings only.
    struct SWarned {
        std::function<bool(yq::CNSignal&)> compute;
        const char* axis;
        std::vector<std::string> messages;
    };
    YqNeckLateralMoment warnedLateral;
    YqNeckAxialMoment warnedAxial;
    warnedLateral.Reset();
    warnedAxial.Reset();
    const SWarned warned[] = {
        {[&](yq::CNSignal& s) { return warnedLateral.Compute(s); }, "YL",
         {"Neck Lateral Moment - Incorrect Sensor Attachement (NEKL)",
          "Neck Lateral Moment - Incorrect Axis, should be X (YL)", "Neck Lateral Moment - Incorrect Units (NWT)"}},
        {[&](yq::CNSignal& s) { return warnedAxial.Compute(s); }, "XL",
         {"Neck Axial Moment - Incorrect Sensor Attachement (NEKL)",
          "Neck Axial Moment - Incorrect Axis, should be Z (XL)", "Neck Axial Moment - Incorrect Units (NWT)"}},
    };
    for (const SWarned& w : warned) {
        SCOPED_TRACE(w.messages.front());
        // The ES is a dummy both moments accept, so the attachment, the axis and the units are all
        // there is to warn about, in that order.
        yq::CNSignal bad = Channel({0, 4, -2}, 0.001, 0, {.yUnits = "NWT", .axis = w.axis, .senatt = "NEKL", .type = "ES"});
        EXPECT_TRUE(w.compute(bad));
    }
    EXPECT_EQ(warnedLateral.GetMessages(), warned[0].messages);
    EXPECT_EQ(warnedAxial.GetMessages(), warned[1].messages);

    // The Q-dummy force: a bad time step is computed and answered false; an unknown dummy fails silently.
    yq::CNSignal f = Channel({0, 30, -20}, 0.001, 0, {.yUnits = "NWM", .axis = "", .senatt = "NEKL", .type = "QC"});
    f.SetXType("ANGLE");
    f.SetXUnits("MSEC");
    // The zero step makes the answer false without a message of its own; the five texts below
    // belong to the X type, the X units, the axis, the attachment and the Y units.
    f.SetDEL(0.0);
    YqQNeckLateralForce q;
    EXPECT_FALSE(q.Compute(f));
    EXPECT_EQ(q.GetResult(), 30.0);
    EXPECT_THAT(q.GetMessages(), ElementsAre("Warning - Lateral Neck Force, UDS must have X Type TIME",
                                             "Warning - Lateral Force, UDS xUnits not SECONDS",
                                             "Warning - Lateral Neck Force, Axis not specified",
                                             "Warning - Lateral Neck Force, UDS sensor Attachment not Upper Neck",
                                             "Warning - Lateral Neck Force, UDS Y Units not Newtons"));
    // An axis that is filled but wrong has another text than an empty one. The H3 makes Compute
    // fail, and the single message shows that it does so silently.
    yq::CNSignal x = Channel({0, 30}, 0.001, 0, Neck("XL", "NWT", "H3"));
    YqQNeckLateralForce other;
    EXPECT_FALSE(other.Compute(x));
    EXPECT_THAT(other.GetMessages(), ElementsAre("Warning - Lateral Neck Force, UDS axis not Y axis"));
    EXPECT_EQ(other.GetIarv(), 0.0) << "no limit";
}

} // namespace
