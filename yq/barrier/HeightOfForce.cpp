// The average height of force of a barrier face over time and over a displacement.
#include "yq/barrier/HeightOfForce.h"

#include <algorithm>
#include <cmath>

namespace yq::barrier {

// Averages the height of force with the force as weight, once per sample and once as an integral
// over a displacement; both use the length that their inputs share and answer 0 for a zero total
// force.
SHeightAverage AverageHeight(const std::vector<double>& force, const std::vector<double>& height,
                             std::vector<double>* convergence)
{
    SHeightAverage average;
    std::size_t n = std::min(force.size(), height.size());
    if (convergence)
        n = std::min(n, convergence->size());
    double S = 0.0, W = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        S += force[i] * height[i];
        W += force[i];
        if (convergence)
            (*convergence)[i] = W != 0.0 ? S / W : 0.0;
    }
    average.weight = W;
    if (W != 0.0)
        average.ahof = S / W;
    // Needs a second pass, since the deviations are taken from the final mean.
    for (std::size_t i = 0; i < n; ++i)
        average.variance += force[i] * (height[i] - average.ahof) * (height[i] - average.ahof);
    if (n > 1 && W != 0.0) {
        // Forces 1, 1 at heights 1, 3 give mean 2 and sum 2; the divisor is 1 * 2 / 2 = 1, so the
        // variance is 2.
        average.variance /= (static_cast<double>(n) - 1.0) * W / static_cast<double>(n);
        // Negative forces can make the variance negative, hence fabs before the root.
        average.stdDev = std::sqrt(std::fabs(average.variance));
    }
    return average;
}

double DisplacementWeightedHeight(const std::vector<double>& x, const std::vector<double>& height,
                                  const std::vector<double>& force)
{
    const std::size_t count = std::min({x.size(), height.size(), force.size()});
    double numerator = 0.0, denominator = 0.0;
    // Starts at 1 because each step uses the point before; fewer than two points give 0.
    for (std::size_t i = 1; i < count; ++i) {
        const double dx = x[i] - x[i - 1];
        numerator += (force[i - 1] * height[i - 1] + force[i] * height[i]) * dx * 0.5;
        denominator += (force[i - 1] + force[i]) * dx * 0.5;
    }
    return denominator != 0.0 ? numerator / denominator : 0.0;
}

} // namespace yq::barrier
