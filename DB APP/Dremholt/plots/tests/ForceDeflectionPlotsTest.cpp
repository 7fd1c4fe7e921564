// Force against displacement, the initial stiffness fit and the energy balance, on hand-made tests whose numbers are
// worked out from the formulas.
#include "DB APP/Dremholt/plots/ForceDeflectionPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace dremholt;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSamples = 101; // 0 to 100 ms every millisecond

std::shared_ptr<yq::CNSignal> Channel(const std::function<double(double)>& value, const char* units)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetDEL(0.001f);
    signal->SetNFP(0);
    signal->SetNLP(kSamples - 1);
    std::vector<double> x, y;
    for (int i = 0; i < kSamples; ++i) {
        x.push_back(i * 0.001);
        y.push_back(value(i * 0.001));
    }
    signal->SetXYData(x, y);
    signal->SetXUnits("SECONDS");
    signal->SetYUnits(units);
    return signal;
}

// A vehicle at a steady speed (no acceleration: its displacement is speed / 3.6 x t metres) against a barrier
// whose force is the function of the displacement in mm; sensor curve 7 chosen.
std::shared_ptr<CTestInfo> SteadyTest(double speed, const std::function<double(double)>& forceOfMm, int weight = 1500)
{
    auto info = std::make_shared<CTestInfo>();
    info->m_vehicle = std::make_shared<yq::veh::CVehicle>();
    info->m_vehicle->SetVEHTWT(weight);
    auto accelerometer = std::make_shared<CAccelerometer>();
    accelerometer->m_record = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_record->SetSENATT("VECG");
    accelerometer->m_record->SetCURNO(7);
    accelerometer->m_signal = Channel([](double) { return 0.0; }, "G'S");
    accelerometer->m_signal->SetInitialVelocity(static_cast<float>(speed));
    info->m_accelerometers = {accelerometer};
    info->m_displacementSensor = 7;
    const double mmPerSecond = speed / 3.6 * 1000.0;
    auto cell = std::make_shared<CLoadCell>();
    cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
    cell->m_signal = Channel([&](double t) { return forceOfMm(mmPerSecond * t); }, "NEWTONS");
    info->m_loadCells = {cell};
    info->m_barrier = std::make_shared<CBarrier>();
    info->m_barrier->SetGrid(1, 1);
    info->m_barrier->SumForces(info->m_loadCells);
    return info;
}

TEST(InitialStiffnessFit, AStraightLineIsFoundWhereTheWindowsStopGrowing)
{
    std::vector<double> x, y;
    for (int i = 0; i < 1000; ++i) {
        x.push_back(i);
        y.push_back(50.0 * i + 200.0);
    }
    int tried = 0;
    const SStiffnessFit fit = FitInitialStiffness(x, y, 200, 150, 0.95, &tried);
    ASSERT_TRUE(fit.found);
    EXPECT_NEAR(fit.slope, 50.0, 1e-9);
    EXPECT_NEAR(fit.intercept, 200.0, 1e-6);
    EXPECT_NEAR(fit.correlation, 1.0, 1e-12);
    // Windows grow while their end k stays below n - k: up to 499 of 1000 points; the first start reaches farthest.
    EXPECT_EQ(fit.start, 0.0);
    EXPECT_EQ(fit.end, 499.0);
    EXPECT_EQ(tried, 200);

    // Windows that do not fit into a short curve are not tried.
    const struct {
        std::size_t points;
        int tried;
    } shortCurves[] = {{149, 0}, {150, 1}, {200, 51}};
    for (const auto& c : shortCurves) {
        SCOPED_TRACE(c.points);
        const std::vector<double> xs(x.begin(), x.begin() + static_cast<long>(c.points));
        const std::vector<double> ys(y.begin(), y.begin() + static_cast<long>(c.points));
        EXPECT_EQ(FitInitialStiffness(xs, ys, 200, 150, 0.95, &tried).found, c.tried > 0);
        EXPECT_EQ(tried, c.tried);
    }

    // A noise-like curve has no window straight enough.
    std::vector<double> zigzag;
    for (int i = 0; i < 1000; ++i)
        zigzag.push_back(i % 2 == 0 ? 1000.0 : -1000.0);
    EXPECT_FALSE(FitInitialStiffness(x, zigzag, 200, 150, 0.95).found);
}

TEST(InitialStiffness, TheForceOfTheDisplacementGivesItsSlopeAlsoWhenRecordedNegative)
{
    // 36 km/h for 100 ms: 0 to 1000 mm, on a 1 mm grid 1001 points, windows grow to 500 mm.
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        auto info = SteadyTest(36.0, [sign](double d) { return sign * (50.0 * d + 200.0); });
        CPlotInitialStiffness plot;
        PlotSeries series;
        PlotNames names;
        ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
        EXPECT_THAT(names, ElementsAre("Barrier"));
        EXPECT_NEAR(series[0]->GetXData().back(), 1000.0, 1e-3) << "the force against the displacement";
        EXPECT_EQ(plot.m_title, "Initial Stiffness = 50.0 N/mm, from 0 to 500 mm (R2 = 1.000)");
        EXPECT_EQ(plot.GetSign(), sign);
        ASSERT_EQ(plot.GetMarkerPointCount(), 2);
        EXPECT_NEAR(plot.GetMarkerX(1), 500.0, 1e-9);
        EXPECT_NEAR(plot.GetMarkerY(0), sign * 200.0, 1e-2);
        EXPECT_NEAR(plot.GetMarkerY(1), sign * 25200.0, 1e-1);
        plot.m_subtitle = "Test 1";
        plot.SetTitles();
        EXPECT_EQ(plot.m_subtitle, "Test 1 - Curno 7");
        EXPECT_EQ(plot.m_xLabel, "Displacement (mm)");
    }
}

TEST(InitialStiffness, NoFitIsToldAndLeavesNoLineOfAnEarlierOne)
{
    auto info = SteadyTest(36.0, [](double d) { return 50.0 * d + 200.0; });
    CPlotInitialStiffness plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names));
    ASSERT_EQ(plot.GetMarkerPointCount(), 2);

    // 1 km/h for 100 ms: 28 mm of displacement, too short for a window of 150 mm.
    auto slow = SteadyTest(1.0, [](double d) { return 50.0 * d; });
    series.clear();
    names.clear();
    EXPECT_TRUE(plot.Compute(slow, series, names)) << "the curve is still drawn";
    EXPECT_EQ(plot.GetMarkerPointCount(), 0);
    EXPECT_EQ(plot.m_title, "Initial Stiffness");
    EXPECT_THAT(slow->m_messages, ElementsAre(HasSubstr("too short")));

    // No sensor chosen: nothing drawn, the title emptied.
    info->m_displacementSensor = -1;
    series.clear();
    names.clear();
    EXPECT_FALSE(plot.Compute(info, series, names));
    EXPECT_EQ(plot.m_title, "");
    CPlotForceDeflection deflection;
    EXPECT_FALSE(deflection.Compute(info, series, names));
    EXPECT_EQ(deflection.m_title, "Force Deflection (curno -1)");
}

TEST(EnergyBalance, WorkKineticAndTotalByTheFormulas)
{
    const struct {
        double speed;    // km/h, steady
        double work;     // J at the end: 100 kN over speed / 3.6 x 0.1 m
        double kinetic;  // J: 1500 x 0.5 / 3.6^2 x v^2
    } cases[] = {{18.0, 50000.0, 18750.0}, {56.0, 155555.56, 181481.48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto info = SteadyTest(c.speed, [](double) { return 100000.0; });
        CPlotEnergy plot;
        PlotSeries series;
        PlotNames names;
        ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
        EXPECT_THAT(names, ElementsAre("Work", "Kinetic", "Total"));
        EXPECT_NEAR(series[0]->GetYData().back(), c.work, 0.05);
        EXPECT_NEAR(series[0]->GetXData().back(), 0.1, 1e-6);
        EXPECT_NEAR(series[1]->GetYData().back(), c.kinetic, 0.05);
        EXPECT_NEAR(series[2]->GetYData().back(), c.work + c.kinetic, 0.1);
        EXPECT_EQ(series[0]->GetYUnits(), "NEWTON METERS");
        EXPECT_EQ(plot.m_subtitle, "Using acceleration from VECG");
    }
    // Without a sensor there is no energy plot.
    auto info = SteadyTest(18.0, [](double) { return 100000.0; });
    info->m_displacementSensor = 3;
    CPlotEnergy plot;
    PlotSeries series;
    PlotNames names;
    EXPECT_FALSE(plot.Compute(info, series, names));
    plot.SetTitles();
    EXPECT_EQ(plot.m_title, "Energy Balance");
}

} // namespace
