// The tibia moment: the resultant and single-moment peaks, the THOR reference value and refused dummies and channels.
#include "criteria/compute/TibiaMoment.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const SHeader kMoment{.yUnits = "NWM", .axis = "XL", .senatt = "TBRL", .type = "TH", .size = "50"};

// 50 samples of 1 ms with the value at sample 20 and 10 elsewhere.
std::vector<double> Peak(double value, int n = 50)
{
    // The background of 10 stays well under the peaks used for the resultant, and n has to be at
    // least 21 for the write to sample 20.
    std::vector<double> y(static_cast<std::size_t>(n), 10.0);
    y[20] = value;
    return y;
}

TEST(TibiaMoment, ResultantAndSingleMomentPeaks)
{
    YqTibiaMoment tm;
    // The peaks coincide, so the resultant is sqrt(120^2 + 160^2) = 200 there and about 14.1
    // elsewhere.
    yq::CNSignal mx = Channel(Peak(120.0), 0.001, 0, kMoment);
    yq::CNSignal my = Channel(Peak(160.0), 0.001, 0, kMoment);
    ASSERT_TRUE(tm.ComputeResultant(mx, my));
    EXPECT_DOUBLE_EQ(tm.GetResult(), 200.0);
    EXPECT_NEAR(tm.GetTimeOfPeak(), 20.0, 1e-9);
    EXPECT_EQ(tm.GetIarv(), 240.0);
    EXPECT_THAT(tm.GetMessages(), IsEmpty());

    struct SCase {
        double minimum, maximum, result;
    };
    // The extreme of larger magnitude wins and keeps its sign, so -150 beats 90. For equal
    // magnitudes the maximum is reported, 90 and not -90.
    for (const SCase& c : {SCase{-150.0, 90.0, -150.0}, SCase{-90.0, 90.0, 90.0}}) {
        SCOPED_TRACE(c.minimum);
        std::vector<double> y(50, 0.0);
        // The two extremes lie at 10 and 30 ms, so the peak time shows which of them was chosen.
        y[10] = c.maximum;
        y[30] = c.minimum;
        YqTibiaMoment one;
        yq::CNSignal m = Channel(y, 0.001, 0, kMoment);
        ASSERT_TRUE(one.Compute(m));
        EXPECT_EQ(one.GetResult(), c.result);
        EXPECT_NEAR(one.GetTimeOfPeak(), c.result < 0.0 ? 30.0 : 10.0, 1e-9);
    }
}

TEST(TibiaMoment, OnlyTheMidSizeThorHasAReference)
{
    struct SCase {
        const char* type;
        const char* size;
        const char* message;
    };
    // The first row has the right type with another size, the second the right size with another
    // type, and each gets its own text. The trailing blank belongs to the message.
    const SCase cases[] = {{"TH", "05", "Tibia Moment - Unknown Occupant size "},
                           {"H3", "50", "Tibia Moment - Unknown Occupant Type "}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        SHeader h = kMoment;
        h.type = c.type;
        h.size = c.size;
        YqTibiaMoment tm;
        // The y moment carries the accepted codes, TH and 50, yet the call is refused because of
        // the x moment.
        yq::CNSignal mx = Channel(Peak(120.0), 0.001, 0, h), my = Channel(Peak(160.0), 0.001, 0, kMoment);
        EXPECT_FALSE(tm.ComputeResultant(mx, my)) << "the x moment's codes count";
        EXPECT_THAT(tm.GetMessages(), ElementsAre(c.message));
        EXPECT_EQ(tm.GetResult(), 0.0);
        EXPECT_EQ(tm.GetIarv(), 0.0);
    }

    // Header warnings; moments of different lengths give the resultant's text.
    SHeader h = kMoment;
    // The attachment code, the missing X type and the X units each bring a message, but none of
    // them stops the computation.
    h.senatt = "TIBR";
    YqTibiaMoment tm;
    yq::CNSignal m = Channel(Peak(50.0), 0.001, 0, h);
    m.SetXType("");
    m.SetXUnits("MSEC");
    EXPECT_TRUE(tm.Compute(m));
    EXPECT_THAT(tm.GetMessages(),
                ElementsAre("Warning - Tibia Moment, UDS must have X Type TIME",
                            "Warning - Tibia Moment, UDS xUnits not SECONDS",
                            "Tibia Moment - UDS sensor Attachment not Tibia"));
    YqTibiaMoment unequal;
    // A difference of a single sample is enough for a refusal.
    yq::CNSignal a = Channel(Peak(1.0, 40), 0.001, 0, kMoment), b = Channel(Peak(1.0, 41), 0.001, 0, kMoment);
    EXPECT_FALSE(unequal.ComputeResultant(a, b));
    EXPECT_THAT(unequal.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));
}

} // namespace
