// How large an answer of the web data service may be, and how far its compressed texts may inflate.
#pragma once

#include <cstdint>

namespace platform::net {

// Bodies above this size are refused, whatever the server announces.
inline constexpr std::uint64_t kDefaultMaxBodyBytes = std::uint64_t{256} << 20;

// Test lists and test information texts are pipe-delimited rows that deflate
// by 5 to 30 times, long runs of blanks or repeated rows far more, and none
// reaches 16 MiB: up to that floor a download may inflate to any size within
// the cap. Above it, a download is allowed 64 times its own size, so that a
// stream made to fill the disk (deflate reaches about 1000 times) is stopped
// at the floor or at a sixteenth of what it would write.
inline constexpr std::uint64_t kInflationFloorBytes = std::uint64_t{16} << 20;
inline constexpr std::uint64_t kMaxInflationRatio = 64;

// No list or text needs more than the largest answer a session takes.
inline constexpr std::uint64_t kDefaultMaxInflatedBytes = kDefaultMaxBodyBytes;

// The most bytes a compressed download of that size may inflate to: its size
// times the ratio, at least the floor, at most the cap (also a cap below the floor).
constexpr std::uint64_t InflationLimit(std::uint64_t compressedBytes, std::uint64_t cap = kDefaultMaxInflatedBytes)
{
    const std::uint64_t byRatio =
        compressedBytes > cap / kMaxInflationRatio ? cap : compressedBytes * kMaxInflationRatio;
    const std::uint64_t limit = byRatio > kInflationFloorBytes ? byRatio : kInflationFloorBytes;
    return limit < cap ? limit : cap;
}

} // namespace platform::net
