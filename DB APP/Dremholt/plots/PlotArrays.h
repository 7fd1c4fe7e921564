// The flat arrays the chart view draws from the current plot's series, and the texts of Copy Data and the marker copy.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"
#include "yqres/plot/PlotArrays.h"

#include <string>
#include <vector>

namespace dremholt {

class CBarrier;

// X and Y as the shared plot arrays hold them (row k = series k, the rest of
// a short row the null value); Z holds the one series of a contour or
// surface plot. The 3-D plots' arrays are then read as a grid of
// curveCount rows of pointCount values. lengths holds the samples each row
// really has.
struct CDremholtArrays {
    yqres::CPlotArrays xy;
    std::vector<double> z;
    std::vector<int> lengths;

    int SeriesCount() const { return xy.curveCount; }
    int PointCount() const { return xy.pointCount; }
};

// Copies the series; true without a plot or for kind 0 (nothing copied),
// false for no series or for a grid without rows. Kinds 29 and 30 have one
// grid row per legend text.
bool CopyPlotArrays(const CPlot* plot, int kind, const PlotSeries& series, const PlotNames& names,
                    const CBarrier* barrier, CDremholtArrays& arrays);

// Copy Data: per point index a line of X and Y pairs of every series
// ("%f\t%f", then "\t%f\t%f"), a short series' cells left empty; contour
// plots one "X\tY\tZ" line per grid cell, surface plots "Z\tX\tY". Lines end
// in CR LF.
std::string CopyDataText(const CPlot& plot, const CDremholtArrays& arrays);
// The marker points as "X\tY" lines; empty without marker points.
std::string MarkerText(const CPlot& plot);

} // namespace dremholt
