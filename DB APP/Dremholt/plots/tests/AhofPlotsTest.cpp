// The heights of force on hand-made barriers whose averages are worked out by hand.
#include "DB APP/Dremholt/plots/AhofPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/barrier/HeightOfForce.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace dremholt;
using testing::ElementsAre;

// Row centres of the standard 4 x 9 face: row 1 and row 3 (the bottom row).
constexpr double kRow1 = 663.575;
constexpr double kRow3 = 180.975;

std::shared_ptr<yq::CNSignal> Samples(const std::vector<double>& y)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetDEL(0.001f);
    signal->SetNFP(0);
    signal->SetNLP(static_cast<int>(y.size()) - 1);
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i)
        x.push_back(static_cast<double>(i) * 0.001);
    signal->SetXYData(x, y);
    signal->SetXUnits("SECONDS");
    signal->SetYUnits("NEWTONS");
    return signal;
}

std::shared_ptr<CLoadCell> Cell(int row, int column, const std::vector<double>& y)
{
    auto cell = std::make_shared<CLoadCell>();
    cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
    cell->m_signal = Samples(y);
    cell->m_row = row;
    cell->m_column = column;
    cell->m_cellNumber = row * 9 + column;
    return cell;
}

std::shared_ptr<CTestInfo> Barrier(std::vector<std::shared_ptr<CLoadCell>> cells)
{
    auto info = std::make_shared<CTestInfo>();
    info->m_barrier = std::make_shared<CBarrier>();
    info->m_loadCells = std::move(cells);
    info->m_barrier->SumForces(info->m_loadCells);
    return info;
}

TEST(AverageHeightOfForce, TwoSteadyCellsGiveTheirForceWeightedHeight)
{
    auto info = Barrier({Cell(1, 0, std::vector<double>(20, 60000.0)), Cell(3, 4, std::vector<double>(20, 40000.0))});
    ASSERT_DOUBLE_EQ(info->m_barrier->GetRowHeight(1), kRow1);
    ASSERT_DOUBLE_EQ(info->m_barrier->GetRowHeight(3), kRow3);
    CPlotAhof plot;
    plot.m_subtitle = "Test 1";
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
    EXPECT_THAT(names, ElementsAre("Height of Force", "AHOF Convergence"));
    // (60 kN x 663.575 + 40 kN x 180.975) / 100 kN
    EXPECT_NEAR(plot.m_ahof, 470.535, 1e-9);
    EXPECT_NEAR(plot.m_stdDev, 0.0, 1e-6);
    EXPECT_NEAR(series[0]->GetYData()[7], 470.535, 1e-9);
    EXPECT_NEAR(series[1]->GetYData().back(), 470.535, 1e-9);
    // The force passes 50 kN everywhere: the span is the whole test, stored nowhere.
    EXPECT_DOUBLE_EQ(plot.GetMarkerX(1), 0.019);
    EXPECT_DOUBLE_EQ(plot.GetMarkerY(0), plot.m_ahof);
    plot.SetTitles();
    EXPECT_EQ(plot.m_subtitle, "Test 1, AHOF = 470.5 mm (0 - 19 ms ) std Dev 0.0");
    EXPECT_EQ(plot.m_yLabel, "Height (mm)");
}

TEST(AverageHeightOfForce, AVaryingForceOfFiveSamplesByHand)
{
    // Heights 180.975 (no force), 542.925, 470.535, 361.95, 180.975.
    auto info = Barrier({Cell(1, 0, {0, 30000, 60000, 30000, 0}), Cell(3, 0, {0, 10000, 40000, 50000, 0})});
    info->m_spanStartIndex = 0;
    info->m_spanStopIndex = 4;
    CPlotAhof plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
    const auto& heights = series[0]->GetYData();
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_DOUBLE_EQ(heights[0], kRow3) << "below 1000 N the lowest height";
    EXPECT_NEAR(heights[1], 542.925, 1e-9);
    EXPECT_NEAR(heights[3], 361.95, 1e-9);
    // sum(F H) / sum(F) = 97726500 / 220000; V = sum((H - A)^2 F) / (4 x 220000 / 5)
    EXPECT_NEAR(plot.m_ahof, 444.2113636, 1e-6);
    EXPECT_NEAR(plot.m_variance, 5684.2228357, 1e-5);
    EXPECT_NEAR(plot.m_stdDev, 75.3937851, 1e-6);
    const auto& convergence = series[1]->GetYData();
    EXPECT_EQ(convergence[0], 0.0) << "no force yet";
    EXPECT_NEAR(convergence[2], 491.2178571, 1e-6);

    // A span of no force: everything 0 and no result text.
    auto idle = Barrier({Cell(1, 0, {0, 0, 0, 0, 0})});
    idle->m_spanStopIndex = 4;
    plot.m_subtitle = "Test 2";
    series.clear();
    names.clear();
    ASSERT_TRUE(plot.Compute(idle, series, names));
    EXPECT_EQ(plot.m_ahof, 0.0);
    EXPECT_EQ(plot.m_endTime, 0.0);
    plot.SetTitles();
    EXPECT_EQ(plot.m_subtitle, "Test 2");

    // A reversed span is refused with the cut's message.
    info->m_spanStartIndex = 4;
    info->m_spanStopIndex = 1;
    series.clear();
    names.clear();
    EXPECT_FALSE(plot.Compute(info, series, names));
    EXPECT_FALSE(info->m_messages.empty());
}

TEST(AverageHeightOfForce, TheCellMomentIsTheForceMomentLessAThousandTimesTheMeasuredMoment)
{
    const struct {
        double h, f, m;
    } cases[] = {{663.575, 60000.0, 0.0}, {663.575, 60000.0, 250.0}, {180.975, -4000.0, -80.0}, {0.0, 1.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        yq::CNSignal out;
        ASSERT_TRUE(CPlotMomAhof::ComputeCellMoment(c.h, out, *Samples({c.f, c.f, c.f, c.f}),
                                                    *Samples({c.m, c.m, c.m, c.m})));
        EXPECT_NEAR(out.GetYData()[2], c.f * c.h - 1000.0 * c.m, 1e-6);
    }
    yq::CNSignal out;
    EXPECT_FALSE(CPlotMomAhof::ComputeCellMoment(100.0, out, *Samples({1, 2, 3, 4}), *Samples({1, 2, 3})));
    EXPECT_TRUE(out.GetYData().empty());
}

TEST(AverageHeightOfForce, MomentsLowerTheAdjustedHeightOfTheCellsThatHaveThem)
{
    // Cell 9 (row 1) has a moment of 6000 N m: its adjusted moment is 60 kN x 663.575 - 6e6 N mm.
    auto info = Barrier({Cell(1, 0, std::vector<double>(20, 60000.0)), Cell(3, 4, std::vector<double>(20, 40000.0))});
    auto moment = Cell(1, 0, std::vector<double>(20, 6000.0));
    info->m_yMomentCells = {moment};
    CPlotMomAhof plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
    EXPECT_THAT(names, ElementsAre("Height of Force", "Adjusted Height of Force"));
    EXPECT_NEAR(plot.m_ahof, 470.535, 1e-9);
    // (60000 x 663.575 - 6e6) / 100000, the other cell adding nothing to the adjusted sum
    EXPECT_NEAR(plot.m_mahof, (60000.0 * kRow1 - 6.0e6) / 100000.0, 1e-9);
    plot.m_subtitle.clear();
    plot.SetTitles();
    EXPECT_EQ(plot.m_subtitle, ", AHOF = 470.5 mm, MAHOF = 338.1 mm (0 - 19 ms ) std Dev 0.0");
}

TEST(AverageHeightOfForce, ByDisplacementTheTrapezoidAverageAndTheRisingStart)
{
    // Four points by hand: (7e6 + 23.5e6 + 24.75e6) / (15000 + 50000 + 60000)
    EXPECT_DOUBLE_EQ(yq::barrier::DisplacementWeightedHeight({0, 10, 30, 60}, {400, 500, 450, 300},
                                                             {1000, 2000, 3000, 1000}),
                     442.0);
    EXPECT_EQ(yq::barrier::DisplacementWeightedHeight({0, 10}, {400, 500}, {0, 0}), 0.0);

    const struct {
        std::vector<double> x;
        int end;
    } rises[] = {{{}, 0}, {{1}, 0}, {{0, 1}, 1}, {{0, 1, 1, 2, 1}, 3}, {{2, 1, 3}, 0}};
    for (const auto& c : rises) {
        yq::CNSignal signal;
        if (!c.x.empty())
            signal.SetXYData(c.x, std::vector<double>(c.x.size(), 0.0));
        int end = -1;
        FindMonotonicEnd(signal, end);
        EXPECT_EQ(end, c.end) << testing::PrintToString(c.x);
    }

    // Before a sensor is chosen the plot is computed and shows nothing.
    auto info = Barrier({Cell(1, 0, std::vector<double>(20, 60000.0))});
    CPlotAhofDisp plot;
    PlotSeries series;
    PlotNames names;
    EXPECT_TRUE(plot.Compute(info, series, names));
    EXPECT_TRUE(series.empty());
}

TEST(AverageHeightOfForce, TheForceWeightsFollowTheHeightOntoTheSensorsSamples)
{
    // Cells every millisecond, the sensor every half millisecond at a steady 36 km/h (10 mm per ms).
    auto info = Barrier({Cell(1, 0, std::vector<double>(20, 60000.0)), Cell(3, 4, std::vector<double>(20, 40000.0))});
    auto sensor = std::make_shared<CAccelerometer>();
    sensor->m_record = std::make_shared<yq::veh::CInstrumentation>();
    sensor->m_record->SetCURNO(5);
    sensor->m_signal = std::make_shared<yq::CNSignal>();
    sensor->m_signal->SetDEL(0.0005);
    sensor->m_signal->SetNFP(0);
    sensor->m_signal->SetNLP(39);
    std::vector<double> x;
    for (int i = 0; i < 40; ++i)
        x.push_back(i * 0.0005);
    sensor->m_signal->SetXYData(x, std::vector<double>(40, 0.0));
    sensor->m_signal->SetXUnits("SECONDS");
    sensor->m_signal->SetYUnits("G'S");
    sensor->m_signal->SetInitialVelocity(36.0f);
    info->m_accelerometers = {sensor};
    info->m_displacementSensor = 5;

    CPlotAhofDisp plot;
    PlotSeries series;
    PlotNames names;
    ASSERT_TRUE(plot.Compute(info, series, names)) << testing::PrintToString(info->m_messages);
    EXPECT_THAT(names, ElementsAre("HOF(d)"));
    EXPECT_NEAR(plot.m_ahofD, 470.535, 1e-6);
    // From the third sample of the half-millisecond grid (1 ms, 10 mm) to the last common one (19 ms).
    EXPECT_NEAR(plot.m_startDisplacement, 10.0, 1e-3);
    EXPECT_NEAR(plot.m_endDisplacement, 190.0, 1e-3);
    EXPECT_EQ(series[0]->GetXUnits(), "MILLIMETERS");
    plot.m_subtitle.clear();
    plot.SetTitles();
    EXPECT_EQ(plot.m_subtitle, ", AHOF(d) = 470.5 mm (10.0 - 190.0 mm )");
}

} // namespace
