// Drawing the 3-D charts: titles, walls with their grids, axes and labels, then bars, facets or polygons from the farthest to the nearest.
#include "platform/chart/Contour.h"
#include "platform/chart/LevelLegend.h"
#include "platform/chart/Projection.h"
#include "platform/chart/Scene3DView.h"
#include "platform/chart/Ticks.h"
#include "platform/ui/Text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::chart {

namespace {

using platform::ui::ToQString;

// Start value for a growing range: with low at plus and high at minus infinity, the first finite
// value replaces both.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kCube = 9.9; // polygon charts span -9.9 to 9.9 on every axis

// Red sits in the lowest byte of a COLORREF, so 0x0000C0 gives red 192, green 0 and blue 0.
QColor Colour(COLORREF c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Scales the three channels alike and rounds to the nearest step: 100 at light 0.65 becomes 65.
// The clamp keeps a light above 1 from pushing a channel past 255.
QColor Shade(const QColor& c, double light)
{
    const auto f = [light](int v) { return std::clamp(static_cast<int>(v * light + 0.5), 0, 255); };
    return QColor(f(c.red()), f(c.green()), f(c.blue()));
}

// One face to draw: its outline on screen, its depth, its colour and the lines drawn on it.
struct Face {
    QPolygonF outline;
    // Larger is farther away. DrawScene sorts all faces by this one number, so it stands for the
    // face as a whole.
    double depth{0};
    QColor fill;
    bool edges{false};
    QColor edgeColour;
    // Drawn directly after the face's own fill, in screen coordinates.
    std::vector<QLineF> lines;
};

// NaN and infinite values are passed over, since a single one would ruin the scale of the whole
// axis.
void Grow(double& low, double& high, double v)
{
    if (std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
}

// Guarantees low < high for the projection, the ticks and the clamps in AddBars. A range that
// nothing has grown, or one with its ends reversed, becomes 0 to 1. A single value is widened by a
// tenth on each side, so 5 gives 4.5 to 5.5, and 0 gives -1 to 1.
void Settle(double& low, double& high)
{
    if (!(low <= high))
        low = 0, high = 1;
    else if (low == high)
        low -= low == 0 ? 1 : std::abs(low) * 0.1, high += high == 0 ? 1 : std::abs(high) * 0.1;
}

// The data box of the scene.
Box3 DataBox(const Scene3D& scene)
{
    Box3 box{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
    switch (scene.kind) {
    case Scene3D::Kind::Polygons:
        // Returns at once, so fixed Y limits have no effect on polygon charts.
        return {{-kCube, -kCube, -kCube}, {kCube, kCube, kCube}};
    case Scene3D::Kind::Bars:
        // Bars are centred on whole numbers, and half a unit is added at each end: four columns
        // span -0.5 to 3.5. The max with 1 keeps an empty grid from giving a reversed range.
        box.min.x = -0.5, box.max.x = std::max(scene.grid.columns, 1) - 0.5;
        box.min.z = -0.5, box.max.z = std::max(scene.grid.rows, 1) - 0.5;
        // Zero is put in first because bars rise or hang from it, so the automatic range contains
        // the base line even when all values are far above it.
        box.min.y = 0, box.max.y = 0;
        for (const double y : scene.grid.y)
            Grow(box.min.y, box.max.y, y);
        break;
    case Scene3D::Kind::Surface:
        // A point without a finite Y adds nothing on any axis, so the X and Z of holes do not
        // stretch the box. X and Z are read with Y's index and must be at least as long as Y.
        for (std::size_t i = 0; i < scene.grid.y.size(); ++i) {
            if (!std::isfinite(scene.grid.y[i]))
                continue;
            Grow(box.min.x, box.max.x, scene.grid.x[i]);
            Grow(box.min.y, box.max.y, scene.grid.y[i]);
            Grow(box.min.z, box.max.z, scene.grid.z[i]);
        }
        break;
    }
    // A given limit replaces the end found from the data. This comes before Settle, so a minimum
    // above the maximum is caught there as well.
    if (scene.yRange.min)
        box.min.y = *scene.yRange.min;
    if (scene.yRange.max)
        box.max.y = *scene.yRange.max;
    Settle(box.min.x, box.max.x);
    Settle(box.min.y, box.max.y);
    Settle(box.min.z, box.max.z);
    return box;
}

// Light on a face from its normal in the turned frame: faces towards the viewer and upwards are brightest.
double LightOf(const CProjection& projection, const Vec3& a, const Vec3& b, const Vec3& c)
{
    // The corners are brought to the box's proportions and turned first, so the light follows the
    // face as it is seen and not the units of the data.
    const Vec3 p = projection.Turn(projection.Normalise(a));
    const Vec3 q = projection.Turn(projection.Normalise(b));
    const Vec3 r = projection.Turn(projection.Normalise(c));
    const Vec3 u{q.x - p.x, q.y - p.y, q.z - p.z}, v{r.x - p.x, r.y - p.y, r.z - p.z};
    // The cross product of two edges is perpendicular to the face. Its length is zero when the
    // three corners lie on one line; such a face has no direction and gets full light.
    Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length <= 0)
        return 1.0;
    // Towards the viewer is -depth; the light comes from the viewer, a little from above.
    const double toward = std::abs(n.z) / length;
    // Absolute values make the result independent of the order in which the corners run round the
    // face.
    const double up = std::abs(n.y) / length;
    // A face square to the viewer gets 0.90, a level one 0.70 and an upright one seen edge-on
    // 0.55, so no face turns black.
    return 0.55 + 0.35 * toward + 0.15 * up;
}

QPointF At(const CProjection& projection, const Vec3& p)
{
    const ScreenPoint s = projection.Project(p);
    return {s.x, s.y};
}

double DepthOf(const CProjection& projection, const Vec3& p)
{
    return projection.Project(p).depth;
}

// Stacks the title lines from the top and returns what is left below them. An empty text takes no
// height, so a chart without titles gives nearly the whole area to the plot.
QRect DrawTitles(QPainter& painter, const QRect& rect, const ChartModel& model)
{
    int top = rect.top() + 4;
    const auto line = [&](const std::string& text, int points, bool bold, QColor colour) {
        if (text.empty())
            return;
        QFont font("DejaVu Sans", points, bold ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        painter.setPen(colour);
        const int h = QFontMetrics(font).height();
        painter.drawText(QRect(rect.left(), top, rect.width(), h), Qt::AlignHCenter | Qt::AlignVCenter, ToQString(text));
        // Moves the shared top down by the height of this line's own font, which is how the next
        // line and the returned rectangle learn where to start.
        top += h + 2;
    };
    const QColor text = Colour(model.deskFore);
    line(model.title, 12, true, text);
    line(model.subtitle, 10, false, text);
    for (const std::string& extra : model.extraTitles) {
        const MarkerText t = ParseMarkerText(extra);
        line(t.text, 10, t.bold, text);
    }
    line(model.error, 9, false, QColor(200, 0, 0));
    // With many title lines little or no height may remain; DrawScene checks the plot size before
    // it draws on.
    return QRect(rect.left(), top, rect.width(), rect.bottom() - top);
}

// The walls behind the data: the floor and the two back walls, with grid lines at the ticks.
struct Walls {
    double backX; // the x of the wall across x that lies behind
    double backZ;
    double frontX, frontZ;
};

// Compares the depths of the middles of opposite box sides; the deeper one is the back. At equal
// depth the minimum side counts as the back. The answer depends on the view angle, so it is worked
// out anew for each drawing, and it also decides where the labels go.
Walls FindWalls(const CProjection& projection, const Box3& box)
{
    const double midY = (box.min.y + box.max.y) / 2, midX = (box.min.x + box.max.x) / 2, midZ = (box.min.z + box.max.z) / 2;
    const bool xMaxBehind = DepthOf(projection, {box.max.x, midY, midZ}) > DepthOf(projection, {box.min.x, midY, midZ});
    const bool zMaxBehind = DepthOf(projection, {midX, midY, box.max.z}) > DepthOf(projection, {midX, midY, box.min.z});
    return {xMaxBehind ? box.max.x : box.min.x, zMaxBehind ? box.max.z : box.min.z, xMaxBehind ? box.min.x : box.max.x,
            zMaxBehind ? box.min.z : box.max.z};
}

// The filled areas come first and the grid lines after them, or the fills would cover the lines.
// The data faces are drawn later over both. An empty tick list simply gives no lines in that
// direction.
void DrawWalls(QPainter& painter, const CProjection& projection, const Box3& box, const Walls& walls,
               const Scene3D& scene, const ChartModel& model, const std::vector<double>& xTicks,
               const std::vector<double>& yTicks, const std::vector<double>& zTicks)
{
    const QColor fore = Colour(model.graphFore);
    QColor grid = fore;
    grid.setAlpha(80);
    const auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, QColor fill) {
        painter.setPen(QPen(fore, 1));
        painter.setBrush(fill);
        painter.drawPolygon(QPolygonF{At(projection, a), At(projection, b), At(projection, c), At(projection, d)});
    };
    const double y0 = box.min.y, y1 = box.max.y;
    if (scene.walls >= 1)
        quad({box.min.x, y0, box.min.z}, {box.max.x, y0, box.min.z}, {box.max.x, y0, box.max.z}, {box.min.x, y0, box.max.z},
             Colour(scene.floorColour));
    // Only the two back walls are drawn; a front wall would stand between the viewer and the
    // floor.
    if (scene.walls >= 2) {
        quad({walls.backX, y0, box.min.z}, {walls.backX, y1, box.min.z}, {walls.backX, y1, box.max.z},
             {walls.backX, y0, box.max.z}, Colour(scene.wallColour));
        quad({box.min.x, y0, walls.backZ}, {box.min.x, y1, walls.backZ}, {box.max.x, y1, walls.backZ},
             {box.max.x, y0, walls.backZ}, Colour(scene.wallColour));
    }
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    const auto segment = [&](Vec3 a, Vec3 b) { painter.drawLine(At(projection, a), At(projection, b)); };
    for (const double y : yTicks)
        if (scene.walls >= 2) {
            segment({walls.backX, y, box.min.z}, {walls.backX, y, box.max.z});
            segment({box.min.x, y, walls.backZ}, {box.max.x, y, walls.backZ});
        }
    // Each X tick makes one line across the floor and one up the wall at backZ, and the two meet
    // at the floor's back edge.
    for (const double x : xTicks) {
        if (scene.walls >= 1)
            segment({x, y0, box.min.z}, {x, y0, box.max.z});
        if (scene.walls >= 2)
            segment({x, y0, walls.backZ}, {x, y1, walls.backZ});
    }
    for (const double z : zTicks) {
        if (scene.walls >= 1)
            segment({box.min.x, y0, z}, {box.max.x, y0, z});
        if (scene.walls >= 2)
            segment({walls.backX, y0, z}, {walls.backX, y1, z});
    }
}

// Texts along one edge of the box, pushed away from the box's middle on screen.
void DrawEdgeLabels(QPainter& painter, const CProjection& projection, const Box3& box,
                    const std::vector<std::pair<Vec3, QString>>& labels, const QString& title, double push)
{
    // The projected middle of the box is the point all labels are pushed away from, which puts
    // them outside the box at any view angle.
    const Vec3 middle{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2};
    const QPointF centre = At(projection, middle);
    const QFontMetricsF metrics(painter.font());
    QPointF sum;
    QPointF awaySum;
    std::vector<QRectF> drawn;
    double widest = 0;
    // The widest label is needed before the first is placed, because the title's distance is
    // reckoned from it for every label.
    for (const auto& [at, text] : labels)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    for (const auto& [at, text] : labels) {
        const QPointF p = At(projection, at);
        QPointF away = p - centre;
        const double length = std::hypot(away.x(), away.y());
        // Reduces the direction to length 1 so that push is a distance in pixels. A label exactly
        // on the centre has no direction and goes straight down, as screen Y grows downwards.
        away = length > 0 ? away / length : QPointF(0, 1);
        const QPointF where = p + away * push;
        const QRectF r = metrics.boundingRect(text);
        // drawText takes the left end of the baseline, so the text is moved left by half its width
        // and down by about half its ascent to centre it on the point.
        const QPointF baseline(where.x() - r.width() / 2, where.y() + metrics.ascent() / 2 - 1);
        painter.drawText(baseline, text);
        drawn.push_back(QRectF(baseline.x(), baseline.y() - metrics.ascent(), r.width(), metrics.height()));
        awaySum += away;
        // The title stands clear of the numbers: beside them along an upright edge, below them along a flat one.
        const double titleWidth = metrics.horizontalAdvance(title);
        // With away (0.9, 0.44), 0.9 exceeds 0.66 and the title goes sideways: for numbers 30 wide
        // and a title 60 wide, by 15 + 30 + 8 = 53 pixels. With away (0.6, 0.8), 0.6 does not
        // exceed 1.2 and it goes below or above.
        const QPointF offset = std::abs(away.x()) > std::abs(away.y()) * 1.5
                                   ? QPointF((away.x() < 0 ? -1 : 1) * (widest / 2 + titleWidth / 2 + 8), 0)
                                   : QPointF(away.x() * (widest / 2 + 10), away.y() * (metrics.height() + 4));
        sum += where + offset;
    }
    // Without labels there is no position to average, and the division below would be by zero, so
    // the title is left out too.
    if (!title.isEmpty() && !labels.empty()) {
        QPointF where = sum / static_cast<double>(labels.size());
        const QRectF r = metrics.boundingRect(title);
        // Along a slanting edge the wide title can reach over the numbers beside it: moved out until it is clear.
        const double length = std::hypot(awaySum.x(), awaySum.y());
        const QPointF out = length > 0 ? awaySum / length : QPointF(0, 1);
        const auto box = [&](const QPointF& at) {
            return QRectF(at.x() - r.width() / 2, at.y() + metrics.ascent() / 2 - metrics.ascent(), r.width(),
                          metrics.height());
        };
        // Moves outwards 2 pixels at a time, 80 at most. If the place is still not clear by then,
        // the title is drawn there anyway.
        for (int step = 0; step < 40; ++step) {
            const QRectF place = box(where);
            if (std::none_of(drawn.begin(), drawn.end(), [&](const QRectF& d) { return d.intersects(place); }))
                break;
            where += out * 2.0;
        }
        painter.drawText(QPointF(where.x() - r.width() / 2, where.y() + metrics.ascent() / 2), title);
    }
}

// Turns each grid value into a box and adds those of its sides that face the viewer. It only
// collects faces; the order of drawing is settled later in DrawScene, across all bars.
void AddBars(std::vector<Face>& faces, const CProjection& projection, const Scene3D& scene, const Box3& box)
{
    const Grid& g = scene.grid;
    // Bars stand 1 apart and are 0.66 wide, which leaves a gap of 0.34 between neighbours.
    const double half = 0.33;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            const double v = g.y[static_cast<std::size_t>(r) * static_cast<std::size_t>(g.columns) + static_cast<std::size_t>(c)];
            if (!std::isfinite(v))
                continue;
            // The base is zero, or the nearest end of the box when zero lies outside it: in a box
            // from 10 to 20 the bars stand on 10. A value of -3 gives y0 -3 and y1 0, a bar
            // hanging from zero. Values beyond the box are cut off at its edge.
            const double base = std::clamp(0.0, box.min.y, box.max.y);
            const double top = std::clamp(v, box.min.y, box.max.y);
            const double y0 = std::min(base, top), y1 = std::max(base, top);
            const double x0 = c - half, x1 = c + half, z0 = r - half, z1 = r + half;
            // One colour per row, starting over when the rows outnumber the colours: with three
            // colours, row 4 takes colour 1. Without any colours the bars are grey.
            const QColor colour = Colour(scene.rowColours.empty() ? 0x808080u : scene.rowColours[static_cast<std::size_t>(r) % scene.rowColours.size()]);
            // One box; its faces that look towards the viewer, sorted by the box's middle.
            const double depth = DepthOf(projection, {c * 1.0, (y0 + y1) / 2, r * 1.0});
            // The index encodes the corner: add 1 for x1, 2 for y1 and 4 for z1. Corner 5 is
            // therefore x1, y0, z1. The sides below refer to these indexes.
            const Vec3 p[8] = {{x0, y0, z0}, {x1, y0, z0}, {x0, y1, z0}, {x1, y1, z0},
                               {x0, y0, z1}, {x1, y0, z1}, {x0, y1, z1}, {x1, y1, z1}};
            struct Side {
                int a, b, c, d;
                Vec3 normal;
                double light;
            };
            // The four indexes of a side run round its edge, as in 0, 1, 3, 2; in the order 0, 1,
            // 2, 3 the outline would cross itself. The last number is the light used when shading
            // is on.
            const Side sides[] = {{0, 1, 3, 2, {0, 0, -1}, 0.80}, {4, 5, 7, 6, {0, 0, 1}, 0.80},
                                  {0, 4, 6, 2, {-1, 0, 0}, 0.65}, {1, 5, 7, 3, {1, 0, 0}, 0.65},
                                  {2, 3, 7, 6, {0, 1, 0}, 1.00}, {0, 1, 5, 4, {0, -1, 0}, 0.50}};
            // Subtracting the turned origin from a turned normal leaves the pure direction,
            // whatever shift the turn may contain.
            const Vec3 origin = projection.Turn({0, 0, 0});
            for (const Side& s : sides) {
                const Vec3 n = projection.Turn(s.normal);
                if (n.z - origin.z >= 0)
                    continue; // looks away from the viewer
                Face f;
                f.outline = {At(projection, p[s.a]), At(projection, p[s.b]), At(projection, p[s.c]), At(projection, p[s.d])};
                // Within the box the top is drawn last.
                f.depth = depth - (s.normal.y > 0 ? 1e-6 : 0);
                f.fill = scene.shading ? Shade(colour, s.light) : colour;
                f.edges = true;
                f.edgeColour = colour.darker(160);
                // The sides of one bar share the depth of its middle apart from the tiny step for
                // the top, so whole bars are ordered against each other.
                faces.push_back(std::move(f));
            }
        }
}

// Makes one four-cornered face of every cell between neighbouring rows and columns; a grid of 3
// rows and 4 columns gives at most 2 x 3 = 6. X, Y and Z must hold a value for each grid point.
void AddSurface(std::vector<Face>& faces, const CProjection& projection, const Scene3D& scene)
{
    const Grid& g = scene.grid;
    if (g.rows < 2 || g.columns < 2)
        return;
    const auto index = [&](int r, int c) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(g.columns) + static_cast<std::size_t>(c);
    };
    // All points are projected once beforehand because an inner point is shared by four cells.
    std::vector<ScreenPoint> screen(g.y.size());
    for (std::size_t i = 0; i < g.y.size(); ++i)
        screen[i] = projection.Project({g.x[i], g.y[i], g.z[i]});
    const QColor plain = Colour(scene.rowColours.empty() ? 0x0000C0u : scene.rowColours.front());
    for (int r = 0; r + 1 < g.rows; ++r)
        for (int c = 0; c + 1 < g.columns; ++c) {
            // The corners run round the cell, so the outline does not cross itself. The later
            // steps count on this order, in which k[1] and k[3] are the neighbours of k[0].
            const std::size_t k[4] = {index(r, c), index(r, c + 1), index(r + 1, c + 1), index(r + 1, c)};
            // One corner that is not finite drops the whole cell, so a single missing inner point
            // leaves a hole of four cells.
            if (!std::all_of(std::begin(k), std::end(k), [&](std::size_t i) {
                    return std::isfinite(g.y[i]) && std::isfinite(g.x[i]) && std::isfinite(g.z[i]);
                }))
                continue;
            Face f;
            double depth = 0, value = 0;
            for (const std::size_t i : k) {
                f.outline << QPointF(screen[i].x, screen[i].y);
                depth += screen[i].depth;
                value += g.y[i];
            }
            f.depth = depth / 4;
            // The mean height of the corners picks the level: heights 1, 2, 3 and 6 are coloured
            // as 3.
            const QColor colour = scene.levelColours && !scene.levels.levels.empty() ? Colour(scene.levels.ColourOf(value / 4)) : plain;
            const Vec3 a{g.x[k[0]], g.y[k[0]], g.z[k[0]]}, b{g.x[k[1]], g.y[k[1]], g.z[k[1]]}, d{g.x[k[3]], g.y[k[3]], g.z[k[3]]};
            // Level colours are left unshaded, since light would turn them into colours that stand
            // for no level. For plain facets the light comes from three corners; the fourth is not
            // looked at, even if the cell is warped.
            f.fill = scene.shading && !scene.levelColours ? Shade(colour, LightOf(projection, a, b, d)) : colour;
            f.edges = scene.edges;
            f.edgeColour = Colour(scene.edgeColour);
            if (scene.levelLines && !scene.levels.levels.empty()) {
                // The level lines inside this cell, so that nearer facets cover them as they cover the facet.
                const std::vector<double> us{g.x[k[0]], g.x[k[1]], g.x[k[3]], g.x[k[2]]};
                // The tracer is given a 2 x 2 grid row after row, hence the order 0, 1, 3, 2
                // instead of the order round the outline.
                const std::vector<double> vs{g.z[k[0]], g.z[k[1]], g.z[k[3]], g.z[k[2]]};
                const std::vector<double> ws{g.y[k[0]], g.y[k[1]], g.y[k[3]], g.y[k[2]]};
                // Height is the traced value w, while X and Z are the plane u, v; the ends are
                // therefore put back as u, w, v to make X, Y, Z. The three lists are passed by
                // address and have to live until the tracing is done.
                for (const LevelSegment& s : TraceLevels({2, 2, &us, &vs, &ws}, scene.levels.levels))
                    f.lines.emplace_back(At(projection, {s.a.u, s.a.w, s.a.v}), At(projection, {s.b.u, s.b.w, s.b.v}));
            }
            faces.push_back(std::move(f));
        }
}

void AddPolygons(std::vector<Face>& faces, const CProjection& projection, const Scene3D& scene)
{
    for (const PolygonData& p : scene.polygons) {
        // At most four vertices are read, the size of v, whatever count the data gives. Fewer than
        // three make no area and are skipped.
        const int n = std::clamp(static_cast<int>(p.vertexCount), 0, 4);
        if (n < 3)
            continue;
        Face f;
        Vec3 v[4];
        bool finite = true;
        for (int i = 0; i < n; ++i) {
            v[i] = {p.vertices[i][0], p.vertices[i][1], p.vertices[i][2]};
            finite = finite && std::isfinite(v[i].x) && std::isfinite(v[i].y) && std::isfinite(v[i].z);
        }
        if (!finite)
            continue;
        for (int i = 0; i < n; ++i) {
            const ScreenPoint s = projection.Project(v[i]);
            f.outline << QPointF(s.x, s.y);
            // Adding a share of 1/n per corner gives the mean depth without a second pass.
            f.depth += s.depth / n;
        }
        const QColor colour = Colour(p.colour & 0xFFFFFFu);
        f.fill = scene.shading ? Shade(colour, LightOf(projection, v[0], v[1], v[2])) : colour;
        f.edges = scene.edges;
        f.edgeColour = colour.darker(170);
        faces.push_back(std::move(f));
    }
}

} // namespace

// Draws the background and titles, then sets up the box, the projection and the back walls in that
// order, as each needs the one before. Walls, sorted faces, labels and legend follow from back to
// front. A negative angle means the scene's own; any other replaces it for this drawing without
// changing the model.
void DrawScene(QPainter& painter, const QRect& rect, const ChartModel& model, int angle)
{
    painter.save();
    painter.fillRect(rect, Colour(model.deskBack));
    const QRect below = DrawTitles(painter, rect, model);
    // Without a scene the background and the titles, including the error line, are still shown.
    // Each early return has to restore the painter saved above.
    if (!model.scene) {
        painter.restore();
        return;
    }
    const Scene3D& scene = *model.scene;
    const bool legend = scene.kind == Scene3D::Kind::Surface && scene.levels.legend && !scene.levels.levels.empty();
    // The margins hold the axis numbers and titles; on the right 110 pixels instead of 50 are kept
    // free when the colour scale is shown.
    const QRect plot = below.adjusted(80, 16, legend ? -110 : -50, -60);
    if (plot.width() < 20 || plot.height() < 20) {
        painter.restore();
        return;
    }
    const Box3 box = DataBox(scene);
    const CProjection projection(box, angle < 0 ? scene.angle : angle, scene.elevation, plot.left(), plot.top(),
                                 plot.width(), plot.height());
    const Walls walls = FindWalls(projection, box);

    // Ticks: point and row labels name the bars' columns and rows.
    const bool bars = scene.kind == Scene3D::Kind::Bars;
    std::vector<double> xTicks, zTicks;
    if (bars) {
        // Bar positions are the whole numbers 0, 1, 2 and so on, the same centres AddBars uses, so
        // each label stands at its bar.
        for (int c = 0; c < scene.grid.columns; ++c)
            xTicks.push_back(c);
        for (int r = 0; r < scene.grid.rows; ++r)
            zTicks.push_back(r);
    } else {
        xTicks = TickPositions(box.min.x, box.max.x, plot.width() / 2);
        zTicks = TickPositions(box.min.z, box.max.z, plot.width() / 2);
    }
    const std::vector<double> yTicks = TickPositions(box.min.y, box.max.y, plot.height());

    painter.setRenderHint(QPainter::Antialiasing, true);
    // For bars the X and Z ticks only place labels, so empty lists are passed and the walls carry
    // just the height lines.
    DrawWalls(painter, projection, box, walls, scene, model, bars ? std::vector<double>{} : xTicks, yTicks,
              bars ? std::vector<double>{} : zTicks);

    std::vector<Face> faces;
    switch (scene.kind) {
    case Scene3D::Kind::Bars: AddBars(faces, projection, scene, box); break;
    case Scene3D::Kind::Surface: AddSurface(faces, projection, scene); break;
    case Scene3D::Kind::Polygons: AddPolygons(faces, projection, scene); break;
    }
    // Far to near, so that nearer faces cover farther ones.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    // Facets that meet edge to edge are drawn without smoothing, which would show their seams.
    painter.setRenderHint(QPainter::Antialiasing, scene.kind != Scene3D::Kind::Surface);
    for (const Face& f : faces) {
        painter.setBrush(f.fill);
        // A face without edges is outlined in its own fill colour, which closes the hairline gaps
        // to its neighbours.
        painter.setPen(f.edges ? QPen(f.edgeColour, 1) : QPen(f.fill, 1));
        painter.drawPolygon(f.outline);
        if (!f.lines.empty()) {
            painter.setPen(QPen(Colour(model.graphFore), 1));
            for (const QLineF& l : f.lines)
                painter.drawLine(l);
        }
    }
    // Smoothing may have been turned off for the facets and is wanted again for the texts.
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Axis numbers and labels on the near edges of the floor and the left edge of the back walls.
    QFont font("DejaVu Sans", 8);
    painter.setFont(font);
    painter.setPen(Colour(model.deskFore));
    const double y0 = box.min.y;
    std::vector<std::pair<Vec3, QString>> xLabels, zLabels, yLabels;
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        // Columns beyond the given labels are numbered from 1, so with two labels the third column
        // reads 3.
        const QString text = bars ? (i < model.pointLabels.size() ? ToQString(model.pointLabels[i]).trimmed() : QString::number(i + 1))
                                  : QString::number(xTicks[i], 'g', 6);
        xLabels.push_back({{xTicks[i], y0, walls.frontZ}, text});
    }
    for (std::size_t i = 0; i < zTicks.size(); ++i) {
        const QString text = bars ? (i < scene.rowLabels.size() ? ToQString(scene.rowLabels[i]).trimmed() : QString::number(i + 1))
                                  : QString::number(zTicks[i], 'g', 6);
        zLabels.push_back({{walls.frontX, y0, zTicks[i]}, text});
    }
    // The vertical axis stands at the back corner furthest to the left on screen.
    const double cornerX = At(projection, {walls.frontX, y0, walls.backZ}).x() < At(projection, {walls.backX, y0, walls.frontZ}).x()
                               ? walls.frontX
                               : walls.backX;
    // The axis corner joins one front and one back side, so the Z side follows from the X side.
    // The comparison is exact because cornerX is a copy of one of the two values.
    const double cornerZ = cornerX == walls.frontX ? walls.backZ : walls.frontZ;
    for (const double y : yTicks)
        yLabels.push_back({{cornerX, y, cornerZ}, QString::number(y, 'g', 6)});
    DrawEdgeLabels(painter, projection, box, xLabels, ToQString(model.xLabel), 14);
    DrawEdgeLabels(painter, projection, box, zLabels, ToQString(model.zLabel), 14);
    if (!yLabels.empty()) {
        const QFontMetricsF metrics(font);
        // Collects the extent of the numbers while drawing them, since the axis title is placed
        // from it afterwards.
        double leftmost = 1e300, top = 1e300, bottom = -1e300;
        for (const auto& [at, text] : yLabels) {
            const QPointF p = At(projection, at);
            const double w = metrics.horizontalAdvance(text);
            // Starting at the text's width plus 8 to the left makes the numbers end in line, 8
            // pixels before the axis.
            painter.drawText(QPointF(p.x() - w - 8, p.y() + metrics.ascent() / 2 - 1), text);
            leftmost = std::min(leftmost, p.x() - w - 8);
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const QString label = ToQString(model.axes.empty() ? std::string{} : model.axes.front().label);
        if (!label.isEmpty()) {
            painter.save();
            // The origin moves to the middle of the axis, 8 pixels left of the longest number,
            // before the turn by -90 degrees. The text can then be centred by starting half its
            // width back, and it reads upwards. The inner save and restore keep this turn away
            // from the legend.
            painter.translate(leftmost - 8, (top + bottom) / 2);
            painter.rotate(-90);
            painter.drawText(QPointF(-metrics.horizontalAdvance(label) / 2, 0), label);
            painter.restore();
        }
    }
    // Uses the same upper and lower margins as the plot, so the scale lines up with it.
    if (legend)
        DrawLevelLegend(painter, below.adjusted(0, 16, -10, -60), scene.levels, model);
    painter.restore();
}

} // namespace platform::chart
