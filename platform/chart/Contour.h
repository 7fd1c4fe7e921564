// Level bands and level lines over a grid of values: each grid cell split into two triangles, values linear on each.
#pragma once

#include <vector>

namespace platform::chart {

struct Grid;

// A place on the grid's plane (u, v) with the value w there.
struct GridPoint {
    double u{0}, v{0}, w{0};
};

// The part of one triangle whose values lie in band i (from level i up to level i + 1; the last band upwards).
struct BandPolygon {
    int band{0};
    std::vector<GridPoint> points;
};

struct LevelSegment {
    int level{0};
    GridPoint a, b;
};

// The grid's plane and values: rows x columns points, row after row. A cell
// with a NaN value at any corner is a gap and gives nothing.
struct GridView {
    int rows{0};
    int columns{0};
    const std::vector<double>* u{nullptr};
    const std::vector<double>* v{nullptr};
    const std::vector<double>* w{nullptr};
};

// A contour grid seen as X, Y the plane and Z the value.
GridView ContourView(const Grid& grid);

std::vector<BandPolygon> TraceBands(const GridView& grid, const std::vector<double>& levels);
std::vector<LevelSegment> TraceLevels(const GridView& grid, const std::vector<double>& levels);

} // namespace platform::chart
