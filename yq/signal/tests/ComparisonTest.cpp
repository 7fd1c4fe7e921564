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

std::shared_ptr<CNSignal> Shared(CNSignal s)
{
    return std::make_shared<CNSignal>(std::move(s));
}

TEST(Comparison, SignalsOfOneShapeAgreeFully)
{
    const auto pulse = Sampled(301, 0.0001, -50, [](double t) { return t > 0 ? std::sin(t * 80.0) * 30.0 : 0.0; });
    CComparison same;
    same.Compare(Shared(UniformSignal(pulse, 0.0001, -50)), Shared(UniformSignal(pulse, 0.0001, -50)));
    EXPECT_NEAR(same.GetCorrelation(), 1.0, 1e-12);
    EXPECT_EQ(same.GetN(), 301);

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
    const auto ramp = [](double t) { return 1.0 + t * 100.0; };
    // Reference at 0.1 ms from 0 to 100 ms; compared at 0.2 ms from 20 ms to 200 ms.
    auto reference = Shared(UniformSignal(Sampled(1001, 0.0001, 0, ramp), 0.0001));
    const auto compared = Shared(UniformSignal(Sampled(901, 0.0002, 100, ramp), 0.0002, 100));
    CComparison comparison;
    comparison.Compare(reference, compared);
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
    apart.Compare(early, Shared(UniformSignal({1, 2, 3}, 0.001, 10)));
    EXPECT_EQ(apart.GetN(), 0);
    EXPECT_EQ(apart.GetCorrelation(), 0.0);
    EXPECT_EQ(early->GetNumberOfPoints(), 3);

    CComparison zero;
    zero.Compare(Shared(UniformSignal({0, 0, 0}, 0.001)), Shared(UniformSignal({1, 2, 3}, 0.001)));
    EXPECT_EQ(zero.GetN(), 3);
    EXPECT_EQ(zero.GetCorrelation(), 0.0);
}

} // namespace
