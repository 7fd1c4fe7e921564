// The tibia index: the index from known force and moment peaks, critical values and IARV per dummy, the Y moment correction and refused channels.
#include "criteria/compute/TibiaIndex.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Type and size are left to the defaults of SHeader. The tests that expect 225 and 35.9 rely on
// those defaults choosing the same critical values as a 50th percentile Hybrid III.
const SHeader kMoment{.yUnits = "NWM", .axis = "YL", .senatt = "TBLU"};
const SHeader kForce{.yUnits = "NWT", .axis = "ZL", .senatt = "TBLU"};

// n samples of 1 ms, value at sample 40 and a tenth of it elsewhere.
std::vector<double> Peak(double value, int n = 100)
{
    // The nonzero background lets a test check the index away from the peak as well. The write to
    // sample 40 is unchecked, so n has to be at least 41.
    std::vector<double> y(static_cast<std::size_t>(n), value / 10.0);
    y[40] = value;
    return y;
}

// The header comes in by value, so the shared constants keep their own codes for the other tests.
SHeader Dummy(SHeader h, const char* type, const char* size)
{
    h.type = type;
    h.size = size;
    return h;
}

TEST(TibiaIndex, IndexFromKnownForceAndMomentPeaks)
{
    YqTibiaIndex ti;
    yq::CNSignal moment = Channel(Peak(100.0), 0.001, 0, kMoment);
    yq::CNSignal force = Channel(Peak(-4000.0), 0.001, 0, kForce);
    ASSERT_TRUE(ti.Compute(moment, force));
    // The force is scaled from N to kN and its sign is dropped, so compression adds to the index:
    // 4000 N gives 4 / 35.9 = 0.111, the moment 100 / 225 = 0.444, together 0.556.
    const double expected = 4000.0 * 0.001 / 35.9 + 100.0 / 225.0;
    EXPECT_NEAR(ti.GetResult(), expected, 1e-12);
    EXPECT_NEAR(ti.GetResult(), 0.56, 0.005);
    // The sample interval is in seconds but the peak time is in milliseconds: sample 40 x 0.001 s
    // reads as 40.
    EXPECT_NEAR(ti.GetTimeOfPeak(), 40.0, 1e-9);
    EXPECT_EQ(ti.GetCriticalMoment(), 225.0);
    EXPECT_EQ(ti.GetCriticalForce(), 35.9);
    EXPECT_EQ(ti.GetIarv(), 1.0) << "a single moment channel";
    EXPECT_THAT(ti.GetMessages(), IsEmpty());
    const yq::CNSignal& index = ti.GetIndexSignal();
    ASSERT_EQ(index.GetYCount(), 100);
    // Away from the peak both inputs are a tenth, -400 N and 10 Nm, so the index there is a tenth
    // too, about 0.056.
    EXPECT_NEAR(index.GetYData()[0], expected / 10.0, 1e-12);
    EXPECT_EQ(index.GetStatusText(), "COMPUTED");

    // The same peaks as the resultant of x and y moments.
    for (const char* type : {"H3", "TH"}) {
        SCOPED_TRACE(type);
        YqTibiaIndex r;
        // Both moments peak at the same sample, so the resultant is sqrt(60^2 + 80^2) = 100 and
        // the Hybrid III must reach the same index as the single channel above.
        yq::CNSignal mx = Channel(Peak(60.0), 0.001, 0, Dummy(kMoment, type, "50"));
        yq::CNSignal my = Channel(Peak(80.0), 0.001, 0, Dummy(kMoment, type, "50"));
        yq::CNSignal f = Channel(Peak(-4000.0), 0.001, 0, Dummy(kForce, type, "50"));
        ASSERT_TRUE(r.ComputeWithResultantMoment(mx, my, f));
        const bool thor = std::string(type) == "TH";
        // The reference value depends on the way of computing for the Hybrid III, 1.3 here against
        // 1.0 for one moment. The TH type has 0.91 in both.
        EXPECT_EQ(r.GetIarv(), thor ? 0.91 : 1.3);
        // With the TH values the same peaks give 4 / 12 + 100 / 240 = 0.333 + 0.417 = 0.75.
        EXPECT_NEAR(r.GetResult(), thor ? 4.0 / 12.0 + 100.0 / 240.0 : expected, 1e-12);
        EXPECT_THAT(r.GetMessages(), IsEmpty());
    }
}

TEST(TibiaIndex, CriticalValuesPerDummyAndUnknownOnes)
{
    struct SCase {
        const char* type;
        const char* size;
        double moment;
        double force;
        double iarv;
    };
    // A row of zeros stands for a type and size without critical values. The size matters as much
    // as the type: TH is refused at 95 and H3 at 10, though both types have other sizes that are
    // accepted.
    const SCase cases[] = {
        {"H3", "05", 115.0, 22.9, 1.0}, {"HY", "50", 225.0, 35.9, 1.0}, {"H3", "95", 307.0, 44.2, 1.0},
        {"HT", "05", 146.0, 8.6, 0.91}, {"TM", "50", 240.0, 12.0, 0.91}, {"TH", "95", 0.0, 0.0, 0.0},
        {"H3", "10", 0.0, 0.0, 0.0},    {"S2", "50", 0.0, 0.0, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        YqTibiaIndex ti;
        yq::CNSignal moment = Channel(Peak(100.0), 0.001, 0, Dummy(kMoment, c.type, c.size));
        yq::CNSignal force = Channel(Peak(-4000.0), 0.001, 0, Dummy(kForce, c.type, c.size));
        const bool known = c.moment > 0.0;
        EXPECT_EQ(ti.Compute(moment, force), known);
        EXPECT_EQ(ti.GetCriticalMoment(), c.moment);
        EXPECT_EQ(ti.GetCriticalForce(), c.force);
        EXPECT_EQ(ti.GetIarv(), c.iarv);
        if (known) {
            // For H3/05 this is 4 / 22.9 + 100 / 115 = 0.175 + 0.870 = 1.044, above its reference
            // value of 1.0.
            EXPECT_NEAR(ti.GetResult(), 4.0 / c.force + 100.0 / c.moment, 1e-12);
        } else {
            // Dividing by critical values of 1.0 would give a plausible looking 4 + 100 = 104, so
            // a refused dummy must leave zero and an empty index signal instead.
            EXPECT_EQ(ti.GetResult(), 0.0) << "no index against the 1.0 of a reset";
            EXPECT_THAT(ti.GetMessages(), ElementsAre("Tibia Index - Unknown Occupant Type and/or Size"));
            EXPECT_EQ(ti.GetIndexSignal().GetYCount(), 0);
        }
    }

    // An unknown dummy after a known one keeps none of its values.
    YqTibiaIndex ti;
    // One object takes both pairs in turn. The first run fills in 225, 35.9 and an index signal,
    // which the refused second run has to clear.
    yq::CNSignal m1 = Channel(Peak(100.0), 0.001, 0, kMoment), f1 = Channel(Peak(-4000.0), 0.001, 0, kForce);
    yq::CNSignal m2 = Channel(Peak(100.0), 0.001, 0, Dummy(kMoment, "H3", "3C"));
    yq::CNSignal f2 = Channel(Peak(-4000.0), 0.001, 0, Dummy(kForce, "H3", "3C"));
    ASSERT_TRUE(ti.Compute(m1, f1));
    EXPECT_FALSE(ti.Compute(m2, f2));
    EXPECT_EQ(ti.GetCriticalMoment(), 0.0);
    EXPECT_EQ(ti.GetIarv(), 0.0);
    EXPECT_EQ(ti.GetResult(), 0.0);
    EXPECT_EQ(ti.GetIndexSignal().GetYCount(), 0);

    // Reset differs from a refusal: the critical values go back to 1.0, not 0.0, and the
    // correction switch is turned off again.
    ti.SetMomentCorrection(true);
    ti.Reset();
    EXPECT_EQ(ti.GetCriticalMoment(), 1.0);
    EXPECT_EQ(ti.GetCriticalForce(), 1.0);
    EXPECT_FALSE(ti.GetMomentCorrection());
}

TEST(TibiaIndex, YMomentCorrectionOfTheMidSizeDummyOnly)
{
    // y moment 80 and force -1000 at the peak: corrected 80 + 28 = 108.
    auto run = [](const char* size, YqTibiaIndex& ti) {
        ti.SetDummySize(size);
        ti.SetMomentCorrection(true);
        // With a zero x moment the resultant equals the size of the y moment, so the effect of the
        // correction shows directly in the index.
        yq::CNSignal mx = Channel(std::vector<double>(100, 0.0), 0.001, 0, kMoment);
        yq::CNSignal my = Channel(Peak(80.0), 0.001, 0, kMoment);
        yq::CNSignal f = Channel(Peak(-1000.0), 0.001, 0, kForce);
        EXPECT_TRUE(ti.ComputeWithResultantMoment(mx, my, f));
        return my;
    };
    YqTibiaIndex mid;
    const yq::CNSignal corrected = run("50", mid);
    // A force of -1000 N raises the moment by 28 Nm, that is 0.028 Nm for each newton of
    // compression.
    EXPECT_NEAR(corrected.GetYData()[40], 80.0 + 28.0, 1e-12);
    EXPECT_EQ(corrected.GetStatusText(), "APPLIED TIBIA CORRECTION");
    // The index uses the corrected moment: 0.028 + 0.48 = 0.508. Uncorrected it would be 0.383.
    EXPECT_NEAR(mid.GetResult(), 1.0 / 35.9 + 108.0 / 225.0, 1e-12);
    EXPECT_THAT(mid.GetMessages(), IsEmpty());

    // The size set on the object decides whether the correction applies, and a size of 95 only
    // brings a message: the computation still succeeds with the moment unchanged.
    YqTibiaIndex large;
    const yq::CNSignal uncorrected = run("95", large);
    EXPECT_EQ(uncorrected.GetYData()[40], 80.0);
    EXPECT_NEAR(large.GetResult(), 1.0 / 35.9 + 80.0 / 225.0, 1e-12) << "the channel's own dummy chooses the values";
    EXPECT_THAT(large.GetMessages(),
                ElementsAre("Tibia Moment Correction applies only to 50%'tile dummy, please check"));

    YqTibiaIndex ti;
    ti.SetDummySize("50");
    yq::CNSignal my = Channel(Peak(80.0), 0.001, 0, kMoment);
    // The correction is called by itself here, with one force sample too few. The message names
    // the moment count first, and the moment must stay untouched, not corrected up to the shorter
    // length.
    EXPECT_FALSE(ti.ApplyMomentCorrection(my, Channel(Peak(-1000.0, 99), 0.001, 0, kForce)));
    EXPECT_THAT(ti.GetMessages(), ElementsAre("Tibia Moment Correction - Inconsistent Number of Data Points - 100, 99"));
    EXPECT_EQ(my.GetYData()[40], 80.0);
}

TEST(TibiaIndex, ChannelsThatDoNotPair)
{
    YqTibiaIndex ti;
    yq::CNSignal moment = Channel(Peak(100.0, 999), 0.001, 0, kMoment);
    yq::CNSignal force = Channel(Peak(-4000.0, 1000), 0.001, 0, kForce);
    EXPECT_FALSE(ti.Compute(moment, force));
    EXPECT_THAT(ti.GetMessages(), ElementsAre("Tibia Index - force and moment data do not have same number of points"));
    EXPECT_EQ(ti.GetResult(), 0.0);

    // Wrong headers warn; equal counts that the truncation makes unequal are
    // refused rather than read past the shorter one.
    YqTibiaIndex shifted;
    SHeader m = kMoment, f = kForce;
    m.yUnits = "N";
    m.senatt = "FMRL";
    f.yUnits = "LBF";
    f.axis = "XL";
    // This channel starts 10 samples after the other, so it runs from 10 to 109 ms while the force
    // ends at 99 ms. A limit of 0.105 s cuts the moment alone and makes the counts differ.
    yq::CNSignal late = Channel(Peak(100.0), 0.001, 10, m);
    yq::CNSignal early = Channel(Peak(-4000.0), 0.001, 0, f);
    shifted.SetTruncateMax(0.105);
    EXPECT_FALSE(shifted.Compute(late, early));
    // The first four messages are warnings that let the computation go on. The refusal comes last,
    // from the count check made after the truncation.
    EXPECT_THAT(shifted.GetMessages(),
                ElementsAre("Tibia Index - UDS sensor Attachment not Tibia", "TibiaIndex - Force Units must be Newtons",
                            "TibiaIndex - Moment Units must be Newton-Meter",
                            "TibiaIndex - Incorrect axis for Tibia Force",
                            "Tibia Index - force and moment data do not have same number of points"));

    // Moments of different lengths: the resultant's own text.
    YqTibiaIndex r;
    // The force has as many samples as the x moment, so the mismatch between the two moments is
    // what stops the computation.
    yq::CNSignal mx = Channel(Peak(1.0, 50), 0.001, 0, kMoment), my = Channel(Peak(1.0, 60), 0.001, 0, kMoment);
    yq::CNSignal f3 = Channel(Peak(1.0, 50), 0.001, 0, kForce);
    EXPECT_FALSE(r.ComputeWithResultantMoment(mx, my, f3));
    EXPECT_THAT(r.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));
}

} // namespace
