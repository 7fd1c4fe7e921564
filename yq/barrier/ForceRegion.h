// The samples in which a barrier carries load: where the total force first and
// last exceeds 50000 N in magnitude, from time zero on.
#pragma once

#include <span>

namespace yq::barrier {

inline constexpr double kLoadedForce = 50000.0; // N

struct SForceRegion {
    int start{0};
    int stop{0};
    bool operator==(const SForceRegion&) const = default;
};

// 0-based indices into the force samples. The search starts at the index of
// time zero (-nfp, 0 when nfp is positive). No sample above the limit gives 0
// and n - 1; a single one at k gives k and n - 1; no samples give 0 and 0.
SForceRegion FindForceRegion(std::span<const double> force, int nfp);

} // namespace yq::barrier
