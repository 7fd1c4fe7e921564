// Resampling of arrays and channels, and the alignment of two signals by resampling and cutting.
#include "yq/signal/NSignal.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using testing::ElementsAre;
using testing::ThrowsMessage;
using yq::CNSignal;
using yq::test::ExpectRefused;
using yq::test::Sampled;
using yq::test::StateOf;
using yq::test::UniformSignal;
using yq::test::XYSignal;

namespace {

// Each value is its own grid index, so that a taken sample shows where it came from.
std::vector<double> Indices(int first, int last)
{
    // Both ends are included, so the result has last - first + 1 values, which is the number
    // ResampleArray needs for the same first and last.
    std::vector<double> v;
    for (int k = first; k <= last; ++k)
        v.push_back(k);
    return v;
}

TEST(NSignalResample, AnIntegerStepRatioTakesTheSampleAtEachNewTime)
{
    // The new step is 5 old steps, so the new grid runs from first / 5 rounded up to last / 5
    // rounded down. For 7 to 106 that is 1.4 to 21.2, giving 2 to 21. For -12 to 41 it is -2.4 to
    // 8.2, giving -2 to 8; rounding -2.4 to -3 would put the first new time before the data.
    const struct {
        int first, last, newFirst, newLast;
    } cases[] = {
        {7, 106, 2, 21},    // all after time zero: the first new time is the first at or after the data
        {0, 99, 0, 19},     // from time zero
        {-12, 41, -2, 8},   // from before time zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<double> out;
        // No case expects 99, so an index that the call does not write makes the test fail.
        int newFirst = 99, newLast = 99;
        ASSERT_TRUE(CNSignal::ResampleArray(Indices(c.first, c.last), c.first, c.last, 0.000125, 0.000625, out,
                                            newFirst, newLast));
        EXPECT_EQ(newFirst, c.newFirst);
        EXPECT_EQ(newLast, c.newLast);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(c.newLast - c.newFirst + 1));
        // New time k lies on old index 5 * k, and each value is its index. The comparison can be
        // exact because the sample is taken as it is, without arithmetic.
        for (int k = c.newFirst; k <= c.newLast; ++k)
            EXPECT_EQ(out[static_cast<std::size_t>(k - c.newFirst)], 5 * k);
    }
}

TEST(NSignalResample, OtherRatiosInterpolateBetweenTheSamplesAroundEachNewTime)
{
    // A ramp in ms comes out as the new times in ms.
    std::vector<double> out;
    // The step ratio is 6.25, so the old range -105 to 894 becomes -16.8 to 143.04. That leaves
    // the new indices -16 to 143, 160 in all.
    int newFirst = 0, newLast = 0;
    const auto ms = [](double t) { return 1000.0 * t; };
    ASSERT_TRUE(CNSignal::ResampleArray(Sampled(1000, 0.0001, -105, ms), -105, 894, 0.0001, 0.000625, out, newFirst,
                                        newLast));
    EXPECT_EQ(newFirst, -16);
    EXPECT_EQ(newLast, 143);
    ASSERT_EQ(out.size(), 160u);
    // The loop ends at i = 56, which is 25.0 ms. The next new time lies at old position 256.25,
    // and 0.25 is less than 0.1 % of that, so it takes sample 256 and leaves the ramp by 0.025 ms,
    // far more than the tolerance here.
    for (int i = 0; i <= 56; ++i)
        ASSERT_NEAR(out[static_cast<std::size_t>(i)], (i - 16) * 0.625, 1e-9) << i;
    // A new time within 0.1 % of an old sample's time takes that sample: 25.625 ms takes 25.6 ms.
    EXPECT_DOUBLE_EQ(out[57], 25.6);

    // Up-sampled squares: each new sample lies on the chord of its own interval, the last one included.
    ASSERT_TRUE(CNSignal::ResampleArray(Sampled(10, 1.0, 0, [](double k) { return k * k; }), 0, 9, 0.001, 0.0004, out,
                                        newFirst, newLast));
    // The ratio is 0.4, so old index 9 lies at 22.5 new steps and the last new index is 22.
    EXPECT_EQ(newFirst, 0);
    EXPECT_EQ(newLast, 22);
    // New index 1 is old position 0.4, on the chord from 0 to 1, so the value is 0.4 and not the
    // square 0.16. Index 5 falls on old sample 2. Index 22 is position 8.8, which is 0.8 of the
    // way from 64 to 81.
    EXPECT_NEAR(out[1], 0.4, 1e-12);
    EXPECT_NEAR(out[5], 4.0, 1e-12);
    EXPECT_NEAR(out[22], 64.0 + 0.8 * 17.0, 1e-12);
}

TEST(NSignalResample, ArraysWithoutAGridAreRefused)
{
    const std::vector<double> before = {1, 2, 3};
    // In the last case the ratio is 100, so the indices 1 to 3 become 0.01 to 0.03 and no whole
    // index lies between them.
    const struct {
        const char* name;
        std::vector<double> values;
        int first, last;
        double step, newStep;
    } cases[] = {
        {"no step", {1, 2, 3}, 0, 2, 0.0, 0.001},
        {"no new step", {1, 2, 3}, 0, 2, 0.001, -0.001},
        {"one sample to interpolate", {1}, 5, 5, 0.001, 0.0004},
        {"fewer values than the grid holds", {1, 2, 3}, 0, 9, 0.001, 0.0004},
        {"no new time within the data", {1, 2, 3}, 1, 3, 0.001, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> out = before;
        // The outputs start with known values, because a refused call must leave the array and
        // both indices untouched.
        int newFirst = 7, newLast = 8;
        EXPECT_FALSE(CNSignal::ResampleArray(c.values, c.first, c.last, c.step, c.newStep, out, newFirst, newLast));
        EXPECT_EQ(out, before);
        EXPECT_EQ(newFirst, 7);
        EXPECT_EQ(newLast, 8);
    }
    // Called directly, InterpolateAt throws when there is only one sample, while ResampleArray
    // returns false in that case.
    EXPECT_THAT([] { CNSignal::InterpolateAt({1.0}, 0.001, 5, 5, 0.0004, 12, 0); },
                ThrowsMessage<std::logic_error>("Too few data points to interpolate"));
}

TEST(NSignalResample, ChannelsComeOnAUniformGridWithinTheirData)
{
    CNSignal s = XYSignal({0, 0.001, 0.002, 0.003}, {0, 10, 20, 30});
    ASSERT_TRUE(s.Resample(0.002));
    // The data end at 0.003, so the next new time, 0.004, is outside them and only two points
    // remain.
    EXPECT_EQ(s.GetNFP(), 0);
    EXPECT_EQ(s.GetNLP(), 1);
    EXPECT_EQ(s.GetNumberOfPoints(), 2);
    EXPECT_DOUBLE_EQ(s.GetDEL(), 0.002);
    EXPECT_THAT(s.GetXData(), ElementsAre(0.0, 0.002));
    EXPECT_THAT(s.GetYData(), ElementsAre(0.0, 20.0));
    EXPECT_TRUE(s.IsModified());

    // Up-sampling a channel that starts after time zero: the first new time is not before the data.
    CNSignal late = UniformSignal(Sampled(21, 0.0005, 21, [](double t) { return 2.0 * t + 1.0; }), 0.0005, 21);
    ASSERT_TRUE(late.Resample(0.0002));
    // The samples 21 to 41 at 0.5 ms span 10.5 to 20.5 ms, which is 52.5 to 102.5 new steps.
    // Rounding inwards gives 53 to 102, 50 points.
    EXPECT_EQ(late.GetNFP(), 53);
    EXPECT_EQ(late.GetNLP(), 102);
    EXPECT_EQ(late.GetYCount(), 50);
    EXPECT_GE(late.GetXData().front(), 0.0105);
    EXPECT_LE(late.GetXData().back(), 0.0205);
    // Linear interpolation reproduces a straight line, so every new point must satisfy the same
    // formula up to rounding.
    for (std::size_t i = 0; i < late.GetXData().size(); ++i)
        ASSERT_NEAR(late.GetYData()[i], 2.0 * late.GetXData()[i] + 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(late.GetStartTime(), 53 * 0.0002);

    // Uneven X from before time zero.
    CNSignal xy = XYSignal({-0.0012, 0.001, 0.0031, 0.004}, {-1.2, 1, 3.1, 4});
    ASSERT_TRUE(xy.Resample(0.0005));
    // The X range is -2.4 to 8 new steps, so the grid is -2 to 8. Y is 1000 times X at every input
    // point, which makes the uneven spacing irrelevant to the expected values.
    EXPECT_EQ(xy.GetNFP(), -2);
    EXPECT_EQ(xy.GetNLP(), 8);
    for (std::size_t i = 0; i < xy.GetXData().size(); ++i)
        ASSERT_NEAR(xy.GetYData()[i], 1000.0 * xy.GetXData()[i], 1e-9);
}

TEST(NSignalResample, ChannelsThatCannotBeResampledStayAsTheyWere)
{
    // X must increase strictly, so equal neighbours are refused like decreasing ones. A single
    // sample is refused even though the requested grid has a time exactly on it.
    ExpectRefused({
        {"no step", XYSignal({0, 1}, {0, 1}), [](CNSignal& s) { s.Resample(0.0); }, "Requested Time step <= 0"},
        {"negative step", XYSignal({0, 1}, {0, 1}), [](CNSignal& s) { s.Resample(-1.0); }, "Requested Time step <= 0"},
        {"no samples", CNSignal(), [](CNSignal& s) { s.Resample(0.001); }, "Not enough data points"},
        {"decreasing X", XYSignal({0, 0.002, 0.001, 0.003}, {0, 1, 2, 3}), [](CNSignal& s) { s.Resample(0.001); },
         "X axis data is not monotonically increasing"},
        {"equal X", XYSignal({0, 0.001, 0.001, 0.002}, {0, 1, 2, 3}), [](CNSignal& s) { s.Resample(0.0005); },
         "X axis data is not monotonically increasing"},
        {"one sample", XYSignal({0.001}, {1}), [](CNSignal& s) { s.Resample(0.001); }, "Error Interpolating Data"},
        {"span far below the step", XYSignal({0, 0.00001}, {0, 1}), [](CNSignal& s) { s.Resample(0.01); },
         "Error Interpolating Data"},
    });
}

TEST(NSignalResample, TruncateIndexKeepsTheGridIndicesAsked)
{
    CNSignal s = UniformSignal(Sampled(1000, 0.001, -100, [](double t) { return t; }), 0.001, -100);
    ASSERT_TRUE(s.TruncateIndex(-50, 100));
    // Both indices are kept, so -50 to 100 is 151 points. Each later cut works on what the
    // previous one left: 0 to 100 is 101 points, then 50 to 100 is 51.
    EXPECT_EQ(s.GetNFP(), -50);
    EXPECT_EQ(s.GetNLP(), 100);
    EXPECT_EQ(s.GetNumberOfPoints(), 151);
    EXPECT_DOUBLE_EQ(s.GetYData().front(), -0.05);
    EXPECT_DOUBLE_EQ(s.GetYData().back(), 0.1);
    EXPECT_EQ(s.GetStatusText(), "TRUNCATED");
    EXPECT_TRUE(s.IsModified());
    ASSERT_TRUE(s.TruncateIndex(0, 100));
    EXPECT_EQ(s.GetNumberOfPoints(), 101);
    // The last point itself may end the cut.
    ASSERT_TRUE(s.TruncateIndex(50, s.GetNLP()));
    EXPECT_EQ(s.GetNumberOfPoints(), 51);

    // The signal has the indices -100 to 899, so 900 and -101 are each one step outside. Such a
    // cut is refused, not shortened to the data.
    const CNSignal base = UniformSignal(Sampled(1000, 0.001, -100, [](double t) { return t; }), 0.001, -100);
    ExpectRefused({
        {"start at stop", base, [](CNSignal& c) { c.TruncateIndex(5, 5); }, "Start Index (5)is >= Stop Index (5)"},
        {"start after stop", base, [](CNSignal& c) { c.TruncateIndex(7, -3); }, "Start Index (7)is >= Stop Index (-3)"},
        {"stop after the last", base, [](CNSignal& c) { c.TruncateIndex(0, 900); },
         "Unable to provide requested stop/start indices"},
        {"start before the first", base, [](CNSignal& c) { c.TruncateIndex(-101, 0); },
         "Unable to provide requested stop/start indices"},
    });
}

TEST(NSignalResample, AlignmentResamplesThisSignalAndCutsBothToTheirCommonPoints)
{
    const auto ramp = [](double t) { return t; };
    // A at 0.1 ms is brought to B's 0.2 ms.
    CNSignal a = UniformSignal(Sampled(1001, 0.0001, 0, ramp), 0.0001);
    auto b = std::make_shared<CNSignal>(UniformSignal(Sampled(501, 0.0002, 0, ramp), 0.0002));
    EXPECT_TRUE(a.CheckSameTimeStep(b));
    EXPECT_DOUBLE_EQ(a.GetDEL(), 0.0002);
    EXPECT_DOUBLE_EQ(b->GetDEL(), 0.0002);
    // Both signals span 0 to 0.1 s, so after resampling the cut removes nothing and all 501 points
    // stay.
    EXPECT_EQ(a.GetNumberOfPoints(), 501);

    // Equal steps, points 0 to 999 and 500 to 1500: both cut to 500 to 999.
    CNSignal c = UniformSignal(Sampled(1000, 0.001, 0, ramp), 0.001);
    CNSignal d = UniformSignal(Sampled(1001, 0.001, 500, ramp), 0.001, 500);
    // The call changes its argument too, so d cannot be const.
    EXPECT_TRUE(c.CheckOverlap(d));
    for (const CNSignal* s : {&c, &d}) {
        EXPECT_EQ(s->GetNFP(), 500);
        EXPECT_EQ(s->GetNLP(), 999);
        EXPECT_DOUBLE_EQ(s->GetYData().front(), 0.5);
    }

    // A step of 0 aligns nothing.
    CNSignal e = UniformSignal(Sampled(10, 0.001, 0, ramp), 0.001);
    CNSignal noStep = e;
    noStep.SetDEL(0.0);
    // All three calls below must return false without throwing, the null pointer included, and
    // leave this signal as it was.
    const auto before = StateOf(e);
    EXPECT_FALSE(e.CheckOverlap(noStep));
    EXPECT_FALSE(e.CheckSameTimeStep(std::make_shared<CNSignal>(noStep)));
    EXPECT_FALSE(e.CheckSameTimeStep(nullptr));
    EXPECT_TRUE(StateOf(e) == before);
}

TEST(NSignalResample, SignalsWithoutCommonPointsAreLeftAsTheyWere)
{
    const auto ramp = [](double t) { return t; };
    // Touching in one point only; this one at another step, so that it would have been resampled.
    const CNSignal first = UniformSignal(Sampled(1001, 0.0005, 0, ramp), 0.0005);
    // The second signal covers indices 500 to 900 at 1 ms. The first ends at 0.5 s, which is index
    // 500 at that step, so one point is shared and a cut needs at least two.
    const CNSignal second = UniformSignal(Sampled(401, 0.001, 500, ramp), 0.001, 500);
    CNSignal a = first, b = second;
    EXPECT_THAT([&] { a.CheckOverlap(b); },
                ThrowsMessage<std::logic_error>("Signals do not have overlapping NFP-NLP regions (500-900) and (0-500)"));
    // The message gives 0-500 for a signal that has indices 0 to 1000, so the comparison was made
    // on the new step. That resampling must not remain in the signal after the exception.
    EXPECT_TRUE(StateOf(a) == StateOf(first));
    EXPECT_TRUE(StateOf(b) == StateOf(second));
    auto shared = std::make_shared<CNSignal>(second);
    // The same pair fails here with the message of TruncateIndex, as the common range starts and
    // stops at 500.
    EXPECT_THAT([&] { a.CheckSameTimeStep(shared); },
                ThrowsMessage<std::logic_error>("Start Index (500)is >= Stop Index (500)"));
    EXPECT_TRUE(StateOf(a) == StateOf(first));
    EXPECT_TRUE(StateOf(*shared) == StateOf(second));
}

} // namespace
