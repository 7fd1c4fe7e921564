// Reducing a curve to what one pixel column can show, so that long channels draw at the speed of short ones.
#pragma once

#include <span>
#include <vector>

namespace platform::chart {

struct ReducedCurve {
    std::vector<double> x;
    std::vector<double> y;
};

// True when the finite X values never fall (NaN entries, the gaps, are passed over).
bool IsNonDecreasing(std::span<const double> x);

// For a curve whose X values do not fall: the points visible between xMin and
// xMax, spread over `columns` pixel columns, reduced per column to its first,
// smallest, largest and last point, in their order. The last point before the
// range and the first after it are kept, so lines run to the edges. A point
// whose X or Y is NaN is a gap: it is kept as a NaN point and ends the column.
ReducedCurve ReduceByColumn(std::span<const double> x, std::span<const double> y, double xMin, double xMax, int columns);

// For any curve: consecutive points that fall into the same pixel (of a plot of
// columns x rows pixels over the given ranges) are merged to the first and the
// last of them; gaps are kept.
ReducedCurve ReduceByPixel(std::span<const double> x, std::span<const double> y, double xMin, double xMax, double yMin,
                           double yMax, int columns, int rows);

// The points of a curve that a plot of that size draws: ReduceByColumn for
// curves whose X does not fall, ReduceByPixel for others.
ReducedCurve ReduceForDrawing(std::span<const double> x, std::span<const double> y, double xMin, double xMax, double yMin,
                              double yMax, int columns, int rows);

} // namespace platform::chart
