// The acceleration, velocity, displacement, total force and force-deflection plots on hand-made records.
#include "DB APP/Farzenko/plots/KinematicPlots.h"

#include "DB APP/Farzenko/plots/tests/PlotFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace farzenko;
using namespace farzenko::test;
using testing::ElementsAre;

// One millisecond, in seconds. Signals of 101 samples therefore run from 0 to 0.1 s inclusive, the
// span the hand-worked sums use.
constexpr double kStep = 0.001;

// -100 kN (or +100 kN) for 0.1 s from time zero on a vehicle of 1000 kg.
std::shared_ptr<CTestInfo> ImpactRecord(double force, int weight = 1000)
{
    auto info = Record(56.0, weight);
    // Half the force goes on row 1 and half on row 3. AddLoadCell sums the cells into the
    // barrier's m_TotalForce, so that total is the full force asked for.
    AddLoadCell(*info, 1, 0, Force(std::vector<double>(101, force / 2.0), kStep));
    AddLoadCell(*info, 3, 0, Force(std::vector<double>(101, force / 2.0), kStep));
    return info;
}

// Both signs of force must give the same falling velocity curve, and an accelerometer of matching
// deceleration gives an independent check of the end speed.
TEST(FarzenkoKinematicPlots, TheForceEstimateSlowsTheVehicleFromTheClosingSpeedWhateverTheForcesSign)
{
    // 3.6 / 1000 x 100 kN x 0.1 s = 36 km/h taken from 56 km/h: 20 km/h.
    for (const double force : {-1e5, 1e5}) {
        auto info = ImpactRecord(force);
        // The accelerometer that agrees: 100 m/s^2 = 10.19716 g of deceleration from 56 km/h.
        AddAccelerometer(*info, 3, "VECG", -100.0 / 9.80665, 101, kStep, 56.0);
        CPlotVelocity plot;
        PlotSeries series;
        PlotLegends legends;
        ASSERT_TRUE(plot.Compute(info, series, legends)) << testing::PrintToString(info->m_Messages);
        ASSERT_EQ(series.size(), 2u);
        EXPECT_THAT(legends, ElementsAre("Force Estimate", "VECG (100.0)"));
        const auto& estimate = series[0]->GetYData();
        EXPECT_NEAR(estimate.front(), 56.0, 1e-9) << force;
        EXPECT_NEAR(estimate.back(), 20.0, 1e-9) << force;
        // Sample 50 is 0.05 s, half the impulse: 56 - 18 = 38 km/h. This shows a straight fall
        // between the two ends.
        EXPECT_NEAR(estimate[50], 38.0, 1e-9) << force;
        EXPECT_EQ(series[0]->GetYUnits(), "KILOMETERS/HOUR");
        // 9.80665 x 3.6 = 35.30394 km/h for each g second, so 10.19716 g over 0.1 s takes off 36
        // km/h and leaves 20.
        EXPECT_NEAR(series[1]->GetYData().back(), 20.0, 1e-3) << "35.30394 km/h per g s";
        // The force region is left for the displacement plots.
        EXPECT_EQ(info->m_RegionStart, 0);
        EXPECT_EQ(info->m_RegionStop, 100);
        // The record's signals stay as they were.
        EXPECT_DOUBLE_EQ(info->m_Barrier->m_TotalForce->GetYData().back(), force);
    }
}

TEST(FarzenkoKinematicPlots, WithoutATestWeightThereIsNoEstimateButTheAccelerometersAreDrawn)
{
    // The mass can be lacking in two ways, a weight of 0 or no vehicle object at all. Both must
    // lead to the same legends and messages.
    for (const bool noVehicle : {false, true}) {
        auto info = ImpactRecord(-1e5, 0);
        if (noVehicle)
            info->m_Vehicle.reset();
        AddAccelerometer(*info, 3, "VECG", -10.0, 101, kStep, 56.0);
        PlotSeries series;
        PlotLegends legends;
        CPlotVelocity velocity;
        ASSERT_TRUE(velocity.Compute(info, series, legends));
        EXPECT_THAT(legends, ElementsAre("VECG"));
        series.clear();
        legends.clear();
        CPlotDisplacement displacement;
        ASSERT_TRUE(displacement.Compute(info, series, legends));
        EXPECT_THAT(legends, ElementsAre("VECG"));
        // Messages gather in the record and are not emptied by the second plot, so they stand in
        // the order of the two Compute calls.
        EXPECT_THAT(info->m_Messages,
                    ElementsAre("No vehicle test weight (VEHTWT): no force estimate of the velocity",
                                "No vehicle test weight (VEHTWT): no force estimate of the displacement"));
        // The lists were cleared between the plots, so this is the displacement curve. The
        // estimate divides by the mass, and a weight of 0 reaching that division would show up as
        // infinite or NaN samples.
        for (const double y : series[0]->GetYData())
            EXPECT_TRUE(std::isfinite(y));
    }
}

TEST(FarzenkoKinematicPlots, DisplacementFromTheForceAndFromTheAccelerometers)
{
    auto info = ImpactRecord(-1e5);
    // The returned pointer is the same object the record holds, so changing m_Selected through it,
    // here and further down, changes what the next Compute sees.
    auto unselected = AddAccelerometer(*info, 3, "VECG", -100.0 / 9.80665, 101, kStep, 56.0);
    unselected->m_Selected = false;
    CPlotDisplacement plot;
    PlotSeries series;
    PlotLegends legends;
    ASSERT_TRUE(plot.Compute(info, series, legends));
    EXPECT_THAT(legends, ElementsAre("LC Estimate"));
    // A single curve is named in the subtitle. With two curves, below, the legends tell them apart
    // and the subtitle is empty.
    EXPECT_EQ(plot.GetSubtitle(), "LC Estimate");
    // From 56 to 20 km/h in 0.1 s: a mean of 38 km/h, 1055.556 mm.
    EXPECT_NEAR(series[0]->GetYData().back(), 38.0 / 3.6 * 100.0, 1e-3);
    EXPECT_EQ(series[0]->GetYUnits(), "MILLIMETERS");

    unselected->m_Selected = true;
    series.clear();
    legends.clear();
    ASSERT_TRUE(plot.Compute(info, series, legends));
    EXPECT_THAT(legends, ElementsAre("LC Estimate", "VECG"));
    // The same plot object is computed twice, so the second Compute has to replace the "LC
    // Estimate" subtitle left by the first.
    EXPECT_EQ(plot.GetSubtitle(), "");
    EXPECT_NEAR(series[1]->GetYData().back(), 38.0 / 3.6 * 100.0, 0.05);

    // Nothing selected and no load cells: nothing to draw.
    info->m_LoadCells.clear();
    unselected->m_Selected = false;
    series.clear();
    legends.clear();
    // Clearing m_LoadCells leaves the barrier's m_TotalForce filled. No estimate may be drawn from
    // that leftover total once the cells are gone.
    EXPECT_FALSE(plot.Compute(info, series, legends));
    CPlotVelocity velocity;
    EXPECT_FALSE(velocity.Compute(info, series, legends));
    // Covers both failed calls: neither plot may leave a curve in the list when it returns false.
    EXPECT_TRUE(series.empty());
}

TEST(FarzenkoKinematicPlots, AccelerationOfTheSelectedAccelerometersShiftedInTime)
{
    auto info = Record();
    AddAccelerometer(*info, 3, "VECG", -10.0, 50, kStep);
    auto second = AddAccelerometer(*info, 4, "STRR", -12.0, 50, kStep);
    // The helper sets class 60 on its signals. Raising this one to 1000 makes the plot filter it,
    // so the result can be told apart from the record's own signal.
    second->m_Signal->SetFilterClass(1000);
    info->m_TimeShiftOn = true;
    info->m_TimeShift = 0.002;
    CPlotAcceleration plot;
    PlotSeries series;
    PlotLegends legends;
    ASSERT_TRUE(plot.Compute(info, series, legends));
    EXPECT_THAT(legends, ElementsAre("VECG", "STRR"));
    // The shift is in seconds: 0.002 s at 0.001 s a sample is two samples, so the first sample
    // moves from index 0 to 2, which GetNFP reports.
    EXPECT_DOUBLE_EQ(series[0]->GetXData().front(), 0.002);
    EXPECT_EQ(series[0]->GetNFP(), 2);
    EXPECT_EQ(series[1]->GetFilterClass(), 60); // filtered to CFC 60
    // Sample 25 is the middle of 50, away from the ends. Filtering must leave a constant of -12 g
    // as it is.
    EXPECT_NEAR(series[1]->GetYData()[25], -12.0, 1e-6);
    EXPECT_EQ(info->m_Accelerometers[1]->m_Signal->GetFilterClass(), 1000) << "the record's signal is not changed";
    EXPECT_EQ(plot.GetSubtitle(), "");

    info->m_Accelerometers[0]->m_Selected = false;
    series.clear();
    legends.clear();
    CPlotAcceleration one;
    ASSERT_TRUE(one.Compute(info, series, legends));
    // With one selected accelerometer left, the subtitle gives its attachment and curve number.
    EXPECT_EQ(one.GetSubtitle(), "STRR, curve 4");
    one.SetTitles();
    EXPECT_EQ(one.GetTitle(), "Vehicle Acceleration");
    EXPECT_EQ(one.GetYAxisTitle(), "Acceleration (G's)");
    EXPECT_EQ(one.GetXAxisTitle(), "Time (Seconds)");
}

TEST(FarzenkoKinematicPlots, TotalForceShiftedOrNot)
{
    auto info = ImpactRecord(-1e5);
    for (const bool shift : {false, true}) {
        info->m_TimeShiftOn = shift;
        // The shift is set in both passes, so the first one shows that the value is ignored while
        // m_TimeShiftOn is false.
        info->m_TimeShift = -0.003;
        CPlotTotalForce plot;
        PlotSeries series;
        PlotLegends legends;
        ASSERT_TRUE(plot.Compute(info, series, legends));
        EXPECT_THAT(legends, ElementsAre("Total Force"));
        EXPECT_DOUBLE_EQ(series[0]->GetXData().front(), shift ? -0.003 : 0.0);
        // Compares the pointers, not the samples: the plot must draw a copy, or shifting the curve
        // would also move the total force other plots read from the record.
        EXPECT_NE(series[0], info->m_Barrier->m_TotalForce);
        plot.SetTitles();
        EXPECT_EQ(plot.GetTitle(), "Barrier Force");
        EXPECT_EQ(plot.GetYAxisTitle(), "Force (N)");
    }
}

TEST(FarzenkoKinematicPlots, ForceAgainstDisplacementWithTheKw400Lines)
{
    // A 20 g crush from rest: displacement 98066.5 t^2 mm; the force 10 N per mm of it.
    constexpr double kCrush = 98066.5;
    auto info = Record();
    AddAccelerometer(*info, 3, "VECG", 20.0, 80, kStep);
    AddLoadCell(*info, 1, 0, Force(yq::test::Sampled(80, kStep, 0, [](double t) { return 10.0 * kCrush * t * t; }),
                                   kStep));
    info->m_Kw400 = 10.0;
    info->m_Stiffness.m_AverageForce = 2125.0;
    // The title gives this shift in milliseconds, 2.5. The curve checked below still pairs force
    // and displacement of the same instant.
    info->m_TimeShift = 0.0025;
    CPlotForceDeflection plot;
    PlotSeries series;
    PlotLegends legends;
    ASSERT_TRUE(plot.Compute(info, series, legends)) << testing::PrintToString(info->m_Messages);
    EXPECT_THAT(legends, ElementsAre("Barrier"));
    const auto& x = series[0]->GetXData();
    const auto& y = series[0]->GetYData();
    ASSERT_EQ(x.size(), 80u);
    // Force was built as 10 N per mm, so each point must lie on that line. The tolerance is
    // absolute near zero and grows with the force, to about 6 N at the last point.
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(y[i], 10.0 * x[i], 1e-3 * (1.0 + y[i])) << i;
    EXPECT_NEAR(x.back(), kCrush * 0.079 * 0.079, 1e-3);
    // Displacement grows with t^2, so the x values are unevenly spaced and no single sample
    // interval applies.
    EXPECT_EQ(series[0]->GetDEL(), 0.0);
    EXPECT_EQ(series[0]->GetXUnits(), "MILLIMETERS");
    EXPECT_EQ(series[0]->GetYType(), "FORCE");
    EXPECT_EQ(plot.GetTitle(), "Force Deflection (curno 3), time shift (2.5)");
    EXPECT_EQ(plot.GetSubtitle(), "Kw400 = 10 from 25 to 400");
    plot.SetTitles();
    // SetTitles keeps the title Compute wrote, with its curve number and shift, and only the axis
    // titles are new.
    EXPECT_EQ(plot.GetTitle(), "Force Deflection (curno 3), time shift (2.5)");
    EXPECT_EQ(plot.GetXAxisTitle(), "Displacement (mm)");
    EXPECT_EQ(plot.GetYAxisTitle(), "Barrier Force (N)");
    // The Kw400 line from the fit start and the average force over the fit distances.
    const std::vector<std::pair<double, double>> points = {{25, 0}, {400, 3750}, {25, 2125}, {400, 2125}, {0, 0}};
    // Points 0 and 1 are the Kw400 line, 10 x (400 - 25) = 3750 N at its end. Points 2 and 3 are
    // the average force as a level line, and index 4, past the last point, reads as (0, 0).
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(plot.GetAnnotationX(i), points[static_cast<std::size_t>(i)].first) << i;
        EXPECT_DOUBLE_EQ(plot.GetAnnotationY(i), points[static_cast<std::size_t>(i)].second) << i;
    }

    // No displacement sensor: no curve, the titles all the same.
    info->m_DisplacementCurve = -1;
    // Six significant digits are shown: 12.34567 becomes 12.3457, while the 10 above has no
    // decimals.
    info->m_Kw400 = 12.34567;
    series.clear();
    legends.clear();
    EXPECT_FALSE(plot.Compute(info, series, legends));
    EXPECT_TRUE(series.empty());
    // The titles are written before or despite the failure, so the reused plot shows curve -1 and
    // not the earlier 3.
    EXPECT_EQ(plot.GetTitle(), "Force Deflection (curno -1), time shift (2.5)");
    EXPECT_EQ(plot.GetSubtitle(), "Kw400 = 12.3457 from 25 to 400");
}

} // namespace
