// The chart model read from the property sequences the programs' views set.
#include "platform/chart/ChartModel.h"
#include "platform/chart/PropertyMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace platform::chart;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A power of two survives the cast to float unchanged, so the contour case can put the same null
// value into its float grid.
constexpr double kNull = 2.220446049250313e-16; // 2^-52, the programs' null value

// Takes the vector by value so that the cases can pass braced lists. The span points into that
// parameter, which dies when the helper returns, while the model is built later; the map must
// therefore hold the values itself.
void Ints(CPropertyMap& m, int p, std::vector<int> v)
{
    m.SetInts(p, std::span<const int>(v));
}
void Doubles(CPropertyMap& m, int p, std::vector<double> v)
{
    m.SetDoubles(p, std::span<const double>(v));
}

// The settings every 2-D line chart of the programs starts with.
void StartSet(CPropertyMap& m)
{
    // Only the first element spells out std::pair; the type of the list is deduced from it and the
    // plain braces after it convert to that type.
    for (const auto& [p, v] : {std::pair{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0}, {3281, 0}, {3200, 1},
                              {2621, 1}, {3640, 0}, {3401, 0}, {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1},
                              {3208, 1}, {2620, 3}})
        m.SetInt(p, v);
    // The null values are properties like the others. Cases that put kNull into their data call
    // StartSet first, so that the model can tell a gap from a number.
    Doubles(m, prop::NullY, {kNull});
    Doubles(m, prop::NullX, {kNull});
}

// Both arrays run curve after curve: point k of curve c stands at c * points + k. The sizes are
// not compared with the counts here, which lets the error cases pass arrays that are too short.
void LineData(CPropertyMap& m, int curves, int points, std::vector<double> x, std::vector<double> y)
{
    m.SetInt(prop::CurveCount, curves);
    m.SetInt(prop::PointCount, points);
    // The choice goes by the total over all curves, not by the points of one: 5 curves of 3 points
    // make 15, which stores 3.
    m.SetInt(3104, curves * points > 10000 ? 10 : 3);
    m.SetInt(3016, 1);
    Doubles(m, prop::XData, std::move(x));
    m.SetInt(3017, 1);
    Doubles(m, prop::YData, std::move(y));
}

// One row of the table: set fills an empty map, the model is built from it with objectType, and
// check looks at the result. The name appears in the failure output.
struct Case {
    const char* name;
    int objectType;
    std::function<void(CPropertyMap&)> set;
    // The checks return void because the ASSERT macros leave the function with a plain return. A
    // failed ASSERT thus ends only its own row, and the loop goes on with the next one.
    std::function<void(const ChartModel&)> check;
};

const Case kCases[] = {
    {"one curve with a gap, titles and labels", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         LineData(m, 1, 4, {0.0, 0.001, 0.002, 0.003}, {1.0, 2.0, kNull, 4.0});
         m.SetText(prop::YAxisLabel, "G'S");
         m.SetText(prop::XAxisLabel, "SECONDS");
         m.SetText(prop::Title, "Test 1234");
         m.SetText(prop::Subtitle, "Head X");
         m.SetInt(prop::YExponent, 0);
         m.SetInt(prop::XExponent, 0);
     },
     [](const ChartModel& c) {
         // The size is asserted before series[0] is used, since indexing an empty vector is
         // undefined and could bring down the whole run.
         ASSERT_EQ(c.series.size(), 1u);
         EXPECT_EQ(c.error, "");
         EXPECT_EQ(c.series[0].x[1], 0.001);
         // The null at index 2 must arrive as NaN. NaN is unequal even to itself, so EXPECT_EQ
         // could not test this.
         EXPECT_TRUE(std::isnan(c.series[0].y[2]));
         EXPECT_EQ(c.series[0].y[3], 4.0);
         EXPECT_EQ(c.title, "Test 1234");
         EXPECT_EQ(c.subtitle, "Head X");
         EXPECT_EQ(c.axes.at(0).label, "G'S");
         EXPECT_EQ(c.xLabel, "SECONDS");
         // This single curve has no label. The float bar case below also has one curve but labels
         // it, and there a legend is expected.
         EXPECT_FALSE(c.legend);
         EXPECT_EQ(c.series[0].method, METHOD_LINES);
     }},
    {"several curves name the legend", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         // X is repeated for each curve. With 2 points per curve, index 5 is point 1 of curve 2,
         // so the null falls on the last point of the last curve.
         LineData(m, 3, 2, {0, 1, 0, 1, 0, 1}, {1, 2, 3, 4, 5, kNull});
         m.SetText(prop::Title, "");
         // Each text ends with a tab, the last one too; the 3 gives the number of texts.
         m.SetTextList(prop::CurveLabels, "Work\tKinetic\tTotal\t", 3);
         Ints(m, prop::LineTypes, {0, 1, 2});
     },
     [](const ChartModel& c) {
         ASSERT_EQ(c.series.size(), 3u);
         EXPECT_TRUE(c.legend);
         EXPECT_EQ(c.series[2].label, "Total");
         EXPECT_EQ(c.series[1].y[1], 4.0);
         EXPECT_EQ(c.series[2].x[1], 1.0); // a gap keeps its X
         EXPECT_TRUE(std::isnan(c.series[2].y[1]));
         EXPECT_EQ(c.series[1].lineType, 1);
         // No curve colours are set in this row, so the curve falls back to the default for its
         // index.
         EXPECT_EQ(c.series[0].colour, DefaultCurveColour(0));
     }},
    {"horizontal lines stay at their values whatever exponent is set", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         LineData(m, 1, 2, {0, 1}, {0, 1});
         m.SetInt(prop::YExponent, 3); // the callers scale by 10^-(what 3040 reads)
         // If the exponent reads back as 0, the scale is 1 and the positions are stored as 0.5 and
         // 50. A read-back of 3 would give the scale 0.001 and store 0.0005 for the first line,
         // far from the 0.5 checked below.
         const double scale = std::pow(10.0, -m.GetInt(prop::YExponent));
         for (const auto& [p, v] : {std::pair{3290, 1}, {3223, 0}, {3228, 0}, {3208, 0}, {2623, 1}, {3227, 1}})
             m.SetInt(p, v);
         Ints(m, prop::HLineTypes, {1, 0});
         Doubles(m, prop::HLinePositions, {0.5 * scale, 50.0 * scale});
         Ints(m, prop::HLineColours, {0x0000FF, 0});
     },
     [](const ChartModel& c) {
         ASSERT_EQ(c.lines.size(), 2u);
         EXPECT_TRUE(c.lines[0].horizontal);
         EXPECT_EQ(c.lines[0].position, 0.5);
         EXPECT_EQ(c.lines[1].position, 50.0);
         EXPECT_EQ(c.lines[0].lineType, 1);
         // A COLORREF keeps red in its lowest byte, so 0x0000FF is red. The u suffix keeps the
         // comparison unsigned on both sides.
         EXPECT_EQ(c.lines[0].colour, 0x0000FFu);
         EXPECT_FALSE(c.linesInFront);
     }},
    {"marker pairs of types 39 and 45 are segments; emptied lines are gone", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         LineData(m, 1, 2, {0, 1}, {0, 1});
         Doubles(m, prop::HLinePositions, {1.0});
         for (const auto& [p, v] : {std::pair{3208, 0}, {2623, 1}, {3290, 1}, {3223, 1}, {2623, 1}})
             m.SetInt(p, v);
         // The four entries form two pairs, each a 39 followed by a 45: one segment from (0, 1) to
         // (10, 2) and one from (20, 3) to (30, 4).
         Ints(m, prop::AnnotationTypes, {39, 45, 39, 45});
         Doubles(m, prop::AnnotationX, {0, 10, 20, 30});
         Doubles(m, prop::AnnotationY, {1, 2, 3, 4});
         Ints(m, prop::AnnotationColours, {255, 255, 255, 255});
         // Both line settings go to 0 and then four properties are emptied by number. The row
         // checks only the joint result, so it does not show which step alone would remove the
         // line placed at 1.0.
         m.SetInt(prop::ShowVLines, 0);
         m.SetInt(prop::ShowHLines, 0);
         for (const int p : {3221, 3218, 3216, 3213})
             m.Empty(p);
     },
     [](const ChartModel& c) {
         EXPECT_TRUE(c.lines.empty());
         // Points used up as segment ends must not show up a second time as markers.
         EXPECT_TRUE(c.markers.empty());
         ASSERT_EQ(c.segments.size(), 2u);
         // Segment 1 comes from entries 2 and 3: its start takes X 20 from the first, its end
         // takes Y 4 from the second.
         EXPECT_EQ(c.segments[1].x1, 20.0);
         EXPECT_EQ(c.segments[1].y2, 4.0);
         EXPECT_EQ(c.segments[0].colour, 255u);
     }},
    {"clearing all hides lines and markers", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         Doubles(m, prop::HLinePositions, {1.0});
         Doubles(m, prop::AnnotationX, {1.0});
         Doubles(m, prop::AnnotationY, {1.0});
         // Unlike the row above, nothing is emptied here. The line position and the marker stay
         // set, and turning off the two settings must be enough to keep them out of the model.
         m.SetInt(prop::ShowAnnotations, 0);
         m.SetInt(2623, 0);
     },
     [](const ChartModel& c) {
         EXPECT_TRUE(c.lines.empty());
         EXPECT_TRUE(c.markers.empty());
     }},
    {"two stacked axes with their labels, curves and markers", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         LineData(m, 4, 2, {1, 2, 3, 4, 1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11, 12});
         // Curves 0 and 1 go to axis 0, curves 2 and 3 to axis 1.
         Ints(m, prop::CurvesPerAxis, {2, 2});
         m.SetInt(3111, 1);
         // The Y label that follows belongs to the working axis, so this must be set before it.
         // Axis 1 is filled before axis 0 on purpose of the order: the labels must still land on
         // their own axes.
         m.SetInt(prop::WorkingAxis, 1);
         m.SetText(prop::YAxisLabel, "Dorsiflexion (Y Axis)");
         m.SetText(prop::XAxisLabel, "Eversion (X Axis)");
         // Curve labels are indexed over the whole chart, not within the working axis: the curves
         // of axis 1 are 2 and 3, not 0 and 1.
         m.SetElement(prop::CurveLabels, 2, std::string("left"));
         m.SetElement(prop::CurveLabels, 3, std::string("right"));
         m.SetInt(prop::WorkingAxis, 0);
         m.SetText(prop::YAxisLabel, "Internal Rotation (Z Axis)");
         m.SetElement(prop::CurveLabels, 0, std::string("left"));
         m.SetElement(prop::CurveLabels, 1, std::string("right"));
         const std::vector<COLORREF> colours{0x0000C6, 0xC6C600, 0x00C6C6, 0x00C600};
         m.SetRun(prop::CurveColours, 0, colours);
         Ints(m, prop::LineTypes, {0, 0, 0, 0});
         Ints(m, prop::AxisHeights, {1, 1});
         Doubles(m, prop::HLinePositions, {-35.0, 35.0});
         Ints(m, prop::HLineTypes, {1, 1});
         Ints(m, prop::HLineColours, {0x0000FF});
         Doubles(m, prop::VLinePositions, {-35.0, 35.0});
         Ints(m, prop::VLineTypes, {5, 5});
         m.SetInt(prop::AnnotationTextSize, 70);
         // Entries 0 to 5 belong to axis 0 and 6 to 11 to axis 1. The checks on markers 5 and 6
         // stand on either side of that change.
         Ints(m, prop::AnnotationAxis, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
         for (int k = 0; k < 12; ++k) {
             // Multiplying by 1.0 passes a double, the type the coordinate arrays get elsewhere; a
             // plain k would pass an int.
             m.SetElement(prop::AnnotationX, static_cast<std::size_t>(k), 1.0 * k);
             m.SetElement(prop::AnnotationY, static_cast<std::size_t>(k), 2.0 * k);
             m.SetElement(prop::AnnotationTypes, static_cast<std::size_t>(k), 16);
             m.SetElement(prop::AnnotationColours, static_cast<std::size_t>(k), 0x0000FF);
             m.SetElement(prop::AnnotationTexts, static_cast<std::size_t>(k), std::string("Max: (1.0, 2.0)"));
         }
     },
     [](const ChartModel& c) {
         ASSERT_EQ(c.axes.size(), 2u);
         EXPECT_EQ(c.axes[0].label, "Internal Rotation (Z Axis)");
         EXPECT_EQ(c.axes[1].label, "Dorsiflexion (Y Axis)");
         // No overlapping is set in this row, so the second axis gets its own place. The bar case
         // below sets it and expects the opposite.
         EXPECT_FALSE(c.axes[1].overlaysPrevious);
         ASSERT_EQ(c.series.size(), 4u);
         EXPECT_EQ(c.series[1].axis, 0);
         EXPECT_EQ(c.series[2].axis, 1);
         EXPECT_EQ(c.series[3].label, "right");
         EXPECT_EQ(c.series[3].colour, 0x00C600u);
         // Two horizontal lines come first and two vertical ones follow, so index 3 is the second
         // vertical line.
         ASSERT_EQ(c.lines.size(), 4u);
         EXPECT_EQ(c.lines[1].colour, 0u); // one colour for two lines: the second takes black
         EXPECT_FALSE(c.lines[3].horizontal);
         EXPECT_EQ(c.lines[3].lineType, 5);
         ASSERT_EQ(c.markers.size(), 12u);
         EXPECT_EQ(c.markers[5].axis, 0);
         EXPECT_EQ(c.markers[6].axis, 1);
         EXPECT_EQ(c.markers[11].x, 11.0);
         EXPECT_EQ(c.markers[11].type, 16);
         EXPECT_EQ(c.markerTextPercent, 70);
     }},
    {"fixed ranges, points among lines, null tails and a further title line", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         // Mode 3 goes with an explicit minimum and maximum, which must reach the model unchanged
         // instead of a range fitted to the data, whose Y values run from 807 to 900.
         m.SetInt(prop::YRangeMode, 3);
         Doubles(m, prop::YMin, {200.0});
         Doubles(m, prop::YMax, {1500.0});
         m.SetInt(prop::XRangeMode, 3);
         Doubles(m, prop::XMin, {20.0});
         Doubles(m, prop::XMax, {80.0});
         // One method per curve: the 2 at index 4 turns the last curve into points, while curve 0
         // stays a line.
         Ints(m, prop::CurveMethods, {0, 0, 0, 0, 2});
         m.SetElement(prop::PointTypes, 4, 3);
         Ints(m, prop::LineTypes, {5, 5, 5, 5, 5});
         // Every cell starts as null and only the real points are written over it. With 3 points
         // per curve, curve 4 begins at 4 * 3 = 12.
         std::vector<double> x(5 * 3, kNull), y(5 * 3, kNull);
         x[0] = 0, y[0] = 813, x[1] = 5, y[1] = 807; // curve 0: two points, then nulls
         x[12] = 30, y[12] = 900;                    // curve 4: one point
         LineData(m, 5, 3, x, y);
         m.SetElement(prop::ExtraTitles, 0, std::string("|*Combined Probability of Serious Injury|"));
     },
     [](const ChartModel& c) {
         EXPECT_EQ(c.axes.at(0).range.min, 200.0);
         EXPECT_EQ(c.axes.at(0).range.max, 1500.0);
         EXPECT_EQ(c.xRange.min, 20.0);
         EXPECT_EQ(c.xRange.max, 80.0);
         ASSERT_EQ(c.series.size(), 5u);
         EXPECT_EQ(c.series[4].method, METHOD_POINTS);
         EXPECT_EQ(c.series[4].pointType, 3);
         EXPECT_EQ(c.series[0].method, METHOD_LINES);
         EXPECT_EQ(c.series[0].y[1], 807.0);
         EXPECT_TRUE(std::isnan(c.series[0].x[2])); // null X and Y: a gap without X
         EXPECT_EQ(c.series[4].x[0], 30.0);
         // The bars and the star are kept as they were set; the model does not strip the marks
         // from this text.
         EXPECT_THAT(c.extraTitles, ElementsAre("|*Combined Probability of Serious Injury|"));
     }},
    {"stacked band bars with a second axis drawn over them", CHART_GRAPH,
     [](CPropertyMap& m) {
         for (const auto& [p, v] : {std::pair{2155, 1}, {3305, 0}, {2435, 2}, {3022, 1}, {2666, 0}, {3100, 3}})
             m.SetInt(p, v);
         m.SetText(prop::Title, "Test Number: 01234 Intrusion Chart");
         m.SetInt(prop::CurveCount, 5);
         m.SetInt(prop::PointCount, 9);
         // Four curves on axis 0 and one on axis 1, so the second axis starts at curve 4, as
         // firstCurve is checked below.
         m.SetElement(prop::CurvesPerAxis, 0, 4);
         m.SetElement(prop::CurvesPerAxis, 1, 1);
         // The single entry of 2 takes in both axes, and the second is expected to be drawn over
         // the first.
         m.SetElement(prop::OverlappingAxes, 0, 2);
         m.SetInt(prop::WorkingAxis, 0);
         m.SetInt(prop::PlottingMethod, 4);
         m.SetText(prop::YAxisLabel, "Resultant Intrusion (mm)");
         m.SetInt(prop::YRangeMode, 3);
         Doubles(m, prop::YMin, {0.0});
         Doubles(m, prop::YMax, {400.0});
         // Method and range are set again for axis 1. Both axes get 0 to 400, so the overlaid bars
         // share one scale with the stacks.
         m.SetInt(prop::WorkingAxis, 1);
         m.SetInt(prop::PlottingMethod, 1);
         m.SetInt(3027, 5);
         m.SetInt(prop::YRangeMode, 3);
         Doubles(m, prop::YMin, {0.0});
         Doubles(m, prop::YMax, {400.0});
         m.SetInt(prop::WorkingAxis, 0);
         for (int i = 0; i < 9; ++i) {
             // The first and last labels are bare numbers, "0" and "8"; those between carry a P,
             // as in "P1".
             m.SetElement(prop::PointLabels, static_cast<std::size_t>(i), std::string(i == 0 || i == 8 ? "" : "P") + std::to_string(i));
             // Curves 0 to 3 hold 50 at every point, a stack of 200. Curve 4 holds ten times the
             // point index, so its point 3 is 30.
             for (int s = 0; s < 5; ++s)
                 m.SetCell(prop::YData, s, i, s == 4 ? 10.0 * i : 50.0);
         }
         m.SetInt(prop::ShowAnnotations, 1);
         Ints(m, prop::AnnotationAxis, {0, 1});
         m.SetElement(prop::AnnotationX, 0, 1.25);
         m.SetElement(prop::AnnotationY, 0, 125.0);
         m.SetElement(prop::AnnotationTexts, 0, std::string("|lGOOD"));
         m.SetElement(prop::AnnotationX, 1, 2.0);
         m.SetElement(prop::AnnotationY, 1, 20.0);
         m.SetElement(prop::AnnotationColours, 1, 0xFFFFFF);
         m.SetElement(prop::AnnotationTexts, 1, std::string("10"));
     },
     [](const ChartModel& c) {
         EXPECT_TRUE(c.IsBarChart());
         ASSERT_EQ(c.axes.size(), 2u);
         EXPECT_EQ(c.axes[0].method, METHOD_STACKED_BARS);
         EXPECT_EQ(c.axes[0].curveCount, 4);
         EXPECT_EQ(c.axes[0].range.max, 400.0);
         EXPECT_EQ(c.axes[1].method, METHOD_BARS);
         EXPECT_TRUE(c.axes[1].overlaysPrevious);
         EXPECT_EQ(c.axes[1].firstCurve, 4);
         ASSERT_EQ(c.series.size(), 5u);
         EXPECT_EQ(c.series[4].axis, 1);
         // No X data is set in this row, so the model numbers the points itself.
         EXPECT_EQ(c.series[4].x[3], 4.0); // point i stands at i + 1
         EXPECT_EQ(c.series[4].y[3], 30.0);
         EXPECT_EQ(c.pointLabels.at(1), "P1");
         ASSERT_EQ(c.markers.size(), 2u);
         EXPECT_EQ(c.markers[1].axis, 1);
         EXPECT_EQ(ParseMarkerText(c.markers[0].text).text, "GOOD");
     }},
    {"bars from float cells with point labels", CHART_GRAPH,
     [](CPropertyMap& m) {
         m.SetInt(prop::PlottingMethod, 1);
         const std::vector<COLORREF> colours{0x0000C6, 0xC6C600};
         m.SetRun(prop::CurveColours, 0, colours);
         // The later value replaces the 1 set above, and the colours written in between must
         // survive the change. The check expects grouped bars and the first colour.
         m.SetInt(prop::PlottingMethod, 6);
         m.SetInt(prop::CurveCount, 1);
         m.SetInt(prop::PointCount, 3);
         const float values[] = {0.65f, 1.2f, 1.2f};
         for (int k = 0; k < 3; ++k)
             m.SetCell(prop::YDataFloat, 0, k, values[k]);
         m.SetTextList(prop::PointLabels, "AIR\tLumbar Moment\tLumbar Force\t", 3);
         m.SetElement(prop::CurveLabels, 0, std::string("Value/Reference"));
     },
     [](const ChartModel& c) {
         ASSERT_EQ(c.series.size(), 1u);
         EXPECT_EQ(c.series[0].method, METHOD_GROUPED_BARS);
         // 0.65f widened to double is not the double 0.65, so the value is compared as float.
         EXPECT_FLOAT_EQ(static_cast<float>(c.series[0].y[0]), 0.65f);
         EXPECT_EQ(c.series[0].x[2], 3.0);
         EXPECT_EQ(c.series[0].colour, 0x0000C6u);
         EXPECT_THAT(c.pointLabels, ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
         EXPECT_TRUE(c.legend);
     }},
    {"a Y array shorter than the counts is an error, never read past", CHART_SCIENTIFIC,
     [](CPropertyMap& m) { LineData(m, 2, 3, {0, 1, 2, 0, 1, 2}, {1, 2, 3, 4, 5}); },
     [](const ChartModel& c) {
         // One missing value rejects the whole chart: not even curve 0, whose three values are all
         // there, is kept.
         EXPECT_TRUE(c.series.empty());
         EXPECT_THAT(c.error, HasSubstr("Y data holds 5 values; 2 curves of 3 points need 6"));
     }},
    {"an X array shorter than the counts is an error", CHART_SCIENTIFIC,
     [](CPropertyMap& m) { LineData(m, 2, 3, {0, 1, 2}, {1, 2, 3, 4, 5, 6}); },
     [](const ChartModel& c) {
         // Three X values would do for one curve, but they are not shared between curves: 2 curves
         // of 3 points need 6. The Y data is complete, so the error comes from X alone.
         EXPECT_TRUE(c.series.empty());
         EXPECT_THAT(c.error, HasSubstr("X data holds 3 values"));
     }},
    {"no curves: nothing drawn, no error", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         m.SetInt(prop::CurveCount, 0);
     },
     [](const ChartModel& c) {
         // A count of zero is a valid empty chart, unlike the two rows above, where the counts
         // promise more than the arrays hold.
         EXPECT_TRUE(c.series.empty());
         EXPECT_EQ(c.error, "");
     }},
    {"a contour grid with its levels and colours", CHART_SCIENTIFIC,
     [](CPropertyMap& m) {
         StartSet(m);
         m.SetInt(prop::ShowAnnotations, 0);
         m.SetInt(prop::ContourLines, 1);
         m.SetInt(prop::ContourFill, 1);
         m.SetInt(prop::PlottingMethod, METHOD_CONTOUR);
         // Mode 3 takes the levels from minimum, maximum and step: 0 to 3 by 1 gives four levels,
         // one for each of the four colours below.
         m.SetInt(prop::ContourLevelMode, 3);
         Doubles(m, prop::ContourLevelMin, {0.0});
         Doubles(m, prop::ContourLevelMax, {3.0});
         Doubles(m, prop::ContourLevelStep, {1.0});
         Ints(m, prop::LevelColours, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000});
         // For a contour the two counts are the grid's size, with the curve count giving the rows.
         // Value 2 is therefore the first one of row 1, and the null is the last one of that row.
         m.SetInt(prop::CurveCount, 2);
         m.SetInt(prop::PointCount, 2);
         const std::vector<float> x{0, 1, 0, 1}, y{0, 0, 1, 1}, z{0, 1, 2, static_cast<float>(kNull)};
         m.SetDoubles(prop::XDataFloat, std::span<const float>(x));
         m.SetDoubles(prop::YDataFloat, std::span<const float>(y));
         m.SetDoubles(prop::ZDataFloat, std::span<const float>(z));
     },
     [](const ChartModel& c) {
         ASSERT_TRUE(c.contour.has_value());
         EXPECT_EQ(c.contour->rows, 2);
         EXPECT_EQ(c.contour->z[2], 2.0);
         EXPECT_TRUE(std::isnan(c.contour->z[3]));
         EXPECT_THAT(c.contourLevels.levels, ElementsAre(0.0, 1.0, 2.0, 3.0));
         // 1.5 lies between levels 1 and 2 and takes the colour of the lower one, index 1. The 9.0
         // below is past the last level and takes the last colour.
         EXPECT_EQ(c.contourLevels.ColourOf(1.5), 0x00FF00u);
         EXPECT_EQ(c.contourLevels.ColourOf(9.0), 0x000000u);
         // The grid does not also become curves, though the curve count is 2.
         EXPECT_TRUE(c.series.empty());
     }},
};

// Runs every row on its own: a new map for each case keeps the settings of one row from leaking
// into the next.
TEST(ChartModelTest, PropertySequencesOfTheViews)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CPropertyMap map;
        c.set(map);
        c.check(BuildChartModel(map, c.objectType));
    }
}

TEST(ChartModelTest, LevelsByStepOrSpread)
{
    // A largest magnitude of 3 gives the step 0.125 and 25 levels from 0.
    const std::vector<double> levels = MakeLevels(0.0, 3.0, 0.125, 0);
    // 3 / 0.125 is 24 steps, and both ends count, which makes 25. The step is a power of two, so
    // the sums are exact and the last level can be compared with 3.0 directly.
    ASSERT_EQ(levels.size(), 25u);
    EXPECT_EQ(levels.back(), 3.0);
    // A step of 0 spreads the given number of levels instead: 10 / 4 = 2.5 apart, starting at the
    // minimum and leaving out the maximum.
    EXPECT_THAT(MakeLevels(0.0, 10.0, 0.0, 4), ElementsAre(0.0, 2.5, 5.0, 7.5));
    // A minimum above the maximum gives no levels at all.
    EXPECT_TRUE(MakeLevels(1.0, 0.0, 0.1, 0).empty());
    // This step would ask for about 10^18 levels; the result stops at 1000.
    EXPECT_EQ(MakeLevels(0.0, 1e12, 1e-6, 0).size(), 1000u);
    LevelSet set{{0.0, 1.0}, {1, 2}};
    // A value below the first level has no band. A value equal to a level belongs to the band that
    // starts there, and NaN has no band either.
    EXPECT_EQ(set.BandOf(-0.5), -1);
    EXPECT_EQ(set.BandOf(1.0), 1);
    EXPECT_EQ(set.BandOf(std::nan("")), -1);
}

TEST(ChartModelTest, StylesOfLinesSymbolsAndMarkerTexts)
{
    EXPECT_EQ(LineStyleOf(5).width, 2);
    EXPECT_EQ(LineStyleOf(1).dash, LineStyle::Dash::Dash);
    // A negative type means no line is drawn, and symbol type 0 below likewise gives no shape.
    EXPECT_EQ(LineStyleOf(-1).dash, LineStyle::Dash::None);
    EXPECT_EQ(SymbolOf(3).shape, Symbol::Shape::Circle);
    EXPECT_FALSE(SymbolOf(3).filled);
    EXPECT_TRUE(SymbolOf(16).filled);
    EXPECT_EQ(SymbolOf(16).size, 12);
    EXPECT_EQ(SymbolOf(0).shape, Symbol::Shape::None);
    struct T {
        const char* in;
        const char* text;
        MarkerText::Align align;
        bool bold;
    };
    // The mark |l aligns left and is removed, but a space after it stays in the text. The mark |*
    // makes the text bold and its closing bar is dropped. Text without marks comes back unchanged,
    // centred and not bold, and a text that is only a mark, such as |H, comes back empty.
    for (const T& t : {T{"|lGOOD", "GOOD", MarkerText::Align::Left, false},
                       T{"|l 5 Star - 10%", " 5 Star - 10%", MarkerText::Align::Left, false},
                       T{"|*Combined|", "Combined", MarkerText::Align::Centre, true},
                       T{"Start: (1.0, 2.0)", "Start: (1.0, 2.0)", MarkerText::Align::Centre, false},
                       T{"|H", "", MarkerText::Align::Centre, false}}) {
        SCOPED_TRACE(t.in);
        const MarkerText m = ParseMarkerText(t.in);
        EXPECT_EQ(m.text, t.text);
        EXPECT_EQ(m.align, t.align);
        EXPECT_EQ(m.bold, t.bold);
    }
}

} // namespace
