// The plot base: empty results, no titles, and the span in which the barrier carries load.
#include "DB APP/Dremholt/plots/Plot.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/barrier/ForceRegion.h"
#include "yq/signal/NSignal.h"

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
    start = 0;
    end = 0;
    const auto& force = testInfo.m_barrier ? testInfo.m_barrier->GetTotalForce() : nullptr;
    if (!force)
        return true;
    const yq::barrier::SForceRegion region = yq::barrier::FindForceRegion(force->GetYData(), force->GetNFP());
    start = region.start;
    end = region.stop;
    return true;
}

} // namespace dremholt
