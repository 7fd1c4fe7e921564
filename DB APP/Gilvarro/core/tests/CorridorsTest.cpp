// The one-sigma corridors: population deviation by hand, the two alignment passes, and signals that cannot be aligned.
#include "DB APP/Gilvarro/core/Corridors.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using gilvarro::SignalList;
using yq::test::UniformSignal;

SignalList Uniform(const std::vector<std::vector<double>>& ys, double del = 0.001, int nfp = 0)
{
    SignalList signals;
    for (const auto& y : ys)
        signals.push_back(std::make_shared<yq::CNSignal>(UniformSignal(y, del, nfp)));
    return signals;
}

TEST(CorridorsTest, PopulationDeviationAroundTheMean)
{
    struct SCase {
        std::vector<std::vector<double>> ys;
        double mean;
        double sigma;
    };
    // Columns: 1 and 3 give 2 +/- 1 (the sample deviation would be 1.414); 1, 2 and 6 give 3 +/- 2.1602; equal signals sigma 0.
    const SCase cases[] = {
        {{{1, 5, 1}, {3, 5, 3}}, 2.0, 1.0},
        {{{1, 0, 1}, {2, 0, 2}, {6, 0, 6}}, 3.0, std::sqrt(14.0 / 3.0)},
        {{{4, 4, 4}, {4, 4, 4}}, 4.0, 0.0},
    };
    for (const SCase& c : cases) {
        SignalList signals = Uniform(c.ys);
        signals.front()->SetFileName("T101.uds");
        signals.front()->SetSignalLabel("HEAD");
        EXPECT_THAT(gilvarro::AlignToFirst(signals), testing::IsEmpty());
        const gilvarro::SCorridors corridors = gilvarro::OneSigmaCorridors(signals);
        ASSERT_TRUE(corridors.plus && corridors.minus);
        ASSERT_EQ(corridors.plus->GetYCount(), 3);
        EXPECT_NEAR(corridors.plus->GetYData()[0], c.mean + c.sigma, 1e-12);
        EXPECT_NEAR(corridors.minus->GetYData()[0], c.mean - c.sigma, 1e-12);
        EXPECT_NEAR(corridors.plus->GetYData()[2], c.mean + c.sigma, 1e-12);
        EXPECT_EQ(corridors.plus->GetSignalLabel(), "Plus 1 Sigma");
        EXPECT_EQ(corridors.minus->GetSignalLabel(), "Minus 1 Sigma");
        EXPECT_EQ(corridors.plus->GetFileName(), "");
        EXPECT_TRUE(corridors.plus->IsModified()) << "a computed signal is never a channel's own file";
        EXPECT_EQ(corridors.plus->GetXData(), signals.front()->GetXData());
        EXPECT_FALSE(signals.front()->IsModified()) << "the signals themselves are not changed";
    }
    EXPECT_NEAR(std::sqrt(14.0 / 3.0), 2.1602, 1e-4);

    // A first signal without samples gives no corridor; fewer than two signals neither.
    SignalList empty = {std::make_shared<yq::CNSignal>(), std::make_shared<yq::CNSignal>()};
    EXPECT_FALSE(gilvarro::OneSigmaCorridors(empty).plus);
    EXPECT_FALSE(gilvarro::OneSigmaCorridors(Uniform({{1, 2}})).plus);
}

TEST(CorridorsTest, TheFirstSignalIsBroughtToTheOthersStepAndCommonWindow)
{
    // The first at half the step of the others; the second starts two steps later, the third ends one step earlier.
    SignalList signals;
    signals.push_back(std::make_shared<yq::CNSignal>(
        UniformSignal(yq::test::Sampled(41, 0.0005, 0, [](double t) { return 1000 * t; }), 0.0005)));
    signals.push_back(std::make_shared<yq::CNSignal>(
        UniformSignal(yq::test::Sampled(19, 0.001, 2, [](double t) { return 1000 * t + 1; }), 0.001, 2)));
    signals.push_back(std::make_shared<yq::CNSignal>(
        UniformSignal(yq::test::Sampled(20, 0.001, 0, [](double t) { return 1000 * t + 2; }), 0.001)));
    EXPECT_THAT(gilvarro::AlignToFirst(signals), testing::IsEmpty());
    for (const auto& signal : signals) {
        EXPECT_DOUBLE_EQ(signal->GetDEL(), 0.001);
        EXPECT_EQ(signal->GetNFP(), 2) << "the second pass narrows the signals met early";
        EXPECT_EQ(signal->GetNLP(), 19);
    }
    const gilvarro::SCorridors corridors = gilvarro::OneSigmaCorridors(signals);
    ASSERT_EQ(corridors.plus->GetYCount(), 18);
    // At t = 5 ms the values are 5, 6 and 7: mean 6, sigma sqrt(2/3).
    EXPECT_NEAR(corridors.plus->GetYData()[3], 6 + std::sqrt(2.0 / 3.0), 1e-9);
    EXPECT_NEAR(corridors.minus->GetYData()[3], 6 - std::sqrt(2.0 / 3.0), 1e-9);
}

TEST(CorridorsTest, SignalsThatCannotBeAlignedAreNamedByTheirPlace)
{
    // An X-Y signal (no step) cannot be brought to the first's grid; neither can a shorter array than its header says.
    SignalList signals = Uniform({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
    *signals[1] = yq::test::XYSignal({0, 0.1, 0.3, 0.7}, {1, 2, 3, 4});
    EXPECT_THAT(gilvarro::AlignToFirst(signals), testing::ElementsAre(2u));
    signals[1] = std::make_shared<yq::CNSignal>(UniformSignal({1, 2, 3, 4}, 0.001));
    signals[2]->GetYData().pop_back();
    EXPECT_THAT(gilvarro::AlignToFirst(signals), testing::ElementsAre(3u));
    EXPECT_THROW(gilvarro::OneSigmaCorridors(signals), std::logic_error) << "the corridor never reads past a signal's end";

    yq::CNSignal named = UniformSignal({1}, 0.001);
    named.SetTestNumber(1234);
    named.SetCurveNumber(5);
    EXPECT_EQ(gilvarro::TestCurveName(named), "Test/Curve Number: 1234/5");
}

} // namespace
