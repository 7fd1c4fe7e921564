// Line fit, average force and Kw400, checked against numbers worked by hand.
#include "DB APP/Farzenko/model/Stiffness.h"

#include "DB APP/Farzenko/model/TestInfo.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

using namespace farzenko;

// A crush at a constant 20 g from time 0: 35.30394 km/h per g s and
// 277.77778 mm per km/h s make the displacement 98066.5 t^2 mm (25 mm at
// 15.97 ms, 400 mm at 63.87 ms); the barrier force is 10 N per mm of it.
constexpr double kCrush = 98066.5;

std::shared_ptr<yq::CNSignal> Shared(yq::CNSignal s)
{
    return std::make_shared<yq::CNSignal>(std::move(s));
}

CTestInfo CrushRecord(double accelerometerRate, double forceRate)
{
    CTestInfo info;
    info.m_Barrier = std::make_shared<CBarrier>();
    auto accelerometer = std::make_shared<CAccelerometer>();
    accelerometer->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_Channel->SetCURNO(3);
    accelerometer->m_Channel->SetSENATT("VECG");
    const int accelerations = static_cast<int>(0.08 * accelerometerRate);
    auto acceleration = yq::test::UniformSignal(std::vector<double>(static_cast<std::size_t>(accelerations), 20.0),
                                                1.0 / accelerometerRate);
    acceleration.SetYUnits("G'S");
    accelerometer->m_Signal = Shared(acceleration);
    info.m_Accelerometers.push_back(accelerometer);
    info.m_DisplacementCurve = 3;
    const double step = 1.0 / forceRate;
    auto force = yq::test::UniformSignal(
        yq::test::Sampled(static_cast<int>(0.08 * forceRate), step, 0, [](double t) { return 10.0 * kCrush * t * t; }),
        step);
    force.SetYUnits("NEWTONS");
    info.m_Barrier->m_TotalForce = Shared(force);
    return info;
}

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

// A displacement that never passes the fit start: the walk sets both times to
// its last sample, which leaves no window; the one message names the four
// numbers and the stiffness keeps its values.
TEST(FarzenkoStiffness, ADisplacementOutsideTheWindowGivesOneMessageAndKeepsKw400)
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
    const double last = info.m_Stiffness.m_FitEndTime;
    EXPECT_NEAR(last, 0.0198, 1e-9) << "the walk's own times, not the ones kept from before";
    EXPECT_EQ(info.m_Stiffness.m_FitStartTime, last);
    EXPECT_THAT(messages, testing::ElementsAre(" Error computing time range 0.0198, 0.0198, 25, 400"));
    EXPECT_EQ(info.m_Kw400, 12.0);
    EXPECT_FALSE(info.m_Kw400Computed);

    info.m_DisplacementCurve = 8; // no such sensor: nothing changes
    messages.clear();
    EXPECT_TRUE(ComputeStiffness(info, messages));
    EXPECT_TRUE(messages.empty());
}

// The walk does not reset the fit times. The displacement starts at 0 mm at
// time 0, so a fit from -5 to 20 mm gives the walk no start time: it sets only
// the end time (20 mm at 14.3 ms), before the start time kept from the
// computation before (25 mm at 16.0 ms). The stiffness keeps its values.
TEST(FarzenkoStiffness, AWalkThatSetsNoStartTimeKeepsTheOneBeforeAndTheStiffness)
{
    CTestInfo info = CrushRecord(10000.0, 10000.0);
    Messages messages;
    ASSERT_TRUE(ComputeStiffness(info, messages));
    ASSERT_TRUE(messages.empty()) << testing::PrintToString(messages);
    const CStiffnessFit before = info.m_Stiffness;
    const double kw400 = info.m_Kw400;

    info.m_Stiffness.m_FitStart = -5.0;
    info.m_Stiffness.m_FitEnd = 20.0;
    EXPECT_TRUE(ComputeStiffness(info, messages));
    const CStiffnessFit& after = info.m_Stiffness;
    EXPECT_EQ(after.m_FitStartTime, before.m_FitStartTime);
    EXPECT_NEAR(after.m_FitEndTime, std::sqrt(20.0 / kCrush), 1e-4);
    std::ostringstream range;
    range << " Error computing time range " << before.m_FitStartTime << ", " << after.m_FitEndTime << ", -5, 20";
    EXPECT_THAT(messages, testing::ElementsAre(range.str()));
    EXPECT_EQ(info.m_Kw400, kw400);
    EXPECT_TRUE(info.m_Kw400Computed);
    EXPECT_EQ(std::tie(after.m_Intercept, after.m_FitCorrelation, after.m_Slope, after.m_AverageForce),
              std::tie(before.m_Intercept, before.m_FitCorrelation, before.m_Slope, before.m_AverageForce));
}

// The fit takes the last samples at or below 25 and 400 mm, so the mean force
// is that of a slightly shorter crush: Kw400 within 2 % of 10, the line exact.
TEST(FarzenkoStiffness, ForceAndDisplacementOfDifferentRatesAreBroughtToOneStep)
{
    for (const auto& [accelerometerRate, forceRate] : {std::pair{16000.0, 10000.0}, std::pair{10000.0, 16000.0},
                                                       std::pair{10000.0, 10000.0}}) {
        SCOPED_TRACE(testing::Message() << accelerometerRate << " and " << forceRate << " Hz");
        CTestInfo info = CrushRecord(accelerometerRate, forceRate);
        Messages messages;
        ASSERT_TRUE(ComputeStiffness(info, messages));
        EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
        ASSERT_TRUE(info.m_Kw400Computed);
        EXPECT_NEAR(info.m_Stiffness.m_Slope, 10.0, 0.05);
        EXPECT_NEAR(info.m_Stiffness.m_Intercept, 0.0, 10.0);
        EXPECT_NEAR(info.m_Stiffness.m_FitCorrelation, 1.0, 1e-6);
        EXPECT_NEAR(info.m_Kw400, 10.0, 0.2);
        // The fit times are those of the crush (of the finer of the two steps).
        const double fine = 1.0 / std::max(accelerometerRate, forceRate);
        EXPECT_NEAR(info.m_Stiffness.m_FitStartTime, std::sqrt(25.0 / kCrush), fine);
        EXPECT_NEAR(info.m_Stiffness.m_FitEndTime, std::sqrt(400.0 / kCrush), fine);
    }
}

TEST(FarzenkoStiffness, ATimeShiftMovesTheFitWindowWithBothSignals)
{
    CTestInfo plain = CrushRecord(10000.0, 10000.0);
    Messages messages;
    ASSERT_TRUE(ComputeStiffness(plain, messages));
    CTestInfo shifted = CrushRecord(10000.0, 10000.0);
    shifted.m_TimeShiftOn = true;
    shifted.m_TimeShift = 0.002;
    ASSERT_TRUE(ComputeStiffness(shifted, messages));
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_NEAR(shifted.m_Stiffness.m_FitStartTime, plain.m_Stiffness.m_FitStartTime + 0.002, 1e-9);
    EXPECT_NEAR(shifted.m_Stiffness.m_FitEndTime, plain.m_Stiffness.m_FitEndTime + 0.002, 1e-9);
    EXPECT_NEAR(shifted.m_Kw400, plain.m_Kw400, 1e-6);
    // The shift switched off again is not applied.
    shifted.m_TimeShiftOn = false;
    ASSERT_TRUE(ComputeStiffness(shifted, messages));
    EXPECT_NEAR(shifted.m_Stiffness.m_FitStartTime, plain.m_Stiffness.m_FitStartTime, 1e-9);
}

// Displacement 0.000980665 k^2 mm at sample k: 99.79 (319) and 100.42 (320)
// around 100, 399.17 (638) and 400.43 (639) around 400; 109.40 (334), 110.06
// (335), 419.45 (654), 420.73 (655); 0.4746 (22) and 0.5188 (23) around 0.5.
TEST(FarzenkoStiffness, TheDisplacementRegionTakesTheNearerSampleOfEachDistance)
{
    CTestInfo info = CrushRecord(10000.0, 10000.0);
    const struct {
        double start, end;
        int regionStart, regionStop;
    } cases[] = {{100.0, 400.0, 319, 639}, {110.0, 420.0, 335, 654}, {0.0, 1e6, 0, 799}, {-5.0, 0.5, 0, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        info.m_StartDistance = c.start;
        info.m_EndDistance = c.end;
        ASSERT_TRUE(info.ComputeDisplacementRegion());
        EXPECT_EQ(info.m_RegionStart, c.regionStart);
        EXPECT_EQ(info.m_RegionStop, c.regionStop);
        EXPECT_NEAR(info.m_RegionStartTime, c.regionStart * 0.0001, 1e-12);
        EXPECT_NEAR(info.m_RegionStopTime, c.regionStop * 0.0001, 1e-12);
        EXPECT_DOUBLE_EQ(info.m_RegionDEL, 0.0001);
    }
    // The shift moves the times, not the samples.
    info.m_StartDistance = 100.0;
    info.m_EndDistance = 400.0;
    info.m_TimeShiftOn = true;
    info.m_TimeShift = 0.002;
    ASSERT_TRUE(info.ComputeDisplacementRegion());
    EXPECT_EQ(info.m_RegionStart, 319);
    EXPECT_NEAR(info.m_RegionStartTime, 0.0339, 1e-12);
    EXPECT_TRUE(info.m_Messages.empty());

    // Without the sensor the region keeps its samples; its times are cleared.
    info.m_DisplacementCurve = 4;
    EXPECT_TRUE(info.ComputeDisplacementRegion());
    EXPECT_EQ(info.m_RegionStart, 319);
    EXPECT_EQ(info.m_RegionStartTime, 0.0);
    EXPECT_EQ(info.m_RegionDEL, 0.0);
}

TEST(FarzenkoStiffness, TheVehicleTextsComeFromTheFirstAccelerometerOrElseTheFirstLoadCell)
{
    const auto signal = [](const std::string& make, const std::string& model, const std::string& body) {
        auto s = std::make_shared<yq::CNSignal>();
        s->SetMake1(make);
        s->SetModel1(model);
        s->SetBodyType1(body);
        return s;
    };
    CTestInfo info;
    info.m_Vehicle = std::make_shared<yq::veh::CVehicle>();
    SetVehicleDescription(info); // neither: nothing
    EXPECT_EQ(info.m_Vehicle->GetMAKED(), "");
    auto cell = std::make_shared<CLoadCell>();
    cell->m_Signal = signal("BARRIER", "LCB", "WALL");
    info.m_LoadCells.push_back(cell);
    SetVehicleDescription(info);
    EXPECT_EQ(info.m_Vehicle->GetMAKED(), "BARRIER");
    for (const auto& [make, model, body] : {std::tuple{"VOLVO", "XC90", "SUV"}, std::tuple{"FORD", "FOCUS", "4DSD"}}) {
        auto accelerometer = std::make_shared<CAccelerometer>();
        accelerometer->m_Signal = signal(make, model, body);
        info.m_Accelerometers.push_back(accelerometer);
    }
    SetVehicleDescription(info);
    EXPECT_EQ(info.m_Vehicle->GetMAKED(), "VOLVO");
    EXPECT_EQ(info.m_Vehicle->GetMODELD(), "XC90");
    EXPECT_EQ(info.m_Vehicle->GetBODYD(), "SUV");
}

} // namespace
