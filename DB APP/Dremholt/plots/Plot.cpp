// The plot base: empty results, no titles, and the span in which the barrier carries load.
#include "DB APP/Dremholt/plots/Plot.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/signal/NSignal.h"

#include <cmath>

namespace dremholt {

bool CPlot::Compute(const std::shared_ptr<CTestInfo>&, PlotSeries& series, PlotNames& names)
{
    series.clear();
    names.clear();
    return true;
}

void CPlot::SetTitles()
{
    m_title.clear();
    m_xLabel.clear();
    m_yLabel.clear();
    m_zLabel.clear();
}

bool CPlot::FindForceSpan(const CTestInfo& testInfo, int& start, int& end)
{
    constexpr double kLoaded = 50000.0; // N
    start = 0;
    end = 0;
    const auto& force = testInfo.m_barrier ? testInfo.m_barrier->GetTotalForce() : nullptr;
    if (!force)
        return true;
    const std::vector<double>& y = force->GetYData();
    const int n = static_cast<int>(y.size());
    const auto at = [&y](int k) { return std::fabs(y[static_cast<std::size_t>(k)]); };
    start = force->GetNFP() < 0 ? -force->GetNFP() : 0;
    while (start < n && !(at(start) > kLoaded))
        ++start;
    if (start >= n)
        start = 0;
    end = n - 1;
    while (end > start && !(at(end) > kLoaded))
        --end;
    if (end == start)
        end = n - 1;
    if (end < 0) // no samples
        end = 0;
    return true;
}

} // namespace dremholt
