// The femur, knee and tibia force criteria: peaks, limits per dummy and load cell, header warnings and unknown dummies.
#include "criteria/compute/FemurForce.h"
#include "criteria/compute/KneeDisplacement.h"
#include "criteria/compute/TibiaForce.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// 1000 samples of 0.1 ms: a compression pulse down to -peak at 52.3 ms and a
// smaller tension bump after it, so the integral ends negative.
std::vector<double> CompressionPulse(double peak)
{
    // d is the distance from sample 523 in units of 100 samples, which makes a triangle: -peak at
    // 523, -peak/2 at 573 (d = 0.5), 0 from 623 on. The bump fills samples 701 to 719. Summed over
    // the samples the triangle gives -100 * peak and the bump +1.9 * peak, so the total stays
    // clearly negative. A negative peak flips both parts.
    std::vector<double> y(1000, 0.0);
    for (int i = 0; i < 1000; ++i) {
        const double d = std::abs(i - 523) / 100.0;
        if (d < 1.0)
            y[static_cast<std::size_t>(i)] = -peak * (1.0 - d);
        else if (i > 700 && i < 720)
            y[static_cast<std::size_t>(i)] = 0.1 * peak;
    }
    return y;
}

const SHeader kFemur{.yUnits = "NWT", .axis = "ZL", .senatt = "FMRL"};
const SHeader kKnee{.yUnits = "MM", .axis = "XL", .senatt = "KNER"};
const SHeader kTibia{.yUnits = "NEWTONS", .axis = "ZG", .senatt = "TBLU"};

// Takes the header by value, so the shared constants above stay unchanged for the other cases.
SHeader Dummy(SHeader h, const char* type, const char* size)
{
    h.type = type;
    h.size = size;
    return h;
}

// An iarv of 0 marks a row for which no limit is expected; the tests derive their expected return
// value or messages from it.
struct SLimitCase {
    const char* type;
    const char* size;
    double iarv;
};

TEST(FemurForce, PeakCompressionAgainstTheLimitOfEachDummy)
{
    const SLimitCase cases[] = {{"H3", "50", 10008.0}, {"H3", "05", 6805.0}, {"HY", "95", 12700.0},
                                {"CR", "6C", 2310.0},  {"H3", "6W", 2310.0}, {"TH", "05", 6510.0},
                                {"TM", "50", 8588.0},  {"TK", "95", 0.0},    {"TH", "10", 0.0},
                                {"H3", "10", 0.0},     {"", "50", 10008.0}};
    for (const SLimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        YqFemurForce femur;
        yq::CNSignal force = Channel(CompressionPulse(5000.0), 0.0001, 0, Dummy(kFemur, c.type, c.size));
        // A THOR of another size is computed without a limit.
        const bool thor = c.type[0] == 'T';
        // Two kinds of row have no limit. H3/10 answers false with a message, while TK/95 answers
        // true and stays silent, so for a THOR only the 0 limit shows that there is nothing to
        // compare against.
        const bool known = c.iarv > 0.0;
        EXPECT_EQ(femur.Compute(force), known || thor);
        EXPECT_DOUBLE_EQ(femur.GetResult(), 5000.0) << "the peak is taken for an unknown dummy as well";
        // Peak times are in milliseconds although the channel's step is in seconds: sample 523 *
        // 0.0001 s = 52.3 ms.
        EXPECT_NEAR(femur.GetTimeOfPeak(), 52.3, 1e-9);
        EXPECT_EQ(femur.GetIarv(), c.iarv) << "an unknown dummy leaves no limit";
        if (known || thor)
            EXPECT_THAT(femur.GetMessages(), IsEmpty());
        else
            EXPECT_THAT(femur.GetMessages(), ElementsAre("Femur Force - Unknown Dummy size"));
    }

    // An earlier dummy's limit does not survive a lookup that knows none.
    YqFemurForce femur;
    EXPECT_TRUE(femur.ComputeForDummy("H3", "50"));
    EXPECT_FALSE(femur.ComputeForDummy("H3", "3C"));
    EXPECT_EQ(femur.GetIarv(), 0.0);
}

TEST(KneeDisplacement, LimitBySizeAndAnUnknownSizeHasNone)
{
    // Each known row has a different dummy type, yet the size alone decides the limit.
    const SLimitCase cases[] = {{"H3", "05", 12.0}, {"HY", "50", 15.0}, {"CR", "95", 17.0}, {"H3", "10", 0.0}};
    for (const SLimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        YqKneeDisplacement knee;
        yq::CNSignal d = Channel(CompressionPulse(9.0), 0.0001, 0, Dummy(kKnee, c.type, c.size));
        const bool known = c.iarv > 0.0;
        // Unlike the femur, the knee answers true for an unknown size too. A caller has to look at
        // the limit or the messages to notice it.
        EXPECT_TRUE(knee.Compute(d));
        EXPECT_DOUBLE_EQ(knee.GetResult(), 9.0);
        EXPECT_NEAR(knee.GetTimeOfPeak(), 52.3, 1e-9);
        EXPECT_EQ(knee.GetIarv(), c.iarv);
        if (!known) {
            EXPECT_THAT(knee.GetMessages(), ElementsAre("knee Displacement - Unknown Dummy size"));
        }
    }
}

TEST(TibiaForce, LimitOfTheLoadCellPerDummy)
{
    struct SCase {
        bool upper;
        const char* type;
        const char* size;
        const char* senatt;
        double iarv;
    };
    // For the THOR 50 the attachment chooses the limit, not the class: the lower criterion on TBRU
    // gets the upper value 5577, and the upper criterion on a spelled-out attachment gets the
    // lower value 5861. A 0 marks a combination that is refused with a message.
    const SCase cases[] = {
        {true, "TH", "50", "TBLU", 5577.0},
        {true, "TH", "50", "TIBIA - LEFT UPPER", 5861.0}, // only the codes choose the upper limit
        {false, "TH", "50", "TBRU", 5577.0},
        {false, "HT", "50", "TBRL", 5861.0},
        {true, "TK", "05", "TBLU", 4000.0},
        {false, "TH", "05", "TBLL", 3800.0},
        {true, "H3", "05", "TBRU", 5104.0},
        {false, "H3", "50", "TBRL", 8000.0},
        {false, "HY", "50", "TIBR", 8000.0},
        {false, "S2", "50", "TBLL", 0.0},
        {true, "TH", "95", "TBLU", 0.0},
        {false, "H3", "95", "TBLL", 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size + " " + c.senatt + (c.upper ? " upper" : " lower"));
        YqTibiaUpperForce upper;
        YqTibiaLowerForce lower;
        // The cast gives both branches the common base type, so the conditional yields a reference
        // to one of the two objects instead of a sliced copy. The message expected below still has
        // to name the derived criterion.
        YqTibiaForce& tibia = c.upper ? static_cast<YqTibiaForce&>(upper) : lower;
        SHeader h = Dummy(kTibia, c.type, c.size);
        h.senatt = c.senatt;
        yq::CNSignal force = Channel(CompressionPulse(4500.0), 0.0001, 0, h);
        const bool known = c.iarv > 0.0;
        EXPECT_EQ(tibia.Compute(force), known);
        EXPECT_DOUBLE_EQ(tibia.GetResult(), 4500.0);
        EXPECT_EQ(tibia.GetIarv(), c.iarv);
        if (known)
            EXPECT_THAT(tibia.GetMessages(), IsEmpty());
        else
            EXPECT_THAT(tibia.GetMessages(), ElementsAre(c.upper ? "Tibia Upper Force - Unknown Dummy size or type"
                                                                 : "Tibia Lower Force - Unknown Dummy size or type"));
    }

    // The pair of limits is the last lookup's only: a THOR 05 after a THOR 50
    // keeps its own limit on an upper load cell.
    YqTibiaUpperForce upper;
    yq::CNSignal thor50 = Channel(CompressionPulse(100.0), 0.0001, 0, Dummy(kTibia, "TH", "50"));
    yq::CNSignal thor05 = Channel(CompressionPulse(100.0), 0.0001, 0, Dummy(kTibia, "TH", "05"));
    EXPECT_TRUE(upper.Compute(thor50));
    // The pair is filled by the THOR 50 lookup. If it outlived the next lookup, the THOR 05 on the
    // same kind of load cell would be judged against 5577 instead of 4000.
    EXPECT_EQ(upper.GetUpperTibiaLimit(), 5577.0);
    EXPECT_TRUE(upper.Compute(thor05));
    EXPECT_EQ(upper.GetIarv(), 4000.0);
    EXPECT_EQ(upper.GetUpperTibiaLimit(), 0.0);
    EXPECT_EQ(upper.GetLowerTibiaLimit(), 0.0);
    upper.Reset();
    // Reset returns the limit to 1, not to the 0 that a failed lookup leaves.
    EXPECT_EQ(upper.GetIarv(), 1.0);
    EXPECT_EQ(upper.GetTimeOfPeak(), 0.0);

    // The base class knows the THOR only, and says nothing about others.
    YqTibiaForce plain;
    yq::CNSignal h3 = Channel(CompressionPulse(100.0), 0.0001, 0, Dummy(kTibia, "H3", "50"));
    // The derived lower criterion has 8000 for this same H3/50. Here the refusal shows only in the
    // return value and the 0 limit, as no message is added.
    EXPECT_FALSE(plain.Compute(h3));
    EXPECT_THAT(plain.GetMessages(), IsEmpty());
    EXPECT_EQ(plain.GetIarv(), 0.0);
}

TEST(LegForce, HeaderWarningsInCheckOrder)
{
    // Everything wrong but the time step, and a force that is mostly tension.
    SHeader wrong{.yUnits = "G'S", .axis = "", .senatt = "HDCG"};
    // The negative argument turns the pulse into +100 of tension and the bump into 0.1 * -100 =
    // -10. The integral is then positive, which triggers the last warning, and the deepest
    // compression is 10.
    std::vector<double> tension = CompressionPulse(-100.0);
    // Builds a new channel on each call, because a computation may change its channel in place;
    // every criterion below starts from the same data.
    auto channel = [&](const SHeader& h) {
        yq::CNSignal s = Channel(tension, 0.0001, 0, h);
        s.SetXType("DISTANCE");
        s.SetXUnits("MILLISECONDS");
        return s;
    };

    YqFemurForce femur;
    yq::CNSignal f = channel(wrong);
    EXPECT_TRUE(femur.Compute(f)) << "warnings do not stop the computation";
    // ElementsAre compares order and exact text, including the double blank in the integral
    // message. The header checks report first and the integral check last.
    EXPECT_THAT(femur.GetMessages(),
                ElementsAre("Warning - Femur Force, UDS must have X Type TIME",
                            "Warning - Femur Force, UDS xUnits not SECONDS", "Warning - Femur Force, Axis not specified",
                            "Warning - FemurCompression, UDS sensor Attachment not Femur",
                            "Warning - FemurCompression, UDS Y Units not Newtons",
                            "Warning -  Femur Force, integral was not negative"));
    EXPECT_DOUBLE_EQ(femur.GetResult(), 10.0) << "the bump after the tension is the deepest compression";

    // The empty axis gave "not specified" for the femur. An axis that is set but wrong takes the
    // other branch and names the axis wanted: ZL is wrong for the knee, and XL, set further down,
    // is wrong for the tibia.
    wrong.axis = "ZL";
    YqKneeDisplacement knee;
    yq::CNSignal k = channel(wrong);
    EXPECT_TRUE(knee.Compute(k));
    EXPECT_THAT(knee.GetMessages(),
                ElementsAre("Warning - knee Displacement, UDS must have X Type TIME",
                            "Warning - knee Displacement, UDS xUnits not SECONDS",
                            "Warning - knee Displacement, UDS axis not X axis",
                            "Warning - KneeDisplacement, UDS sensor Attachment not Knee",
                            "Warning - KneeDisplacement, UDS Y Units not millimeters",
                            "Warning -  KneeDisplacement, integral was not negative"));

    wrong.axis = "XL";
    YqTibiaLowerForce tibia;
    yq::CNSignal t = channel(wrong);
    EXPECT_TRUE(tibia.Compute(t));
    EXPECT_THAT(tibia.GetMessages(),
                ElementsAre("Warning - Tibia Force, UDS must have X Type TIME",
                            "Warning - Tibia Force, UDS xUnits not SECONDS", "Warning - Tibia Force, UDS axis not Z axis",
                            "Warning - Tibia Force, UDS sensor Attachment not Tibia",
                            "Warning - Tibia Force, UDS Y Units not Newtons",
                            "Warning -  Tibia Force, integral was not negative"));

    // A channel without a time step is refused; the knee accepts a femur attachment.
    YqKneeDisplacement xy;
    // Calls Validate directly, so neither a peak nor a dummy lookup is involved in the answer. The
    // refusal for a zero time step adds no message; the return value is the only sign of it.
    yq::CNSignal d = Channel(CompressionPulse(5.0), 0.0001, 0, Dummy(kKnee, "H3", "50"));
    d.SetSensorAttachment("FEMUR - RIGHT");
    d.SetDEL(0.0);
    EXPECT_FALSE(xy.Validate(d));
    EXPECT_THAT(xy.GetMessages(), IsEmpty());
}

TEST(LegForce, FiltersAboveTheClassAndTruncatesInPlace)
{
    // An unfiltered femur channel is filtered to CFC 600, then cut to the
    // window; a deeper compression outside the window does not count.
    std::vector<double> y = CompressionPulse(5000.0);
    // Sample 100 lies at 10 ms, before the window of 20 to 80 ms, while the tip of the pulse at
    // 52.3 ms is inside it. The limits are set in seconds.
    y[100] = -9000.0;
    SHeader h = kFemur;
    h.filterClass = 1001;
    yq::CNSignal force = Channel(y, 0.0001, 0, h);
    YqFemurForce femur;
    femur.SetTruncateMin(0.02);
    femur.SetTruncateMax(0.08);
    EXPECT_TRUE(femur.Compute(force));
    // The caller's own channel is changed: it now carries the new filter class and starts at the
    // window. Whoever uses it afterwards gets the filtered, shortened data.
    EXPECT_EQ(force.GetFilterClass(), 600);
    EXPECT_NEAR(force.GetXMin(), 0.02, 1e-12);
    // The tolerances leave room for the filter: 50 is 1 % of the peak, and 0.2 ms is two samples.
    EXPECT_NEAR(femur.GetResult(), 5000.0, 50.0) << "the filter rounds the tip a little";
    EXPECT_NEAR(femur.GetTimeOfPeak(), 52.3, 0.2);

    // A stop before the start is the truncation's message, and false.
    YqTibiaUpperForce tibia;
    tibia.SetTruncateMin(0.05);
    tibia.SetTruncateMax(0.01);
    yq::CNSignal t = Channel(CompressionPulse(100.0), 0.0001, 0, Dummy(kTibia, "H3", "50"));
    // The single message expected below shows that the evaluation gives no further report once the
    // window is refused.
    EXPECT_FALSE(tibia.Compute(t));
    EXPECT_THAT(tibia.GetMessages(), ElementsAre("Stop time (0.01) is before or equals Start Time (0.05)"));
}

} // namespace
