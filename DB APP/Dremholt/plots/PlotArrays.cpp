// Copying a plot's series into the chart arrays and writing them as clipboard text.
#include "DB APP/Dremholt/plots/PlotArrays.h"

#include "DB APP/Dremholt/model/Barrier.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace dremholt {

namespace {

// "%f" in the "C" locale.
void AppendFixed(std::string& text, double value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    text.append(buffer, result.ptr);
}

// All three arrays hold at least the grid's values.
void FitGrid(CDremholtArrays& arrays)
{
    const std::size_t size =
        static_cast<std::size_t>(arrays.SeriesCount()) * static_cast<std::size_t>(arrays.PointCount());
    for (std::vector<double>* values : {&arrays.xy.x, &arrays.xy.y, &arrays.z})
        if (values->size() < size)
            values->resize(size, arrays.xy.nullValue);
}

} // namespace

bool CopyPlotArrays(const CPlot* plot, int kind, const PlotSeries& series, const PlotNames& names,
                    const CBarrier* barrier, CDremholtArrays& arrays)
{
    arrays.xy.Clear();
    arrays.z.clear();
    arrays.lengths.clear();
    if (!plot || kind == plotkind::kNone)
        return true;
    if (series.empty())
        return false;
    yqres::BuildPlotArrays(series, arrays.xy);
    for (const auto& signal : series)
        arrays.lengths.push_back(signal ? static_cast<int>(signal->GetYData().size()) : 0);
    const bool field = plot->IsContour() || plot->IsSurface();
    if (field) {
        arrays.z.assign(arrays.xy.x.size(), arrays.xy.nullValue);
        if (series.front()) {
            const std::vector<double>& z = series.front()->GetZData();
            std::copy_n(z.begin(), std::min(z.size(), arrays.z.size()), arrays.z.begin());
        }
    }
    if (!field && !plot->IsBar3D())
        return true;

    // The grid of the barrier face, or of the legend texts.
    const int values = arrays.SeriesCount() * arrays.PointCount();
    int rows = 0;
    int columns = 0;
    if (kind == plotkind::kLegendGrid1 || kind == plotkind::kLegendGrid2) {
        rows = static_cast<int>(names.size());
        columns = rows > 0 ? values / rows : 0;
    } else if (barrier) {
        rows = barrier->GetRowCount();
        columns = barrier->GetColumnCount();
    }
    if (rows <= 0 || columns <= 0) {
        arrays.xy.Clear();
        arrays.z.clear();
        arrays.lengths.clear();
        return false;
    }
    arrays.xy.curveCount = rows;
    arrays.xy.pointCount = columns;
    arrays.lengths.assign(static_cast<std::size_t>(rows), columns);
    FitGrid(arrays);
    return true;
}

std::string CopyDataText(const CPlot& plot, const CDremholtArrays& arrays)
{
    std::string text;
    const int count = arrays.SeriesCount();
    const int points = arrays.PointCount();
    const auto& x = arrays.xy.x;
    const auto& y = arrays.xy.y;
    if (plot.IsContour() || plot.IsSurface()) {
        const bool surface = !plot.IsContour();
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < points; ++c) {
                const std::size_t i = arrays.xy.Index(r, c);
                if (i >= x.size() || i >= y.size() || i >= arrays.z.size())
                    return text;
                const double order[3] = {surface ? arrays.z[i] : x[i], surface ? x[i] : y[i],
                                         surface ? y[i] : arrays.z[i]};
                for (int v = 0; v < 3; ++v) {
                    if (v > 0)
                        text += '\t';
                    AppendFixed(text, order[v]);
                }
                text += "\r\n";
            }
        return text;
    }
    for (int i = 0; i < points; ++i) {
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                text += '\t';
            const std::size_t at = arrays.xy.Index(k, i);
            const bool filled = static_cast<std::size_t>(k) < arrays.lengths.size() &&
                                i < arrays.lengths[static_cast<std::size_t>(k)] && at < x.size() && at < y.size();
            // A shorter series leaves its cells empty rather than writing the padding as points.
            if (filled)
                AppendFixed(text, x[at]);
            text += '\t';
            if (filled)
                AppendFixed(text, y[at]);
        }
        text += "\r\n";
    }
    return text;
}

std::string MarkerText(const CPlot& plot)
{
    std::string text;
    for (int i = 0; i < plot.GetMarkerPointCount(); ++i) {
        AppendFixed(text, plot.GetMarkerX(i));
        text += '\t';
        AppendFixed(text, plot.GetMarkerY(i));
        text += "\r\n";
    }
    return text;
}

} // namespace dremholt
