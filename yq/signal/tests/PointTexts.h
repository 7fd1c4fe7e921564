// Point file texts for the tests: repeated lines, and a text at the largest size with the most points.
#pragma once

#include "yq/signal/Points.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace yq::test {

// count lines "<line>\n".
inline std::string PointLines(std::size_t count, std::string_view line)
{
    std::string text;
    text.reserve(count * (line.size() + 1));
    for (std::size_t i = 0; i < count; ++i)
        text.append(line).push_back('\n');
    return text;
}

// CPoints::kMaxPoints lines "1 2 3" padded with leading zeros to CPoints::kMaxFileBytes bytes:
// a file at both limits, of three values a point.
inline std::string PointTextAtTheLimits()
{
    const std::size_t most = CPoints::kMaxPoints;
    const std::size_t padding = CPoints::kMaxFileBytes - most * 6;
    std::string text;
    text.reserve(CPoints::kMaxFileBytes);
    for (std::size_t i = 0; i < most; ++i)
        text.append(padding / most + (i < padding % most ? 1 : 0), '0').append("1 2 3\n");
    return text;
}

} // namespace yq::test
