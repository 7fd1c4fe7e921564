// The correlation of two signals over their common time span.
#include "yq/signal/Comparison.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>

namespace yq {

void CComparison::Compare(const std::shared_ptr<CNSignal>& reference, const std::shared_ptr<const CNSignal>& compared)
{
    m_correlation = 0.0;
    m_n = 0;
    m_startTime = m_endTime = 0.0;
    if (!reference || !compared)
        return;
    CNSignal copy;
    copy.AssignFrom(compared);
    const double dt = copy.GetDEL();
    if (reference->GetDEL() != dt) {
        reference->Resample(dt);
        reference->ComputeMinMax();
    }
    m_startTime = copy.GetXMin();
    m_endTime = copy.GetXMax();
    if (reference->GetXMin() != m_startTime || reference->GetXMax() != m_endTime) {
        m_startTime = std::max(reference->GetXMin(), copy.GetXMin());
        m_endTime = std::min(reference->GetXMax(), copy.GetXMax());
        // Signals without a common span have nothing to compare.
        if (!(m_startTime < m_endTime))
            return;
        reference->Truncate(m_startTime, m_endTime);
        copy.Truncate(m_startTime, m_endTime);
    }
    const std::vector<double>& a = reference->GetYData();
    const std::vector<double>& c = copy.GetYData();
    m_n = std::min({reference->GetNumberOfPoints(), copy.GetNumberOfPoints(), static_cast<int>(a.size()),
                    static_cast<int>(c.size())});
    if (m_n < 2)
        return;
    double saa = 0.0;
    double scc = 0.0;
    double sac = 0.0;
    for (int k = 0; k < m_n; ++k) {
        const double w = (k == 0 || k == m_n - 1) ? 1.0 : 2.0;
        const double ak = a[static_cast<std::size_t>(k)];
        const double ck = c[static_cast<std::size_t>(k)];
        saa += w * ak * ak;
        scc += w * ck * ck;
        sac += w * ak * ck;
    }
    // The factor dt / 2 of the trapezoid sums cancels; it is kept so that the
    // sums are the integrals they stand for.
    const double half = dt / 2.0;
    saa *= half;
    scc *= half;
    sac *= half;
    if (saa > 0.0 && scc > 0.0)
        m_correlation = sac / (std::sqrt(scc) * std::sqrt(saa));
}

} // namespace yq
