// How large an answer of the web data service may be, and how far its compressed texts may inflate.
#pragma once

#include <cstdint>

namespace platform::net {

// Bodies above this size are refused, whatever the server announces.
inline constexpr std::uint64_t kDefaultMaxBodyBytes = std::uint64_t{256} << 20;

// Test lists and test information texts are pipe-delimited rows that deflate
// by 5 to 30 times, rows of empty columns the most. A download is allowed 64
// times its own size: room for the sparsest list, while a stream made to fill
// the disk (deflate reaches about 1000 times) is stopped at a sixteenth of it.
inline constexpr std::uint64_t kMaxInflationRatio = 64;

// No list or text needs more than the largest answer a session takes.
inline constexpr std::uint64_t kDefaultMaxInflatedBytes = kDefaultMaxBodyBytes;

// The most bytes a compressed download of that size may inflate to: its size
// times the ratio, at most the cap.
constexpr std::uint64_t InflationLimit(std::uint64_t compressedBytes, std::uint64_t cap = kDefaultMaxInflatedBytes)
{
    return compressedBytes > cap / kMaxInflationRatio ? cap : compressedBytes * kMaxInflationRatio;
}

} // namespace platform::net
