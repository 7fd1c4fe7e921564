// The flat plot arrays of a signal list.
#include "yqres/plot/PlotArrays.h"

#include "yq/signal/NSignal.h"

#include <algorithm>

namespace yqres {

// Lays signals of different lengths into equal blocks of two flat arrays. BuildPlotArrays takes
// the longest Y as the block length, fills both arrays with the null value and then copies the
// samples over it, so short or absent signals need no padding step.
void CPlotArrays::Clear()
{
    curveCount = 0;
    pointCount = 0;
    x.clear();
    y.clear();
}

void BuildPlotArrays(std::span<const std::shared_ptr<yq::CNSignal>> signals, CPlotArrays& arrays)
{
    arrays.Clear();
    if (signals.empty())
        return;
    std::size_t points = 0;
    for (const auto& signal : signals)
        if (signal)
            points = std::max(points, signal->GetYData().size());
    arrays.curveCount = static_cast<int>(signals.size());
    arrays.pointCount = static_cast<int>(points);
    const std::size_t size = signals.size() * points;
    arrays.x.assign(size, arrays.nullValue);
    arrays.y.assign(size, arrays.nullValue);
    for (std::size_t i = 0; i < signals.size(); ++i) {
        if (!signals[i])
            continue;
        const std::vector<double>& xs = signals[i]->GetXData();
        const std::vector<double>& ys = signals[i]->GetYData();
        const auto block = static_cast<std::ptrdiff_t>(i * points);
        // X is cut to the block length; Y cannot exceed it. With Y lengths 3 and 5, the second
        // block starts at 5.
        std::copy_n(xs.begin(), std::min(xs.size(), points), arrays.x.begin() + block);
        std::copy_n(ys.begin(), ys.size(), arrays.y.begin() + block);
    }
}

} // namespace yqres
