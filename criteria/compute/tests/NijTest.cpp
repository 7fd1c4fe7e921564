// The neck injury criterion Nij: the four quadrants, the condyle correction, intercept tables and the failures that matter.
#include "criteria/compute/Nij.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Nij is computed from neck loads picked so that their ratios to the intercepts are easy to add by
// hand. Neck bundles shear force, moment and axial force under one dummy; Compute corrects the
// moment to the condyle and then computes the modes, ComputeModes starts from moment and axial
// force, and ComputeForDummy loads intercepts and limits without a signal. A sample adds axial
// force over the tension or compression intercept to moment over the flexion or extension
// intercept, the signs choosing the pair. A failed correction ends the run, whereas an unknown
// dummy size still gets its modes and a false answer.
constexpr double kDt = 0.0001;

SHeader Load(const char* axis, const char* units, const char* type = "H3", const char* size = "50")
{
    return {.yUnits = units, .axis = axis, .senatt = "NEKU", .type = type, .size = size};
}

// The three are kept as named channels because Compute writes the corrected moment back into my,
// and some tests change a header before the call.
struct SNeck {
    yq::CNSignal fx, my, fz;
};

SNeck Neck(const std::vector<double>& fx, const std::vector<double>& my, const std::vector<double>& fz,
           const char* type = "H3", const char* size = "50")
{
    // All three start at index -2, which is -0.2 ms, so a sample's index and its time cannot be
    // confused. Type and size go into every channel, because moment and axial force are compared
    // for the same dummy.
    return {Channel(fx, kDt, -2, Load("XL", "NWT", type, size)), Channel(my, kDt, -2, Load("YL", "NWM", type, size)),
            Channel(fz, kDt, -2, Load("ZL", "NWT", type, size))};
}

// H3 50th intercepts: tension 6806 N, compression 6160 N, flexion 310 N m, extension 135 N m.
TEST(Nij, EachQuadrantHasItsMode)
{
    // Samples: tension-flexion, tension-extension, compression-flexion,
    // compression-extension, pure tension, zero axial force, zero moment.
    SNeck neck = Neck(std::vector<double>(7, 0.0), {155, -67.5, 310, -135, 0, 300, 0},
                      {3403, 6806, -3080, -6160, 5000, 0, -6160});
    YqNij nij;
    ASSERT_TRUE(nij.Compute(neck.fx, neck.my, neck.fz));
    EXPECT_TRUE(nij.IsCondyleCorrected());
    // Sample 0 gives 3403/6806 + 155/310 = 1.0 and sample 1 gives 6806/6806 + 67.5/135 = 1.5.
    // Samples 4 to 6 have a zero force or a zero moment and stay 0 in all four series: a sample
    // belongs to a mode when both loads are nonzero.
    EXPECT_THAT(nij.GetSeries(YqNij::kTensionFlexion), ElementsAre(1.0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(nij.GetSeries(YqNij::kTensionExtension), ElementsAre(0, 1.5, 0, 0, 0, 0, 0));
    EXPECT_THAT(nij.GetSeries(YqNij::kCompressionFlexion), ElementsAre(0, 0, 1.5, 0, 0, 0, 0));
    EXPECT_THAT(nij.GetSeries(YqNij::kCompressionExtension), ElementsAre(0, 0, 0, 2.0, 0, 0, 0));
    const YqNij::Mode modes[] = {YqNij::kTensionFlexion, YqNij::kTensionExtension, YqNij::kCompressionFlexion,
                                 YqNij::kCompressionExtension};
    const double peaks[] = {1.0, 1.5, 1.5, 2.0};
    // Sample k was built for modes[k], so k is also the expected peak index. With the start at
    // index -2 the peak times run from -0.0002 s to 0.0001 s.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(nij.GetPeak(modes[k]), peaks[k]);
        EXPECT_EQ(nij.GetPeakIndex(modes[k]), k);
        EXPECT_DOUBLE_EQ(nij.GetPeakTime(modes[k]), (k - 2) * kDt) << "the moment's own X, in seconds";
    }
    // The result is the largest of the four peaks, here compression-extension with 6160/6160 +
    // 135/135.
    EXPECT_DOUBLE_EQ(nij.GetResult(), 2.0);
    EXPECT_EQ(nij.GetIarv(), 1.0);
    EXPECT_THAT(nij.GetMessages(), IsEmpty());
}

TEST(Nij, TheMomentIsCorrectedToTheCondyleWithTheShearForce)
{
    SNeck neck = Neck({1000, 1000, -1000}, {100, 100, 100}, {3403, 3403, 3403});
    YqNij nij;
    ASSERT_TRUE(nij.Compute(neck.fx, neck.my, neck.fz));
    // The correction subtracts 0.01778 m times the shear force: 1000 N takes 17.78 N m off the
    // moment. It is written into the caller's channel, not into a copy.
    EXPECT_DOUBLE_EQ(neck.my.GetYData()[0], 100 - 17.78);
    // A shear force of -1000 N adds 17.78 instead, so sample 2 reaches 0.5 + 117.78/310, about
    // 0.88, against about 0.77 for the first two.
    EXPECT_DOUBLE_EQ(nij.GetPeak(YqNij::kTensionFlexion), 0.5 + (100 + 17.78) / 310.0);
    EXPECT_EQ(nij.GetPeakIndex(YqNij::kTensionFlexion), 2);

    // Equal peaks: the earliest sample.
    SNeck flat = Neck({0, 0, 0}, {155, 155, 155}, {3403, 3403, 3403});
    // The same object is used again, so the index 2 of the run before must give way to 0.
    ASSERT_TRUE(nij.Compute(flat.fx, flat.my, flat.fz));
    EXPECT_EQ(nij.GetPeakIndex(YqNij::kTensionFlexion), 0);

    // Axes that do not combine stop the computation before the modes.
    SNeck wrong = Neck({5, 5, 5}, {100, 100, 100}, {3403, 3403, 3403});
    // A shear force labelled with the Z axis cannot be paired with a moment about Y. The series
    // stay empty, so nothing from this run can be taken for a mode.
    wrong.fx.SetAxis("ZL");
    YqNij failed;
    EXPECT_FALSE(failed.Compute(wrong.fx, wrong.my, wrong.fz));
    EXPECT_FALSE(failed.IsCondyleCorrected());
    EXPECT_THAT(failed.GetMessages(), ElementsAre("CondyleCompatibleCheck - Incorrect Axes for Moment/Force Combination",
                                                  "Nij - Error Unable to compute Condyle Correction"));
    EXPECT_THAT(failed.GetSeries(YqNij::kTensionFlexion), IsEmpty());
}

TEST(Nij, InterceptsPerDummy)
{
    // Tension and compression intercepts are in N, flexion and extension in N m. The compression
    // limit is negative while the compression intercept is positive, so the two signs must not be
    // made alike.
    struct SCase {
        const char* type;
        const char* size;
        bool outOfPosition;
        bool ok;
        double tension, compression, flexion, extension, peakTension, peakCompression, iarv;
    };
    const SCase cases[] = {
        {"H3", "12", false, true, 1460, 1460, 43, 17, 780, -960, 1},
        {"CR", "3C", false, true, 2330, 2130, 67, 29.3, 1430, -1380, 1},
        {"HY", "6W", false, true, 3080, 2820, 96, 42, 1890, -1820, 1},
        {"HY", "10", false, true, 3710, 3390, 125, 55, 2290, -2200, 1},
        {"H3", "05", false, true, 4287, 3880, 155, 67, 2620, -2520, 1},
        {"S2", "50", false, true, 6806, 6160, 310, 135, 4170, -4000, 1},
        {"H3", "95", false, true, 8216, 7440, 415, 179, 5030, -4830, 1},
        {"TH", "07", false, true, 4200, 6400, 88.1, 117, 4170, -4000, 0.85},
        {"H3", "12", true, true, 1460, 1460, 43, 17, 780, -960, 1},
        {"H3", "3C", true, true, 2120, 2120, 68, 27, 1130, -1380, 1},
        {"H3", "6C", true, true, 2800, 2800, 93, 37, 1490, -1820, 1},
        {"H3", "10", true, true, 3390, 3390, 128, 50, 1810, -2200, 1},
        {"H3", "05", true, true, 3880, 3880, 155, 61, 2070, -2520, 1},
        {"H3", "50", true, true, 6806, 6160, 310, 135, 4170, -4000, 1},
        {"TM", "50", true, true, 4200, 6400, 88.1, 117, 4170, -4000, 0.85},
        {"TK", "05", true, true, 3880, 3880, 155, 61, 2070, -2520, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.size << (c.outOfPosition ? " out of position" : ""));
        // A new object for each row keeps one dummy's values from hiding a row that sets none. The
        // position has to be set before ComputeForDummy, since it picks the table: the H3 05 has a
        // tension intercept of 4287 in position and 3880 out of position.
        YqNij nij;
        nij.SetOutOfPosition(c.outOfPosition);
        EXPECT_EQ(nij.ComputeForDummy(c.type, c.size), c.ok);
        EXPECT_EQ(nij.GetTensionIntercept(), c.tension);
        EXPECT_EQ(nij.GetCompressionIntercept(), c.compression);
        EXPECT_EQ(nij.GetFlexionIntercept(), c.flexion);
        EXPECT_EQ(nij.GetExtensionIntercept(), c.extension);
        EXPECT_EQ(nij.GetPeakTensionLimit(), c.peakTension);
        EXPECT_EQ(nij.GetPeakCompressionLimit(), c.peakCompression);
        EXPECT_EQ(nij.GetIarv(), c.iarv);
    }

    // After a THOR, a Hybrid III is judged against 1 again.
    YqNij nij;
    // One object for both dummies: the 0.85 of the first must not stay behind for the second.
    ASSERT_TRUE(nij.ComputeForDummy("TH", "50"));
    ASSERT_TRUE(nij.ComputeForDummy("H3", "50"));
    EXPECT_EQ(nij.GetIarv(), 1.0);
}

TEST(Nij, FailuresStillComputeTheModes)
{
    // An unknown size keeps the intercepts it had: the modes are computed, the answer is false.
    SNeck neck = Neck({0, 0}, {155, 155}, {3403, 3403}, "H3", "07");
    YqNij nij;
    nij.SetOutOfPosition(true);
    EXPECT_FALSE(nij.Compute(neck.fx, neck.my, neck.fz));
    EXPECT_THAT(nij.GetMessages(), ElementsAre("Nij - Unknown Dummy size, 07"));
    // With both intercepts at 1 the sum is 155/1 + 3403/1 = 3558, which shows that no other
    // dummy's values were put in.
    EXPECT_DOUBLE_EQ(nij.GetResult(), 155 + 3403) << "intercepts still 1";

    // Mismatched channels: warnings, the modes over the shorter channel.
    SNeck mixed = Neck({0, 0, 0, 0}, {155, 155, 155, 155}, {3403, 3403, 3403});
    // The spoiled headers are on the axial force alone. Each difference from the moment adds a
    // message, in which the moment's dummy is named first, and none of them turns the answer
    // false.
    mixed.fz.SetOccupantType1("HY");
    mixed.fz.SetOccupantSize1("05");
    mixed.fz.SetYUnits("KN");
    mixed.fz.SetXType("ANGLE");
    YqNij warned;
    EXPECT_TRUE(warned.Compute(mixed.fx, mixed.my, mixed.fz));
    // The moment has four samples and the force three, so the fourth moment sample has no partner
    // and is left out.
    EXPECT_EQ(warned.GetSeries(YqNij::kTensionFlexion).size(), 3u);
    EXPECT_THAT(warned.GetMessages(), ElementsAre("Warning - Nij, UDS must have X Type TIME, ANGLE",
                                                  "Warning - Nij, UDS Z Units not Newtons, KN",
                                                  "Nij - Dummy Types do Not Match, H3 & HY",
                                                  "Nij - Dummy Sizes do Not Match, 50 & 05"));

    // Wrong axes and units on the moment and the force.
    SNeck axes = Neck({0, 0}, {155, 155}, {3403, 3403});
    axes.my.SetYUnits("NEWTONS");
    axes.fz.SetAxis("XL");
    axes.fz.SetXUnits("MSEC");
    YqNij badAxes;
    // ComputeModes is called directly, so the shear force and the condyle correction play no part.
    // The wrong force axis is reported twice, by the general axis check and by the one for tension
    // and compression.
    EXPECT_TRUE(badAxes.ComputeModes(axes.my, axes.fz));
    EXPECT_THAT(badAxes.GetMessages(), ElementsAre("Warning - Nij, UDS Y Units not Newton-Meters, NEWTONS",
                                                   "Warning - Nij, UDS xUnits not SECONDS, MSEC",
                                                   "Warning - Nij, UDS axis not Y or Z axis, XL",
                                                   "Nij - Incorrect axis for Tension / Compression, XL"));

    // A bad time step: computed, but false; an empty axis only warns.
    SNeck step = Neck({0, 0}, {155, 155}, {3403, 3403});
    step.fz.SetDEL(0.0);
    step.fz.SetAxis("");
    YqNij badStep;
    EXPECT_FALSE(badStep.ComputeModes(step.my, step.fz));
    // 155/310 + 3403/6806 = 1.0: ComputeModes looks up the intercepts of the dummy itself, as
    // ComputeForDummy was not called here.
    EXPECT_DOUBLE_EQ(badStep.GetResult(), 1.0);
    EXPECT_THAT(badStep.GetMessages(), ElementsAre("Warning - Nij, Axis not specified"));

    // No common sample: every peak and the result are 0, and nothing was computed.
    SNeck first = Neck({0, 0}, {-50, 155}, {3403, 3403});
    YqNij none;
    // The first sample, with -50, is in extension and the second in flexion. That puts the
    // tension-flexion peak at index 1, which can be told from a cleared 0 below.
    ASSERT_TRUE(none.Compute(first.fx, first.my, first.fz));
    SNeck apart = Neck({0}, {155}, {3403});
    apart.my.GetXData().clear();
    apart.my.GetYData().clear();
    EXPECT_FALSE(none.ComputeModes(apart.my, apart.fz));
    EXPECT_EQ(none.GetResult(), 0.0);
    EXPECT_EQ(none.GetPeak(YqNij::kTensionFlexion), 0.0);
    // Peaks and result are cleared but the index is not, so an index means something only after a
    // Compute or ComputeModes that found samples.
    EXPECT_EQ(none.GetPeakIndex(YqNij::kTensionFlexion), 1) << "kept from before";
    EXPECT_EQ(none.GetMessages().back(), "Nij - No common data points for Moment and Axial Force");

    // A truncation that leaves no sample is the signal's refusal, answered false.
    SNeck shortNeck = Neck({0, 0, 0}, {155, 155, 155}, {3403, 3403, 3403});
    YqNij cut;
    // The channel ends at 0 ms, so the window from 0 to 0.1 ms opens where the data stops. The
    // text below comes from the signal; Nij adds none of its own.
    cut.SetTruncateMin(0.0);
    cut.SetTruncateMax(0.0001);
    EXPECT_FALSE(cut.Compute(shortNeck.fx, shortNeck.my, shortNeck.fz));
    EXPECT_THAT(cut.GetMessages(), ElementsAre("No X or Y Signal Data"));
}

} // namespace
