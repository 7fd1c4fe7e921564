// Kelvadra's plots on small fixtures: the bars against their references, the ratio curve, the padded arrays and the
// kinds' reference lines.
#include "DB APP/Kelvadra/core/Plot.h"

#include "yq/signal/NSignal.h"
#include "yqres/plot/PlotArrays.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

using namespace kelvadra;

// Builds a curve from its y values, with x starting at 0 in steps of 0.001, so three values get x
// 0, 0.001 and 0.002. Each curve carries the number 12, which lets the ratio test see that the
// quotient has a number of its own, 0, and not an inherited one.
std::shared_ptr<yq::CNSignal> Curve(const std::vector<double>& y)
{
    auto signal = std::make_shared<yq::CNSignal>();
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i)
        x.push_back(0.001 * static_cast<double>(i));
    signal->SetDEL(0.001);
    signal->SetData(x, y, {});
    signal->SetCurveNumber(12);
    return signal;
}

TEST(KelvadraPlots, BarsAreMagnitudesOfTheValuesOverTheirKnownReferences)
{
    // A bar is the magnitude of value over reference: 1.3 / 2.0 gives 0.65 and |-150| / 125 gives
    // 1.2. With a reference of 0 the value decides: a nonzero value loses its bar, while 0 over 0
    // keeps the bar at 0 instead of becoming NaN.
    const struct {
        const char* name;
        double ratio, ratioReference, moment, momentReference, shear, shearReference;
        std::vector<std::pair<std::string, double>> bars;
    } cases[] = {
        {"accepted dummy", 1.3, 2.0, -150.0, 125.0, 3000.0, 2500.0,
         {{"AIR", 0.65}, {"Lumbar Moment", 1.2}, {"Lumbar Force", 1.2}}},
        {"negative values give positive bars", -0.5, 2.0, 62.5, 125.0, -1250.0, 2500.0,
         {{"AIR", 0.25}, {"Lumbar Moment", 0.5}, {"Lumbar Force", 0.5}}},
        {"another dummy: no reference for moment and force", 0.8, 1.0, -150.0, 0.0, 3000.0, 0.0, {{"AIR", 0.8}}},
        {"nothing computed: 0 over references of 0 stands at 0", 0.0, 1.0, 0.0, 0.0, 0.0, 0.0,
         {{"AIR", 0.0}, {"Lumbar Moment", 0.0}, {"Lumbar Force", 0.0}}},
        {"no reference at all", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
         {{"AIR", 0.0}, {"Lumbar Moment", 0.0}, {"Lumbar Force", 0.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bars = IndicatorBars(c.ratio, c.ratioReference, c.moment, c.momentReference, c.shear, c.shearReference);
        // The loop indexes the expected bars by the actual count, so a wrong count has to end the
        // test here.
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].label, c.bars[i].first);
            EXPECT_NEAR(bars[i].value, c.bars[i].second, 1e-12);
            EXPECT_TRUE(std::isfinite(bars[i].value));
        }
    }
}

TEST(KelvadraPlots, RatioCurveDividesWhereTheIliacImpulseExceedsOneHundredth)
{
    // Iliac impulse 0.01 exactly, -0.02, 0, 4 and then no more samples.
    const auto lumbar = Curve({1.0, 0.5, 3.0, 2.0, 7.0, 9.0});
    const auto iliac = Curve({0.01, -0.02, 0.0, 4.0});
    // Set on the source curve so that the attachment check below can tell a replaced text from a
    // copied one.
    lumbar->SetSensorAttachment("LUMB");
    const auto ratio = RatioCurve(*lumbar, *iliac);
    // 0.01 does not exceed the limit and gives 0; 0.5 / -0.02 = -25 shows that the limit applies
    // to the magnitude; 2 / 4 = 0.5. The last two lumbar samples have no iliac partner and stay 0.
    EXPECT_EQ(ratio->GetYData(), (std::vector<double>{0.0, -25.0, 0.0, 0.5, 0.0, 0.0}));
    EXPECT_EQ(ratio->GetXData(), lumbar->GetXData());
    EXPECT_EQ(ratio->GetCurveNumber(), 0);
    EXPECT_EQ(ratio->GetSensorAttachment(), "Abdominal Impulse Ratio");
    EXPECT_EQ(lumbar->GetYData()[1], 0.5) << "the lumbar curve itself is not changed";
}

TEST(KelvadraPlots, ArraysOfCurvesOfDifferentLengthsArePaddedWithTheNullValue)
{
    const std::vector<std::shared_ptr<yq::CNSignal>> signals{Curve(std::vector<double>(100, 1.0)),
                                                             Curve(std::vector<double>(250, 2.0)),
                                                             Curve(std::vector<double>(250, 3.0))};
    yqres::CPlotArrays arrays;
    yqres::BuildPlotArrays(signals, arrays);
    EXPECT_EQ(arrays.curveCount, 3);
    EXPECT_EQ(arrays.pointCount, 250);
    // The curves lie one after another, each as wide as the longest: 3 * 250 = 750, with point i
    // of curve c at c * 250 + i.
    ASSERT_EQ(arrays.y.size(), 750u);
    ASSERT_EQ(arrays.x.size(), 750u);
    for (std::size_t i = 0; i < 750; ++i) {
        // Indexes 100 to 249 are the padding behind the first curve's 100 points.
        const double expected = i < 100 ? 1.0 : i < 250 ? 2.220446049250313e-16 : i < 500 ? 2.0 : 3.0;
        ASSERT_EQ(arrays.y[i], expected) << i;
    }
    // Written as the same product that Curve computes, because the comparison is exact and a
    // literal 0.099 might differ in its last bit.
    EXPECT_EQ(arrays.x[99], 0.001 * 99);
    EXPECT_EQ(arrays.x[100], 2.220446049250313e-16);
    EXPECT_EQ(arrays.x[249], 2.220446049250313e-16);
    // Index 251 is point 1 of the second curve, 251 - 250, hence x = 0.001.
    EXPECT_EQ(arrays.x[251], 0.001);
}

TEST(KelvadraPlots, KindsByNumberWithTheirChartKindAndReferenceLines)
{
    // The lines are compared by position, so the ratio plot must add 2.0 before -2.0.
    const struct {
        int kind;
        bool xy;
        std::vector<double> lines;
    } cases[] = {{kBarChart, false, {}},        {kImpulse, true, {}},         {kLumbarMoment, true, {-125.0}},
                 {kForce, true, {}},            {kUpperLowerForce, true, {}}, {kLumbarForce, true, {2500.0}},
                 {kAir, true, {2.0, -2.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto plot = MakePlot(c.kind);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->IsXYPlot(), c.xy);
        EXPECT_EQ(plot->IsBarChart(), !c.xy);
        EXPECT_FALSE(plot->GetShowFlag());
        EXPECT_EQ(plot->GetSegmentCount(), 0);
        ASSERT_EQ(plot->GetLineCount(), static_cast<int>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(plot->GetLineValue(static_cast<int>(i)), c.lines[i]);
    }
    // A number without a plot kind gives null and no default plot, so callers have to test the
    // result.
    EXPECT_EQ(MakePlot(0), nullptr);
    EXPECT_EQ(MakePlot(8), nullptr);
    const auto choices = PlotChoices();
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices.front().GetText(), "Bar Chart");
    EXPECT_EQ(choices[4].GetText(), "Upper / Lower Iliac Force");
    EXPECT_EQ(choices.back().GetKind(), kAir);
}

} // namespace
