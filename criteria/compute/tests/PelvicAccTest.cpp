// The pelvis lateral acceleration: struck-side peaks, the filter per dummy and the references.
#include "criteria/compute/PelvicAcc.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SHeader Pelvis(const char* type)
{
    return {.yUnits = "G'S", .axis = "YL", .senatt = "PVCN", .type = type, .size = "50"};
}

// 60 samples of 1 ms: 40 G at 15 ms, -60 G at 40 ms.
std::vector<double> Pulse()
{
    std::vector<double> y(60, 0.0);
    y[15] = 40.0;
    y[40] = -60.0;
    return y;
}

TEST(PelvicAcc, PeakOfTheStruckSideOrTheLargerMagnitude)
{
    struct SCase {
        const char* type;
        bool left;
        double result;
        double time;
        double iarv;
    };
    const SCase cases[] = {
        {"QC", true, 60.0, 40.0, 0.0},  // the larger magnitude, whichever side
        {"QS", false, 60.0, 40.0, 0.0},
        {"ES", false, 60.0, 40.0, 0.0}, // right side: the negated minimum
        {"ES", true, 40.0, 15.0, 0.0},  // left side: the maximum
        {"WS", true, 40.0, 15.0, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.left ? " left" : " right"));
        YqPelvicAcc p;
        p.SetImpactSide(c.left);
        yq::CNSignal a = Channel(Pulse(), 0.001, 0, Pelvis(c.type));
        ASSERT_TRUE(p.Compute(a));
        EXPECT_EQ(p.GetResult(), c.result);
        EXPECT_NEAR(p.GetTimeOfPeak(), c.time, 1e-9);
        EXPECT_EQ(p.GetIarv(), c.iarv);
        EXPECT_THAT(p.GetMessages(), IsEmpty());
    }

    // A dummy outside the table: false without a message, the peak still taken.
    YqPelvicAcc hybrid;
    yq::CNSignal a = Channel(Pulse(), 0.001, 0, Pelvis("HY"));
    EXPECT_FALSE(hybrid.Compute(a));
    EXPECT_THAT(hybrid.GetMessages(), IsEmpty());
    EXPECT_EQ(hybrid.GetResult(), 60.0);
    EXPECT_EQ(hybrid.GetIarv(), 0.0);

    // Warnings in check order.
    SHeader wrong = Pelvis("ES");
    wrong.axis = "XL";
    wrong.senatt = "SPNL";
    wrong.yUnits = "M/S**2";
    YqPelvicAcc w;
    yq::CNSignal s = Channel(Pulse(), 0.001, 0, wrong);
    s.SetXType("");
    EXPECT_TRUE(w.Compute(s));
    EXPECT_THAT(w.GetMessages(), ElementsAre("Warning - pelvis Injury, UDS must have X Type TIME",
                                             "Warning - Pelvic Acc, UDS data not Y axis",
                                             "PelvicAcc - UDS sensor Attachment not Pelvis",
                                             "PelvicAcc - UDS Y Units not G'S"));
}

TEST(PelvicAcc, TheFilterOfTheDummy)
{
    // An SID-type dummy is rated on the FIR100 filter: applied once only.
    SHeader sid = Pelvis("SD");
    sid.filterClass = 1001;
    std::vector<double> y(400, 0.0);
    for (int i = 150; i < 170; ++i)
        y[static_cast<std::size_t>(i)] = 80.0;
    YqPelvicAcc p;
    yq::CNSignal a = Channel(y, 0.0001, 0, sid);
    ASSERT_TRUE(p.Compute(a));
    EXPECT_EQ(p.GetIarv(), 130.0);
    EXPECT_EQ(a.GetFilterClass(), 1);
    EXPECT_EQ(a.GetStatusText(), "FIR100 FILTERED");
    const std::vector<double> once = a.GetYData();
    YqPelvicAcc again;
    ASSERT_TRUE(again.Compute(a));
    EXPECT_EQ(a.GetYData(), once) << "an FIR100-filtered channel is not filtered again";

    // The others are filtered to CFC 600.
    SHeader es = Pelvis("ES");
    es.filterClass = 1001;
    YqPelvicAcc e;
    yq::CNSignal b = Channel(y, 0.0001, 0, es);
    ASSERT_TRUE(e.Compute(b));
    EXPECT_EQ(b.GetFilterClass(), 600);
}

} // namespace
