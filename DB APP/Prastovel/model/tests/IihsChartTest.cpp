// The IIHS bar chart's numbers against values worked out by hand, and the copy text byte for byte.
#include "DB APP/Prastovel/model/IihsChart.h"
#include "DB APP/Prastovel/model/IihsPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace prastovel;

// Checks the numbers behind the bar chart: band heights, axis maximum, value labels and the copied
// text. The charts have nine places, of which the first and last are blank, 1 to 5 are lower leg
// and 6 and 7 instrument panel. The flag given to BuildIihsChart adds the value labels after the
// four band names.
TEST(IihsChart, BandsAxisAndPoorHeightFollowTheLargestValue)
{
    const struct {
        // Up to 390 the axis stays at 400. Above that, the expected maximum is the largest value
        // plus 35, cut to a whole number, and the poor band is 300 less: 452.8 gives 487 and 187.
        double largest;
        double poor, axis;
    } cases[] = {{0, 100, 400}, {390, 100, 400}, {390.5, 125, 425}, {452.8, 187, 487}, {1000, 735, 1035}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        std::vector<double> values(9, 0.0);
        values[3] = c.largest;
        const SIihsChart chart = BuildIihsChart(values, false);
        EXPECT_EQ(chart.poorHeight, c.poor);
        EXPECT_EQ(chart.axisMaximum, c.axis);
        // The bands' tops: lower leg 150, 225, 300; instrument panel (and the closing blank) 50, 100, 150.
        for (std::size_t place = 0; place < 9; ++place) {
            // The series hold band heights, not tops, so the tops are running sums: 150, then 75
            // more, then 75 more for the lower leg.
            const double good = chart.series[0][place];
            const double acceptable = good + chart.series[1][place];
            const double marginal = acceptable + chart.series[2][place];
            EXPECT_EQ(good, place <= 5 ? 150 : 50) << place;
            EXPECT_EQ(acceptable, place <= 5 ? 225 : 100) << place;
            EXPECT_EQ(marginal, place <= 5 ? 300 : 150) << place;
            EXPECT_EQ(chart.series[3][place], c.poor);
            if (place == 0 || place == 8)
                EXPECT_TRUE(std::isnan(chart.series[4][place])) << "a blank place has no value to draw";
            else
                EXPECT_EQ(chart.series[4][place], values[place]);
        }
        // The lower-leg POOR band reaches the top of the chart once it grows.
        if (c.largest > 390) {
            EXPECT_EQ(300 + c.poor, c.axis);
        }
        ASSERT_EQ(chart.annotations.size(), 4u);
    }
}

TEST(IihsChart, ValueLabelsAreBlackUpToTheLimitAndWhiteAbove)
{
    // Places 1 to 5 lower leg (limit 299), 6 and 7 instrument panel (limit 149).
    const std::vector<double> values{0, 299, 299.5, 0, 12.4, 150, 149, 150, 0};
    const SIihsChart chart = BuildIihsChart(values, true);
    // Four band names and seven value labels.
    ASSERT_EQ(chart.annotations.size(), 11u);
    const SIihsAnnotation bands[] = {{1.25, 125, 0, "|lGOOD"},
                                     {1.25, 200, 0, "|lACCEPTABLE"},
                                     {1.25, 275, 0, "|lMARGINAL"},
                                     {1.25, 375, 0xFFFFFF, "|lPOOR"}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(chart.annotations[k].x, bands[k].x);
        EXPECT_EQ(chart.annotations[k].y, bands[k].y);
        EXPECT_EQ(chart.annotations[k].colour, bands[k].colour);
        EXPECT_EQ(chart.annotations[k].text, bands[k].text);
    }
    // A label sits 10 above its value before rounding: 299.5 is placed at 309.5 but reads "300".
    // The same 150 is black at place 5, where the limit is 299, and white at place 7, where it is
    // 149.
    const struct {
        double y;
        std::uint32_t colour;
        const char* text;
    } labels[] = {{309, 0, "299"},       {309.5, 0xFFFFFF, "300"}, {10, 0, "0"},         {22.4, 0, "12"},
                  {160, 0, "150"},       {159, 0, "149"},          {160, 0xFFFFFF, "150"}};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Label i belongs to place i + 1 and is drawn at x = i + 2, so the first place stands at x
        // = 1.
        const SIihsAnnotation& a = chart.annotations[4 + i];
        EXPECT_EQ(a.x, 2.0 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(a.y, labels[i].y);
        EXPECT_EQ(a.colour, labels[i].colour);
        EXPECT_EQ(a.text, labels[i].text);
    }
}

TEST(IihsChart, CopyTextIsTwoLinesOfSevenFieldsWithWholeNumbers)
{
    // The blank ends are left out and the rest rounded: 12.4 gives 12, 12.6 gives 13, 7.5 gives 8,
    // and 1e3 is written as 1000.
    const std::vector<double> values{0, 12.4, 12.6, 0, 100, 7.5, 149.49, 1e3, 0};
    EXPECT_EQ(IihsCopyText(IihsPointNames(), values),
              "Left FootRest\tLeft Toepan\tCenter Toepan\tRight Toepan\tBrake Pedal\tLeft IP\tRight IP\n"
              "12\t13\t0\t100\t8\t149\t1000");
}

} // namespace
