// The plot arrays: blocks of the longest signal's length, padded with 2^-52.
#include "yqres/plot/PlotArrays.h"

#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using yqres::BuildPlotArrays;
using yqres::CPlotArrays;

// Checks how BuildPlotArrays lays signals of unequal length into two flat arrays, one block per
// signal. Signal makes ramps that rise by 1 from the given start values, so a value tells which
// curve and which point it came from. The tests compare counts, block positions and padding for
// filled, empty and null signals, and build twice into the same object to see that nothing of the
// earlier build stays.
std::shared_ptr<yq::CNSignal> Signal(int points, double x0, double y0)
{
    auto signal = std::make_shared<yq::CNSignal>();
    std::vector<double> x, y;
    for (int k = 0; k < points; ++k) {
        x.push_back(x0 + k);
        y.push_back(y0 + k);
    }
    signal->GetXData() = std::move(x);
    signal->GetYData() = std::move(y);
    return signal;
}

TEST(PlotArrays, TheNullValueIsTwoToTheMinus52)
{
    // Compares the bits, not a printed decimal: 2^-52 has the exponent field 1023 - 52 = 971 =
    // 0x3CB and a mantissa of zeros.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(yqres::kPlotNullValue), 0x3CB0000000000000u);
    EXPECT_EQ(CPlotArrays{}.nullValue, yqres::kPlotNullValue);
}

TEST(PlotArrays, EachSignalFillsItsBlockAndTheRestIsNull)
{
    struct SCase {
        const char* name;
        std::vector<int> points;
    };
    // 3 and 5 points give 2 blocks of 5, the first ending in two null values. With only empty
    // signals the longest is 0, so both arrays are empty though curveCount is still 2.
    for (const SCase& c : {SCase{"3 and 5", {3, 5}}, SCase{"100, 250, 250", {100, 250, 250}}, SCase{"one", {4}},
                           SCase{"an empty signal among others", {0, 2}}, SCase{"only empty signals", {0, 0}}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<yq::CNSignal>> signals;
        // Starts lie 1000 apart and the longest signal has 250 points, so the ramps never overlap
        // and a value in the wrong block cannot match by chance.
        for (std::size_t i = 0; i < c.points.size(); ++i)
            signals.push_back(Signal(c.points[i], 1000.0 * i, -1000.0 * i));
        CPlotArrays arrays;
        BuildPlotArrays(signals, arrays);
        const int longest = *std::max_element(c.points.begin(), c.points.end());
        // The counts and sizes are asserted, not just expected, because the loops below index the
        // arrays by them.
        ASSERT_EQ(arrays.curveCount, static_cast<int>(c.points.size()));
        ASSERT_EQ(arrays.pointCount, longest);
        ASSERT_EQ(arrays.x.size(), c.points.size() * longest);
        ASSERT_EQ(arrays.y.size(), c.points.size() * longest);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            for (int k = 0; k < longest; ++k) {
                // With 3 and 5 points, point 2 of the second signal is at 1 * 5 + 2 = 7.
                const std::size_t at = i * longest + k;
                EXPECT_EQ(arrays.Index(static_cast<int>(i), k), at);
                if (k < c.points[i]) {
                    EXPECT_EQ(arrays.x[at], 1000.0 * i + k) << i << " " << k;
                    EXPECT_EQ(arrays.y[at], -1000.0 * i + k) << i << " " << k;
                } else {
                    EXPECT_EQ(arrays.x[at], yqres::kPlotNullValue) << i << " " << k;
                    EXPECT_EQ(arrays.y[at], yqres::kPlotNullValue) << i << " " << k;
                }
            }
    }
}

TEST(PlotArrays, ANewBuildReplacesTheOldAndAnEmptyListEmptiesThem)
{
    CPlotArrays arrays;
    const std::vector<std::shared_ptr<yq::CNSignal>> two{Signal(3, 0, 0), Signal(5, 0, 0)};
    BuildPlotArrays(two, arrays);
    // Smaller than the first build, whose 10 values would show as extra elements if they were
    // kept.
    const std::vector<std::shared_ptr<yq::CNSignal>> one{Signal(2, 7, 7)};
    BuildPlotArrays(one, arrays);
    EXPECT_EQ(arrays.curveCount, 1);
    EXPECT_EQ(arrays.pointCount, 2);
    EXPECT_THAT(arrays.x, testing::ElementsAre(7.0, 8.0));
    BuildPlotArrays({}, arrays);
    EXPECT_EQ(arrays.curveCount, 0);
    EXPECT_EQ(arrays.pointCount, 0);
    EXPECT_TRUE(arrays.x.empty());
    EXPECT_TRUE(arrays.y.empty());
    EXPECT_TRUE(arrays.IsEmpty());
}

// A signal whose X list is longer than its Y list stays inside its own block.
TEST(PlotArrays, XValuesPastTheBlockAreNotCopied)
{
    auto odd = std::make_shared<yq::CNSignal>();
    odd->GetXData() = {0, 1, 2, 3, 4, 5};
    // Two Y values against six X values: the expected pointCount of 2 shows that the Y list sets
    // the length. The null pointer in the list below still counts as a curve and gets a block of
    // padding.
    odd->GetYData() = {10, 11};
    const std::vector<std::shared_ptr<yq::CNSignal>> signals{odd, Signal(2, 50, 60), nullptr};
    CPlotArrays arrays;
    BuildPlotArrays(signals, arrays);
    ASSERT_EQ(arrays.pointCount, 2);
    EXPECT_EQ(arrays.curveCount, 3);
    EXPECT_THAT(arrays.x, testing::ElementsAre(0, 1, 50, 51, yqres::kPlotNullValue, yqres::kPlotNullValue));
    EXPECT_THAT(arrays.y, testing::ElementsAre(10, 11, 60, 61, yqres::kPlotNullValue, yqres::kPlotNullValue));
}

} // namespace
