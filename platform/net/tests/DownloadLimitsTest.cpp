// How far a compressed download may inflate: up to the floor, then 64 times its own size, never past the cap.
#include "platform/net/DownloadLimits.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace platform::net;

TEST(DownloadLimits, TheFloorTheRatioAndTheCap)
{
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t kShare = kInflationFloorBytes / kMaxInflationRatio; // the size whose ratio is the floor
    struct SCase {
        std::uint64_t compressed;
        std::uint64_t cap;
        std::uint64_t limit;
    };
    const SCase cases[] = {
        {0, kDefaultMaxInflatedBytes, kInflationFloorBytes},
        {4086, kDefaultMaxInflatedBytes, kInflationFloorBytes},
        {kShare, kDefaultMaxInflatedBytes, kInflationFloorBytes},
        {kShare + 1, kDefaultMaxInflatedBytes, kInflationFloorBytes + kMaxInflationRatio},
        {kDefaultMaxInflatedBytes / kMaxInflationRatio, kDefaultMaxInflatedBytes, kDefaultMaxInflatedBytes},
        {kDefaultMaxInflatedBytes / kMaxInflationRatio + 1, kDefaultMaxInflatedBytes, kDefaultMaxInflatedBytes},
        {UINT64_MAX, kDefaultMaxInflatedBytes, kDefaultMaxInflatedBytes},
        // A profile's cap below the floor holds for the smallest download.
        {61, 1 * kMiB, 1 * kMiB},
        {4086, 100'000, 100'000},
        {kShare + 1, 16 * kMiB, 16 * kMiB},
        {UINT64_MAX, 64 * kMiB, 64 * kMiB},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compressed << " bytes, cap " << c.cap);
        EXPECT_EQ(InflationLimit(c.compressed, c.cap), c.limit);
    }
}

} // namespace
