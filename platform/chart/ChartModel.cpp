// Reading a chart's properties into its model.
#include "platform/chart/ChartModel.h"

#include "platform/chart/PropertyMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::chart {

namespace {

// Turns the loosely typed property map into a ChartModel that drawing can use without going back
// to the map. BuildChartModel reads titles, colours and ranges first, then takes one of three
// paths by object type and data: a 3-D scene, a contour grid, or axes with their curves. Missing
// optional entries get defaults, while required data arrays that are too short put a text into
// model.error. Values equal to the chart's null value become NaN, which marks a gap from there on.
// The level sets made here also answer which band and colour a value belongs to.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Per-item arrays may be shorter than the data they describe; items past the end take the fallback
// instead of causing an error.
template <class T>
T At(const std::vector<T>& values, std::size_t i, T fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// The mask drops the top byte of a stored colour, leaving the 24 bits of red, green and blue.
COLORREF ColourAt(const std::vector<int>& values, std::size_t i, COLORREF fallback)
{
    return i < values.size() ? static_cast<COLORREF>(values[i]) & 0xFFFFFFu : fallback;
}

// A blue - green - red ramp for levels without colours of their own.
COLORREF RampColour(int i, int n)
{
    // The position t runs from 0 to 1, and a single level gets 0 to avoid a division by zero. With
    // n = 5, i = 0 gives pure blue, i = 1 (t = 0.25) gives green and blue of 128 each, i = 2 pure
    // green and i = 4 pure red.
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    const auto c = [](double v) { return static_cast<COLORREF>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    const double r = t < 0.5 ? 0.0 : (t - 0.5) * 2.0;
    const double g = t < 0.5 ? t * 2.0 : (1.0 - t) * 2.0;
    const double b = t < 0.5 ? 1.0 - t * 2.0 : 0.0;
    return c(r) | (c(g) << 8) | (c(b) << 16);
}

std::string ShortArrayError(const char* what, std::size_t held, long long curves, long long points)
{
    return std::string("The ") + what + " holds " + std::to_string(held) + " values; " + std::to_string(curves) +
           " curves of " + std::to_string(points) + " points need " + std::to_string(curves * points) + ".";
}

// A NaN null means that none was set, so nothing matches. The comparison is exact; a data value
// that is itself NaN answers false here but stays NaN and so is a gap anyway.
bool IsNull(double v, double null)
{
    return !std::isnan(null) && v == null;
}

// Mode 1 fixes the lower end, mode 2 the upper and RANGE_MANUAL both. An end whose array is empty
// stays unset even when the mode asks for it.
Range ReadRange(const CPropertyMap& map, int modeProp, int minProp, int maxProp, int axis)
{
    Range range;
    const int mode = map.GetIntOr(modeProp, 0, axis);
    if ((mode == 1 || mode == RANGE_MANUAL) && !map.Doubles(minProp, axis).empty())
        range.min = map.First(minProp, 0.0, axis);
    if ((mode == 2 || mode == RANGE_MANUAL) && !map.Doubles(maxProp, axis).empty())
        range.max = map.First(maxProp, 0.0, axis);
    // Both ends are dropped together when they are not in order: 5 to 5 or 8 to 2 leaves the range
    // as if none were given. The negated comparison also catches NaN.
    if (range.min && range.max && !(*range.min < *range.max))
        range = {};
    return range;
}

// Colours come from the level colours, then the curve colours, and last from the ramp. They are
// read before the levels because their number sets how many levels the data range is cut into: six
// colours give six levels, no colours give ten. The callers add the line, fill and legend
// switches.
LevelSet ReadLevels(const CPropertyMap& map, bool manual, int minProp, int maxProp, int stepProp, double dataMin,
                    double dataMax)
{
    LevelSet set;
    const std::vector<int>& own = map.Ints(prop::LevelColours);
    const std::vector<int>& colours = own.empty() ? map.Ints(prop::CurveColours) : own;
    for (const int c : colours)
        set.colours.push_back(static_cast<COLORREF>(c) & 0xFFFFFFu);
    if (manual)
        set.levels = MakeLevels(map.First(minProp, 0.0), map.First(maxProp, 0.0), map.First(stepProp, 0.0), 0);
    // This also runs when manual limits gave no levels, for example with the maximum below the
    // minimum. Data without a finite value arrives as infinities and leaves the set empty.
    if (set.levels.empty() && std::isfinite(dataMin) && std::isfinite(dataMax))
        set.levels = MakeLevels(dataMin, dataMax, 0.0, set.colours.empty() ? 10 : static_cast<int>(set.colours.size()));
    if (set.colours.empty())
        for (std::size_t i = 0; i < set.levels.size(); ++i)
            set.colours.push_back(RampColour(static_cast<int>(i), static_cast<int>(set.levels.size())));
    return set;
}

// With no finite value, low stays at plus infinity and high at minus infinity; ReadLevels relies
// on this to recognise that there is nothing to divide.
void MinMax(const std::vector<double>& values, double& low, double& high)
{
    low = std::numeric_limits<double>::infinity();
    high = -low;
    for (const double v : values)
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
}

// Switching annotations off drops lines, markers and segments alike; the marker switch leaves the
// lines in place because they are added before it is tested.
void ReadLinesAndMarkers(const CPropertyMap& map, ChartModel& model)
{
    if (map.GetIntOr(prop::ShowAnnotations, 1) == 0)
        return;
    const auto addLines = [&](bool horizontal, int show, int positions, int types, int colours, int texts) {
        if (map.GetIntOr(show, 1) == 0)
            return;
        const std::vector<double>& p = map.Doubles(positions);
        for (std::size_t i = 0; i < p.size(); ++i)
            model.lines.push_back({horizontal, p[i], At(map.Ints(types), i, 0), ColourAt(map.Ints(colours), i, 0),
                                   At(map.Texts(texts), i, std::string{})});
    };
    addLines(true, prop::ShowHLines, prop::HLinePositions, prop::HLineTypes, prop::HLineColours, prop::HLineTexts);
    addLines(false, prop::ShowVLines, prop::VLinePositions, prop::VLineTypes, prop::VLineColours, prop::VLineTexts);

    if (map.GetIntOr(prop::ShowMarkers, 1) == 0)
        return;
    const std::vector<double>& xs = map.Doubles(prop::AnnotationX);
    const std::vector<double>& ys = map.Doubles(prop::AnnotationY);
    // A marker needs both coordinates, so the shorter array sets the count; type, colour, text and
    // axis may be missing.
    const std::size_t count = std::min(xs.size(), ys.size());
    std::optional<Marker> start;
    for (std::size_t i = 0; i < count; ++i) {
        Marker m{xs[i],
                 ys[i],
                 At(map.Ints(prop::AnnotationTypes), i, 0),
                 ColourAt(map.Ints(prop::AnnotationColours), i, 0),
                 At(map.Texts(prop::AnnotationTexts), i, std::string{}),
                 std::max(0, At(map.Ints(prop::AnnotationAxis), i, 0))};
        // A segment is spread over two entries: a start at (1, 2) and a later end at (3, 4) become
        // one segment from (1, 2) to (3, 4) in the start's colour and on its axis. Ordinary
        // markers may stand between them. A second start replaces the first, and an end without a
        // start adds nothing.
        if (m.type == ANNOTATION_SEGMENT_START) {
            start = m;
        } else if (m.type == ANNOTATION_SEGMENT_END) {
            if (start)
                model.segments.push_back({start->x, start->y, m.x, m.y, start->colour, start->axis});
            start.reset();
        } else {
            model.markers.push_back(std::move(m));
        }
    }
}

// Deals the curves out to the Y axes in order. ReadSeries and the contour test in BuildChartModel
// read the result, so this must run before them, and it leaves at least one axis even for a chart
// without curves.
void ReadAxes(const CPropertyMap& map, ChartModel& model, int curves)
{
    std::vector<int> perAxis = map.Ints(prop::CurvesPerAxis);
    // Negative counts are removed before numbering, so the entries behind them move down and axis
    // k is the k-th entry that remains.
    perAxis.erase(std::remove_if(perAxis.begin(), perAxis.end(), [](int n) { return n < 0; }), perAxis.end());
    if (perAxis.empty())
        perAxis.push_back(std::max(curves, 0));
    const int defaultMethod = model.objectType == CHART_GRAPH ? METHOD_BARS : METHOD_LINES;
    int first = 0;
    for (std::size_t k = 0; k < perAxis.size(); ++k) {
        const int axis = static_cast<int>(k);
        AxisModel a;
        a.label = map.GetTextOf(prop::YAxisLabel, axis);
        a.range = ReadRange(map, prop::YRangeMode, prop::YMin, prop::YMax, axis);
        a.method = map.GetIntOr(prop::PlottingMethod, defaultMethod, axis);
        a.height = std::max(1, At(map.Ints(prop::AxisHeights), k, 1));
        // Capping the first curve at the curve count keeps the upper bound of the clamp below from
        // going negative. With 5 curves and counts {2, 1}, axis 0 gets curves 0 and 1; axis 1
        // starts at 2 and, being last, takes 3 curves instead of 1.
        a.firstCurve = std::min(first, std::max(curves, 0));
        a.curveCount = std::clamp(perAxis[k], 0, std::max(curves, 0) - a.firstCurve);
        if (k + 1 == perAxis.size())
            a.curveCount = std::max(curves, 0) - a.firstCurve; // the rest go to the last axis
        first += perAxis[k];
        model.axes.push_back(std::move(a));
    }
    // Groups of axes that share one plot area, the first group from axis 0 on.
    std::size_t axis = 0;
    // Groups {2, 1} over three axes mark axis 1 as lying over axis 0, while axes 0 and 2 each
    // start an area. Groups that reach past the last axis are cut off there, and axes left over
    // keep their default.
    for (const int group : map.Ints(prop::OverlappingAxes)) {
        for (int i = 0; i < group && axis < model.axes.size(); ++i, ++axis)
            model.axes[axis].overlaysPrevious = i > 0;
    }
}

// Splits the flat arrays into one Series per curve. Both length checks come before the first
// series is added, so an error leaves the list empty. The caller has already limited curves times
// points.
void ReadSeries(const CPropertyMap& map, ChartModel& model, long long curves, long long points)
{
    const std::vector<double>& ys = map.Doubles(prop::YData);
    const std::vector<double>& xs = map.Doubles(prop::XData);
    const auto needed = static_cast<std::size_t>(curves * points);
    if (ys.size() < needed) {
        model.error = ShortArrayError("Y data", ys.size(), curves, points);
        return;
    }
    if (!xs.empty() && xs.size() < needed) {
        model.error = ShortArrayError("X data", xs.size(), curves, points);
        return;
    }
    const double nullY = map.First(prop::NullY, kNaN);
    const double nullX = map.First(prop::NullX, kNaN);
    const std::vector<std::string>& labels = map.Texts(prop::CurveLabels);
    for (long long s = 0; s < curves; ++s) {
        const auto i = static_cast<std::size_t>(s);
        Series series;
        series.label = At(labels, i, std::string{});
        series.colour = ColourAt(map.Ints(prop::CurveColours), i, DefaultCurveColour(static_cast<int>(s)));
        series.lineType = At(map.Ints(prop::LineTypes), i, 0);
        series.pointType = At(map.Ints(prop::PointTypes), i, 0);
        // The axis whose span holds the curve supplies the axis number and the plotting method;
        // the method then serves as fallback for the curve's own entry.
        for (std::size_t k = 0; k < model.axes.size(); ++k) {
            const AxisModel& a = model.axes[k];
            if (s >= a.firstCurve && s < a.firstCurve + a.curveCount) {
                series.axis = static_cast<int>(k);
                series.method = a.method;
            }
        }
        series.method = At(map.Ints(prop::CurveMethods), i, series.method);
        series.x.resize(static_cast<std::size_t>(points));
        series.y.resize(static_cast<std::size_t>(points));
        for (long long p = 0; p < points; ++p) {
            // Values lie curve after curve: with 100 points per curve, point 5 of curve 2 is at
            // 205, both counted from 0. Without X data the points are numbered from 1.
            const auto at = static_cast<std::size_t>(s * points + p);
            double x = xs.empty() ? static_cast<double>(p + 1) : xs[at];
            double y = ys[at];
            // A gap keeps its X where it has one, so that the curve stays sorted.
            if (IsNull(x, nullX))
                x = y = kNaN;
            else if (IsNull(y, nullY))
                y = kNaN;
            series.x[static_cast<std::size_t>(p)] = x;
            series.y[static_cast<std::size_t>(p)] = y;
        }
        model.series.push_back(std::move(series));
    }
    // One curve with a label is enough to turn the legend on.
    model.legend = std::any_of(model.series.begin(), model.series.end(), [](const Series& s) { return !s.label.empty(); });
}

// Copies rows times columns values from each of three arrays, ignoring extra ones. The first array
// that is too short, in the order X, Y, Z, sets model.error and no grid is returned.
std::optional<Grid> ReadGrid(const CPropertyMap& map, ChartModel& model, long long rows, long long columns,
                             int xProp, int yProp, int zProp)
{
    const auto needed = static_cast<std::size_t>(rows * columns);
    const std::vector<double>& xs = map.Doubles(xProp);
    const std::vector<double>& ys = map.Doubles(yProp);
    const std::vector<double>& zs = map.Doubles(zProp);
    const std::pair<const char*, std::size_t> arrays[] = {{"X data", xs.size()}, {"Y data", ys.size()},
                                                          {"Z data", zs.size()}};
    for (const auto& [what, held] : arrays)
        if (held < needed) {
            model.error = ShortArrayError(what, held, rows, columns);
            return std::nullopt;
        }
    const double null = map.First(prop::NullY, kNaN);
    Grid grid;
    grid.rows = static_cast<int>(rows);
    grid.columns = static_cast<int>(columns);
    grid.x.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(needed));
    grid.y.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(needed));
    grid.z.assign(zs.begin(), zs.begin() + static_cast<std::ptrdiff_t>(needed));
    // A node missing any coordinate is marked in z alone; x and y keep what they held. The one
    // null value, taken from NullY, applies to all three arrays. ReadScene must carry the mark
    // over to y.
    for (std::size_t i = 0; i < needed; ++i)
        if (IsNull(grid.x[i], null) || IsNull(grid.y[i], null) || IsNull(grid.z[i], null) || !std::isfinite(grid.x[i]) ||
            !std::isfinite(grid.y[i]))
            grid.z[i] = kNaN;
    return grid;
}

void ReadScene(const CPropertyMap& map, ChartModel& model, long long rows, long long columns)
{
    Scene3D scene;
    const int kind = map.GetInt(prop::Kind3D);
    const bool hasPolygons = !map.Polygons(prop::Polygons).empty();
    // An explicit kind of bars or polygons wins. Otherwise polygons are chosen when there are some
    // and no Z data, and everything else is a surface.
    scene.kind = kind == KIND3D_BARS       ? Scene3D::Kind::Bars
                 : kind == KIND3D_POLYGONS ? Scene3D::Kind::Polygons
                 : hasPolygons && map.Doubles(prop::ZDataFloat).empty() ? Scene3D::Kind::Polygons
                                                                          : Scene3D::Kind::Surface;
    // The second step brings negative angles into 0 to 359: -45 becomes 315, and 405 becomes 45.
    scene.angle = ((map.GetIntOr(prop::ViewAngle, 135) % 360) + 360) % 360;
    scene.elevation = std::clamp(map.GetIntOr(prop::Elevation, 15), 0, 80);
    scene.mouseRotation = map.GetIntOr(prop::MouseRotation, 1) != 0;
    scene.shading = map.GetIntOr(prop::Shading, 1) != 0;
    scene.walls = std::clamp(map.GetIntOr(prop::GridWalls, 2), 0, 2);
    const int method = map.GetIntOr(prop::PlottingMethod, -1, 0);
    // A surface without a plotting method is coloured by level; other kinds need the method to ask
    // for it.
    scene.levelColours = method == METHOD_3D_LEVELS || (scene.kind == Scene3D::Kind::Surface && method < 0);
    scene.levelLines = map.GetInt(prop::SurfaceContours) != 0;
    scene.edges = map.GetInt(prop::FacetEdges) != 0;
    scene.edgeColour = static_cast<COLORREF>(map.GetIntOr(prop::EdgeColour, static_cast<int>(model.graphFore))) & 0xFFFFFFu;
    scene.wallColour = static_cast<COLORREF>(map.GetIntOr(prop::WallColour, static_cast<int>(model.graphBack))) & 0xFFFFFFu;
    scene.floorColour = static_cast<COLORREF>(map.GetIntOr(prop::FloorColour, static_cast<int>(model.graphBack))) & 0xFFFFFFu;
    // At least one row colour is stored even when there are no rows, as a scene made of polygons
    // may have.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(rows, 1LL)); ++i)
        scene.rowColours.push_back(ColourAt(map.Ints(prop::CurveColours), i, DefaultCurveColour(static_cast<int>(i))));
    scene.rowLabels = map.Texts(prop::CurveLabels);
    scene.yRange = ReadRange(map, prop::YRangeMode, prop::YMin, prop::YMax, 0);

    if (scene.kind == Scene3D::Kind::Polygons) {
        scene.polygons = map.Polygons(prop::Polygons);
    } else if (rows > 0 && columns > 0) {
        if (scene.kind == Scene3D::Kind::Bars) {
            const std::vector<double>& ys = map.Doubles(prop::YData);
            const auto needed = static_cast<std::size_t>(rows * columns);
            if (ys.size() < needed) {
                model.error = ShortArrayError("Y data", ys.size(), rows, columns);
            } else {
                Grid& g = scene.grid;
                g.rows = static_cast<int>(rows);
                g.columns = static_cast<int>(columns);
                const double null = map.First(prop::NullY, kNaN);
                for (long long r = 0; r < rows; ++r)
                    for (long long c = 0; c < columns; ++c) {
                        const double y = ys[static_cast<std::size_t>(r * columns + c)];
                        // Bars stand on a plain grid: x is the column, z the row and y the value.
                        // In a grid of 2 rows by 3 columns, value 4 stands at x = 1, z = 1.
                        g.x.push_back(static_cast<double>(c));
                        g.y.push_back(IsNull(y, null) ? kNaN : y);
                        g.z.push_back(static_cast<double>(r));
                    }
            }
        } else if (auto grid = ReadGrid(map, model, rows, columns, prop::XData, prop::YData, prop::ZDataFloat)) {
            // The surface's height is its Y: the grid's z, used for gaps, comes from the Z data.
            scene.grid = std::move(*grid);
            // This must come before MinMax below, or the null value left in y at a gap would
            // stretch the range the levels are made from.
            for (std::size_t i = 0; i < scene.grid.z.size(); ++i)
                if (std::isnan(scene.grid.z[i]))
                    scene.grid.y[i] = kNaN;
        }
    }
    if (scene.kind == Scene3D::Kind::Surface) {
        double low = 0, high = 0;
        MinMax(scene.grid.y, low, high);
        scene.levels = ReadLevels(map, map.GetInt(prop::SurfaceLevelMode) == RANGE_MANUAL, prop::SurfaceLevelMin,
                                  prop::SurfaceLevelMax, prop::SurfaceLevelStep, low, high);
        scene.levels.lines = scene.levelLines;
        scene.levels.legend = map.GetInt(prop::LevelLegend) != 0;
    }
    // The scene is stored even after a data error, with an empty grid; model.error is what tells
    // the caller not to draw it.
    model.scene = std::move(scene);
}

} // namespace

// Types 9 to 12 repeat the dash patterns of 1 to 4 with a second value of 2 instead of 1. Type 0,
// type 8 and unknown numbers fall to the plain solid line, and -1 draws none.
LineStyle LineStyleOf(int lineType)
{
    using D = LineStyle::Dash;
    switch (lineType) {
    case -1: return {D::None, 0};
    case 1: return {D::Dash, 1};
    case 2: return {D::Dot, 1};
    case 3: return {D::DashDot, 1};
    case 4: return {D::DashDotDot, 1};
    case 5: return {D::Solid, 2};
    case 6: return {D::Solid, 3};
    case 7: return {D::Solid, 4};
    case 9: return {D::Dash, 2};
    case 10: return {D::Dot, 2};
    case 11: return {D::DashDot, 2};
    case 12: return {D::DashDotDot, 2};
    default: return {D::Solid, 1};
    }
}

Symbol SymbolOf(int type)
{
    using S = Symbol::Shape;
    if (type <= 0 || type > 24)
        return {};
    // Types 13 to 24 repeat 1 to 12 in the larger size. Type 16 becomes t = 4: a circle with the
    // flag set, size 12. The flag marks the second of each pair of equal shapes, so t = 2, the
    // cross, goes without it.
    const bool large = type > 12;
    const int t = large ? type - 12 : type;
    static constexpr S kShapes[] = {S::Plus,   S::Cross,   S::Circle,     S::Circle,     S::Square,       S::Square,
                                    S::Diamond, S::Diamond, S::UpTriangle, S::UpTriangle, S::DownTriangle, S::DownTriangle};
    return {kShapes[t - 1], t >= 4 && t % 2 == 0, large ? 12 : 7};
}

// A leading bar and one letter carry the formatting. "|*Peak|" gives a bold "Peak", the closing
// bar being dropped for this code alone, and "|lPeak" gives "Peak" aligned left. An unknown letter
// is removed and leaves the alignment as it was; a lone "|" stays as text.
MarkerText ParseMarkerText(const std::string& text)
{
    MarkerText out{text};
    if (text.size() >= 2 && text[0] == '|') {
        const char code = text[1];
        if (code == '*') {
            out.bold = true;
            out.text = text.substr(2);
            if (!out.text.empty() && out.text.back() == '|')
                out.text.pop_back();
            return out;
        }
        out.text = text.substr(2);
        if (code == 'l')
            out.align = MarkerText::Align::Left;
        else if (code == 'r')
            out.align = MarkerText::Align::Right;
    }
    return out;
}

// Needs ascending levels, as MakeLevels produces. With {0, 10, 20} the value 10 is in band 1
// because a level belongs to the band above it, 25 is in band 2, and -3 gives -1. The negated
// comparison sends NaN to -1 as well.
int LevelSet::BandOf(double value) const
{
    if (levels.empty() || !(value >= levels.front()))
        return -1;
    const auto it = std::upper_bound(levels.begin(), levels.end(), value);
    return static_cast<int>(it - levels.begin()) - 1;
}

// Values below the first level, and NaN, take the colour of band 0, so callers that want gaps left
// blank must test for them first. Bands beyond the last colour share that colour.
COLORREF LevelSet::ColourOf(double value) const
{
    const int band = std::max(BandOf(value), 0);
    if (colours.empty())
        return RampColour(band, static_cast<int>(levels.size()));
    return colours[std::min(static_cast<std::size_t>(band), colours.size() - 1)];
}

// A single series drawn with a bar method makes the whole chart count as a bar chart.
bool ChartModel::IsBarChart() const
{
    return std::any_of(series.begin(), series.end(), [](const Series& s) {
        return s.method == METHOD_BARS || s.method == METHOD_STACKED_BARS || s.method == METHOD_GROUPED_BARS;
    });
}

// The ten colours repeat, so curve 10 looks like curve 0. COLORREF keeps blue in the high byte:
// 0xC00000 is a dark blue.
COLORREF DefaultCurveColour(int curve)
{
    static constexpr COLORREF kColours[] = {0xC00000, 0x0000C0, 0x008000, 0x008080, 0x800080,
                                            0x808000, 0x404040, 0xFF8000, 0x0080FF, 0x00C0C0};
    return kColours[static_cast<std::size_t>(curve) % std::size(kColours)];
}

// A positive step decides the levels and count is ignored; otherwise count equal bands are made.
// Limits that are not finite or are out of order give an empty list, and no list exceeds 1000
// levels.
std::vector<double> MakeLevels(double low, double high, double step, int count)
{
    std::vector<double> levels;
    if (!std::isfinite(low) || !std::isfinite(high) || high < low)
        return levels;
    constexpr int kMaxLevels = 1000;
    if (step > 0 && std::isfinite(step)) {
        for (int k = 0; k < kMaxLevels; ++k) {
            // Multiplying avoids the drift of repeated adding, and the small tolerance keeps the
            // top level: from 0 to 0.3 by 0.1 the last product is slightly above 0.3 and would
            // otherwise be lost.
            const double level = low + k * step;
            if (level > high + step * 1e-9)
                break;
            levels.push_back(level);
        }
        return levels;
    }
    count = std::clamp(count, 1, kMaxLevels);
    // Levels are the lower edges of the bands, so high is not among them: 0 to 50 with 5 bands
    // gives 0, 10, 20, 30 and 40. Equal limits use a width of 1, so 7 to 7 with 3 bands gives 7, 8
    // and 9.
    const double width = high > low ? (high - low) / count : 1.0;
    for (int k = 0; k < count; ++k)
        levels.push_back(low + k * width);
    return levels;
}

// Builds a fresh model on each call and reports bad data through model.error instead of throwing
// for it. Titles, colours and ranges are filled in before the data is looked at, so they are there
// even when the data is refused.
ChartModel BuildChartModel(const CPropertyMap& map, int objectType)
{
    ChartModel model;
    model.objectType = objectType;
    model.title = map.GetText(prop::Title);
    model.subtitle = map.GetText(prop::Subtitle);
    for (const std::string& t : map.Texts(prop::ExtraTitles))
        if (!t.empty())
            model.extraTitles.push_back(t);
    model.xLabel = map.GetText(prop::XAxisLabel);
    model.zLabel = map.GetText(prop::ZAxisLabel);
    model.xRange = ReadRange(map, prop::XRangeMode, prop::XMin, prop::XMax, 0);
    model.pointLabels = map.Texts(prop::PointLabels);
    const int grid = map.GetIntOr(prop::GridLines, 3);
    model.horizontalGrid = grid == 1 || grid == 3;
    model.verticalGrid = grid == 2 || grid == 3;
    const auto colour = [&](int property, COLORREF fallback) {
        return static_cast<COLORREF>(map.GetIntOr(property, static_cast<int>(fallback))) & 0xFFFFFFu;
    };
    model.deskBack = colour(prop::DeskBackColour, 0xFFFFFF);
    model.deskFore = colour(prop::DeskForeColour, 0);
    model.graphBack = colour(prop::GraphBackColour, 0xFFFFFF);
    model.graphFore = colour(prop::GraphForeColour, 0);
    model.linesInFront = map.GetIntOr(prop::LinesInFront, 1) != 0;
    model.markerTextPercent = std::clamp(map.GetIntOr(prop::AnnotationTextSize, 100), 20, 400);

    // The counts are long long so that their product cannot overflow before it is compared with
    // the limit: 100000 curves of 100000 points make 10000000000, more than a 32-bit int holds.
    const long long curves = std::max(map.GetInt(prop::CurveCount), 0);
    const long long points = std::max(map.GetInt(prop::PointCount), 0);
    if (objectType == CHART_3D) {
        // The vertical axis: its label beside the back wall, its range that of the scene.
        AxisModel vertical;
        vertical.label = map.GetTextOf(prop::YAxisLabel, 0);
        vertical.range = ReadRange(map, prop::YRangeMode, prop::YMin, prop::YMax, 0);
        model.axes.push_back(std::move(vertical));
        // A 3-D chart takes curves as rows and points as columns. It leaves here, so it has no
        // annotation lines, markers or series.
        ReadScene(map, model, curves, points);
        return model;
    }
    ReadAxes(map, model, static_cast<int>(curves));
    // Read before the test for empty data, so a chart without curves or points still has its axes
    // and annotations.
    ReadLinesAndMarkers(map, model);
    if (curves == 0 || points == 0)
        return model;
    if (curves * points > static_cast<long long>(CPropertyMap::kMaxElements)) {
        model.error = "The chart cannot hold " + std::to_string(curves) + " curves of " + std::to_string(points) + " points.";
        return model;
    }
    // Axis 0 exists because ReadAxes adds at least one. Without Z data, a chart set to the contour
    // method is read as ordinary curves further down.
    const bool contour = objectType == CHART_SCIENTIFIC && model.axes.front().method == METHOD_CONTOUR &&
                         !map.Doubles(prop::ZDataFloat).empty();
    if (contour) {
        model.contour = ReadGrid(map, model, curves, points, prop::XData, prop::YData, prop::ZDataFloat);
        // When the grid was refused there are no values to make levels from, and model.error
        // already says why. Gaps are NaN in z, so MinMax passes over them.
        if (model.contour) {
            double low = 0, high = 0;
            MinMax(model.contour->z, low, high);
            model.contourLevels = ReadLevels(map, map.GetInt(prop::ContourLevelMode) == RANGE_MANUAL,
                                             prop::ContourLevelMin, prop::ContourLevelMax, prop::ContourLevelStep, low, high);
            model.contourLevels.fill = map.GetIntOr(prop::ContourFill, 1) != 0;
            model.contourLevels.lines = map.GetIntOr(prop::ContourLines, 1) != 0;
            model.contourLevels.legend = map.GetInt(prop::LevelLegend) != 0;
        }
        return model;
    }
    ReadSeries(map, model, curves, points);
    return model;
}

} // namespace platform::chart
