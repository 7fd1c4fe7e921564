// The correlation of a signal with a reference: agreement, resampling, the common span and the weighted sums.
#include "yq/signal/Comparison.h"
#include "yq/signal/tests/SignalMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using yq::CComparison;
using yq::CNSignal;
using namespace yq::test;

// Compare takes shared pointers, and holding on to one lets a test look at a signal after the
// comparison.
std::shared_ptr<CNSignal> Shared(CNSignal s)
{
    return std::make_shared<CNSignal>(std::move(s));
}

TEST(Comparison, SignalsOfOneShapeAgreeFully)
{
    // Samples -50 to 250 at 0.1 ms, so the pulse is zero from -5 ms up to time 0 and then follows
    // the sine to 25 ms.
    const auto pulse = Sampled(301, 0.0001, -50, [](double t) { return t > 0 ? std::sin(t * 80.0) * 30.0 : 0.0; });
    CComparison same;
    same.Compare(Shared(UniformSignal(pulse, 0.0001, -50)), Shared(UniformSignal(pulse, 0.0001, -50)));
    EXPECT_NEAR(same.GetCorrelation(), 1.0, 1e-12);
    EXPECT_EQ(same.GetN(), 301);

    // Scaling one signal by 2 doubles Sac and makes one of the two square sums four times as
    // large, whose root is 2 again, so the quotient stays 1.
    auto doubled = pulse;
    for (double& v : doubled)
        v *= 2.0;
    CComparison twice;
    twice.Compare(Shared(UniformSignal(pulse, 0.0001, -50)), Shared(UniformSignal(doubled, 0.0001, -50)));
    EXPECT_NEAR(twice.GetCorrelation(), 1.0, 1e-12);
}

TEST(Comparison, TrapezoidWeightsOfAHandWorkedFixture)
{
    // w = 1 2 2 2 1: Saa = 84, Scc = 15, Sac = 21.
    CComparison comparison;
    // Saa = 1 + 8 + 18 + 32 + 25, Scc = 4 + 8 + 2 + 0 + 1 and Sac = 2 + 8 + 6 + 0 + 5. The
    // quotient is about 0.592, and the common factor of the trapezoid rule cancels in it.
    const auto compared = Shared(UniformSignal({2, 2, 1, 0, 1}, 0.001));
    comparison.Compare(Shared(UniformSignal({1, 2, 3, 4, 5}, 0.001)), compared);
    EXPECT_NEAR(comparison.GetCorrelation(), 21.0 / std::sqrt(84.0 * 15.0), 1e-12);
    EXPECT_EQ(comparison.GetN(), 5);
    EXPECT_DOUBLE_EQ(comparison.GetStartTime(), 0.0);
    EXPECT_DOUBLE_EQ(comparison.GetEndTime(), 0.004);
    // The compared signal is worked on as a copy.
    EXPECT_EQ(compared->GetYData(), (std::vector<double>{2, 2, 1, 0, 1}));
}

TEST(Comparison, TheReferenceIsResampledAndBothCutToTheCommonSpan)
{
    // The ramp does not pass through zero at time 0, so pairing samples of different times would
    // not be a mere scaling and would lower the correlation below 1.
    const auto ramp = [](double t) { return 1.0 + t * 100.0; };
    // Reference at 0.1 ms from 0 to 100 ms; compared at 0.2 ms from 20 ms to 200 ms.
    auto reference = Shared(UniformSignal(Sampled(1001, 0.0001, 0, ramp), 0.0001));
    const auto compared = Shared(UniformSignal(Sampled(901, 0.0002, 100, ramp), 0.0002, 100));
    CComparison comparison;
    comparison.Compare(reference, compared);
    // Compare resamples the reference object it is given to the interval of the compared signal,
    // so the caller's reference is changed, while the compared signal below still has its 901
    // points.
    EXPECT_DOUBLE_EQ(reference->GetDEL(), 0.0002);
    EXPECT_NEAR(comparison.GetStartTime(), 0.02, 1e-12);
    EXPECT_NEAR(comparison.GetEndTime(), 0.1, 1e-12);
    // Truncation keeps the samples before the end of the span.
    EXPECT_EQ(comparison.GetN(), 400);
    EXPECT_NEAR(comparison.GetCorrelation(), 1.0, 1e-12);
    EXPECT_EQ(compared->GetNumberOfPoints(), 901);
}

TEST(Comparison, NoCommonSpanComparesNothing)
{
    auto early = Shared(UniformSignal({1, 2, 3}, 0.001));
    CComparison apart;
    // The second signal starts at sample 10, that is 10 ms, long after the first ended at 2 ms.
    // The reference must then keep its three points rather than be cut to nothing.
    apart.Compare(early, Shared(UniformSignal({1, 2, 3}, 0.001, 10)));
    EXPECT_EQ(apart.GetN(), 0);
    EXPECT_EQ(apart.GetCorrelation(), 0.0);
    EXPECT_EQ(early->GetNumberOfPoints(), 3);

    CComparison zero;
    // A reference of zeros has Saa = 0; the points are still counted, but the correlation stays 0
    // instead of a division by zero.
    zero.Compare(Shared(UniformSignal({0, 0, 0}, 0.001)), Shared(UniformSignal({1, 2, 3}, 0.001)));
    EXPECT_EQ(zero.GetN(), 3);
    EXPECT_EQ(zero.GetCorrelation(), 0.0);
}

TEST(Comparison, DifferencesErrorsAndMomentsOfTheHandWorkedFixture)
{
    // f = 1 2 3 4 5, g = 2 2 1 0 1, h = 1 ms. Differences of the first four
    // points: -1 0 2 4. Plain sums: Sff 55, Sgg 10, Sfg 14. Weighted (1 2 2 2 1)
    // areas 24 and 9; first moments with t = 1..5 ms: 84 h and 21 h.
    CComparison c;
    c.Compare(Shared(UniformSignal({1, 2, 3, 4, 5}, 0.001)), Shared(UniformSignal({2, 2, 1, 0, 1}, 0.001)));
    EXPECT_EQ(c.GetN(), 5);
    EXPECT_DOUBLE_EQ(c.GetDifferenceSum(), 5.0);
    EXPECT_DOUBLE_EQ(c.GetSquaredDifferenceSum(), 21.0);
    // The sums run over four differences but are divided by n = 5: 21 / 5 = 4.2. The mean is 5 / 5
    // = 1, so the variance is 4.2 - 1 = 3.2, and t = 1 / sqrt(3.2 / 5) = 1.25.
    EXPECT_DOUBLE_EQ(c.GetMeanSquareDifference().value(), 4.2);
    EXPECT_NEAR(c.GetDifferenceStdDev().value(), std::sqrt(3.2), 1e-12);
    EXPECT_NEAR(c.GetTStatistic().value(), 1.25, 1e-12);
    EXPECT_DOUBLE_EQ(c.GetPercentOver().value(), 0.0); // |4| is not over 4
    EXPECT_DOUBLE_EQ(c.GetMaxFirst(), 4.0);             // the last sample takes no part
    EXPECT_DOUBLE_EQ(c.GetMaxSecond(), 2.0);
    // Unlike the differences, the plain sums include the last sample: 55 = 1 + 4 + 9 + 16 + 25.
    // The magnitude error is about -0.574 and the phase error about 0.227; the comprehensive error
    // is the root of their squares, about 0.617.
    EXPECT_NEAR(c.GetMagnitudeError().value(), std::sqrt(10.0 / 55.0) - 1.0, 1e-12);
    EXPECT_NEAR(c.GetPhaseError().value(), 1.0 - std::sqrt(14.0) / std::pow(550.0, 0.25), 1e-12);
    EXPECT_NEAR(c.GetComprehensiveError().value(),
                std::hypot(std::sqrt(10.0 / 55.0) - 1.0, 1.0 - std::sqrt(14.0) / std::pow(550.0, 0.25)), 1e-12);
    // The error is relative to the first signal: (24 - 9) / 24 = 0.625 for the area and (84 - 21)
    // / 84 = 0.75 for the first moment.
    EXPECT_NEAR(c.GetAreaError().value(), 15.0 / 24.0, 1e-12);
    EXPECT_NEAR(c.GetMomentError(1).value(), 63.0 / 84.0, 1e-12);
    // Moments exist for the orders 1 to 5; an order outside gives an empty value, not an
    // exception.
    EXPECT_FALSE(c.GetMomentError(0));
    EXPECT_FALSE(c.GetMomentError(6));
    for (int k = 2; k <= 5; ++k)
        EXPECT_TRUE(c.GetMomentError(k)) << k;

    // The largest magnitude, also when it is the first sample's and negative.
    CComparison first;
    first.Compare(Shared(UniformSignal({-9, 1, 2, 1, 1}, 0.001)), Shared(UniformSignal({1, -6, 1, 1, 1}, 0.001)));
    EXPECT_DOUBLE_EQ(first.GetMaxFirst(), 9.0);
    EXPECT_DOUBLE_EQ(first.GetMaxSecond(), 6.0);
}

TEST(Comparison, ASignalAgainstItselfAndAgainstItselfMovedByFive)
{
    const auto wave = Sampled(50, 0.0001, 0, [](double t) { return 1.0 + std::sin(t * 900.0) * 20.0; });
    CComparison same;
    same.Compare(Shared(UniformSignal(wave, 0.0001)), Shared(UniformSignal(wave, 0.0001)));
    EXPECT_NEAR(same.GetCorrelation(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(same.GetPercentOver().value(), 0.0);
    EXPECT_DOUBLE_EQ(same.GetMeanSquareDifference().value(), 0.0);
    EXPECT_DOUBLE_EQ(same.GetDifferenceStdDev().value(), 0.0);
    EXPECT_NEAR(same.GetMagnitudeError().value(), 0.0, 1e-12);
    EXPECT_NEAR(same.GetPhaseError().value(), 0.0, 1e-12);
    EXPECT_NEAR(same.GetComprehensiveError().value(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(same.GetAreaError().value(), 0.0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(same.GetMomentError(k).value(), 0.0, 1e-12) << k;
    // Differences without spread: no t statistic.
    EXPECT_FALSE(same.GetTStatistic());

    auto moved = wave;
    for (double& v : moved)
        v += 5.0;
    CComparison apart;
    // Of 50 samples, 49 differ by 5, which is over the limit of 4, so the result is 98 percent and
    // not 100. The moved signal comes first, so the differences are positive.
    apart.Compare(Shared(UniformSignal(moved, 0.0001)), Shared(UniformSignal(wave, 0.0001)));
    // The last sample is not compared: (n - 1) x 100 / n.
    EXPECT_DOUBLE_EQ(apart.GetPercentOver().value(), 49.0 * 100.0 / 50.0);
    EXPECT_DOUBLE_EQ(apart.GetDifferenceSum(), 49.0 * 5.0);
}

TEST(Comparison, ConstantEmptyAndSeparateSignalsLeaveTheRatiosNotComputed)
{
    CComparison zero;
    zero.Compare(Shared(UniformSignal({0, 0, 0, 0}, 0.001)), Shared(UniformSignal({1, 2, 3, 4}, 0.001)));
    EXPECT_FALSE(zero.HasCorrelation());
    EXPECT_FALSE(zero.GetMagnitudeError());
    EXPECT_FALSE(zero.GetPhaseError());
    EXPECT_FALSE(zero.GetComprehensiveError());
    EXPECT_FALSE(zero.GetAreaError());
    EXPECT_FALSE(zero.GetMomentError(3));
    // What needs no division by the reference is there.
    EXPECT_DOUBLE_EQ(zero.GetDifferenceSum(), -6.0);
    EXPECT_TRUE(zero.GetTStatistic());

    // Both cases leave no points to compare, so even the values that need no reference in the
    // divisor, such as the mean square difference, must be empty.
    for (const auto& [name, second] :
         {std::pair{"no common span", UniformSignal({1, 2, 3}, 0.001, 10)}, std::pair{"empty", CNSignal()}}) {
        SCOPED_TRACE(name);
        CComparison c;
        c.Compare(Shared(UniformSignal({1, 2, 3}, 0.001)), Shared(second));
        EXPECT_EQ(c.GetN(), 0);
        EXPECT_FALSE(c.HasCorrelation());
        EXPECT_FALSE(c.GetMeanSquareDifference());
        EXPECT_FALSE(c.GetPercentOver());
        EXPECT_FALSE(c.GetTStatistic());
        EXPECT_FALSE(c.GetMagnitudeError());
        EXPECT_FALSE(c.GetAreaError());
    }
}

} // namespace
