// Morvatch's plots on small hand-made curves: every expected figure is worked out by hand from the fixture.
#include "DB APP/Morvatch/core/Plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace yq::morvatch;

// Samples i = 0 .. count-1 at X = (first + i) x step seconds. The cut to the
// window from 0 to the largest X drops the last sample.
Curve Make(const std::string& label, int count, const std::function<double(int)>& y, const char* units,
           int first = 0, double step = 0.001)
{
    auto curve = std::make_shared<yq::CNSignal>();
    std::vector<double> xs, ys;
    for (int i = 0; i < count; ++i) {
        xs.push_back((first + i) * step);
        ys.push_back(y(i));
    }
    curve->SetNFP(first);
    curve->SetNLP(first + count - 1);
    curve->SetDEL(step);
    curve->SetXUnits("SECONDS");
    curve->SetYUnits(units);
    curve->SetXYData(xs, ys);
    curve->SetSignalLabel(label);
    curve->SetCurveName(label + " CURVE");
    return curve;
}

Curve Force(int count, const std::function<double(int)>& y, int first = 0)
{
    return Make("LCFL", count, y, "NEWTONS", first);
}

Curve Displacement(const std::string& label, int count, double mmPerSample)
{
    return Make(label, count, [=](int i) { return mmPerSample * i; }, "MILLIMETERS");
}

std::shared_ptr<CPlot> Plot(int kind, const Curves& displacements, const Curves& forces, double weight = 1.0)
{
    auto plot = MakePlot(kind);
    plot->SetDisplacementCurves(displacements);
    plot->SetForceCurves(forces);
    plot->SetCriticalDisplacement(127.0);
    plot->SetVehicleWeight(weight);
    return plot;
}

TEST(MorvatchPlotTest, AverageIsTheSumOverTheCountAfterTheCut)
{
    // Three transducers of 10, 20 and 60 mm a sample, the third left out: (10 + 20) / 2 = 15 mm a sample.
    Curves displacements = {Displacement("IMCG", 12, 10.0), Displacement("TSTD", 12, 20.0),
                            Displacement("RRLF", 12, 60.0)};
    displacements[2]->SetSelected(false);
    auto plot = Plot(kDisplacement, displacements, {});
    Curve average;
    ASSERT_EQ(plot->AverageSelectedDisplacements(average), 2);
    ASSERT_EQ(average->GetYCount(), 11); // the last sample falls at the cut
    for (int i = 0; i < 11; ++i)
        EXPECT_DOUBLE_EQ(average->GetYData()[i], 15.0 * i);
    // One of a different sampling is left out of sum and count, and said so.
    displacements[2]->SetSelected(true);
    displacements[2] = Displacement("RRLF", 9, 60.0);
    plot->SetDisplacementCurves(displacements);
    ASSERT_EQ(plot->AverageSelectedDisplacements(average), 2);
    ASSERT_FALSE(plot->GetMessages().empty());
    EXPECT_EQ(plot->GetMessages().back().rfind("Error Averaging Deflections, ", 0), 0u);
}

TEST(MorvatchPlotTest, WorkIsTheTrapezoidIntegralInNewtonMillimetres)
{
    // 1000 N constant while the platen moves 100 mm (10 mm a sample, samples 0 to 10 after the cut).
    auto plot = Plot(kWorkDisplacement, {Displacement("IMCG", 12, 10.0)}, {Force(12, [](int) { return 1000.0; })});
    Curves output;
    ASSERT_TRUE(plot->Compute(output));
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0]->GetLegend(), "Energy Deflection");
    EXPECT_DOUBLE_EQ(output[0]->GetYData().back(), 100000.0);
    EXPECT_DOUBLE_EQ(output[0]->GetXData().back(), 100.0);
    EXPECT_EQ(output[0]->GetYUnits(), "Millimeters - NEWTONS");
    // A ramp of 0 to 1000 N over the same 100 mm: half of it.
    plot = Plot(kWorkDisplacement, {Displacement("IMCG", 12, 10.0)}, {Force(12, [](int i) { return 100.0 * i; })});
    ASSERT_TRUE(plot->Compute(output = {}));
    EXPECT_DOUBLE_EQ(output[0]->GetYData().back(), 50000.0);
    // Work against time: the same figure, back on the force's times.
    plot = Plot(kWork, {Displacement("IMCG", 12, 10.0)}, {Force(12, [](int) { return 1000.0; })});
    ASSERT_TRUE(plot->Compute(output = {}));
    EXPECT_DOUBLE_EQ(output[0]->GetYData().back(), 100000.0);
    EXPECT_DOUBLE_EQ(output[0]->GetXData().back(), 0.010);
    EXPECT_EQ(plot->GetSubtitle(), "Peak Energy 100000 at 0.01 sec");
}

TEST(MorvatchPlotTest, SwrAndItsReferenceLine)
{
    // 22000 N peak; 1500 kg: 22000 / (1500 x 9.816) = 1.49416; 1 kg (no weight known): 22000 / 9.816 = 2241.24.
    struct SCase {
        double weight;
        double peak;
        int lines;
    };
    for (const SCase c : {SCase{1500.0, 1.49416, 1}, SCase{1.0, 2241.24, 0}}) {
        SCOPED_TRACE(c.weight);
        auto plot = Plot(kSwrDisplacement, {Displacement("IMCG", 12, 10.0)},
                         {Force(12, [](int i) { return i == 5 ? 22000.0 : 1000.0; })}, c.weight);
        Curves output;
        ASSERT_TRUE(plot->Compute(output));
        double peak = 0.0, at = 0.0;
        ASSERT_TRUE(FindPeak(*output[0], peak, at));
        EXPECT_NEAR(peak, c.peak, 0.00001 * c.peak);
        EXPECT_DOUBLE_EQ(at, 50.0);
        EXPECT_EQ(output[0]->GetYUnits(), "SWR");
        EXPECT_EQ(output[0]->GetLegend(), "Strength to Weight Ratio");
        EXPECT_EQ(plot->GetLineCount(), c.lines);
        if (c.lines) {
            EXPECT_EQ(plot->GetLineValue(0), 1.5);
        }
        EXPECT_EQ(plot->GetSubtitle(), "Peak SWR " + Number(c.peak) + " at 50 mm");
        plot->SetTitles();
        EXPECT_EQ(plot->GetYAxisTitle(), "Strenght to Weight Ratio");
        EXPECT_EQ(plot->GetXAxisTitle(), "Average Displacement (mm)");
    }
}

TEST(MorvatchPlotTest, WindowPeakOnlyBeyondTheCriticalDisplacement)
{
    // Force 1000 N a sample up to sample 15, falling after; 10 mm a sample.
    const auto force = [](int i) { return i <= 15 ? 1000.0 * i : 1000.0 * (30 - i); };
    struct SCase {
        int samples; // before the cut, which drops the last
        const char* subtitle;
    };
    const SCase cases[] = {
        {14, "Peak Force 12000 at 120 mm"},                                                 // 120 mm: none
        {15, "Peak Force 13000 at 130 mm, (12000 at 120 for first 127 mm)"},               // 130 mm
        {22, "Peak Force 15000 at 150 mm, (12000 at 120 for first 127 mm)"},               // 200 mm
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.samples);
        auto plot = Plot(kForceDisplacement, {Displacement("IMCG", c.samples, 10.0)}, {Force(c.samples, force)});
        Curves output;
        ASSERT_TRUE(plot->Compute(output));
        EXPECT_EQ(plot->GetSubtitle(), c.subtitle);
    }
    // Exactly at the critical displacement: no window peak.
    yq::CNSignal exact;
    exact.SetXYData({0.0, 63.5, 127.0}, {1.0, 5.0, 3.0});
    double peak = 0.0, at = 0.0;
    EXPECT_FALSE(FindWindowPeak(exact, 127.0, peak, at));
    EXPECT_TRUE(FindWindowPeak(exact, 126.0, peak, at));
    EXPECT_EQ(peak, 5.0);
    EXPECT_EQ(at, 63.5);
}

TEST(MorvatchPlotTest, ForceAndDisplacementArePairedOverTheirCommonSamples)
{
    // 12 force samples, 8 displacement samples: after the cuts 11 and 7, and 7 pairs, none at displacement 0.
    auto plot = Plot(kForceDisplacement, {Displacement("IMCG", 8, 10.0)}, {Force(12, [](int i) { return 10.0 * i; })});
    Curves output;
    ASSERT_TRUE(plot->Compute(output));
    ASSERT_EQ(output[0]->GetYCount(), 7);
    ASSERT_EQ(output[0]->GetXData().size(), 7u);
    EXPECT_EQ(output[0]->GetXData().back(), 60.0);
    ASSERT_EQ(plot->GetMessages().size(), 1u);
    EXPECT_EQ(plot->GetMessages()[0],
              "The total force has 11 samples and the average displacement 7: only the first 7 are paired");
    // The longer displacement no longer breaks the work integral.
    plot = Plot(kWorkDisplacement, {Displacement("IMCG", 20, 10.0)}, {Force(12, [](int) { return 1000.0; })});
    ASSERT_TRUE(plot->Compute(output = {}));
    EXPECT_DOUBLE_EQ(output[0]->GetYData().back(), 100000.0);
}

TEST(MorvatchPlotTest, ACurveEndingAtTimeZeroIsReported)
{
    // Samples from -10 ms to 0: there is nothing from time 0 on to cut to.
    auto plot = Plot(kForceDisplacement, {Displacement("IMCG", 12, 10.0)}, {Force(11, [](int) { return 1.0; }, -10)});
    Curves output;
    EXPECT_FALSE(plot->Compute(output));
    ASSERT_EQ(plot->GetMessages().size(), 1u);
    EXPECT_EQ(plot->GetMessages()[0], "Total force LCFL: Stop time (0) is before or equals Start Time (0)");
}

TEST(MorvatchPlotTest, IndividualCurvesTotalsAndSubtitles)
{
    Curves forces = {Force(12, [](int i) { return 100.0 * i; }), Force(12, [](int i) { return 50.0 * i; })};
    forces[1]->SetSignalLabel("LCFR");
    forces[1]->SetSelected(false);
    Curves displacements = {Displacement("IMCG", 12, 10.0)};
    Curves output;
    // Kind 1 sums the included one only; kind 2 shows both with their legends.
    auto total = Plot(kTotalForce, displacements, forces);
    ASSERT_TRUE(total->Compute(output));
    EXPECT_EQ(output[0]->GetYData().back(), 1100.0);
    EXPECT_EQ(total->GetSubtitle(), "Peak Force 1100 at 0.011 sec");
    auto individual = Plot(kIndividualForces, displacements, forces);
    ASSERT_TRUE(individual->Compute(output = {}));
    ASSERT_EQ(output.size(), 2u);
    EXPECT_EQ(output[1]->GetLegend(), "LCFR, LCFL CURVE");
    // Kind 8 integrates both over the 100 mm: 0.5 x 1000 x 100 and 0.5 x 500 x 100, no window.
    auto work = Plot(kIndividualWorkDisplacement, displacements, forces);
    ASSERT_TRUE(work->Compute(output = {}));
    ASSERT_EQ(output.size(), 2u);
    EXPECT_EQ(work->GetSubtitle(), "Maximum Work within 127 mm, 50000, 25000");
    // No force curve included: nothing to plot.
    forces[0]->SetSelected(false);
    EXPECT_FALSE(Plot(kTotalForce, displacements, forces)->Compute(output = {}));
    EXPECT_FALSE(Plot(kSwrDisplacement, displacements, forces)->Compute(output = {}));
    EXPECT_EQ(MakePlot(9), nullptr);
}

} // namespace
