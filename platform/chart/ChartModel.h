// What one chart shows, read from its properties on refresh: series, axes, lines, markers, contours and the 3-D scene.
#pragma once

#include "platform/chart/ChartProperties.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::chart {

class CPropertyMap;

// Line types of curves and reference lines: 0 thin solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 medium solid, 6 thick solid, 7 extra thick
// solid, 8 thin solid, 9 medium dash, 10 medium dot, 11 medium dash-dot,
// 12 medium dash-dot-dot; -1 no line (a text alone).
struct LineStyle {
    enum class Dash { None, Solid, Dash, Dot, DashDot, DashDotDot };
    Dash dash{Dash::Solid};
    int width{1}; // pixels on screen
};
LineStyle LineStyleOf(int lineType);

// Point symbols of curves (3270) and markers (3246): 0 none, 1 plus, 2 cross,
// 3 dot, 4 solid dot, 5 square, 6 solid square, 7 diamond, 8 solid diamond,
// 9 up triangle, 10 solid up triangle, 11 down triangle, 12 solid down
// triangle; 13 to 24 the same twice as large.
struct Symbol {
    enum class Shape { None, Plus, Cross, Circle, Square, Diamond, UpTriangle, DownTriangle };
    Shape shape{Shape::None};
    bool filled{false};
    int size{7}; // pixels
};
Symbol SymbolOf(int type);

// A marker text may start with a placement code: "|l" text to the right of the
// point, "|r" to its left, "|c", "|h", "|H", "|L" centred; "|*...|" a bold
// text. The code is taken off the text shown.
struct MarkerText {
    std::string text;
    enum class Align { Left, Right, Centre } align{Align::Centre};
    bool bold{false};
};
MarkerText ParseMarkerText(const std::string& text);

struct Series {
    std::string label;
    COLORREF colour{0};
    int lineType{0};
    int pointType{0};
    int method{METHOD_LINES};
    int axis{0}; // vertical axis
    std::vector<double> x;
    std::vector<double> y; // NaN in x or y: a gap
};

struct RefLine {
    bool horizontal{true};
    double position{0};
    int lineType{0};
    COLORREF colour{0};
    std::string text;
};

struct Marker {
    double x{0};
    double y{0};
    int type{0};
    COLORREF colour{0};
    std::string text;
    int axis{0};
};

// A line segment from a pair of markers of types 39 and 45.
struct Segment {
    double x1{0}, y1{0}, x2{0}, y2{0};
    COLORREF colour{0};
    int axis{0};
};

struct Range {
    std::optional<double> min;
    std::optional<double> max;
};

struct AxisModel {
    std::string label;
    Range range;
    int method{METHOD_LINES};
    int height{1};     // relative height among stacked axes
    int firstCurve{0}; // the curves of this axis
    int curveCount{0};
    bool overlaysPrevious{false}; // drawn over the axis before it, in the same plot area
};

// Levels and their colours: band i runs from level i to level i + 1 (the last
// one upwards) in colour i.
struct LevelSet {
    std::vector<double> levels;
    std::vector<COLORREF> colours;
    bool fill{true};
    bool lines{true};
    bool legend{false};
    COLORREF ColourOf(double value) const; // the band's colour; levels must not be empty
    int BandOf(double value) const;        // -1 below the first level
};

// A grid of rows x columns points (x, y, z), row after row; NaN z is a gap.
struct Grid {
    int rows{0};
    int columns{0};
    std::vector<double> x, y, z;
};

struct Scene3D {
    enum class Kind { Bars, Surface, Polygons } kind{Kind::Surface};
    int angle{135};
    int elevation{15};
    bool mouseRotation{true};
    bool shading{true};
    int walls{2};
    bool levelColours{false};
    bool levelLines{false};
    bool edges{false};
    COLORREF edgeColour{0};
    COLORREF wallColour{0xFFFFFF};
    COLORREF floorColour{0xFFFFFF};
    Grid grid; // bars: x = column, y = height, z = row; surface: the points
    std::vector<COLORREF> rowColours;
    std::vector<std::string> rowLabels;
    std::vector<PolygonData> polygons;
    Range yRange;
    LevelSet levels;
};

struct ChartModel {
    int objectType{CHART_SCIENTIFIC};
    std::string title, subtitle;
    std::vector<std::string> extraTitles;
    std::string xLabel, zLabel;
    Range xRange;
    std::vector<AxisModel> axes;
    std::vector<Series> series;
    std::vector<std::string> pointLabels;
    bool legend{false};
    std::vector<RefLine> lines;
    std::vector<Marker> markers;
    std::vector<Segment> segments;
    bool linesInFront{true};
    int markerTextPercent{100};
    bool horizontalGrid{true}, verticalGrid{true};
    COLORREF deskBack{0xFFFFFF}, deskFore{0}, graphBack{0xFFFFFF}, graphFore{0};
    std::optional<Grid> contour;
    LevelSet contourLevels;
    std::optional<Scene3D> scene;
    // Why the data is not drawn (arrays shorter than the counts say); empty when it is.
    std::string error;

    bool IsBarChart() const;
};

// Colours used for curves without a colour of their own.
COLORREF DefaultCurveColour(int curve);

// Reads the chart's properties into the model (refresh). Data arrays are
// checked against CurveCount x PointCount: one that holds fewer values leaves
// the model without that data and says why in error.
ChartModel BuildChartModel(const CPropertyMap& properties, int objectType);

// Levels from low to high by step (at most 1000), or count levels spread evenly
// over [low, high] when step is not positive.
std::vector<double> MakeLevels(double low, double high, double step, int count);

} // namespace platform::chart
