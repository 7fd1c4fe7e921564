// The numbers the chart callers pass: object types, window style, messages, property numbers and their kinds.
#pragma once

#include <cstdint>
#include <span>

namespace platform::chart {

// Windows colour values, 0x00BBGGRR.
using COLORREF = std::uint32_t;

// Object types of a chart.
inline constexpr int CHART_GRAPH = 300;      // bars (and lines) over numbered points
inline constexpr int CHART_SCIENTIFIC = 304; // lines and points over X values, contours
inline constexpr int CHART_3D = 312;         // 3-D bars, surfaces and polygons
// Window style that shows the chart at once (a chart is shown in any case).
inline constexpr unsigned CHART_STYLE_VISIBLE = 0x10000000;
// Message sent to a chart after its layout properties changed: it lays itself out again.
inline constexpr unsigned WM_CHART_LAYOUT = 3958;
// Command notification code a chart sends its parent when its cursor reaches a data point.
inline constexpr int CHART_NOTIFY_CURSOR = 3953;

// Property numbers. The table in PropertyTable.cpp gives each its kind and role;
// numbers without a role there are kept as given and not drawn.
namespace prop {
inline constexpr int Title = 2105;
inline constexpr int Subtitle = 2110;
inline constexpr int CurveCount = 2115;
inline constexpr int PointCount = 2120;
inline constexpr int CurveLabels = 2125;
inline constexpr int PointLabels = 2130;
inline constexpr int XDataFloat = 2135; // the same array as XData, passed as floats
inline constexpr int YDataFloat = 2140; // the same array as YData, passed as floats
inline constexpr int ZDataFloat = 2900;
inline constexpr int CurveColours = 2190;
inline constexpr int LevelColours = 2195;
inline constexpr int LayoutWidthUnits = 2200;
inline constexpr int LayoutHeightUnits = 2205;
inline constexpr int LayoutRect = 2210;
inline constexpr int DeskBackColour = 2320;
inline constexpr int DeskForeColour = 2325;
inline constexpr int GraphForeColour = 2335;
inline constexpr int GraphBackColour = 2340;
inline constexpr int CursorCurve = 2618;
inline constexpr int CursorPoint = 2619;
inline constexpr int CursorNotify = 2622;
inline constexpr int ExtraTitles = 2631;
inline constexpr int XAxisLabel = 3000;
inline constexpr int CurvesPerAxis = 3001;
inline constexpr int AnnotationAxis = 3002;
inline constexpr int AxisHeights = 3003;
inline constexpr int YAxisLabel = 3005;
inline constexpr int WorkingAxis = 3006;
inline constexpr int XData = 3013;
inline constexpr int YData = 3014;
inline constexpr int YExponent = 3040;
inline constexpr int YRangeMode = 3050;
inline constexpr int YMin = 3055;
inline constexpr int YMax = 3060;
inline constexpr int OverlappingAxes = 3059;
inline constexpr int PlottingMethod = 3090;
inline constexpr int GridLines = 3100;
inline constexpr int CurveMethods = 3103;
inline constexpr int EdgeColour = 3116;
inline constexpr int LinesInFront = 3208;
inline constexpr int HLinePositions = 3213;
inline constexpr int HLineTexts = 3214;
inline constexpr int HLineTypes = 3216;
inline constexpr int HLineColours = 3217;
inline constexpr int VLinePositions = 3218;
inline constexpr int VLineTexts = 3219;
inline constexpr int VLineTypes = 3221;
inline constexpr int VLineColours = 3222;
inline constexpr int ShowMarkers = 3223;
inline constexpr int ShowHLines = 3227;
inline constexpr int ShowVLines = 3228;
inline constexpr int AnnotationColours = 3236;
inline constexpr int AnnotationTextSize = 3242;
inline constexpr int AnnotationTypes = 3246;
inline constexpr int NullY = 3268;
inline constexpr int PointTypes = 3270;
inline constexpr int LineTypes = 3271;
inline constexpr int ShowAnnotations = 3290;
inline constexpr int AnnotationX = 3291;
inline constexpr int AnnotationY = 3292;
inline constexpr int AnnotationTexts = 3293;
inline constexpr int XExponent = 3605;
inline constexpr int XRangeMode = 3615;
inline constexpr int XMin = 3620;
inline constexpr int XMax = 3625;
inline constexpr int NullX = 3656;
inline constexpr int ContourFill = 3680;
inline constexpr int ContourLines = 3681;
inline constexpr int ContourLevelMin = 3682;
inline constexpr int ContourLevelMax = 3683;
inline constexpr int ContourLevelMode = 3684;
inline constexpr int ContourLevelStep = 3685;
inline constexpr int LevelLegend = 3690;
inline constexpr int ZAxisLabel = 4000;
inline constexpr int ViewAngle = 4001;
inline constexpr int MouseRotation = 4002;
inline constexpr int Shading = 4004;
inline constexpr int GridWalls = 4005;
inline constexpr int Elevation = 4008;
inline constexpr int SurfaceContours = 4009;
inline constexpr int Kind3D = 4013;
inline constexpr int Polygons = 4014;
inline constexpr int WallColour = 4015;
inline constexpr int FloorColour = 4016;
inline constexpr int SurfaceLevelStep = 4027;
inline constexpr int SurfaceLevelMin = 4028;
inline constexpr int SurfaceLevelMax = 4029;
inline constexpr int SurfaceLevelMode = 4030;
inline constexpr int FacetEdges = 4031;
} // namespace prop

// Values some properties take.
inline constexpr int RANGE_MANUAL = 3;     // YRangeMode, XRangeMode, ContourLevelMode, SurfaceLevelMode: both ends given
inline constexpr int METHOD_LINES = 0;     // PlottingMethod, CurveMethods
inline constexpr int METHOD_BARS = 1;
inline constexpr int METHOD_POINTS = 2;
inline constexpr int METHOD_LINES_POINTS = 3;
inline constexpr int METHOD_STACKED_BARS = 4;
inline constexpr int METHOD_GROUPED_BARS = 6;
inline constexpr int METHOD_CONTOUR = 24;  // filled level bands with their lines
inline constexpr int METHOD_3D_LEVELS = 4; // 3-D faces coloured by level
inline constexpr int KIND3D_BARS = 2;      // Kind3D; any other value draws a surface
inline constexpr int KIND3D_POLYGONS = 3;
inline constexpr int ANNOTATION_SEGMENT_START = 39; // AnnotationTypes: a line from this point ...
inline constexpr int ANNOTATION_SEGMENT_END = 45;   // ... to this one

// One triangle of a polygon chart as callers pass it: 64 bytes.
struct PolygonData {
    float vertices[4][3]{}; // x, y, z of up to four vertices; three are used
    std::int32_t vertexCount{3};
    COLORREF colour{0};
    std::uint8_t unused[8]{};
};
static_assert(sizeof(PolygonData) == 64);

enum class PropertyKind {
    Int,
    Text,
    Doubles, // also taken as ints and floats
    Ints,
    Colours, // ints read as COLORREF
    Texts,   // set as TAB-ended items or element by element
    Polygons,
};

struct PropertyInfo {
    int number;
    PropertyKind kind;
    bool perAxis; // kept per vertical axis, the one WorkingAxis names
    const char* role;
};

// The table of the properties the chart knows, sorted by number.
std::span<const PropertyInfo> PropertyTable();
// nullptr for a number the table does not know.
const PropertyInfo* FindProperty(int number);

} // namespace platform::chart
