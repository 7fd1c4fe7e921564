// Level bands and lines by clipping the grid's triangles.
#include "platform/chart/Contour.h"

#include "platform/chart/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::chart {

namespace {

using Polygon = std::vector<GridPoint>;

// Cuts a grid of values into filled level bands and level lines. ForEachTriangle checks the grid
// and hands out two triangles per cell; TraceBands clips each triangle between neighbouring
// levels, and TraceLevels joins the two edge points where a level crosses it. Both take their
// crossing points from Lerp, which divides by the difference of the end values and so may only be
// called for an edge whose ends lie on different sides of the level. The results keep no link to
// the grid.
GridPoint Lerp(const GridPoint& a, const GridPoint& b, double level)
{
    const double t = (level - a.w) / (b.w - a.w);
    // The level itself is stored as w, not an interpolated value, so rounding cannot put the new
    // point on the wrong side in a later clip.
    return {a.u + t * (b.u - a.u), a.v + t * (b.v - a.v), level};
}

// The part of the polygon with w >= level (keepAbove) or w < level.
Polygon Clip(const Polygon& in, double level, bool keepAbove)
{
    Polygon out;
    // A value equal to the level counts as above it, so a point on a boundary belongs to the upper
    // band only.
    const auto inside = [&](const GridPoint& p) { return keepAbove ? p.w >= level : p.w < level; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const GridPoint& a = in[i];
        const GridPoint& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia)
            out.push_back(a);
        // An edge from w 2 to w 6 cut at level 3 gives t = 0.25, a quarter of the way along.
        if (ia != ib)
            out.push_back(Lerp(a, b, level));
    }
    return out;
}

template <class Visit>
void ForEachTriangle(const GridView& g, Visit visit)
{
    if (g.rows < 2 || g.columns < 2 || g.u == nullptr || g.v == nullptr || g.w == nullptr)
        return;
    // Widened before multiplying, so large row and column counts do not overflow int. Arrays
    // shorter than this give no triangles at all.
    const auto needed = static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns);
    if (g.u->size() < needed || g.v->size() < needed || g.w->size() < needed)
        return;
    const auto at = [&](int r, int c) {
        const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(g.columns) + static_cast<std::size_t>(c);
        return GridPoint{(*g.u)[i], (*g.v)[i], (*g.w)[i]};
    };
    for (int r = 0; r + 1 < g.rows; ++r)
        for (int c = 0; c + 1 < g.columns; ++c) {
            const GridPoint p00 = at(r, c), p01 = at(r, c + 1), p10 = at(r + 1, c), p11 = at(r + 1, c + 1);
            const auto valid = [](const GridPoint& p) {
                return std::isfinite(p.u) && std::isfinite(p.v) && std::isfinite(p.w);
            };
            if (!valid(p00) || !valid(p01) || !valid(p10) || !valid(p11))
                continue;
            // Both triangles share the diagonal p00 to p11 and keep the same turning direction.
            visit(p00, p01, p11);
            visit(p00, p11, p10);
        }
}

} // namespace

GridView ContourView(const Grid& grid)
{
    return {grid.rows, grid.columns, &grid.x, &grid.y, &grid.z};
}

std::vector<BandPolygon> TraceBands(const GridView& grid, const std::vector<double>& levels)
{
    std::vector<BandPolygon> bands;
    if (levels.empty())
        return bands;
    ForEachTriangle(grid, [&](const GridPoint& a, const GridPoint& b, const GridPoint& c) {
        const double low = std::min({a.w, b.w, c.w});
        const double high = std::max({a.w, b.w, c.w});
        // Bands that this triangle reaches: from the one holding its lowest value up.
        int first = static_cast<int>(std::upper_bound(levels.begin(), levels.end(), low) - levels.begin()) - 1;
        // With levels 0, 10, 20 a lowest value of 12 starts at band 1; one below 0 gives -1 and is
        // raised to band 0.
        first = std::max(first, 0);
        const int count = static_cast<int>(levels.size());
        for (int band = first; band < count; ++band) {
            // Stopping here relies on levels in ascending order, as does the binary search above.
            if (levels[static_cast<std::size_t>(band)] > high)
                break;
            Polygon piece = Clip({a, b, c}, levels[static_cast<std::size_t>(band)], true);
            if (band + 1 < count && !piece.empty())
                piece = Clip(piece, levels[static_cast<std::size_t>(band) + 1], false);
            // Two equal levels leave nothing between them; that empty piece is dropped here.
            if (piece.size() >= 3)
                bands.push_back({band, std::move(piece)});
        }
    });
    return bands;
}

std::vector<LevelSegment> TraceLevels(const GridView& grid, const std::vector<double>& levels)
{
    std::vector<LevelSegment> segments;
    ForEachTriangle(grid, [&](const GridPoint& a, const GridPoint& b, const GridPoint& c) {
        const double low = std::min({a.w, b.w, c.w});
        const double high = std::max({a.w, b.w, c.w});
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const double level = levels[k];
            // A triangle that is flat at the level gives no line, and one that only rises from it
            // leaves the line to its neighbour below.
            if (level <= low || level > high)
                continue;
            GridPoint found[3];
            int n = 0;
            const GridPoint* corners[] = {&a, &b, &c};
            for (int e = 0; e < 3 && n < 2; ++e) {
                const GridPoint& p = *corners[e];
                const GridPoint& q = *corners[(e + 1) % 3];
                // The same below-or-not test as in Clip. Corners 1, 4 and 6 at level 4 cross on
                // the edges 1-4 and 6-1 only, so a corner exactly on the level is not found twice.
                if ((p.w < level) != (q.w < level))
                    found[n++] = Lerp(p, q, level);
            }
            if (n == 2)
                segments.push_back({static_cast<int>(k), found[0], found[1]});
        }
    });
    return segments;
}

} // namespace platform::chart
