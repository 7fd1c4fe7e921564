// The signal's copies, unit texts, constants, scaling, peaks, bias removal, truncation, sums and resultants.
#include "yq/signal/NSignal.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using testing::DoubleEq;
using testing::Pointwise;
using testing::ThrowsMessage;
using yq::CNSignal;
using yq::test::ExpectRefused;
using yq::test::Sampled;
using yq::test::StateOf;
using yq::test::UniformSignal;
using yq::test::XYSignal;

namespace {

// Every ordered comparison with NaN is false, so a range check that only asks whether a value is
// too small or too large would let it pass.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The shared signal is a copy, so changes made through the pointer do not reach the argument.
std::shared_ptr<CNSignal> Shared(const CNSignal& s)
{
    return std::make_shared<CNSignal>(s);
}

TEST(NSignal, UnitTextsAreWholeAndCaseSensitive)
{
    EXPECT_TRUE(CNSignal::IsSeconds("SECOND"));
    EXPECT_TRUE(CNSignal::IsSeconds("SEC"));
    EXPECT_FALSE(CNSignal::IsSeconds("seconds"));
    EXPECT_FALSE(CNSignal::IsSeconds("SECONDS "));
    EXPECT_TRUE(CNSignal::IsMeters("MET"));
    // This text contains the accepted short form MET, so searching for it inside the text would
    // give the wrong answer.
    EXPECT_FALSE(CNSignal::IsMeters("MILLIMETERS"));
    EXPECT_TRUE(CNSignal::IsKph("KPH"));
    EXPECT_TRUE(CNSignal::IsGs("G'S"));
    EXPECT_FALSE(CNSignal::IsGs("G"));
    EXPECT_TRUE(CNSignal::IsEnglish("ENG"));
    EXPECT_FALSE(CNSignal::IsEnglish(""));
}

TEST(NSignal, CloseAndRound)
{
    // Equal values are close even with a margin of zero, although no difference is strictly less
    // than zero.
    EXPECT_TRUE(CNSignal::IsClose(0.0, 0.0, 0.0));
    EXPECT_TRUE(CNSignal::IsClose(1.0, 1.00001, 1e-4));
    EXPECT_FALSE(CNSignal::IsClose(1.0, 1.1, 1e-4));
    // The margin is relative to the size of the values. As an absolute margin, 1.0 would accept
    // these two.
    EXPECT_FALSE(CNSignal::IsClose(0.0, 1e-300, 1.0)); // the margin must be strictly greater
    // Halves go away from zero on both sides, so -2.5 gives -3 and not -2.
    EXPECT_EQ(CNSignal::Round(2.5), 3);
    EXPECT_EQ(CNSignal::Round(-2.5), -3);
    EXPECT_EQ(CNSignal::Round(-1.6), -2);
    EXPECT_EQ(CNSignal::Round(2.49), 2);
    // Converting a double outside the range of int is undefined in C++, so a value that is too
    // large gives the largest int, and NaN gives 0.
    EXPECT_EQ(CNSignal::Round(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(CNSignal::Round(kNaN), 0);
}

TEST(NSignal, CopiesCarryChannelAndWarnings)
{
    CNSignal s = UniformSignal({1, 2, 3}, 0.001, -1);
    s.SetFileName("A.uds");
    s.AddWarning("first");
    s.SetMarkTime1(0.01);
    s.SetMarkTime2(0.013);

    const CNSignal copy(s);
    EXPECT_EQ(StateOf(copy), StateOf(s));
    EXPECT_EQ(copy.GetMarkTime2(), 0.013);

    CNSignal assigned;
    assigned = s;
    EXPECT_EQ(StateOf(assigned), StateOf(s));

    CNSignal fromShared;
    fromShared.AssignFrom(Shared(s));
    EXPECT_EQ(StateOf(fromShared), StateOf(s));
    // A null pointer is ignored: the target keeps what it had and nothing is thrown.
    fromShared.AssignFrom(nullptr);
    EXPECT_EQ(StateOf(fromShared), StateOf(s));
}

TEST(NSignal, ACopyFilteredLeavesItsSourceAsItWas)
{
    // A copy made from a shared signal owns its samples and texts: filtering and
    // marking the copy (as the criteria listing does before a resultant) leave the source alone.
    const auto source = Shared(UniformSignal(Sampled(400, 0.0001, -50, [](double t) { return t > 0 ? 40.0 : 0.0; }),
                                             0.0001, -50));
    source->AddWarning("first");
    // The state is recorded before the copy is made, so a later change that reached the source
    // through the copy would show in the last comparison.
    const yq::test::SSignalState before = StateOf(*source);
    CNSignal copy(*source);
    EXPECT_EQ(copy.GetWarnings(), source->GetWarnings());
    ASSERT_TRUE(copy.FilterCfc(600));
    copy.AddWarning("second");
    copy.SetAxis("R");
    // The filter must really have changed the copy's samples; otherwise an unchanged source would
    // prove nothing.
    EXPECT_NE(StateOf(copy).y, before.y);
    EXPECT_EQ(StateOf(*source), before);
}

TEST(NSignal, ShiftingXMovesTheGridToTheNearestStep)
{
    struct SCase {
        double c;
        int shift;
    };
    // -0.0016 s is nearer -2 steps than -1; halves go away from zero.
    for (const SCase& k : {SCase{0.0026, 3}, SCase{-0.0016, -2}, SCase{-0.0025, -3}, SCase{0.0004, 0}}) {
        SCOPED_TRACE(k.c);
        CNSignal s = UniformSignal({1, 2, 3, 4}, 0.001, 10);
        s.AddConstantX(k.c);
        // The point numbers move by whole steps while X moves by the exact constant. A shift of
        // 0.0026 takes NFP from 10 to 13, yet the first X becomes 0.0126 and not 0.013.
        EXPECT_EQ(s.GetNFP(), 10 + k.shift);
        EXPECT_EQ(s.GetNLP(), 13 + k.shift);
        EXPECT_DOUBLE_EQ(s.GetXData()[0], 0.010 + k.c);
        EXPECT_DOUBLE_EQ(s.GetXMin(), 0.010 + k.c);
        EXPECT_TRUE(s.IsModified());
    }
    // An X-Y channel has no step to count in, so its point numbers stay and only the X values and
    // their limits move.
    CNSignal xy = XYSignal({0, 1, 2}, {5, 6, 7});
    xy.AddConstantX(10.0);
    EXPECT_EQ(xy.GetNFP(), 0);
    EXPECT_EQ(xy.GetXMax(), 12.0);

    CNSignal s = UniformSignal({1, 2}, 0.001);
    s.AddConstantY(-1.0);
    EXPECT_EQ(s.GetYData(), (std::vector<double>{0, 1}));
    // The stored limits must follow the samples: the maximum goes from 2 to 1.
    EXPECT_EQ(s.GetYMax(), 1.0);
}

TEST(NSignal, Scaling)
{
    CNSignal s = UniformSignal({1, -2, 3}, 0.001);
    EXPECT_TRUE(s.ScaleY(2.0));
    EXPECT_EQ(s.GetYData(), (std::vector<double>{2, -4, 6}));
    EXPECT_EQ(s.GetYMin(), -4.0);
    // Scale acts on Y, and a negative factor swaps the extremes: the samples become -2, 4, -6, so
    // the old minimum of -4 is now the maximum of 4.
    EXPECT_TRUE(s.Scale(-1.0));
    EXPECT_EQ(s.GetYMax(), 4.0);
    EXPECT_TRUE(s.ScaleX(1000.0));
    // Scaling X must scale the step as well, or the times worked out from the point numbers would
    // no longer match the X data.
    EXPECT_EQ(s.GetDEL(), 1.0);
    EXPECT_EQ(s.GetXMax(), 2.0);
    EXPECT_EQ(s.GetEndTime(), 2.0);
    // A negative factor makes DEL negative: an X-Y channel from then on.
    s.ScaleX(-1.0);
    EXPECT_EQ(s.GetDEL(), -1.0);
    EXPECT_THAT([&] { s.RemoveBias(); }, ThrowsMessage<std::logic_error>("Bias Algorithm requres y only data"));
}

// Every refused operation gives its message and leaves the signal as it was.
TEST(NSignal, RefusedOperationsChangeNothing)
{
    // The default signal has neither X nor Y samples, so it reaches the "No X Data" and "No Y
    // Data" refusals.
    const CNSignal empty;
    const CNSignal ramp = UniformSignal({0, 1, 2, 3, 4}, 0.1, 5);
    // With a positive step this signal counts as a uniform one, so the bias operations get past
    // that check and reach the one for empty data.
    CNSignal noSamples;
    noSamples.SetDEL(0.1);
    // The row "zero before empty" fixes the order of the checks: a zero factor is reported even
    // when there are no samples. Round would turn NaN into 0 and 1e300 into the largest int, so a
    // shift by either has to be refused and not quietly rounded. The ramp has samples at 0.5 to
    // 0.9 s in steps of 0.1, so the window from 0.61 to 0.65 falls between two of them.
    const std::vector<yq::test::SRefusal> cases = {
        {"shift of nothing", empty, [](CNSignal& s) { s.AddConstantX(1.0); }, "No X Data"},
        {"offset of nothing", empty, [](CNSignal& s) { s.AddConstantY(1.0); }, "No Y Data"},
        {"shift beyond the grid", ramp, [](CNSignal& s) { s.AddConstantX(1e300); }, "Point number out of range"},
        {"shift by NaN", ramp, [](CNSignal& s) { s.AddConstantX(kNaN); }, "Point number out of range"},
        {"zero before empty", empty, [](CNSignal& s) { s.ScaleY(0.0); }, "Cannot scale signal by zero"},
        {"zero X", ramp, [](CNSignal& s) { s.ScaleX(0.0); }, "Cannot scale signal by zero"},
        {"scale no X", empty, [](CNSignal& s) { s.ScaleX(2.0); }, "No X Data"},
        {"scale no Y", empty, [](CNSignal& s) { s.Scale(2.0); }, "No Y Data"},
        {"tail percent 0", ramp, [](CNSignal& s) { s.BiasTailPercent(0.0, true); },
         "BiasTailPercent: percent must be between 1 and 100"},
        {"tail percent above 100", ramp, [](CNSignal& s) { s.BiasTailPercent(100.5, true); },
         "BiasTailPercent: percent must be between 1 and 100"},
        {"tail percent NaN", ramp, [](CNSignal& s) { s.BiasTailPercent(kNaN, true); },
         "BiasTailPercent: percent must be between 1 and 100"},
        {"tail bias of X-Y", XYSignal({0, 1}, {1, 2}), [](CNSignal& s) { s.BiasTailPercentDefault(); },
         "BiasTailPercent Algorithm requres y only data"},
        {"tail bias of nothing", noSamples, [](CNSignal& s) { s.BiasTailPercentDefault(); },
         "BiasTailPercent: empty data points"},
        {"bias of nothing", noSamples, [](CNSignal& s) { s.RemoveBias(); }, "Bias: empty data points"},
        {"truncate backwards", ramp, [](CNSignal& s) { s.Truncate(0.8, 0.55); },
         "Stop time (0.55) is before or equals Start Time (0.8)"},
        {"truncate to nothing", ramp, [](CNSignal& s) { s.Truncate(0.61, 0.65); }, "No X or Y Signal Data"},
        {"truncate after the end", ramp, [](CNSignal& s) { s.Truncate(5.0, 6.0); }, "No X or Y Signal Data"},
    };
    ExpectRefused(cases);
}

TEST(NSignal, PeaksAreTheFirstExtremeWithItsTime)
{
    CNSignal s = XYSignal({0.010, 0.012, 0.014, 0.016}, {1, 3, 3, -2});
    s.SetXUnits("SEC");
    double y = 0, x = 0;
    ASSERT_TRUE(s.GetYMaxPoint(y, x));
    EXPECT_EQ(y, 3.0);
    // The maximum 3 occurs at 0.012 and 0.014, and the earlier one is reported. As the X unit is
    // seconds, the time is returned in milliseconds, hence 12.
    EXPECT_DOUBLE_EQ(x, 12.0);
    double minimum = 0, tMin = 0, maximum = 0, tMax = 0;
    ASSERT_TRUE(s.GetYPeaks(minimum, tMin, maximum, tMax));
    EXPECT_EQ(minimum, -2.0);
    EXPECT_DOUBLE_EQ(tMin, 16.0);
    EXPECT_EQ(maximum, 3.0);
    // With a unit that is not seconds, X is returned unscaled, so the same minimum is now at 0.016
    // and not 16.
    s.SetXUnits("MILLIMETERS");
    ASSERT_TRUE(s.GetYMinPoint(y, x));
    EXPECT_EQ(x, 0.016);

    const CNSignal empty;
    // On an empty signal both calls return false and must leave the outputs alone, so a caller has
    // to test the result before using them.
    y = x = 7;
    EXPECT_FALSE(empty.GetYMaxPoint(y, x));
    EXPECT_FALSE(empty.GetYPeaks(minimum, tMin, y, x));
    EXPECT_EQ(y, 7.0);
    EXPECT_EQ(x, 7.0);
}

TEST(NSignal, TailBiasIsTheMeanOfTheFirstOrLastPercent)
{
    // 5 % of 40 samples are the first 2; of 10 samples the first 1.
    std::vector<double> y(40, 10.0);
    y[0] = 1.0;
    y[1] = 3.0;
    CNSignal s = UniformSignal(y, 0.001);
    // The default takes the mean from the start of the signal, here (1 + 3) / 2 = 2, and subtracts
    // it from every sample, which turns 10 into 8.
    EXPECT_EQ(s.BiasTailPercentDefault(), 2.0);
    EXPECT_EQ(s.GetYData()[2], 8.0);
    EXPECT_EQ(s.GetYMax(), 8.0);
    EXPECT_TRUE(s.IsModified());

    CNSignal ten = UniformSignal({4, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0.001);
    EXPECT_EQ(ten.BiasTailPercentDefault(), 4.0);
    CNSignal tail = UniformSignal({0, 0, 0, 0, 0, 0, 0, 0, 2, 4}, 0.001);
    // Passing false takes the samples from the end: 20 % of 10 is the last two, with mean (2 + 4)
    // / 2 = 3. The whole signal is shifted, so the first sample becomes -3.
    EXPECT_EQ(tail.BiasTailPercent(20.0, false), 3.0);
    EXPECT_EQ(tail.GetYData()[0], -3.0);
}

TEST(NSignal, RobustBiasIsTheMiddleOfTheNarrowestWindowBeforeThePeak)
{
    // The peak is the first sample, so there is nothing before it to measure. The bias is 0 and
    // the values stay as they are.
    std::vector<double> peakFirst = {9, 1, 2};
    EXPECT_EQ(CNSignal::ComputeBias(peakFirst), 0.0);
    EXPECT_EQ(peakFirst, (std::vector<double>{9, 1, 2}));

    std::vector<double> peakSecond = {2, 9, 1};
    // One sample precedes the peak and is the bias. ComputeBias also subtracts it in place from
    // all values, those after the peak included.
    EXPECT_EQ(CNSignal::ComputeBias(peakSecond), 2.0);
    EXPECT_EQ(peakSecond, (std::vector<double>{0, 7, -1}));

    // The mean of the ten samples before the peak would be (5 - 3) / 10 = 0.2. The narrowest
    // window leaves out both outliers and gives exactly 0.
    std::vector<double> outliers = {0, 5, 0, 0, -3, 0, 0, 0, 0, 0, 40, 1};
    EXPECT_EQ(CNSignal::ComputeBias(outliers), 0.0);

    // A steady offset with a few spikes before a pulse: the offset is found.
    std::vector<double> y(200, 1.5);
    // The spikes would pull a plain mean of the 100 samples before the pulse to 1.491, but the
    // result must be exactly 1.5.
    y[3] = 4.0;
    y[7] = -2.0;
    y[11] = 1.6;
    for (int i = 100; i < 120; ++i)
        y[static_cast<std::size_t>(i)] = 1.5 + 50.0;
    CNSignal s = UniformSignal(y, 0.0001);
    EXPECT_EQ(s.RemoveBias(), 1.5);
    EXPECT_EQ(s.GetYData()[0], 0.0);
    EXPECT_EQ(s.GetYMax(), 50.0);

    // A NaN before the peak must not spread into the bias; the two samples of 1.0 around it
    // decide.
    std::vector<double> withNaN = {1.0, kNaN, 1.0, 8.0};
    EXPECT_EQ(CNSignal::ComputeBias(withNaN), 1.0);
}

TEST(NSignal, TruncateKeepsTheWindowOnItsGrid)
{
    // From time 0 up to the sample before the last.
    CNSignal s = UniformSignal(Sampled(401, 0.001, -100, [](double t) { return t; }), 0.001, -100);
    ASSERT_TRUE(s.Truncate(0.0, 1000.0));
    EXPECT_EQ(s.GetNFP(), 0);
    // The samples end at index 300. A stop far beyond the end still drops the last one, so 0 to
    // 299 remain.
    EXPECT_EQ(s.GetNLP(), 299);
    EXPECT_EQ(s.GetYCount(), 300);
    EXPECT_EQ(s.GetNumberOfPoints(), 300);
    EXPECT_DOUBLE_EQ(s.GetYMax(), 0.299);
    EXPECT_EQ(s.GetStatusText(), "TRUNCATED");
    EXPECT_TRUE(s.IsModified());

    // A start off the grid or before the first sample: NFP is the first kept sample's.
    struct SCase {
        double start, stop;
        int nfp, nlp;
    };
    // The start is rounded up to the next sample and the sample at the stop is left out, unlike in
    // TruncateIndex, which keeps both ends. So 0.0105 to 0.05 keeps 11 to 49, and a stop at 0.0
    // ends the window at -1. A start before the data begins at the first sample, -100.
    for (const SCase& c : {SCase{0.0105, 0.05, 11, 49}, SCase{-1.0, -0.0955, -100, -96}, SCase{-0.0495, 0.0, -49, -1}}) {
        SCOPED_TRACE(c.start);
        CNSignal t = UniformSignal(Sampled(401, 0.001, -100, [](double x) { return x; }), 0.001, -100);
        t.Truncate(c.start, c.stop);
        EXPECT_EQ(t.GetNFP(), c.nfp);
        EXPECT_EQ(t.GetNLP(), c.nlp);
        ASSERT_EQ(t.GetYCount(), c.nlp - c.nfp + 1);
        EXPECT_NEAR(t.GetXData()[0], c.nfp * 0.001, 1e-12);
        EXPECT_NEAR(t.GetYData().back(), c.nlp * 0.001, 1e-12);
        EXPECT_DOUBLE_EQ(t.GetStartTime(), c.nfp * 0.001);
    }

    // An X-Y channel counts from 0.
    CNSignal xy = XYSignal({5, 6, 7, 8, 9}, {1, 2, 3, 4, 5});
    xy.Truncate(6.0, 8.5);
    // The numbering starts again at 0 although the first sample was cut away; 6, 7 and 8 lie below
    // the stop of 8.5 and become points 0 to 2.
    EXPECT_EQ(xy.GetNFP(), 0);
    EXPECT_EQ(xy.GetNLP(), 2);
    EXPECT_EQ(xy.GetYData(), (std::vector<double>{2, 3, 4}));
}

TEST(NSignal, SumAndAverageOfSignalsOnOneTimeBase)
{
    auto a = Shared(UniformSignal({1, 2, 3}, 0.001, -1));
    auto b = Shared(UniformSignal({10, 20, 30}, 0.001, -1));
    auto c = Shared(UniformSignal({100, 200, 300}, 0.001, -1));
    a->SetFileName("T0001.uds");
    a->AddWarning("kept");

    CNSignal sum;
    sum.Sum({a, b, c});
    EXPECT_EQ(sum.GetYData(), (std::vector<double>{111, 222, 333}));
    EXPECT_EQ(sum.GetXData(), a->GetXData());
    EXPECT_EQ(sum.GetStatusText(), "SUM");
    EXPECT_EQ(sum.GetYMax(), 333.0);
    // The texts of a sum come from the first signal in the list, its file name and warnings among
    // them.
    EXPECT_EQ(sum.GetFileName(), "T0001.uds");
    EXPECT_EQ(sum.GetWarnings(), a->GetWarnings());

    CNSignal average;
    average.Average({a, b, c});
    // The division by three may round, so the values are compared to within a few units in the
    // last place and not exactly.
    EXPECT_THAT(average.GetYData(), Pointwise(DoubleEq(), std::vector<double>{37, 74, 111}));
    EXPECT_EQ(average.GetStatusText(), "AVERAGE");
    EXPECT_EQ(average.GetFileName(), "AVG.uds");
    // The first input supplies the time base but must not be used as the accumulator.
    EXPECT_EQ(a->GetYData(), (std::vector<double>{1, 2, 3}));

    // One signal: a copy; the target may be in the list.
    CNSignal one;
    one.Average({b});
    EXPECT_EQ(one.GetYData(), b->GetYData());
    // The target is also both inputs. Writing results into it before all inputs were read would
    // add already summed values.
    a->Sum({a, a});
    EXPECT_EQ(a->GetYData(), (std::vector<double>{2, 4, 6}));
}

TEST(NSignal, SumRefusesSignalsOfAnotherTimeBase)
{
    // The shifted signal has the same length and step as the first but starts one step later, so
    // only a comparison of the times can tell them apart.
    auto a = Shared(UniformSignal({1, 2, 3}, 0.001, -1));
    auto shifted = Shared(UniformSignal({1, 2, 3}, 0.001, 0));
    auto longer = Shared(UniformSignal({1, 2, 3, 4}, 0.001, -1));
    // The target already holds data, so that a refused call which cleared or partly filled it
    // would be noticed.
    CNSignal target = UniformSignal({9}, 1.0);
    const auto before = StateOf(target);
    EXPECT_THAT([&] { target.Sum({}); }, ThrowsMessage<std::logic_error>("Empty Container of Signals."));
    EXPECT_THAT([&] { target.Average({}); }, ThrowsMessage<std::logic_error>("Empty Container of Signals."));
    EXPECT_THAT([&] { target.Sum({a, nullptr}); },
                ThrowsMessage<std::logic_error>("Missing signal in the container of signals."));
    EXPECT_THAT([&] { target.Average({a, longer}); },
                ThrowsMessage<std::logic_error>("Signal lengths not the same.  Resample/Tuncate."));
    EXPECT_THAT([&] { target.Sum({a, shifted}); }, ThrowsMessage<std::logic_error>("Signals have different Time Data"));
    EXPECT_EQ(StateOf(target), before);
}

TEST(NSignal, ResultantsOfKnownComponents)
{
    CNSignal x = UniformSignal({3, 0, -2}, 0.001);
    const CNSignal y = UniformSignal({4, 0, 3}, 0.001);
    const CNSignal z = UniformSignal({12, -5, 6}, 0.001);
    x.SetAxis("XG");
    x.AddWarning("from x");

    CNSignal r;
    ASSERT_TRUE(r.Resultant3(x, y, z));
    // Each value is the root of the sum of squares: 3, 4, 12 give 13 and -2, 3, 6 give 7. The sign
    // is lost, so 0, 0, -5 gives 5.
    EXPECT_EQ(r.GetYData(), (std::vector<double>{13, 5, 7}));
    EXPECT_EQ(r.GetAxis(), "RS");
    EXPECT_EQ(r.GetStatusText(), "COMPUTED");
    EXPECT_EQ(r.GetYMax(), 13.0);
    EXPECT_EQ(r.GetXData(), x.GetXData());
    EXPECT_EQ(r.GetWarnings(), x.GetWarnings());
    EXPECT_TRUE(r.IsModified());

    // Into the first input itself.
    ASSERT_TRUE(x.Resultant2(x, y));
    // The inputs must be read before the target is overwritten: the last value is the root of 4 +
    // 9, from the old -2 and 3.
    EXPECT_EQ(x.GetYData(), (std::vector<double>{5, 0, std::sqrt(13.0)}));
    EXPECT_EQ(x.GetAxis(), "RS");

    // The header says three points but the samples are fewer: refused.
    CNSignal shortY = UniformSignal({4, 0, 3}, 0.001);
    // Removing a sample through the reference does not change the point count in the header, so
    // the number of samples has to be checked separately.
    shortY.GetYData().pop_back();
    const auto before = StateOf(r);
    EXPECT_THAT([&] { r.Resultant3(y, shortY, z); }, ThrowsMessage<std::logic_error>("Inconsistent Number of Data Points"));
    EXPECT_THAT([&] { r.Resultant2(y, shortY); }, ThrowsMessage<std::logic_error>("Inconsistent Number of Data Points"));
    EXPECT_EQ(StateOf(r), before);
}

TEST(NSignal, AddSignalNeedsTheSameTimeBase)
{
    CNSignal a = UniformSignal({1, -2, 3}, 0.001, 4);
    // Adding a signal to itself must double each sample, which checks that source and target may
    // be the same object.
    a.AddSignal(a);
    EXPECT_EQ(a.GetYData(), (std::vector<double>{2, -4, 6}));
    EXPECT_EQ(a.GetYMax(), 6.0);
    a.AddSignal(UniformSignal({1, 1, 1}, 0.001, 4));
    EXPECT_EQ(a.GetYData(), (std::vector<double>{3, -3, 7}));

    const auto before = StateOf(a);
    // Length and step agree here; only the start, 5 instead of 4, differs.
    EXPECT_THAT([&] { a.AddSignal(UniformSignal({1, 1, 1}, 0.001, 5)); },
                ThrowsMessage<std::logic_error>("Signals have different Time Data"));
    CNSignal fewer = UniformSignal({1, 1, 1}, 0.001, 4);
    fewer.GetYData().pop_back();
    EXPECT_THAT([&] { a.AddSignal(fewer); }, ThrowsMessage<std::logic_error>("Signals are different sizes"));
    EXPECT_EQ(StateOf(a), before);
}

TEST(NSignal, RmsDifferenceOfTwoSignalsOfOneLength)
{
    const CNSignal a = UniformSignal({1, 2, 3, 4}, 0.001);
    const CNSignal b = UniformSignal({1, 0, 3, 8}, 0.001, 7);
    // The differences are 0, 2, 0 and -4, so the mean square is 20 / 4 = 5. The second signal
    // starts at point 7: samples are paired by position, and a different start is accepted.
    EXPECT_DOUBLE_EQ(a.RmsDifference(b), std::sqrt(5.0));
    EXPECT_EQ(a.RmsDifference(a), 0.0);

    const CNSignal shorter = UniformSignal({1, 2, 3}, 0.001);
    const CNSignal none;
    for (const CNSignal* other : {&shorter, &none}) {
        EXPECT_THAT([&] { a.RmsDifference(*other); },
                    ThrowsMessage<std::logic_error>("Signals have different sequence lengths"));
    }
    // Two empty signals have equal lengths but are refused too, as a mean over no samples would
    // divide by zero.
    EXPECT_THAT([&] { none.RmsDifference(none); },
                ThrowsMessage<std::logic_error>("Signals have different sequence lengths"));
}

} // namespace
