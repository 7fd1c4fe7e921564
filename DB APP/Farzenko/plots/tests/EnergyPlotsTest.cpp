// The energy balance, work against displacement and height-of-force plots, with their sums worked by hand.
#include "DB APP/Farzenko/plots/EnergyPlots.h"

#include "DB APP/Farzenko/plots/tests/PlotFixture.h"
#include "yq/barrier/HeightOfForce.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace farzenko;
using namespace farzenko::test;
using testing::ElementsAre;

constexpr double kStep = 0.001;
// Row centres of the standard 4 x 9 face: row 1 663.575 mm, row 3 180.975 mm.
constexpr double kRow1 = 663.575;
constexpr double kRow3 = 180.975;

TEST(FarzenkoEnergySums, WorkAndKineticEnergyByHand)
{
    // 100 kN over 500 mm in five steps: 50 kJ, whatever the force's sign.
    const std::vector<double> d{0, 100, 200, 300, 400, 500};
    for (const double f : {1e5, -1e5}) {
        const auto work = WorkCurve(std::vector<double>(6, f), d, 0);
        EXPECT_THAT(work, ElementsAre(0, 10000, 20000, 30000, 40000, 50000)) << f;
    }
    // From index 2 on (time zero) only the last three steps count.
    EXPECT_THAT(WorkCurve(std::vector<double>(6, 1e5), d, 2), ElementsAre(0, 10000, 20000, 30000));
    // 1500 kg at 56 km/h: 0.5 x 1500 x 15.5556^2.
    EXPECT_NEAR(KineticEnergy(56.0, 1500.0), 181481.48148, 1e-4);
    EXPECT_EQ(KineticEnergy(0.0, 1500.0), 0.0);
}

TEST(FarzenkoEnergySums, ForceWeightedHeightItsSpreadAndTheDisplacementMeans)
{
    // Rows 1 and 3 with 60 and 40 kN: (60 x 663.575 + 40 x 180.975) / 100.
    yq::barrier::SHeightAverage two = yq::barrier::AverageHeight({1e5, 1e5, 1e5}, std::vector<double>(3, 470.535));
    EXPECT_NEAR(two.ahof, 470.535, 1e-9);
    EXPECT_NEAR(two.stdDev, 0.0, 1e-9);
    // Five samples: F 60 40 100 60 40 kN at the heights 663.575 180.975 422.275 663.575 180.975:
    // sum F H = 136334.5 kN mm, W = 300 kN, AHOF 454.44833; sum F (H - AHOF)^2 = 11334600.987 kN mm^2
    // over (n - 1) W / n = 240 kN: 47227.504 mm^2, std dev 217.3189 mm.
    std::vector<double> convergence(5);
    const yq::barrier::SHeightAverage five = yq::barrier::AverageHeight({60e3, 40e3, 100e3, 60e3, 40e3},
                                              {kRow1, kRow3, 422.275, kRow1, kRow3}, &convergence);
    EXPECT_NEAR(five.ahof, 454.4483333, 1e-6);
    EXPECT_NEAR(five.variance, 47227.50411, 1e-4);
    EXPECT_NEAR(five.stdDev, 217.3188996, 1e-6);
    EXPECT_NEAR(convergence[0], kRow1, 1e-9);
    EXPECT_NEAR(convergence[1], (60 * kRow1 + 40 * kRow3) / 100, 1e-9);
    EXPECT_NEAR(convergence[4], five.ahof, 1e-9);
    // One sample: no spread; no force: nothing.
    const yq::barrier::SHeightAverage one = yq::barrier::AverageHeight({60e3}, {kRow1});
    EXPECT_NEAR(one.ahof, kRow1, 1e-9);
    EXPECT_EQ(one.variance, 0.0);
    EXPECT_EQ(one.stdDev, 0.0);
    EXPECT_EQ(yq::barrier::AverageHeight({0, 0}, {1, 2}).ahof, 0.0);

    // Four points x 0 10 30 60 mm, H 400 500 600 500 mm, P 0 100 200 100 kN:
    // work 100 x 5 + 300 x 10 + 300 x 15 = 8000; moment 50000 x 5 + 170000 x 10 + 170000 x 15 = 4500000.
    const std::vector<double> x{0, 10, 30, 60};
    EXPECT_DOUBLE_EQ(yq::barrier::DisplacementWeightedHeight(x, {400, 500, 600, 500}, {0, 100, 200, 100}), 562.5);
    // (450 x 10 + 550 x 20 + 550 x 30) / 60.
    EXPECT_DOUBLE_EQ(DisplacementWeightedMean(x, {400, 500, 600, 500}), 32000.0 / 60.0);
    EXPECT_EQ(yq::barrier::DisplacementWeightedHeight(x, {1, 2, 3, 4}, {0, 0, 0, 0}), 0.0);
    EXPECT_EQ(DisplacementWeightedMean({5, 5}, {1, 2}), 0.0);
}

TEST(FarzenkoEnergySums, TheLeadingNonDecreasingRun)
{
    const std::vector<std::pair<std::vector<double>, int>> cases = {
        {{0, 1, 1, 2, 1, 3}, 3}, {{5, 4, 6}, 0}, {{1, 2}, 1}, {{1}, 0}, {{}, 0}};
    for (const auto& [x, run] : cases)
        EXPECT_EQ(CPlotAhofDisp::FindMonotonicRun(x), run) << testing::PrintToString(x);
}

// A vehicle of 1500 kg at 56 km/h decelerating at 10 g for 0.1 s: the barrier
// takes m a = 147099.75 N, so the work done on it plus the kinetic energy left
// stays at 181481.5 J.
std::shared_ptr<CTestInfo> Deceleration(int weight = 1500)
{
    auto info = Record(56.0, weight);
    AddAccelerometer(*info, 3, "VECG", -10.0, 101, kStep, 56.0);
    const double force = 1500.0 * 98.0665;
    AddLoadCell(*info, 1, 0, Force(std::vector<double>(101, 0.6 * force), kStep));
    AddLoadCell(*info, 3, 0, Force(std::vector<double>(101, 0.4 * force), kStep));
    return info;
}

TEST(FarzenkoEnergyPlots, WorkPlusKineticEnergyIsTheEnergyAtImpact)
{
    auto info = Deceleration();
    CPlotEnergy plot;
    PlotSeries series;
    PlotLegends legends;
    ASSERT_TRUE(plot.Compute(info, series, legends)) << testing::PrintToString(info->m_Messages);
    EXPECT_THAT(legends, ElementsAre("Work", "Kinetic", "Total"));
    const auto& work = series[0]->GetYData();
    const auto& kinetic = series[1]->GetYData();
    const auto& total = series[2]->GetYData();
    ASSERT_EQ(total.size(), 101u);
    EXPECT_NEAR(kinetic.front(), 181481.48, 0.01);
    EXPECT_EQ(work.front(), 0.0);
    for (std::size_t i = 0; i < total.size(); ++i) {
        EXPECT_NEAR(total[i], work[i] + kinetic[i], 1e-6) << i;
        EXPECT_NEAR(total[i], 181481.48, 0.01) << i;
    }
    EXPECT_EQ(series[0]->GetYUnits(), "NEWTON METERS");
    EXPECT_EQ(series[1]->GetYType(), "ENERGY");
    EXPECT_DOUBLE_EQ(series[0]->GetXData()[10], 0.01);
    EXPECT_EQ(plot.GetSubtitle(), "Using acceleration from VECG");
    plot.SetTitles();
    EXPECT_EQ(plot.GetTitle(), "Energy Balance");
    EXPECT_EQ(plot.GetYAxisTitle(), "Energy (N-m)");

    // No test weight: the work alone and a message; no sensor: nothing.
    auto light = Deceleration(0);
    series.clear();
    legends.clear();
    ASSERT_TRUE(plot.Compute(light, series, legends));
    EXPECT_THAT(legends, ElementsAre("Work"));
    EXPECT_THAT(light->m_Messages, ElementsAre("No vehicle test weight (VEHTWT): no kinetic energy"));
    light->m_DisplacementCurve = -1;
    series.clear();
    legends.clear();
    EXPECT_FALSE(plot.Compute(light, series, legends));
}

TEST(FarzenkoEnergyPlots, WorkOverTheDisplacementRegion)
{
    auto info = Deceleration();
    info->m_EndDistance = 400.0;
    CPlotEnergyDisplacement plot;
    PlotSeries series;
    PlotLegends legends;
    ASSERT_TRUE(plot.Compute(info, series, legends)) << testing::PrintToString(info->m_Messages);
    EXPECT_THAT(legends, ElementsAre("Work"));
    EXPECT_EQ(info->m_RegionStart, 0);
    EXPECT_NEAR(plot.m_EndDisplacement, 400.0, 16.0); // the sample nearest 400 mm
    // A constant force: work = F x travel.
    EXPECT_NEAR(plot.m_Work, 147099.75 * (plot.m_EndDisplacement - plot.m_StartDisplacement) / 1000.0, 1e-6);
    EXPECT_DOUBLE_EQ(series[0]->GetXData().back(), plot.m_EndDisplacement);
    EXPECT_EQ(series[0]->GetXUnits(), "MM");
    EXPECT_EQ(series[0]->GetYUnits(), "NEWTON-METERS");
    EXPECT_DOUBLE_EQ(plot.GetAnnotationX(0), plot.m_StartDisplacement);
    EXPECT_DOUBLE_EQ(plot.GetAnnotationX(1), plot.m_EndDisplacement);
    EXPECT_DOUBLE_EQ(plot.GetAnnotationY(1), plot.m_Work);
    plot.SetSubtitle("Test 401");
    plot.SetTitles();
    char expected[128];
    std::snprintf(expected, sizeof expected, "Test 401, Work = %.1f Joules (%.1f - %.1f mm )", plot.m_Work,
                  plot.m_StartDisplacement, plot.m_EndDisplacement);
    EXPECT_EQ(plot.GetSubtitle(), expected);
    EXPECT_EQ(plot.GetTitle(), "Work - Displacement");
}

TEST(FarzenkoEnergyPlots, AWorkRegionOutsideTheAlignedSamplesOrEmptyHasNoCurve)
{
    struct SCase {
        const char* name;
        double start, end;
        int forceSamples;
    };
    // The force ends at 19 ms (about 290 mm), before the sample nearest 400 mm; equal distances give no region.
    const std::vector<SCase> cases = {{"past the force", 0.0, 400.0, 20}, {"stop not after start", 100.0, 100.0, 101}};
    for (const SCase& c : cases) {
        auto info = Record(56.0, 1500);
        AddAccelerometer(*info, 3, "VECG", -10.0, 101, kStep, 56.0);
        AddLoadCell(*info, 1, 0, Force(std::vector<double>(static_cast<std::size_t>(c.forceSamples), 1e5), kStep));
        info->m_StartDistance = c.start;
        info->m_EndDistance = c.end;
        CPlotEnergyDisplacement plot;
        PlotSeries series;
        PlotLegends legends;
        EXPECT_TRUE(plot.Compute(info, series, legends)) << c.name;
        EXPECT_TRUE(series.empty()) << c.name;
        EXPECT_EQ(plot.m_Work, 0.0) << c.name;
        ASSERT_EQ(info->m_Messages.size(), 1u) << c.name;
        EXPECT_THAT(info->m_Messages[0], testing::StartsWith("Work not computed: the displacement region ")) << c.name;
        plot.SetTitles();
        EXPECT_EQ(plot.GetSubtitle(), "") << c.name;
    }
}

TEST(FarzenkoEnergyPlots, AverageHeightOfForceOverTime)
{
    struct SCase {
        const char* name;
        double row1, row3; // N
        double ahof;
    };
    const std::vector<SCase> cases = {
        {"60 and 40 kN", 60e3, 40e3, 470.535},
        {"below 1000 N: the lowest row", 400.0, 300.0, kRow3},
    };
    for (const SCase& c : cases) {
        auto info = Record();
        AddLoadCell(*info, 1, 0, Force(std::vector<double>(11, c.row1), kStep));
        AddLoadCell(*info, 3, 4, Force(std::vector<double>(11, c.row3), kStep));
        AddLoadCell(*info, -1, -1, Force(std::vector<double>(11, 1e6), kStep)); // unplaced: not in the height
        info->m_RegionStart = 0;
        info->m_RegionStop = 10;
        info->m_RegionDEL = kStep;
        CPlotAhof plot;
        PlotSeries series;
        PlotLegends legends;
        ASSERT_TRUE(plot.Compute(info, series, legends)) << c.name << testing::PrintToString(info->m_Messages);
        EXPECT_THAT(legends, ElementsAre("Height of Force", "AHOF Convergence")) << c.name;
        EXPECT_NEAR(plot.m_Ahof, c.ahof, 1e-9) << c.name;
        EXPECT_NEAR(plot.m_StdDev, 0.0, 1e-6) << c.name;
        EXPECT_NEAR(series[0]->GetYData()[5], c.ahof, 1e-9) << c.name;
        EXPECT_NEAR(series[1]->GetYData().back(), plot.m_Ahof, 1e-9) << c.name;
        EXPECT_EQ(series[0]->GetYUnits(), "MILLIMETERS");
        EXPECT_DOUBLE_EQ(plot.m_StartTime, 0.0);
        EXPECT_DOUBLE_EQ(plot.m_EndTime, 0.01);
        plot.SetTitles();
        char expected[128];
        std::snprintf(expected, sizeof expected, ", AHOF = %.1f mm (0 - 10 ms ) std Dev 0.0", c.ahof);
        EXPECT_EQ(plot.GetSubtitle(), expected) << c.name;
    }
    // No placed cell: nothing to average, the failure told.
    auto info = Record();
    AddLoadCell(*info, -1, -1, Force(std::vector<double>(11, 1e5), kStep));
    CPlotAhof plot;
    PlotSeries series;
    PlotLegends legends;
    EXPECT_FALSE(plot.Compute(info, series, legends));
    EXPECT_EQ(info->m_Messages.size(), 1u);
}

TEST(FarzenkoEnergyPlots, HeightAndCentreOfForceByDisplacementShowOneCurve)
{
    // Constant forces of 60 and 40 kN on rows 1 and 3 while the vehicle crushes at 10 g:
    // the height stays 470.535 mm over the whole displacement.
    for (const int id : {plotid::kAhofDisp, plotid::kAcof}) {
        auto info = Record(56.0, 1500);
        AddAccelerometer(*info, 3, "VECG", -10.0, 101, kStep, 56.0);
        AddLoadCell(*info, 1, 0, Force(std::vector<double>(101, 60e3), kStep));
        AddLoadCell(*info, 3, 0, Force(std::vector<double>(101, 40e3), kStep));
        const auto plot = CreatePlot(id);
        PlotSeries series;
        PlotLegends legends;
        ASSERT_TRUE(plot->Compute(info, series, legends)) << id << testing::PrintToString(info->m_Messages);
        EXPECT_THAT(legends, ElementsAre("HOF(d)")) << id;
        const auto& x = series[0]->GetXData();
        EXPECT_EQ(CPlotAhofDisp::FindMonotonicRun(x), static_cast<int>(x.size()) - 1) << id;
        EXPECT_EQ(series[0]->GetXType(), "DISPLACEMENT");
        EXPECT_EQ(series[0]->GetDEL(), 0.0);
        EXPECT_NEAR(plot->GetAnnotationY(0), 470.535, 1e-6) << id;
        EXPECT_DOUBLE_EQ(plot->GetAnnotationX(0), x.front()) << id;
        EXPECT_DOUBLE_EQ(plot->GetAnnotationX(1), x.back()) << id;
        EXPECT_NEAR(x.back(), 400.0, 16.0) << id;
        plot->SetTitles();
        EXPECT_THAT(plot->GetSubtitle(), testing::StartsWith(id == plotid::kAcof ? ", ACOF(d) = 470.5 mm ("
                                                                                 : ", AHOF(d) = 470.5 mm (")) << id;
        if (id == plotid::kAcof) {
            EXPECT_GT(x.front(), 0.0) << "the first two samples are dropped";
        }
    }
}

} // namespace
