// The average height of force over time and over a displacement, on hand-worked samples.
#include "yq/barrier/HeightOfForce.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using yq::barrier::AverageHeight;
using yq::barrier::DisplacementWeightedHeight;
using testing::ElementsAre;

// Compares AverageHeight and DisplacementWeightedHeight with results worked out by hand, one table
// of rows for each. The first test also covers the optional output array, which both receives the
// running average and limits how many samples are used. The degenerate rows pin down that a zero
// divisor gives 0 and not NaN.
TEST(HeightOfForce, ForceWeightedMeanSpreadAndConvergence)
{
    struct SCase {
        const char* name;
        std::vector<double> force, height;
        std::size_t convergenceSize;
        // When the forces cancel, ahof is 0 and the variance stays the undivided sum 1 x 100^2 - 1
        // x 200^2 = -30000; stdDev is then 0, not the root of a negative number.
        double ahof, variance, stdDev, weight;
    };
    // 1 and 3 N at 100 and 200 mm: 700 / 4 = 175; (1 x 75^2 + 3 x 25^2) / (1 x 4 / 2) = 3750.
    const SCase cases[] = {
        {"two samples", {1, 3}, {100, 200}, 2, 175.0, 3750.0, std::sqrt(3750.0), 4.0},
        {"the shorter array bounds the samples", {1, 3, 5}, {100, 200}, 3, 175.0, 3750.0, std::sqrt(3750.0), 4.0},
        {"the convergence bounds them too", {1, 3}, {100, 200}, 1, 100.0, 0.0, 0.0, 1.0},
        {"one sample: no spread", {2}, {50}, 1, 50.0, 0.0, 0.0, 2.0},
        {"no force: all 0", {0, 0}, {100, 200}, 2, 0.0, 0.0, 0.0, 0.0},
        {"forces adding up to 0: the plain sum", {1, -1}, {100, 200}, 2, 0.0, -30000.0, 0.0, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is an input here: one slot for two samples leaves only the first, so the
        // average is 100 and not 175.
        std::vector<double> convergence(c.convergenceSize, -1.0);
        const auto average = AverageHeight(c.force, c.height, &convergence);
        EXPECT_DOUBLE_EQ(average.ahof, c.ahof);
        EXPECT_DOUBLE_EQ(average.variance, c.variance);
        EXPECT_DOUBLE_EQ(average.stdDev, c.stdDev);
        EXPECT_DOUBLE_EQ(average.weight, c.weight);
        // Without a convergence the same values, where it did not bound the samples.
        if (c.convergenceSize >= std::min(c.force.size(), c.height.size())) {
            EXPECT_DOUBLE_EQ(AverageHeight(c.force, c.height).ahof, c.ahof);
        }
    }
    // Three slots for two samples: 100 after the first, (100 + 600) / 4 = 175 after the second,
    // and the third keeps its -1.0 because it is not written.
    std::vector<double> running(3, -1.0);
    AverageHeight(std::vector<double>{1, 3}, std::vector<double>{100, 200}, &running);
    EXPECT_THAT(running, ElementsAre(100.0, 175.0, -1.0)) << "only the samples both arrays have";
}

TEST(HeightOfForce, TrapezoidMeanOverTheDisplacement)
{
    struct SCase {
        const char* name;
        std::vector<double> x, height, force;
        // With the third force missing only the first interval counts: (100 + 600) x 5 = 3500 over
        // (1 + 3) x 5 = 20 gives 175.
        double expected;
    };
    // (700 x 5 + 900 x 10) / (4 x 5 + 4 x 10) = 12500 / 60.
    const SCase cases[] = {
        {"three points", {0, 10, 30}, {100, 200, 300}, {1, 3, 1}, 12500.0 / 60.0},
        {"the points all three have", {0, 10, 30}, {100, 200, 300}, {1, 3}, 175.0},
        {"no force", {0, 10, 30}, {100, 200, 300}, {0, 0, 0}, 0.0},
        {"no travel", {5, 5}, {100, 200}, {1, 3}, 0.0},
        {"one point", {0}, {100}, {1}, 0.0},
        {"no points", {}, {}, {}, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(DisplacementWeightedHeight(c.x, c.height, c.force), c.expected);
    }
}

} // namespace
