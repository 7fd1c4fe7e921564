// Line fit, average force and Kw400, checked against numbers worked by hand.
#include "DB APP/Farzenko/model/Stiffness.h"

#include "DB APP/Farzenko/model/TestInfo.h"
#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace farzenko;

TEST(FarzenkoStiffness, LinearFitOfAnExactAndANoisyLine)
{
    CStiffnessFit fit;
    Messages messages;
    ASSERT_TRUE(LinearFit({0, 10, 20, 30}, {200, 700, 1200, 1700}, fit, messages));
    EXPECT_DOUBLE_EQ(fit.m_Slope, 50.0);
    EXPECT_DOUBLE_EQ(fit.m_Intercept, 200.0);
    EXPECT_DOUBLE_EQ(fit.m_FitCorrelation, 1.0);
    // x 1..5, y 2, 4, 5, 4, 5: Sx 15, Sy 20, Sxy 66, Sxx 55, Syy 86;
    // slope (330 - 300) / (275 - 225) = 0.6, intercept (20 - 9) / 5 = 2.2,
    // |r| = 30 / sqrt(50 x 30) = 0.7745967.
    ASSERT_TRUE(LinearFit({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, fit, messages));
    EXPECT_DOUBLE_EQ(fit.m_Slope, 0.6);
    EXPECT_DOUBLE_EQ(fit.m_Intercept, 2.2);
    EXPECT_NEAR(fit.m_FitCorrelation, 30.0 / std::sqrt(1500.0), 1e-12);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(LinearFit({1, 2}, {1}, fit, messages));
    EXPECT_THAT(messages, testing::ElementsAre(" X and Y sizes do not match 2, 1"));
    EXPECT_EQ(fit.m_Slope, 0.0);
    EXPECT_FALSE(LinearFit({3, 3, 3}, {1, 2, 3}, fit, messages)); // no line through equal x
}

TEST(FarzenkoStiffness, AverageForceAndKw400OfALinearForce)
{
    // F = 10 d from 25 to 400 mm: work 10 (400^2 - 25^2) / 2, travel 375,
    // mean force 2125 N, Kw400 = 2 x 2125 / 425 = 10 N/mm.
    std::vector<double> d;
    std::vector<double> f;
    for (double x = 25.0; x <= 400.0; x += 5.0) {
        d.push_back(x);
        f.push_back(10.0 * x);
    }
    CStiffnessFit fit;
    ASSERT_TRUE(AverageForce(f, d, fit));
    EXPECT_NEAR(fit.m_AverageForce, 2125.0, 1e-9);
    EXPECT_NEAR(2.0 * fit.m_AverageForce / (fit.m_FitStart + fit.m_FitEnd), 10.0, 1e-12);
    EXPECT_FALSE(AverageForce({}, d, fit));
    EXPECT_FALSE(AverageForce({5.0}, {1.0}, fit));
    EXPECT_EQ(fit.m_AverageForce, 0.0);
}

// The fit times were kept from the computation before when the walk set none;
// they are reset, and a walk without window marks Kw400 not computed.
TEST(FarzenkoStiffness, ADisplacementOutsideTheWindowGivesNoKw400)
{
    CTestInfo info;
    info.m_Barrier = std::make_shared<CBarrier>();
    auto accelerometer = std::make_shared<CAccelerometer>();
    accelerometer->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_Channel->SetCURNO(7);
    accelerometer->m_Channel->SetSENATT("VECG");
    // A constant deceleration far too small for 25 mm in 20 ms.
    accelerometer->m_Signal = std::make_shared<yq::CNSignal>(yq::test::UniformSignal(std::vector<double>(200, 0.0), 0.0001));
    info.m_Accelerometers.push_back(accelerometer);
    info.m_DisplacementCurve = 7;
    info.m_Barrier->m_TotalForce =
        std::make_shared<yq::CNSignal>(yq::test::UniformSignal(std::vector<double>(200, 1000.0), 0.0001));
    info.m_Stiffness.m_FitStartTime = 0.01;
    info.m_Stiffness.m_FitEndTime = 0.05;
    info.m_Kw400 = 12.0;
    Messages messages;
    EXPECT_TRUE(ComputeStiffness(info, messages));
    // The walk's own times, not the ones kept from before.
    EXPECT_NE(info.m_Stiffness.m_FitStartTime, 0.01);
    EXPECT_EQ(info.m_Stiffness.m_FitStartTime, info.m_Stiffness.m_FitEndTime);
    EXPECT_FALSE(info.m_Kw400Computed);
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr(" Error computing time range ")));
    EXPECT_THAT(messages, testing::Contains("Kw400 not computed"));

    info.m_DisplacementCurve = 8; // no such sensor: nothing changes
    messages.clear();
    EXPECT_TRUE(ComputeStiffness(info, messages));
    EXPECT_TRUE(messages.empty());
}

} // namespace
