// The agreement of two signals over their common time span.
#include "yq/signal/Comparison.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>

namespace yq {

namespace {

std::optional<double> Ratio(double numerator, double divisor)
{
    if (divisor == 0.0 || !std::isfinite(numerator) || !std::isfinite(divisor))
        return std::nullopt;
    const double r = numerator / divisor;
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

} // namespace

std::optional<double> CComparison::GetMomentError(int k) const
{
    if (k < 1 || k > 5)
        return std::nullopt;
    return m_MomentErrors[static_cast<std::size_t>(k)];
}

void CComparison::Compare(const std::shared_ptr<CNSignal>& reference, const std::shared_ptr<const CNSignal>& compared)
{
    *this = CComparison();
    // A signal without samples has nothing in common with another.
    if (!reference || !compared || reference->GetYData().empty() || compared->GetYData().empty())
        return;
    CNSignal copy;
    copy.AssignFrom(compared);
    const double dt = copy.GetDEL();
    if (reference->GetDEL() != dt) {
        reference->Resample(dt);
        reference->ComputeMinMax();
    }
    m_WindowStart = copy.GetXMin();
    m_WindowEnd = copy.GetXMax();
    if (reference->GetXMin() != m_WindowStart || reference->GetXMax() != m_WindowEnd) {
        m_WindowStart = std::max(reference->GetXMin(), copy.GetXMin());
        m_WindowEnd = std::min(reference->GetXMax(), copy.GetXMax());
        // Signals without a common span have nothing to compare.
        if (!(m_WindowStart < m_WindowEnd))
            return;
        reference->Truncate(m_WindowStart, m_WindowEnd);
        copy.Truncate(m_WindowStart, m_WindowEnd);
    }
    const std::vector<double>& f = reference->GetYData();
    const std::vector<double>& g = copy.GetYData();
    // Never past the end of either sample array, whatever the point counts say.
    const int n = std::max(0, std::min({reference->GetNumberOfPoints(), copy.GetNumberOfPoints(),
                                        static_cast<int>(f.size()), static_cast<int>(g.size())}));
    m_Points = n;
    if (n == 0)
        return;
    const auto at = [](const std::vector<double>& v, int i) { return v[static_cast<std::size_t>(i)]; };

    std::array<double, 6> af{};
    std::array<double, 6> ag{};
    double pfg = 0.0;
    double pff = 0.0;
    double pgg = 0.0;
    double sff = 0.0;
    double sgg = 0.0;
    double sfg = 0.0;
    for (int i = 0; i < n; ++i) {
        const double fi = at(f, i);
        const double gi = at(g, i);
        const double w = (i == 0 || i == n - 1) ? 1.0 : 2.0;
        const double t = (i + 1) * dt;
        double tk = 1.0;
        for (std::size_t k = 0; k < af.size(); ++k) {
            af[k] += w * tk * fi;
            ag[k] += w * tk * gi;
            tk *= t;
        }
        pfg += w * fi * gi;
        pff += w * fi * fi;
        pgg += w * gi * gi;
        sff += fi * fi;
        sgg += gi * gi;
        sfg += fi * gi;
    }

    // The last point takes no part in the differences and the maxima.
    int overCount = 0;
    m_MaxFirst = std::abs(at(f, 0));
    m_MaxSecond = std::abs(at(g, 0));
    for (int i = 0; i < n - 1; ++i) {
        const double d = at(f, i) - at(g, i);
        m_DifferenceSum += d;
        m_SquaredDifferenceSum += d * d;
        if (std::abs(d) > 4.0)
            ++overCount;
        m_MaxFirst = std::max(m_MaxFirst, std::abs(at(f, i)));
        m_MaxSecond = std::max(m_MaxSecond, std::abs(at(g, i)));
    }

    const double count = n;
    m_PercentOver = overCount * 100.0 / count;
    m_MeanSquareDifference = m_SquaredDifferenceSum / count;
    // Rounding can leave the variance of equal differences a little below 0.
    const double variance = std::max(0.0, (m_SquaredDifferenceSum - m_DifferenceSum * m_DifferenceSum / count) / count);
    m_DifferenceStdDev = std::sqrt(variance);
    m_TStatistic = Ratio(m_DifferenceSum / count, *m_DifferenceStdDev / std::sqrt(count));

    // The factor dt / 2 of the trapezoid sums is kept so that they are the
    // integrals they stand for.
    const double half = dt / 2.0;
    if (n >= 2 && pff > 0.0 && pgg > 0.0)
        m_Correlation = Ratio(half * pfg, std::sqrt(half * pff) * std::sqrt(half * pgg));
    for (std::size_t k = 0; k < af.size(); ++k) {
        if (const auto r = Ratio(af[k] - ag[k], af[k]))
            m_MomentErrors[k] = std::abs(*r);
    }
    if (const auto r = Ratio(std::sqrt(sgg), std::sqrt(sff)))
        m_MagnitudeError = *r - 1.0;
    if (const auto r = Ratio(std::sqrt(std::abs(sfg)), std::sqrt(std::sqrt(sgg) * std::sqrt(sff))))
        m_PhaseError = 1.0 - *r;
    if (m_MagnitudeError && m_PhaseError)
        m_ComprehensiveError = std::hypot(*m_MagnitudeError, *m_PhaseError);
}

} // namespace yq
