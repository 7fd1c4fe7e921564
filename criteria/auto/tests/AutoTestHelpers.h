// Tests of the automatic criteria: two pulses in one channel.
#pragma once

#include <cstddef>
#include <vector>

namespace criteria::autotest {

// The samples of two channels added, as long as the first.
inline std::vector<double> Sum(std::vector<double> a, const std::vector<double>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        a[i] += b[i];
    return a;
}

} // namespace criteria::autotest
