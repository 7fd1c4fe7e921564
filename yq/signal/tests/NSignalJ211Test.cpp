// SAE J211 filtering: known answers, the reflected tails, and the header it writes.
#include "yq/signal/NSignal.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>

using testing::ElementsAre;
using testing::ThrowsMessage;
using yq::CNSignal;
using yq::test::ExpectRefused;
using yq::test::Sampled;
using yq::test::StateOf;
using yq::test::UniformSignal;

namespace {

// These texts are compared character for character with what the filter records, so they and the
// messages in CNSignal have to change together.
constexpr const char* kTailWarning = "BWFILT tail length < 10 ms, does not satisfy SAE J211 reccomendation";
constexpr const char* kCoarseWarning = "BWFILT cutoff frequency above 0.775 x Nyquist frequency, data not filtered";

// |H|^2 at f of the second-order section both passes use: the gain of the phaseless filter.
double PhaselessGain(double step, double cutoff, double f)
{
    const double wd = cutoff * 1.2465 * 6.2831853;
    // The cut-off is bent by the tangent because the digital section squeezes the frequency axis
    // toward the Nyquist limit; without this the gain would fall at the wrong frequency.
    const double wa = std::tan(step * wd * 0.5);
    const double d = std::sqrt(2.0) * wa + 1.0 + wa * wa;
    // b1 and b2 are the factors by which earlier outputs are added, so they appear with a minus
    // sign in the denominator below. At f = 0 the numerator 4 * a0 equals 1 - b1 - b2, so a
    // constant passes with gain 1.
    const double a0 = wa * wa / d;
    const double b1 = -2.0 * (wa * wa - 1.0) / d;
    const double b2 = (std::sqrt(2.0) * wa - 1.0 - wa * wa) / d;
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * f * step);
    const std::complex<double> h = a0 * (1.0 + 2.0 * z1 + z1 * z1) / (1.0 - b1 * z1 - b2 * z1 * z1);
    // The second pass runs backward in time and has the conjugate response, so the phases cancel
    // and the product is the squared magnitude.
    return std::norm(h);
}

TEST(NSignalJ211, ConstantStaysConstant)
{
    for (const int cfc : {60, 180, 600, 1000}) {
        SCOPED_TRACE(cfc);
        // A constant has to come out unchanged at both ends as well as in the middle, which tests
        // the reflected tails together with the start-up of each pass.
        CNSignal s = UniformSignal(std::vector<double>(1500, -7.25), 0.0001);
        ASSERT_TRUE(s.FilterCfc(cfc));
        for (const double v : s.GetYData())
            ASSERT_NEAR(v, -7.25, 1e-12);
        EXPECT_TRUE(s.GetWarnings().empty());
    }
}

TEST(NSignalJ211, SineBelowTheCutoffPassesWithTheFilterGain)
{
    const double step = 0.0001, f = 30.0;
    const auto sine = [&](double t) { return 2.0 * std::sin(2.0 * std::numbers::pi * f * t); };
    CNSignal s = UniformSignal(Sampled(4000, step, 0, sine), step);
    ASSERT_TRUE(s.FilterCfc(180));
    // Class 180 stands for a cut-off of 300 Hz, the class times 5/3. The long literal repeats the
    // rounded factor, which the header test below shows to the last digit.
    const double gain = PhaselessGain(step, 180 * 1.66666666667, f);
    // The gain has to differ from 1 by far more than the 1e-9 allowed below; otherwise a filter
    // that did nothing would pass.
    ASSERT_LT(gain, 1.0 - 1e-6); // measurably below 1
    ASSERT_GT(gain, 0.999);
    // No delay and the gain of the coefficients once the start-up has died away.
    for (int i = 1000; i < 3000; ++i)
        ASSERT_NEAR(s.GetYData()[static_cast<std::size_t>(i)], gain * sine(i * step), 1e-9) << i;
}

TEST(NSignalJ211, StepResponseIsSymmetricAboutTheStep)
{
    const std::size_t at = 1000;
    std::vector<double> y(2000, 0.0);
    for (std::size_t i = at; i < y.size(); ++i)
        y[i] = 1.0;
    // The step lies between samples 999 and 1000, so out[1000 + k] and out[999 - k] are mirror
    // images and must add up to 1. A filter with any delay would break this sum.
    CNSignal s = UniformSignal(y, 0.0001);
    s.FilterCfc(60);
    const std::vector<double>& out = s.GetYData();
    // A phaseless filter: what the rise lacks after the step it shows before.
    for (std::size_t k = 0; k < 600; ++k)
        ASSERT_NEAR(out[at + k] + out[at - 1 - k], 1.0, 1e-9) << k;
    EXPECT_NEAR(out[at], 0.5, 0.1);
    EXPECT_GT(out[at + 20], 0.9);
    // Far from the step the output must be back at the levels 0 and 1, so neither the ends nor the
    // tails leak into the data.
    EXPECT_NEAR(out[100], 0.0, 1e-12);
    EXPECT_NEAR(out[1900], 1.0, 1e-12);
}

// Values worked out by hand from the filter's definition, start-up of both passes included.
TEST(NSignalJ211, KnownAnswersWithTheirStartUp)
{
    // The channel is empty on purpose: BwFilter works in place on the array it is given, and the
    // object serves to collect the warnings.
    CNSignal s;
    std::vector<double> shortTail = {0, 1, 3, 2, 5, 4, 4, 1};
    ASSERT_TRUE(s.BwFilter(shortTail, 0.001, 100.0));
    const double expectShort[] = {0.01888177059777807, 1.1550241390869211, 2.1400428213196756, 2.9008127960355488,
                                  3.4363438885147812,  3.8696393927414,    4.516841101503944,  5.676420021471157};
    for (std::size_t i = 0; i < shortTail.size(); ++i)
        EXPECT_NEAR(shortTail[i], expectShort[i], 1e-12) << i;
    // Eight samples of 1 ms cannot supply a tail of 10 ms. The filter still runs and returns true,
    // and only the warning tells that the tail was shorter.
    EXPECT_THAT(s.GetWarnings(), ElementsAre(kTailWarning));

    // 30 samples are enough for the 10 ms tail, so this case must stay without a warning. The jump
    // at sample 15 adds content at all frequencies to the sine.
    std::vector<double> y(30);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = std::sin(static_cast<double>(i) * 0.7) + (i >= 15 ? 1.0 : 0.0);
    CNSignal t;
    t.BwFilter(y, 0.001, 300.0);
    const double expect[] = {0.004615240362954409, 0.6423007728895347,   0.9849802661606878,  0.862986080078432,
                             0.33478047168974445,  -0.35063941379280167, -0.8717579940029803, -0.9793247049759909,
                             -0.6365608880101394,  0.0249524012911167,   0.6506805596877592,  0.9797488981999304,
                             0.8944777130868481,   0.2286672392146992,   -0.23309342053920107, -0.01239312272131253,
                             0.11156683563170716,  0.3419432278735439,   1.0413656857010576,  1.6752487730616448,
                             1.982027981250251,    1.8503499858266612,   1.3016657496504442,  0.6168329485492963,
                             0.11454200257626046,  0.026380181070041808, 0.3863598407102893,  1.0710837224150973,
                             1.6513722502176036,   2.014713723848999};
    for (std::size_t i = 0; i < y.size(); ++i)
        EXPECT_NEAR(y[i], expect[i], 1e-12) << i;
    EXPECT_TRUE(t.GetWarnings().empty());
}

TEST(NSignalJ211, TailsOfTenMillisecondsOrOnePeriod)
{
    // warned tells whether the tail comes out too short for the given number of samples.
    struct SCase {
        double step, cutoff;
        std::size_t count;
        bool warned;
    };
    // 10 ms at 1 kHz are 10 samples; at 50 Hz one period at 10 kHz is 200.
    for (const SCase& c : {SCase{0.001, 200.0, 12, false}, SCase{0.001, 200.0, 11, true},
                           SCase{0.0001, 50.0, 202, false}, SCase{0.0001, 50.0, 201, true}}) {
        SCOPED_TRACE(c.count);
        CNSignal s;
        // The limit is the tail plus two samples: 12 for a tail of 10 and 202 for one of 200. The
        // tail is the longer of 10 ms and one period of the cut-off; at 200 Hz a period is 5 ms,
        // so 10 ms counts, and at 50 Hz it is 20 ms.
        std::vector<double> y(c.count, 1.0);
        y[c.count / 2] = 2.0;
        s.BwFilter(y, c.step, c.cutoff);
        EXPECT_EQ(s.GetWarnings().size(), c.warned ? 1u : 0u);
    }
}

TEST(NSignalJ211, FilterWritesTheHeader)
{
    CNSignal s = UniformSignal(Sampled(3000, 0.0001, -500, [](double t) { return t > 0 ? 40.0 : 0.0; }), 0.0001, -500);
    // These results were computed from the samples as they were before. They are set to nonzero
    // values here so that the zeros checked below prove that the filter cleared them.
    s.SetHIC(700.0);
    s.SetHICT1(0.01);
    s.SetHICT2(0.02);
    s.SetHICDTUP(15.0);
    s.SetCSI(3.0);
    s.SetClip3msValue(55.0);
    ASSERT_TRUE(s.FilterCfc(60));
    // Exactly 60 * 1.66666666667, not a rounded 100, and the stop frequency is 2.5 times that.
    // Code that compares the header's cut-off with a whole number has to allow for this.
    EXPECT_EQ(s.GetFCUT(), 100.0000000002);
    EXPECT_EQ(s.GetFSTP(), 250.0000000005);
    EXPECT_EQ(s.GetFilterClass(), 60);
    EXPECT_EQ(s.GetStatusText(), "FILTERED");
    EXPECT_EQ(s.GetHIC(), 0.0);
    EXPECT_EQ(s.GetHICT1(), 0.0);
    EXPECT_EQ(s.GetHICT2(), 0.0);
    EXPECT_EQ(s.GetHICDTUP(), 0.0);
    EXPECT_EQ(s.GetCSI(), 0.0);
    EXPECT_EQ(s.GetClip3msValue(), 0.0);
    EXPECT_TRUE(s.IsModified());
    EXPECT_LT(s.GetYMin(), 0.0); // the filtered step undershoots before it rises
    EXPECT_TRUE(s.GetWarnings().empty());

    // Not again at the same class or a higher one; again at a lower one.
    const auto once = StateOf(s);
    // True here means that the channel already satisfies the class, not that a filter ran; the
    // state compared below stays the same.
    EXPECT_TRUE(s.FilterCfc(60));
    EXPECT_TRUE(s.FilterCfc(180));
    EXPECT_EQ(StateOf(s), once);
    CNSignal at180 = UniformSignal(std::vector<double>(100, 1.0), 0.0001);
    // The class is set by hand, without filtering, to show that the header's class alone decides
    // whether a lower one may still be applied.
    at180.SetFilterClass(180);
    at180.FilterCfc(60);
    EXPECT_EQ(at180.GetFilterClass(), 60);
}

TEST(NSignalJ211, ClassStatusAndWarnings)
{
    // Filter takes a cut-off in hertz and derives the class from it: 300 becomes 180, and 500,
    // which fits no class, becomes 1001.
    struct SCase {
        const char* name;
        double cutoff, prefilter;
        const char* xType;
        const char* xUnits;
        int filterClass;
        const char* status;
        std::vector<std::string> warnings;
    };
    const char* overlap = "WARNING - Filter causes overlap distortion with previous filtering";
    // With a cut-off of 300 Hz a prefilter at 1000 Hz overlaps and one at 1650 Hz does not; a
    // prefilter of 0 means that none is known and raises no warning. The warnings on time units
    // and X type do not stop the filtering. SEC and SECONDS are accepted, SECOND is not.
    const std::vector<SCase> cases = {
        {"overlap", 300.0, 1000.0, "TIME", "SECONDS", 180, "DISTORTED", {overlap}},
        {"no overlap", 300.0, 1650.0, "TIME", "SEC", 180, "FILTERED", {}},
        {"no band", 500.0, 5000.0, "TIME", "SECONDS", 1001, "FILTERED", {}},
        {"overlap at no band", 500.0, 1000.0, "TIME", "SECONDS", 1001, "DISTORTED", {overlap}},
        {"600 never distorts", 1000.0, 1000.0, "TIME", "SECONDS", 600, "FILTERED", {}},
        {"no prefilter", 300.0, 0.0, "TIME", "SECONDS", 180, "FILTERED", {}},
        {"time units", 100.0, 1650.0, "TIME", "SECOND", 60, "FILTERED", {"Time must be in seconds"}},
        {"time type", 100.0, 1650.0, "", "SECONDS", 60, "FILTERED", {"Data must have X Type TIME"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> y(400, 0.0);
        y[200] = 1.0;
        CNSignal s = UniformSignal(y, 0.0001);
        s.SetPrefilter(c.prefilter);
        s.SetXType(c.xType);
        s.SetXUnits(c.xUnits);
        ASSERT_TRUE(s.Filter(c.cutoff));
        EXPECT_EQ(s.GetFilterClass(), c.filterClass);
        EXPECT_EQ(s.GetStatusText(), c.status);
        EXPECT_EQ(s.GetWarnings(), c.warnings);
        // The single spike must have been flattened, which shows that the samples were filtered
        // even in the rows that warn.
        EXPECT_LT(s.GetYData()[200], 1.0);
    }
}

TEST(NSignalJ211, TooCoarseForTheClassIsNotClaimed)
{
    // 1666.67 Hz is above 0.775 x 500 Hz: the samples stay, so does the header.
    CNSignal s = UniformSignal(Sampled(200, 0.001, 0, [](double t) { return std::sin(300.0 * t); }), 0.001);
    // The short code AM reads back as AS MEASURED, the status that must survive.
    s.SetStatus("AM");
    const auto before = StateOf(s);
    // Returns true although no sample changed, so a caller has to look at the warnings or the
    // class to learn that nothing was filtered.
    ASSERT_TRUE(s.FilterCfc(1000));
    const auto after = StateOf(s);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.filterClass, 1001);
    EXPECT_EQ(after.status, "AS MEASURED");
    EXPECT_EQ(after.fcut, before.fcut);
    EXPECT_THAT(after.warnings, ElementsAre(kCoarseWarning));

    std::vector<double> y = {1, 5, 2, 8};
    // The limit is 0.775 * 500 = 387.5 Hz at this step, so 400 Hz is too high and the array comes
    // back as it was.
    EXPECT_TRUE(s.BwFilter(y, 0.001, 400.0));
    EXPECT_EQ(y, (std::vector<double>{1, 5, 2, 8}));
}

TEST(NSignalJ211, RefusedFilteringChangesNothing)
{
    CNSignal noSamples;
    noSamples.SetDEL(0.001);
    const CNSignal good = UniformSignal(std::vector<double>(50, 1.0), 0.001);
    CNSignal noStep = good;
    noStep.SetDEL(0.0);
    // The units would earn a warning as well, but with two samples the call has to be refused
    // before it leaves any trace in the channel.
    CNSignal badUnits = UniformSignal({1, 2}, 0.001);
    badUnits.SetXUnits("MS");
    // Comparisons with NaN are false, so a check written as cutoff <= 0 would let it through; this
    // case demands that it is caught.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The argument 100 means different things here: to Filter it is a valid cut-off in hertz, to
    // FilterCfc a class that does not exist. The last two rows call BwFilter directly, which must
    // check the step and the length itself, without relying on Filter.
    const std::vector<yq::test::SRefusal> cases = {
        {"no samples", noSamples, [](CNSignal& s) { s.FilterCfc(60); }, "Nonpositive number of Data Points"},
        {"X-Y channel", noStep, [](CNSignal& s) { s.Filter(100.0); }, "Nonpositive time step"},
        {"zero cut-off", good, [](CNSignal& s) { s.Filter(0.0); }, "Nonpositive Cutoff Frequency"},
        {"NaN cut-off", good, [](CNSignal& s) { s.Filter(nan); }, "Nonpositive Cutoff Frequency"},
        {"two points", badUnits, [](CNSignal& s) { s.Filter(100.0); }, "Too few data points to filter a signal"},
        {"no class", good, [](CNSignal& s) { s.FilterCfc(100); },
         "BWfilt: Frequency Channel Class is not specified in SAE J211"},
        {"array step", good, [](CNSignal& s) { s.BwFilter(s.GetYData(), -0.001, 100.0); }, "Nonpositive time step"},
        {"array of two", good, [](CNSignal& s) {
             std::vector<double> two = {1, 2};
             s.BwFilter(two, 0.001, 100.0);
         }, "Too few data points to filter a signal"},
    };
    ExpectRefused(cases);
}

} // namespace
