// The load-carrying region of a barrier force.
#include "yq/barrier/ForceRegion.h"

#include <cmath>
#include <cstddef>

namespace yq::barrier {

// Finds the loaded stretch of a force record by searching forward from time zero and then backward
// from the end.
SForceRegion FindForceRegion(std::span<const double> force, int nfp)
{
    const int n = static_cast<int>(force.size());
    if (n == 0)
        return {};
    const auto loaded = [&force](int k) { return std::fabs(force[static_cast<std::size_t>(k)]) > kLoadedForce; };
    SForceRegion region;
    region.start = nfp < 0 ? -nfp : 0;
    while (region.start < n && !loaded(region.start))
        ++region.start;
    // With no loaded sample from time zero on, the search restarts from the whole record.
    if (region.start >= n)
        region.start = 0;
    region.stop = n - 1;
    while (region.stop > region.start && !loaded(region.stop))
        --region.stop;
    if (region.stop == region.start)
        region.stop = n - 1;
    return region;
}

} // namespace yq::barrier
