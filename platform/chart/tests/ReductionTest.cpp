// Per-pixel reduction: the points each column keeps, gaps, the edges of the view, curves that turn back.
#include "platform/chart/Reduction.h"
#include "platform/chart/Ticks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace platform::chart;
using ::testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ReductionTest, EachColumnKeepsFirstSmallestLargestAndLastInOrder)
{
    // Two columns over [0, 2): column 0 holds x 0 .. 0.9, column 1 holds 1 .. 1.9.
    std::vector<double> x, y;
    const double column0[] = {5, 9, 1, 7, 3}; // largest before smallest
    const double column1[] = {2, 2, 2};
    for (int i = 0; i < 5; ++i)
        x.push_back(i * 0.2), y.push_back(column0[i]);
    for (int i = 0; i < 3; ++i)
        x.push_back(1.0 + i * 0.3), y.push_back(column1[i]);
    const ReducedCurve r = ReduceByColumn(x, y, 0.0, 2.0, 2);
    EXPECT_THAT(r.y, ElementsAre(5, 9, 1, 3, 2, 2));
    EXPECT_THAT(r.x, ElementsAre(0.0, 0.2, 0.4, 0.8, 1.0, 1.6));
}

TEST(ReductionTest, GapsAndTheEdgesOfTheView)
{
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<double> y{0, 1, 2, kNaN, 4, 5, 6, 7, 8, 9};
    // View 2 .. 7 over 100 columns: the point before (1) and after (8) stay; the gap stays a gap.
    const ReducedCurve r = ReduceByColumn(x, y, 2.0, 7.0, 100);
    ASSERT_EQ(r.x.size(), 8u);
    EXPECT_EQ(r.x.front(), 1.0);
    EXPECT_EQ(r.x.back(), 8.0);
    EXPECT_TRUE(std::isnan(r.y[2]));
    EXPECT_EQ(r.x[2], 3.0);
    EXPECT_EQ(r.y[3], 4.0);
    // Many points in few columns: at most four per column (and the edges).
    std::vector<double> bx(100000), by(100000);
    for (std::size_t i = 0; i < bx.size(); ++i)
        bx[i] = static_cast<double>(i), by[i] = std::sin(i * 0.01);
    const ReducedCurve big = ReduceByColumn(bx, by, 0.0, 99999.0, 50);
    EXPECT_LE(big.x.size(), 50u * 4);
    // A gap without X (null X and Y) still reduces.
    const std::vector<double> gx{0, 1, kNaN, 3};
    const std::vector<double> gy{0, 1, kNaN, 3};
    const ReducedCurve g = ReduceByColumn(gx, gy, 0.0, 3.0, 3);
    EXPECT_THAT(g.x, ElementsAre(0.0, 1.0, 1.0, 3.0)); // the gap takes the X before it
    EXPECT_TRUE(std::isnan(g.y[2]));
    EXPECT_TRUE(ReduceByColumn({}, {}, 0.0, 1.0, 10).x.empty());
}

TEST(ReductionTest, CurvesThatTurnBackMergeWithinOnePixel)
{
    const std::vector<double> x{0.0, 0.01, 0.02, 5.0, 0.0};
    const std::vector<double> y{0.0, 0.01, 0.0, 5.0, 0.0};
    EXPECT_FALSE(IsNonDecreasing(x));
    const ReducedCurve r = ReduceForDrawing(x, y, 0.0, 10.0, 0.0, 10.0, 10, 10);
    EXPECT_THAT(r.x, ElementsAre(0.0, 0.02, 5.0, 0.0));
    const std::vector<double> withGap{0, 1, kNaN, 3};
    EXPECT_TRUE(IsNonDecreasing(withGap));
}

TEST(ReductionTest, TicksAreRoundSteps)
{
    EXPECT_EQ(TickStep(0.0, 1.0, 400), 0.2);
    EXPECT_THAT(TickPositions(0.0, 1.0, 400), ElementsAre(0.0, 0.2, 0.4, 0.6, 0.8, 1.0));
    EXPECT_THAT(TickPositions(-35.0, 35.0, 160), ElementsAre(-20.0, 0.0, 20.0));
    EXPECT_TRUE(TickPositions(1.0, 1.0, 100).empty());
    EXPECT_TRUE(TickPositions(0.0, std::numeric_limits<double>::infinity(), 100).empty());
}

TEST(ReductionTest, LongTickTextsBreakAtTheBlankNearestTheirMiddle)
{
    const struct {
        const char* text;
        const char* broken;
    } cases[] = {
        {"Left FootRest", "Left\nFootRest"},
        {"Right Toepan", "Right\nToepan"},
        {"ab cd ef", "ab\ncd ef"}, // blanks at 2 and 5 are both 1.5 from the middle: the earlier
        {"Brake", "Brake"},
        {"", ""},
        {"L Femur Peak Force", "L Femur\nPeak Force"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreakAtMiddleBlank(c.text), c.broken);
    }
}

} // namespace
