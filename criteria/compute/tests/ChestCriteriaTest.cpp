// The chest criteria: 3 ms clip and severity index of the resultant, the cumulative clip, and the chest deflection.
#include "criteria/compute/ChestAccCriteria.h"
#include "criteria/compute/ChestDispCriteria.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Checks the chest acceleration and chest deflection criteria against hand-made curves whose
// answers can be worked out on paper. Channels are built from knots or constant samples with a
// chosen header, run through the criteria, and compared by result, times, IARV and the exact list
// of messages. Messages pile up in a criterion object until ClearMessages, so tests that reuse one
// object clear it between steps or expect the combined list.
const SHeader kChest{.yUnits = "G'S", .axis = "XL", .senatt = "CHST"};

// An axis channel at 10 kHz with the header of a class-180 chest channel.
yq::CNSignal Axis(const std::vector<double>& y, const SHeader& h = kChest)
{
    yq::CNSignal s = Channel(y, 0.0001, 0, h);
    // The clip check warns about a cutoff other than 300 Hz, so this line is needed for the tests
    // that expect no messages.
    s.SetFCUT(300.0);
    return s;
}

// With zeros on two axes the resultant is the magnitude of the third, so the expected values can
// be read off a single curve.
yq::CNSignal Zeros(std::size_t n)
{
    return Axis(std::vector<double>(n, 0.0));
}

// 80 G held for 4 ms between 1 ms ramps; two 60 G pulses of 2 ms between 1 ms ramps, 2 ms apart.
const std::vector<double> kPlateau = Knots(0.0001, 20.0, {{5, 0}, {6, 80}, {10, 80}, {11, 0}});
const std::vector<double> kTwoPulses =
    Knots(0.0001, 20.0, {{2, 0}, {3, 60}, {5, 60}, {6, 0}, {8, 0}, {9, 60}, {11, 60}, {12, 0}});

// Contrasts the clip, which needs one unbroken window of 3 ms, with the cumulative clip, which
// adds up separate stretches. Each 60 G plateau lasts 2 ms, too short alone, but the two together
// give 4 ms just under 60 G.
TEST(ChestAccCriteria, ThreeMsClipOfPlateauPulses)
{
    struct SCase {
        const char* name;
        std::vector<double> pulse;
        double clip, start, end, cumulative;
    };
    const SCase cases[] = {
        // The plateau holds 80 G for 4 ms: the clip window is the whole plateau.
        {"plateau", kPlateau, 80.0, 6.0, 10.0, 79.99},
        // Each pulse is above 30 G for exactly 3 ms; together they exceed
        // any level below 60 G for more than 3 ms.
        {"two pulses", kTwoPulses, 30.0, 2.5, 5.5, 59.99},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        YqChestAccCriteria chest;
        yq::CNSignal x = Axis(c.pulse), y = Zeros(c.pulse.size()), z = Zeros(c.pulse.size());
        ASSERT_TRUE(chest.Compute(x, y, z));
        EXPECT_THAT(chest.GetMessages(), IsEmpty());
        EXPECT_NEAR(chest.GetResult(), c.clip, 1e-9);
        EXPECT_NEAR(chest.GetClipStartTime(), c.start, 1e-9);
        EXPECT_NEAR(chest.GetClipEndTime(), c.end, 1e-9);
        EXPECT_EQ(chest.GetIarv(), 60.0);

        // Starts at a value no clip can have, which shows that the call really wrote its output.
        double cumulative = -1.0;
        ASSERT_TRUE(chest.ComputeCumulativeClip(x, y, z, cumulative));
        EXPECT_NEAR(cumulative, c.cumulative, 1e-9);
    }
}

TEST(ChestAccCriteria, CumulativeClipCountsOnlyLevelsThatHold)
{
    // A 1 ms spike to 75 G on 20 ms at 5 G: the resultant exceeds 5 G for
    // 3 ms in total but 10 G (the leading decimal step) only for under 1 ms.
    std::vector<double> spike = Knots(0.0001, 30.0, {{0, 0}, {0.1, 5}, {20, 5}, {20.1, 0}});
    // The triangle covers samples 100 to 110, or 10 to 11 ms; sample 105 reaches 5 + 70 = 75 G and
    // both ends stay at 5 G.
    for (std::size_t i = 100; i <= 110; ++i)
        spike[i] = 5.0 + 70.0 * (1.0 - std::fabs(static_cast<double>(i) - 105.0) / 5.0);
    YqChestAccCriteria chest;
    yq::CNSignal x = Axis(spike), y = Zeros(spike.size()), z = Zeros(spike.size());
    double clip = -1.0;
    ASSERT_TRUE(chest.ComputeCumulativeClip(x, y, z, clip));
    // The spike is too short to hold any level for 3 ms, and the 5 G floor is not above 5 itself,
    // which leaves 4.99.
    EXPECT_NEAR(clip, 4.99, 1e-9);

    // Nothing exceeds any level: 0, at once.
    yq::CNSignal a = Zeros(100), b = Zeros(100), c = Zeros(100);
    ASSERT_TRUE(chest.ComputeCumulativeClip(a, b, c, clip));
    EXPECT_EQ(clip, 0.0);
    EXPECT_THAT(chest.GetMessages(), IsEmpty());
    const std::vector<double> t{0.0, 0.001, 0.002, 0.003, 0.004};
    const std::vector<double> v{1.0, 1.0, 1.0, 1.0, 1.0};
    // A negative, NaN or infinite peak must answer 0 instead of starting a search that has no
    // sensible first step.
    EXPECT_EQ(YqChestAccCriteria::CumulativeClip(t, v, -1.0), 0.0);
    EXPECT_EQ(YqChestAccCriteria::CumulativeClip(t, v, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(YqChestAccCriteria::CumulativeClip(t, v, std::numeric_limits<double>::infinity()), 0.0);
    // A peak of exactly 10 keeps the step of 1; 1 G held for 4 ms gives 0.999.
    EXPECT_NEAR(YqChestAccCriteria::CumulativeClip(t, v, 1.0), 0.999, 1e-12);
    // Crossings are interpolated between samples: the curve passes 5 at 0.5 ms and at 2.5 ms,
    // which makes 2 ms.
    EXPECT_NEAR(YqChestAccCriteria::TimeAbove(t, {0, 10, 10, 0, 0}, 5.0), 0.002, 1e-15);

    // Samples of a damaged file: the search ends and answers, whatever the values.
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        std::vector<double> y = kPlateau;
        // Sample 70 lies at 7 ms, inside the 80 G plateau, where the search cannot pass it by.
        y[70] = bad;
        yq::CNSignal d = Axis(y), e = Zeros(y.size()), f = Zeros(y.size());
        EXPECT_TRUE(chest.ComputeCumulativeClip(d, e, f, clip));
        const yq::CNSignal r = Axis(y);
        // Calls the search directly with a finite peak of 80, so the bad sample reaches it
        // unfiltered. The comparison also fails for NaN, so the answer has to be a number.
        EXPECT_GE(YqChestAccCriteria::CumulativeClip(r.GetXData(), y, 80.0), 0.0);
    }
}

TEST(ChestAccCriteria, ResultantGetsTheClipAndTheSeverityIndex)
{
    YqChestAccCriteria chest;
    SHeader h = kChest;
    // The check expects the axis RS on a resultant; the plain chest header would add a warning.
    h.axis = "RS";
    yq::CNSignal r = Channel(std::vector<double>(100, -4.0), 0.001, 0, h);
    r.SetFCUT(300.0);
    ASSERT_TRUE(chest.ComputeFromResultant(r));
    EXPECT_EQ(chest.GetResult(), 0.0) << "never above 0";
    EXPECT_NEAR(r.GetCSI(), 0.001 * 99 * 32.0, 1e-12) << "|-4|^2.5 = 32 over 99 ms";
    EXPECT_EQ(r.GetClip3msValue(), 0.0);

    // One 2 ms interval shows the trapezoid rule: 4^2.5 = 32 and 9^2.5 = 243, so the index is
    // 0.002 x 275 / 2 = 0.275.
    yq::CNSignal two = Channel({4.0, 9.0}, 0.002, 0, h);
    two.SetFCUT(300.0);
    ASSERT_TRUE(chest.ComputeFromResultant(two));
    EXPECT_NEAR(two.GetCSI(), 0.002 * 0.5 * (32.0 + 243.0), 1e-12);

    // The channel starts at point 10, so its 50 samples run from 10 to 59 ms. All are at 20 G, so
    // the marks must span the whole channel.
    yq::CNSignal held = Channel(std::vector<double>(50, 20.0), 0.001, 10, h);
    held.SetFCUT(300.0);
    ASSERT_TRUE(chest.ComputeFromResultant(held));
    EXPECT_EQ(held.GetClip3msValue(), 20.0);
    EXPECT_NEAR(held.GetMarkTime1(), 10.0, 1e-9);
    EXPECT_NEAR(held.GetMarkTime2(), 59.0, 1e-9);
    EXPECT_THAT(chest.GetMessages(), IsEmpty());
}

TEST(ChestAccCriteria, ChecksWarnAndOnlyATimeStepFails)
{
    YqChestAccCriteria chest;
    // Nearly every header field is off at once, yet the computation succeeds with its 20 G; the
    // list below also fixes the order of the warnings.
    yq::CNSignal bad = Channel(std::vector<double>(50, 20.0), 0.001, 0,
                               {.yUnits = "G", .axis = "XG", .senatt = "HDCG", .size = "10"});
    bad.SetXType("DISTANCE");
    bad.SetXUnits("MS");
    bad.SetFCUT(299.4);
    EXPECT_TRUE(chest.ComputeFromResultant(bad));
    EXPECT_EQ(chest.GetResult(), 20.0);
    EXPECT_THAT(chest.GetMessages(),
                ElementsAre("Clip - UDS must have X Type TIME", "Clip - UDS xUnits not SECONDS",
                            "Clip - UDS axis not RS", "Clip - UDS sensor Attachment not CHEST",
                            "Clip - UDS Y Units not G'S", "Clip - UDS data must be class 180 (300 hz cutoff)"));
    chest.ClearMessages();

    // This header's axis is XL, which would normally warn too. The two messages expected below
    // show that a bad time step ends the check before the rest of the header is read.
    yq::CNSignal xy = Channel(std::vector<double>(50, 20.0), 0.001, 0, kChest);
    xy.SetDEL(0.0);
    EXPECT_FALSE(chest.ComputeFromResultant(xy));
    EXPECT_THAT(chest.GetMessages(), ElementsAre("3ms Clip computation requires constant interval data",
                                                 "3ms Clip - Improproper Time Step"));
    chest.ClearMessages();

    // A refused second channel stops the filtering: the third stays as it was.
    SHeader unfiltered = kChest;
    // Class 1001 marks a channel as not yet filtered, so the class found afterwards tells how far
    // the filtering got.
    unfiltered.filterClass = 1001;
    yq::CNSignal x = Axis(kPlateau, unfiltered);
    yq::CNSignal y = Channel({1, 2, 3}, 0.0, 0, unfiltered);
    yq::CNSignal z = Axis(kPlateau, unfiltered);
    EXPECT_FALSE(chest.Compute(x, y, z));
    EXPECT_EQ(x.GetFilterClass(), 180);
    EXPECT_EQ(z.GetFilterClass(), 1001);
    EXPECT_THAT(chest.GetMessages(),
                ElementsAre("Nonpositive time step", "3ms Clip - Error Filtering Acceleration Data"));
    chest.ClearMessages();
    double clip = -1.0;
    // The output must be set to 0 on failure as well, replacing the -1 it held.
    EXPECT_FALSE(chest.ComputeCumulativeClip(x, y, z, clip));
    EXPECT_EQ(clip, 0.0);
    EXPECT_THAT(chest.GetMessages(),
                ElementsAre("Nonpositive time step", "Cummulative 3ms Clip - Error Filtering Acceleration Data"));
    chest.ClearMessages();

    // Channels of different lengths: the resultant's refusal, then false.
    yq::CNSignal shorter = Zeros(10);
    EXPECT_FALSE(chest.Compute(x, shorter, z));
    EXPECT_THAT(chest.GetMessages(), ElementsAre("Inconsistent Number of Data Points"));
}

TEST(ChestCriteria, ReferenceValuesPerDummySize)
{
    struct SCase {
        const char* size;
        double acceleration, deflection;
    };
    // The row 95X expects the values of 95, so a further character after the size must not matter.
    const SCase cases[] = {{"12", 50, 30}, {"3C", 55, 34}, {"6C", 60, 40}, {"6W", 60, 40}, {"10", 60, 44},
                           {"05", 60, 52}, {"50", 60, 63}, {"95", 55, 70}, {"95X", 55, 70}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.size);
        // New objects for each row, so that an IARV left by the previous size cannot make a row
        // pass.
        YqChestAccCriteria acc;
        YqChestDispCriteria disp;
        EXPECT_TRUE(acc.ComputeForDummy("SD", c.size));
        EXPECT_EQ(acc.GetIarv(), c.acceleration);
        EXPECT_TRUE(disp.ComputeForDummy("H3", c.size));
        EXPECT_EQ(disp.GetIarv(), c.deflection);
    }
    YqChestAccCriteria acc;
    EXPECT_FALSE(acc.ComputeForDummy("H3", "18"));
    EXPECT_EQ(acc.GetIarv(), 0.0) << "no limit rather than the value after a reset";
    EXPECT_THAT(acc.GetMessages(), ElementsAre("ChestAcc - Unknown/NonApplicable Dummy Type"));
    YqChestDispCriteria disp;
    // The leading zero is part of the code: 05 is a known size, 5 is not.
    EXPECT_FALSE(disp.ComputeForDummy("H3", "5"));
    EXPECT_EQ(disp.GetIarv(), 0.0);
    // A THOR is refused, yet gets the value of its size.
    EXPECT_FALSE(disp.ComputeForDummy("TM", "50"));
    EXPECT_EQ(disp.GetIarv(), 63.0);
    // Both calls on this object are listed: the first message comes from size 5, the second from
    // the THOR.
    EXPECT_THAT(disp.GetMessages(), ElementsAre("Chest Compression - Unknown/NonApplicable Dummy Type",
                                                "Chest Compression is unsupported for Thor Family"));
}

TEST(ChestDispCriteria, PeakCompressionAndExtension)
{
    const SHeader h{.yUnits = "MM", .axis = "XL", .senatt = "CHST"};
    // The curve first extends to 5 mm at 2 ms, then is compressed to -40 mm at 8 ms. The result is
    // the compression as a positive number, with the extension kept apart.
    const std::vector<double> d = Knots(0.0001, 20.0, {{0, 0}, {2, 5}, {4, 0}, {8, -40}, {12, 0}});
    YqChestDispCriteria disp;
    yq::CNSignal s = Channel(d, 0.0001, 0, h);
    ASSERT_TRUE(disp.Compute(s));
    EXPECT_DOUBLE_EQ(disp.GetResult(), 40.0);
    EXPECT_DOUBLE_EQ(disp.GetPeakExtension(), 5.0);
    EXPECT_EQ(disp.GetIarv(), 63.0);
    EXPECT_THAT(disp.GetMessages(), IsEmpty());

    // Truncated to the first 4 ms the chest only extends; the integral is
    // checked on the whole channel, before the truncation.
    disp.SetTruncateMax(0.004);
    yq::CNSignal early = Channel(d, 0.0001, 0, h);
    ASSERT_TRUE(disp.Compute(early));
    EXPECT_DOUBLE_EQ(disp.GetResult(), 0.0);
    EXPECT_DOUBLE_EQ(disp.GetPeakExtension(), 5.0);
    EXPECT_THAT(disp.GetMessages(), IsEmpty());
    // This curve never drops below 2 mm. The result is the negated minimum, -2, not held at 0, and
    // the positive integral brings the warning.
    yq::CNSignal extended = Channel(Knots(0.0001, 20.0, {{0, 2}, {2, 5}, {4, 3}}), 0.0001, 0, h);
    ASSERT_TRUE(disp.Compute(extended));
    EXPECT_DOUBLE_EQ(disp.GetResult(), -2.0);
    EXPECT_THAT(disp.GetMessages(), ElementsAre("Warning -  Chest Displacement, integral was not negative"));

    YqChestDispCriteria checks;
    // The attachment code looked for is CHST, so the spelled-out word with its trailing blank
    // draws a warning, as do the empty axis and types.
    yq::CNSignal bad = Channel(d, 0.0001, 0, {.yUnits = "IN", .axis = "", .senatt = "CHEST "});
    bad.SetXType("");
    bad.SetXUnits("");
    EXPECT_TRUE(checks.CheckSignal(bad));
    EXPECT_THAT(checks.GetMessages(), ElementsAre("Warning - ChestCompression, UDS must have X Type TIME",
                                                  "Warning - ChestCompression, UDS xUnits not SECONDS",
                                                  "Warning - ChestCompression, UDS axis not X axis",
                                                  "Warning - ChestCompression, UDS sensor Attachment not CHEST",
                                                  "Warning - ChestCompression, UDS Y Units not mm"));
    checks.ClearMessages();
    // The header is still wrong in five ways, but a step of 0 ends the computation before any of
    // those warnings is added.
    bad.SetDEL(0.0);
    EXPECT_FALSE(checks.Compute(bad));
    EXPECT_THAT(checks.GetMessages(), IsEmpty()) << "a time step of 0 fails without a message of its own";
    EXPECT_EQ(checks.GetResult(), 0.0);
}

} // namespace
