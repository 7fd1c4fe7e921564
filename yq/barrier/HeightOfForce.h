// The average height of force of a barrier face: force-weighted means of the height of force over time and over a displacement.
#pragma once

#include <vector>

namespace yq::barrier {

struct SHeightAverage {
    double ahof{0.0};
    double variance{0.0};
    double stdDev{0.0};
    double weight{0.0}; // sum(F)
};

// The force-weighted mean of the heights over the first n = min(sizes)
// samples: AHOF = sum(F H) / sum(F) (0 while sum(F) is 0); the variance
// sum F (H - AHOF)^2, divided by (n - 1) sum(F) / n, and its root when n > 1
// and sum(F) is not 0 (else the plain sum and 0). With convergence (whose
// size also bounds n), the running mean at each of those samples.
SHeightAverage AverageHeight(const std::vector<double>& force, const std::vector<double>& height,
                             std::vector<double>* convergence = nullptr);

// The trapezoid force-weighted mean over x: sum((F H)[i-1] + (F H)[i]) dx /
// sum(F[i-1] + F[i]) dx over the points all three have; 0 when the force adds up to 0.
double DisplacementWeightedHeight(const std::vector<double>& x, const std::vector<double>& height,
                                  const std::vector<double>& force);

} // namespace yq::barrier
