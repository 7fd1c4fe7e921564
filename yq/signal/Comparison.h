// How well a signal agrees with a reference over their common time span:
// correlation, differences, areas and moments, magnitude and phase errors.
#pragma once

#include <array>
#include <memory>
#include <optional>

namespace yq {

class CNSignal;

// The errors of resampling and truncation (std::logic_error) pass through.
// A ratio whose divisor is 0 (a constant or all-zero signal, differences
// without spread, nothing in common) is not computed: its getter answers no
// value instead of an infinite or undefined number.
class CComparison {
public:
    virtual ~CComparison() = default;

    // The reference is brought to the compared signal's step and both are cut
    // to their common span (the reference in place, the compared signal on a
    // copy); an empty signal compares nothing. Over the N common points f (reference) and g (compared):
    // - with trapezoid weights w (1 at the ends, 2 inside) and t_i = (i + 1) dt:
    //   correlation sum(w f g) / sqrt(sum(w f^2) sum(w g^2)), 0 for fewer than
    //   two points or an all-zero signal; area and moment errors
    //   |(sum(w t^k f) - sum(w t^k g)) / sum(w t^k f)|, k = 0 to 5;
    // - the differences D = f - g of all points but the last: their sum, sum
    //   of squares, mean square (over N), spread, t statistic and the percent
    //   of the N points with |D| > 4; the largest |f| and |g| of those points;
    // - with the plain sums Sff, Sgg, Sfg: magnitude error sqrt(Sgg / Sff) - 1,
    //   phase error 1 - sqrt(|Sfg|) / sqrt(sqrt(Sgg) sqrt(Sff)), and the
    //   comprehensive error sqrt(magnitude^2 + phase^2).
    void Compare(const std::shared_ptr<CNSignal>& reference, const std::shared_ptr<const CNSignal>& compared);

    double GetCorrelation() const { return m_Correlation.value_or(0.0); }
    bool HasCorrelation() const { return m_Correlation.has_value(); }
    int GetN() const { return m_Points; }
    double GetStartTime() const { return m_WindowStart; }
    double GetEndTime() const { return m_WindowEnd; }

    double GetMaxFirst() const { return m_MaxFirst; }
    double GetMaxSecond() const { return m_MaxSecond; }
    double GetDifferenceSum() const { return m_DifferenceSum; }
    double GetSquaredDifferenceSum() const { return m_SquaredDifferenceSum; }
    std::optional<double> GetMeanSquareDifference() const { return m_MeanSquareDifference; }
    std::optional<double> GetDifferenceStdDev() const { return m_DifferenceStdDev; }
    std::optional<double> GetPercentOver() const { return m_PercentOver; }
    std::optional<double> GetTStatistic() const { return m_TStatistic; }
    std::optional<double> GetAreaError() const { return m_MomentErrors[0]; }
    // k from 1 to 5; no value for another k.
    std::optional<double> GetMomentError(int k) const;
    std::optional<double> GetMagnitudeError() const { return m_MagnitudeError; }
    std::optional<double> GetPhaseError() const { return m_PhaseError; }
    std::optional<double> GetComprehensiveError() const { return m_ComprehensiveError; }

private:
    std::optional<double> m_MeanSquareDifference;
    double m_MaxFirst{0.0};
    double m_MaxSecond{0.0};
    std::optional<double> m_DifferenceStdDev;
    double m_DifferenceSum{0.0};
    double m_SquaredDifferenceSum{0.0};
    std::optional<double> m_PercentOver;
    int m_Points{0};
    // The area error, then the errors of the moments 1 to 5.
    std::array<std::optional<double>, 6> m_MomentErrors{};
    std::optional<double> m_Correlation;
    std::optional<double> m_MagnitudeError;
    std::optional<double> m_PhaseError;
    std::optional<double> m_ComprehensiveError;
    std::optional<double> m_TStatistic;
    double m_WindowStart{0.0};
    double m_WindowEnd{0.0};
};

} // namespace yq
