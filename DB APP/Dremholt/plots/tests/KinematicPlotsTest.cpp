// The kinematic plots on a hand-made test whose momentum and accelerometer curves are worked out from the formulas.
#include "DB APP/Dremholt/plots/KinematicPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/PlotCatalogue.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace dremholt;
using testing::ElementsAre;
using testing::HasSubstr;

// The 101 samples span 100 steps of 1 ms, so the last index, 100, lies exactly at t = 0.1 s, the
// time at which the expected end values below are worked out.
constexpr int kSamples = 101; // 0 to 100 ms
constexpr double kGsToKmh = 35.30394;
// One km/h held for one second covers 1000000 mm / 3600 = 277.77778 mm.
constexpr double kKmhToMm = 277.77778;

// A channel of constant value sampled every millisecond from time zero.
std::shared_ptr<yq::CNSignal> Constant(double value, const char* units)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetDEL(0.001f);
    // The first and last point numbers are both inclusive, so the last is the sample count less
    // one.
    signal->SetNFP(0);
    signal->SetNLP(kSamples - 1);
    std::vector<double> x, y;
    for (int i = 0; i < kSamples; ++i) {
        x.push_back(i * 0.001);
        y.push_back(value);
    }
    signal->SetXYData(x, y);
    signal->SetXUnits("SECONDS");
    signal->SetYUnits(units);
    return signal;
}

// The curve number goes into both the record and the signal, but the signal's attachment gets "
// TEXT" added. A subtitle made from the signal can so be told from a name made from the record's
// SENATT.
std::shared_ptr<CAccelerometer> Accelerometer(const char* senatt, int curve, double gs, double initialVelocity)
{
    auto accelerometer = std::make_shared<CAccelerometer>();
    accelerometer->m_record = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_record->SetSENATT(senatt);
    accelerometer->m_record->SetCURNO(curve);
    accelerometer->m_signal = Constant(gs, "G'S");
    accelerometer->m_signal->SetSensorAttachment(std::string(senatt) + " TEXT");
    accelerometer->m_signal->SetCurveNumber(curve);
    // The velocity curves are expected to start from this speed. Without it, integrating the
    // deceleration would start from something other than the 50 km/h the tests count on.
    accelerometer->m_signal->SetInitialVelocity(static_cast<float>(initialVelocity));
    return accelerometer;
}

// A barrier whose one cell pushes with the force, a vehicle of the mass at 50 km/h, and accelerometers
// decelerating at 3.6 km/h per second, as a mass of 1000 kg under 1000 N does.
std::shared_ptr<CTestInfo> SteadyTest(double force, int weight, bool loadCells = true)
{
    auto info = std::make_shared<CTestInfo>();
    info->m_test = std::make_shared<yq::veh::CTest>();
    info->m_test->SetCLSSPD(50.0);
    info->m_vehicle = std::make_shared<yq::veh::CVehicle>();
    info->m_vehicle->SetVEHTWT(weight);
    info->m_barrier = std::make_shared<CBarrier>();
    info->m_barrier->SetGrid(1, 1);
    // Without load cells the barrier keeps its 1 x 1 grid but no forces are summed, which gives
    // the accelerometer-only case of the tests below.
    if (loadCells) {
        auto cell = std::make_shared<CLoadCell>();
        cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
        cell->m_record->SetSENATT("LCA1");
        cell->m_signal = Constant(force, "NEWTONS");
        info->m_loadCells = {cell};
        // The sum has to come after the cell has its signal. With a single cell the total force
        // equals that cell's force.
        info->m_barrier->SumForces(info->m_loadCells);
    }
    // This is about -0.102 G. Converted back it is -3.6 km/h per second, so 100 ms take off 0.36
    // km/h, as 1000 N does to 1000 kg.
    const double gs = -3.6 / kGsToKmh;
    info->m_accelerometers = {Accelerometer("VECG", 7, gs, 50.0), Accelerometer("STRR", 9, gs, 50.0)};
    return info;
}

TEST(KinematicPlots, TheMomentumVelocityFallsFromTheClosingSpeedWhicheverWayTheForceIsRecorded)
{
    // Both signs must give the same falling curve from 50 to 49.64 km/h; a sign taken over
    // unchanged would make one of the two rise to 50.36.
    for (const double force : {1000.0, -1000.0}) {
        SCOPED_TRACE(force);
        auto info = SteadyTest(force, 1000);
        const auto velocity = MomentumVelocity(*info);
        ASSERT_NE(velocity, nullptr);
        EXPECT_NEAR(velocity->GetYData().front(), 50.0, 1e-9);
        // 50 - 3.6 / 1000 x 1000 N x 0.1 s
        EXPECT_NEAR(velocity->GetYData().back(), 49.64, 1e-6);
        EXPECT_EQ(velocity->GetYUnits(), "KILOMETERS/HOUR");
        // The direction of the force may be corrected only on a copy. With -1000 N the barrier's
        // total must still end at -1000 afterwards, as other plots read the same signal.
        EXPECT_EQ(info->m_barrier->GetTotalForce()->GetYData().back(), force) << "the barrier's own force stays";
    }
}

TEST(KinematicPlots, WithoutATestWeightThereIsNoMomentumCurveButAMessage)
{
    // The mass is the divisor of the momentum formula, so a weight of zero and a negative one are
    // both refused.
    for (const int weight : {0, -5}) {
        auto info = SteadyTest(1000.0, weight);
        EXPECT_EQ(MomentumVelocity(*info), nullptr);
        // ElementsAre with one matcher also checks that the refusal leaves exactly one message.
        EXPECT_THAT(info->m_messages, ElementsAre(HasSubstr("test weight")));
        CPlotVelocity velocity;
        PlotSeries series;
        PlotNames names;
        // A missing momentum curve does not fail the velocity plot. The accelerometers are still
        // drawn, and their names carry no rating because there is nothing to rate them against.
        ASSERT_TRUE(velocity.Compute(info, series, names));
        EXPECT_THAT(names, ElementsAre("VECG", "STRR"));
    }
}

TEST(KinematicPlots, VelocityRatesEachAccelerometerAgainstTheMomentumOverTheSpan)
{
    auto info = SteadyTest(1000.0, 1000);
    CPlotVelocity plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names));
    // The accelerometers lose 0.36 km/h in 100 ms as the momentum does: full agreement.
    EXPECT_THAT(names, ElementsAre("Momentum", "VECG (100.0)", "STRR (100.0)"));
    ASSERT_EQ(series.size(), 3u);
    // Series 0 is the momentum, so index 1 is the first accelerometer.
    EXPECT_NEAR(series[1]->GetYData().back(), 50.0 - 0.36, 1e-4);
    EXPECT_EQ(series[1]->GetYData().size(), static_cast<std::size_t>(kSamples)) << "the curve itself is not cut";
    // No span stored: the force never passes 50 kN, so the whole test is stored.
    EXPECT_EQ(info->m_spanStartIndex, 0);
    EXPECT_EQ(info->m_spanStopIndex, kSamples - 1);
    // A stored span is used as it is.
    info->m_spanStartIndex = 10;
    // The stop at 50 differs from the last sample, 100, so a span worked out afresh would show up
    // in the checks below.
    info->m_spanStopIndex = 50;
    // Both lists are emptied so that the checks below see the results of the second Compute alone.
    series.clear();
    names.clear();
    ASSERT_TRUE(plot.Compute(info, series, names));
    EXPECT_EQ(info->m_spanStartIndex, 10);
    EXPECT_EQ(info->m_spanStopIndex, 50);
    plot.SetTitles();
    EXPECT_EQ(plot.m_title, "Velocity");
    EXPECT_EQ(plot.m_yLabel, "Velocity (kmph)");

    // Without load cells: the accelerometers alone, named by their SENATT.
    auto bare = SteadyTest(0.0, 1000, false);
    series.clear();
    names.clear();
    ASSERT_TRUE(plot.Compute(bare, series, names));
    EXPECT_THAT(names, ElementsAre("VECG", "STRR"));
    // Without a force curve no span is worked out, and the stop index keeps its initial 0.
    EXPECT_EQ(bare->m_spanStopIndex, 0);
}

TEST(KinematicPlots, DisplacementIntegratesTwiceAndNamesALoneCurveInTheSubtitle)
{
    auto info = SteadyTest(1000.0, 1000);
    CPlotDisplacement plot;
    // The preset text shows that Compute replaces the subtitle: it ends up empty when several
    // curves are drawn.
    plot.m_subtitle = "Test 1";
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names));
    EXPECT_THAT(names, ElementsAre("Momentum", "VECG", "STRR"));
    // 277.78 x (50 t - 1.8 t^2) at t = 0.1 s
    const double expected = kKmhToMm * (50.0 * 0.1 - 1.8 * 0.01);
    // One expected value serves the momentum and both accelerometers, since they share the same
    // deceleration and starting speed.
    for (const auto& curve : series)
        EXPECT_NEAR(curve->GetYData().back(), expected, 1e-3);
    EXPECT_EQ(plot.m_subtitle, "");

    // Switching both accelerometers off leaves the momentum as the one curve, whose name then
    // moves into the subtitle.
    info->m_accelerometers[0]->m_plotted = 0;
    info->m_accelerometers[1]->m_plotted = 0;
    series.clear();
    names.clear();
    ASSERT_TRUE(plot.Compute(info, series, names));
    EXPECT_EQ(plot.m_subtitle, "Momentum");
}

TEST(KinematicPlots, AccelerationFiltersThePlottedChannelsAndNamesALoneOne)
{
    auto info = SteadyTest(0.0, 1000, false);
    info->m_accelerometers[1]->m_plotted = 0;
    CPlotAcceleration plot;
    // The text ends in a comma and a space because the acceleration plot adds to the subtitle,
    // unlike the displacement plot, which replaces it.
    plot.m_subtitle = "Test 1, ";
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names));
    EXPECT_THAT(names, ElementsAre("VECG"));
    EXPECT_EQ(plot.m_subtitle, "Test 1, VECG TEXT, curve 7");
    EXPECT_NE(series[0], info->m_accelerometers[0]->m_signal) << "a filtered copy";
    // A constant level must come through the filter unchanged. Sample 50 is the middle of the
    // record, as far as possible from what the filter does at the ends.
    EXPECT_NEAR(series[0]->GetYData()[50], -3.6 / kGsToKmh, 1e-6);

    info->m_accelerometers[0]->m_plotted = 0;
    series.clear();
    names.clear();
    EXPECT_TRUE(plot.Compute(info, series, names)) << "nothing plotted is no failure";
    EXPECT_TRUE(series.empty());
    plot.SetTitles();
    EXPECT_EQ(plot.m_title, "Vehicle Acceleration");
    EXPECT_EQ(plot.m_yLabel, "Acceleration (G's)");
}

} // namespace
