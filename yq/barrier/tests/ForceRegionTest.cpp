// The load-carrying region of a barrier force on small hand-made forces.
#include "yq/barrier/ForceRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using yq::barrier::FindForceRegion;
using yq::barrier::SForceRegion;

// Runs FindForceRegion on each row of a table and compares the pair of sample indices it returns
// with a hand-worked pair; the row's name labels a failure.
TEST(ForceRegion, FirstAndLastLoadedSampleFromTimeZero)
{
    struct SCase {
        const char* name;
        std::vector<double> force;
        int nfp;
        SForceRegion expected;
    };
    // Load counts by magnitude: in the first row -8e4 at index 4 ends the region, and the 4e4
    // after it is too small. An nfp of -2 starts the search at index 2, so the loads at 0 and 1 do
    // not count.
    const std::vector<SCase> cases = {
        {"loaded from 2 to 4", {0, 1e3, 6e4, 7e4, -8e4, 4e4, 0}, 0, {2, 4}},
        {"never above: whole signal", {0, 5e4, -5e4, 1e4}, 0, {0, 3}},
        {"exactly 50000 is not loaded", {5e4, 5e4, 5e4}, 0, {0, 2}},
        {"one loaded sample k: k to the end", {0, 0, 9e4, 0, 0}, 0, {2, 4}},
        {"loaded before time zero is passed over", {9e4, 9e4, 0, 6e4, 0, 0}, -2, {3, 5}},
        {"a positive NFP starts at the first sample", {6e4, 0, 6e4, 0}, 5, {0, 2}},
        {"time zero after the end: none found", {9e4, 9e4}, -5, {0, 1}},
        {"no samples", {}, 0, {0, 0}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(FindForceRegion(c.force, c.nfp), c.expected) << c.name;
}

} // namespace
