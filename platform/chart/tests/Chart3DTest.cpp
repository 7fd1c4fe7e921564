// 3-D and contour charts: the projection by angle, depth order, level bands, polygons, animation frames, pictures.
#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/Projection.h"
#include "platform/chart/Scene3DView.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using namespace platform::chart;
namespace ui = platform::ui;
using ::testing::HasSubstr;

// Tests the 3-D and contour charts from the projection up to exported pictures. ProjectionTest
// checks CProjection alone; the Chart3DTest fixture holds one chart at a time, which its Fill
// helpers load through the chart API as a program would. The tests then read the model back, or
// render the chart and count or sample pixels. Numeric property ids stand where no named constant
// is used. kNull marks a grid cell without a value; it is a power of two, so casting it to float
// in FillContour loses nothing.
constexpr double kNull = 2.220446049250313e-16;

// Projection: which of two corners of the unit box lies to the right, higher or nearer.
TEST(ProjectionTest, CornersLandWhereTheAngleTurnsThem)
{
    enum class Is { LeftOf, Above, NearerThan };
    struct Case {
        int angle;
        int a, b; // corner bits: 1 x max, 2 y max, 4 z max
        Is relation;
    };
    // At angle 0 corner 4 lies above corner 0 although both have the same y: the view looks down
    // by 15 degrees, so farther floor points land higher on the screen.
    const Case cases[] = {
        {0, 0, 1, Is::LeftOf},      {0, 0, 4, Is::NearerThan}, {0, 4, 0, Is::Above},     {0, 2, 0, Is::Above},
        {90, 0, 4, Is::LeftOf},     {90, 1, 0, Is::NearerThan}, {180, 1, 0, Is::LeftOf}, {180, 4, 0, Is::NearerThan},
        {270, 4, 0, Is::LeftOf},    {270, 0, 1, Is::NearerThan}, {135, 5, 0, Is::NearerThan},
        {135, 1, 4, Is::LeftOf},    {45, 0, 5, Is::LeftOf},     {45, 1, 4, Is::NearerThan},
    };
    const Box3 box{{0, 0, 0}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " corners " << c.a << ", " << c.b);
        const CProjection p(box, c.angle, 15, 0, 0, 600, 400);
        const auto corners = p.Corners();
        const ScreenPoint a = p.Project(corners[static_cast<std::size_t>(c.a)]);
        const ScreenPoint b = p.Project(corners[static_cast<std::size_t>(c.b)]);
        switch (c.relation) {
        // Screen x grows to the right and y downwards, and a smaller depth is nearer. The one
        // pixel of margin keeps two corners that fall together from passing by rounding.
        case Is::LeftOf: EXPECT_LT(a.x, b.x - 1); break;
        case Is::Above: EXPECT_LT(a.y, b.y - 1); break;
        case Is::NearerThan: EXPECT_LT(a.depth, b.depth); break;
        }
    }
    // The turned box fills the rectangle: inside it and touching two opposite sides.
    for (const int angle : {0, 30, 135, 180, 359}) {
        SCOPED_TRACE(angle);
        // The rectangle starts at 10, 20 here, unlike above, so an offset that is dropped or added
        // twice shows up: the box must stay within 10 to 610 and 20 to 420.
        const CProjection p(box, angle, 15, 10, 20, 600, 400);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const Vec3& corner : p.Corners()) {
            const ScreenPoint s = p.Project(corner);
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        }
        EXPECT_GE(minX, 10 - 1e-6);
        EXPECT_LE(maxX, 610 + 1e-6);
        EXPECT_GE(minY, 20 - 1e-6);
        EXPECT_LE(maxY, 420 + 1e-6);
        // One scale for both directions lets the box fill only the tighter one, so either the full
        // width or the full height is enough.
        EXPECT_TRUE(std::abs(maxX - minX - 600) < 1e-6 || std::abs(maxY - minY - 400) < 1e-6);
    }
}

// The level step, count and colour ramp a barrier contour uses.
struct Levels {
    double step{0};
    int count{0};
    std::vector<COLORREF> colours;
};

// Derives step, count and colours from the largest value m. For m = 1000, u is 1000 and f is 1, so
// the step is 25 and the count 41. For m = 2.88, u is 1 and f is 3, so the step is 0.125 and the
// count 24. The tests expect both counts. With m of 1 or more the count is at least 17, so n - 3
// below is not zero.
Levels BarrierLevels(double m)
{
    const int c = static_cast<int>(std::log10(m));
    const double u = c > 0 ? std::pow(10.0, c) : 1.0;
    int f = 1;
    // Rounds m up to f leading units: 82900 has u = 10000 and gives f = 9, hence a step of 2500.
    while (f * u < m)
        ++f;
    Levels l;
    l.step = f == 1 ? u / 40 : f == 2 ? u / 20 : f <= 5 ? u / 8 : u / 4;
    l.count = static_cast<int>(m / l.step) + 1;
    const int n = l.count, s = 220 / n, t = 220 / (n - 3);
    // Red climbs by s for each level while blue falls by s; green peaks at level n / 2 and is left
    // out of the first level and the last two. With n = 24, s is 9 and t is 10: level 0 is red 34,
    // blue 236, and level 12 has green 240.
    for (int i = 0; i < n; ++i) {
        const int red = (250 - n * s + i * s) % 256;
        const int blue = (s * (n - i) + 20) % 256;
        const int green = i > 0 && i < n - 2 ? (240 - std::abs(i - n / 2) * t) % 256 : 0;
        // A COLORREF holds red in the low byte, then green, then blue.
        l.colours.push_back(static_cast<COLORREF>(red + 256 * green + 65536 * blue));
    }
    return l;
}

// Counts pixels whose hue is mostly the colour's channel: shaded faces of one colour count alike.
int CountHue(const QImage& image, int channel)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int v[3] = {c.red(), c.green(), c.blue()};
            if (v[channel] > 90 && v[(channel + 1) % 3] < 40 && v[(channel + 2) % 3] < 40)
                ++n;
        }
    return n;
}

class Chart3DTest : public ::testing::Test {
protected:
    // Runs before any fixture object is built. It has to, because m_window is a QWidget member and
    // Qt needs its application object first.
    static void SetUpTestSuite() { ui::test::Application(); }
    void SetUp() override
    {
        m_window.resize(800, 560);
        m_window.show();
    }
    // Runs before the members are destroyed, so the chart goes while its parent window still
    // exists.
    void TearDown() override { ChartDestroy(m_chart); }

    // Replaces the fixture's chart. Handles, model references and widgets taken from the previous
    // chart must not be used after this call; the tests ask Chart() again instead.
    HCHART Make(int type, unsigned style, int id)
    {
        // On the first call of a test m_chart is still 0, so this relies on ChartDestroy accepting
        // a handle without a chart.
        ChartDestroy(m_chart);
        m_chart = ChartCreate(type, style, ChartRect{0, 0, 800, 560}, &m_parent, id);
        return m_chart;
    }
    CChart& Chart() { return *ChartFromHandle(m_chart); }

    // A barrier's cell values, grid rows from the bottom, as the 3-D bar chart takes them.
    void FillBars(int angle, const std::vector<std::vector<double>>& rows, std::vector<COLORREF> colours)
    {
        HCHART h = m_chart;
        // A 3-D chart from an earlier call is refilled and not replaced. The animation test
        // depends on this, as it compares the handles from frame to frame.
        if (!IsChart(h) || Chart().GetObjectType() != CHART_3D)
            h = Make(CHART_3D, CHART_STYLE_VISIBLE, 1001);
        ChartPrepare3D(h);
        ChartSetInt(h, 4013, 2);
        for (const auto& [p, v] : {std::pair{2340, 0xFFFFFF}, {2335, 0}, {2320, 0xFFFFFF}, {2325, 0}})
            ChartSetInt(h, p, v);
        ChartSetArray(h, prop::CurveColours, std::span<const COLORREF>(colours));
        // Property 4001 carries the view angle, which the tests read back as scene->angle.
        for (const auto& [p, v] : {std::pair{4008, 15}, {4001, angle}, {3090, 2}, {4005, 2}, {2938, 1}, {2435, 2}, {2155, 1},
                                   {2574, 1}, {2632, 0}, {4004, 3}})
            ChartSetInt(h, p, v);
        // The first row sets the column count for all, so rows must not be empty and its rows must
        // be equally long.
        const int columns = static_cast<int>(rows.front().size());
        ChartSetInt(h, prop::CurveCount, static_cast<int>(rows.size()));
        ChartSetInt(h, prop::PointCount, columns);
        ChartSetInt(h, 3017, 1);
        std::vector<double> y;
        std::string legend;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The API takes one flat array, row after row: with 6 columns, row 2 column 3 lands at
            // index 15. The counts set above tell the chart how to cut it.
            y.insert(y.end(), rows[r].begin(), rows[r].end());
            // Each label ends in a tab, giving 300, 450, 600 and so on, one for each row.
            legend += std::to_string(300 + 150 * r) + "\t";
        }
        ChartSetArray(h, prop::YData, std::span<const double>(y));
        ChartSetTextList(h, prop::CurveLabels, legend, static_cast<int>(rows.size()));
        for (int i = 0; i < columns; ++i)
            ChartSetElement(h, prop::PointLabels, i, std::to_string(-625 + 250 * i) + " ");
        ChartSetText(h, prop::YAxisLabel, "Force (N)");
        ChartSetText(h, prop::XAxisLabel, "Distance From Center (mm)");
        ChartSetText(h, prop::ZAxisLabel, "Height (mm)");
        ChartSetText(h, prop::Subtitle, "Test Number: 01234");
        ChartSetText(h, prop::Title, "Barrier Force - 42.0 ms");
        ChartRefresh(h);
        ChartRebuild(h);
    }

    // A surface of a smooth bump over a barrier face, coloured by 60 levels or by the step of a largest force.
    void FillSurface(int angle, bool animated)
    {
        // A surface chart is kept from one fill to the next; another chart is replaced.
        HCHART h = m_chart;
        // Tests the kind of scene and not just the chart type, because the bar and polygon charts
        // of this fixture are CHART_3D too and would bring their own settings along.
        if (!IsChart(h) || Chart().GetModel().scene == std::nullopt || Chart().GetModel().scene->kind != Scene3D::Kind::Surface)
            h = Make(CHART_3D, CHART_STYLE_VISIBLE, 1001);
        ChartPrepare3D(h);
        for (const auto& [p, v] : {std::pair{2340, 0xFFFFFF}, {2335, 0}, {2320, 0xFFFFFF}, {2325, 0}, {4015, 0xFFFFFF}, {4016, 0xFFFFFF}})
            ChartSetInt(h, p, v);
        const COLORREF two[] = {0x0000FF, 0xFFFFFF};
        ChartSetRun(h, prop::CurveColours, 0, std::span<const COLORREF>(two));
        for (const auto& [p, v] : {std::pair{4008, 15}, {4001, angle}, {3090, 4}, {4005, 2}, {2435, 2}, {2938, 1}, {2937, 0},
                                   {2936, 0}, {2932, 0}, {2155, 1}, {2632, 0}, {2574, 1}, {2703, 1}})
            ChartSetInt(h, p, v);
        const int rows = 14, columns = 18;
        std::vector<float> x, y, z;
        double high = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const double dx = (c - 8.5) / 5.0, dz = (r - 5.0) / 4.0;
                // A bump centred between columns 8 and 9 in row 5, with a ripple along the
                // columns. Away from the bump the ripple falls as low as -8000, so the values are
                // cut off at 0 below.
                const double v = 90000 * std::exp(-(dx * dx + dz * dz)) + 8000 * std::sin(c * 0.6);
                x.push_back(static_cast<float>(-850 + 100 * c));
                // In a surface y holds the force, and x and z the place on the barrier face.
                // FillContour puts the force in z instead.
                y.push_back(static_cast<float>(std::max(v, 0.0)));
                z.push_back(static_cast<float>(200 + 50 * r));
                high = std::max(high, std::max(v, 0.0));
            }
        std::vector<COLORREF> colours;
        if (animated) {
            // The largest value is about 82900, which gives a step of 2500 and 34 colours.
            const Levels l = BarrierLevels(high);
            const double step = l.step, low = 0;
            ChartSetInt(h, 4002, 0);
            // A single number still goes through the array call, as a span over one variable; the
            // same holds for the limits below. The Y range and the properties 4028 and 4029 get
            // the same low and high, so both cover one range.
            ChartSetArray(h, 4027, std::span<const double>(&step, 1));
            ChartSetInt(h, 4031, 1);
            ChartSetInt(h, 4030, 3);
            ChartSetInt(h, prop::YRangeMode, 3);
            ChartSetArray(h, prop::YMin, std::span<const double>(&low, 1));
            ChartSetArray(h, 4028, std::span<const double>(&low, 1));
            ChartSetArray(h, prop::YMax, std::span<const double>(&high, 1));
            ChartSetArray(h, 4029, std::span<const double>(&high, 1));
            colours = l.colours;
        } else {
            colours = BarrierLevels(1000).colours; // 41 levels of the ramp
        }
        // Replaces the two colours put into CurveColours above. Curves and levels get the same
        // list.
        ChartSetArray(h, prop::CurveColours, std::span<const COLORREF>(colours));
        ChartSetArray(h, prop::LevelColours, std::span<const COLORREF>(colours));
        ChartSetInt(h, 4009, 1);
        ChartSetInt(h, 3116, 0xFFFFFF);
        ChartSetInt(h, 3690, 1);
        ChartSetInt(h, 3082, 2);
        ChartSetInt(h, prop::CurveCount, rows);
        ChartSetInt(h, prop::PointCount, columns);
        ChartSetArray(h, prop::XDataFloat, std::span<const float>(x));
        ChartSetArray(h, prop::YDataFloat, std::span<const float>(y));
        ChartSetArray(h, prop::ZDataFloat, std::span<const float>(z));
        ChartSetText(h, prop::YAxisLabel, "Force (N)");
        ChartSetText(h, prop::XAxisLabel, "Distance From Center (mm)");
        ChartSetText(h, prop::ZAxisLabel, "Height (mm)");
        ChartSetText(h, prop::Subtitle, "Test Number: 01234");
        ChartSetText(h, prop::Title, animated ? "Barrier Force - 42.0 ms" : "Barrier Impulse");
        ChartRefresh(h);
        ChartRebuild(h);
    }

    // The contour chart of a barrier: filled level bands, their lines, the row edges and the average height.
    void FillContour()
    {
        const HCHART h = Make(CHART_SCIENTIFIC, 0, 2);
        for (const auto& [p, v] : {std::pair{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0}, {3281, 0}, {3200, 1},
                                   {2621, 1}, {3640, 0}, {3401, 0}, {3416, 0}, {3642, 0}, {2928, 1}, {3290, 0}, {3223, 0},
                                   {3208, 0}, {2620, 3}})
            ChartSetInt(h, p, v);
        // The null value is registered before the data that contains it.
        const double null[] = {kNull};
        ChartSetArray(h, prop::NullY, null);
        ChartSetArray(h, prop::NullX, null);
        for (const auto& [p, v] : {std::pair{3681, 1}, {3680, 1}, {3090, 24}, {3082, 2}, {3110, 1}, {3100, 3}, {2703, 1},
                                   {2155, 1}, {2574, 1}, {2340, 0xFFFFFF}, {2335, 0}, {2320, 0xFFFFFF}, {2325, 0}, {3684, 3}})
            ChartSetInt(h, p, v);
        const int rows = 8, columns = 12;
        std::vector<float> x, y, z;
        double high = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // The highest point is in column 6, rows 2 and 3, where dy is 0.2 either way: 3 x
                // exp(-0.04) is 2.88. From this BarrierLevels makes 24 levels, the number the
                // contour test expects.
                const double dx = (c - 6.0) / 3.5, dy = (r - 2.5) / 2.5;
                double v = 3.0 * std::exp(-(dx * dx + dy * dy));
                x.push_back(static_cast<float>(-825 + 150 * c));
                y.push_back(static_cast<float>(225 + 100 * r));
                z.push_back(static_cast<float>(r == 6 && c == 10 ? kNull : v)); // a cell without a load cell
                high = std::max(high, v);
            }
        const Levels l = BarrierLevels(high);
        const double zero = 0, step = l.step;
        ChartSetArray(h, 3682, std::span<const double>(&zero, 1));
        ChartSetArray(h, 3683, std::span<const double>(&high, 1));
        ChartSetArray(h, 3685, std::span<const double>(&step, 1));
        ChartSetArray(h, prop::CurveColours, std::span<const COLORREF>(l.colours));
        ChartSetArray(h, prop::LevelColours, std::span<const COLORREF>(l.colours));
        ChartSetInt(h, 3690, 1);
        ChartSetInt(h, prop::CurveCount, rows);
        ChartSetInt(h, prop::PointCount, columns);
        ChartSetArray(h, prop::XDataFloat, std::span<const float>(x));
        ChartSetArray(h, prop::YDataFloat, std::span<const float>(y));
        ChartSetArray(h, prop::ZDataFloat, std::span<const float>(z));
        ChartSetText(h, prop::YAxisLabel, "Height (mm) ");
        ChartSetText(h, prop::XAxisLabel, "Distance From Center (mm)");
        ChartSetText(h, prop::Subtitle, "Test Number: 01234");
        ChartSetText(h, prop::Title, "Peak Force");
        // Takes in the grid before the edge lines are added. The lines come in only with the
        // ChartRebuild at the end.
        ChartRefresh(h);
        // Row edges as horizontal lines, the average height first in red; column edges vertical.
        std::vector<double> hl{410.0}, vl;
        std::vector<int> ht{1}, vt;
        std::vector<COLORREF> hc{0x0000FF}, vc;
        // The grid points are cell centres, so there is one more edge than rows and the edges lie
        // half a cell away. Rows centred at 225 to 925 get 9 edges from 175 to 975; columns
        // centred at -825 to 825 get 13 edges from -900 to 900.
        for (int r = 0; r <= rows; ++r)
            hl.push_back(175 + 100 * r), ht.push_back(0), hc.push_back(0);
        for (int c = 0; c <= columns; ++c)
            vl.push_back(-900 + 150 * c), vt.push_back(0), vc.push_back(0);
        for (const auto& [p, v] : {std::pair{3290, 1}, {3223, 0}, {3228, 0}, {3208, 1}, {2623, 1}, {3227, 1}})
            ChartSetInt(h, p, v);
        ChartSetArray(h, prop::HLineTypes, std::span<const int>(ht));
        ChartSetArray(h, prop::HLinePositions, std::span<const double>(hl));
        ChartSetArray(h, prop::HLineColours, std::span<const COLORREF>(hc));
        for (const auto& [p, v] : {std::pair{3290, 1}, {3228, 1}, {3208, 1}, {2623, 1}, {3228, 1}})
            ChartSetInt(h, p, v);
        ChartSetArray(h, prop::VLineTypes, std::span<const int>(vt));
        ChartSetArray(h, prop::VLinePositions, std::span<const double>(vl));
        ChartSetArray(h, prop::VLineColours, std::span<const COLORREF>(vc));
        ChartRebuild(h);
    }

    // The toe pan's twenty points as twelve elements of four triangles around their centres, centred and scaled.
    static std::vector<PolygonData> ToePan(bool both)
    {
        struct P {
            double x, y, z;
        };
        const auto point = [](int n, bool after) {
            // Points are numbered from 1 in five rows of four, so point 7 is row 1, column 2.
            const int r = (n - 1) / 4, c = (n - 1) % 4;
            // The dent is deepest in row 2 between columns 1 and 2, where it reaches about 53. It
            // is zero for the state before the test.
            const double dent = after ? 60.0 * std::exp(-((r - 2) * (r - 2) + (c - 1.5) * (c - 1.5)) / 2.0) : 0.0;
            const double bulge = 25.0 * std::sin(c * 1.1);
            // Chart coordinates: x the vehicle's Y, y its Z negated, z its X.
            return P{-300.0 + 90 * c, -(60.0 + 60 * r - dent * 0.5 - bulge), 2300.0 - 50 * r + dent};
        };
        std::vector<PolygonData> triangles;
        for (const bool after : both ? std::vector<bool>{false, true} : std::vector<bool>{false})
            for (const int n : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) {
                const P e = point(n, after), f = point(n + 4, after), g = point(n + 5, after), k = point(n + 1, after);
                // The four corners need not lie in one plane. Triangles to their mean point are
                // flat whatever the corners do, and split the element the same way from each side.
                const P c{(e.x + f.x + g.x + k.x) / 4, (e.y + f.y + g.y + k.y) / 4, (e.z + f.z + g.z + k.z) / 4};
                const P corners[4] = {e, f, g, k};
                for (int i = 0; i < 4; ++i) {
                    PolygonData t;
                    // The edge from corner i to the next one, closed by the centre; % 4 leads the
                    // last edge back to corner 0.
                    const P* v[3] = {&corners[i], &corners[(i + 1) % 4], &c};
                    for (int j = 0; j < 3; ++j)
                        t.vertices[j][0] = static_cast<float>(v[j]->x), t.vertices[j][1] = static_cast<float>(v[j]->y),
                        t.vertices[j][2] = static_cast<float>(v[j]->z);
                    t.colour = after ? 0xE300 : 0xE3;
                    triangles.push_back(t);
                }
            }
        // The mean is taken over the triangles of both states, so the dented surface keeps its
        // offset from the undented one. Centring each state by itself would lose it.
        double mean[3] = {0, 0, 0}, largest = 0;
        for (const PolygonData& t : triangles)
            for (int j = 0; j < 3; ++j)
                for (int a = 0; a < 3; ++a)
                    mean[a] += t.vertices[j][a] / (3.0 * triangles.size());
        // The mean must be complete before this pass, and the largest coordinate must be known
        // before the next; that is why the three loops can't be merged.
        for (PolygonData& t : triangles)
            for (int j = 0; j < 3; ++j)
                for (int a = 0; a < 3; ++a)
                    t.vertices[j][a] = static_cast<float>(t.vertices[j][a] - mean[a]), largest = std::max(largest, std::abs(double(t.vertices[j][a])));
        for (PolygonData& t : triangles)
            for (int j = 0; j < 3; ++j)
                for (int a = 0; a < 3; ++a)
                    t.vertices[j][a] = static_cast<float>(t.vertices[j][a] * (9.9 / largest));
        return triangles;
    }

    // Makes a new chart on each call, unlike FillBars and FillSurface, so nothing of an earlier
    // fill is left in it.
    void FillPolygons(int angle, bool both)
    {
        const HCHART h = Make(CHART_3D, CHART_STYLE_VISIBLE, 1001);
        for (const auto& [p, v] : {std::pair{4013, 3}, {3029, 1}, {3027, 1}, {4018, 1}, {4008, 15}, {4001, angle}, {3090, 2},
                                   {4031, 1}, {4005, 2}, {4011, 50}, {4004, 4}, {4003, 0}, {4010, 1}, {4012, 0}, {2703, 1},
                                   {2672, 4}, {2155, 1}, {2632, 0}, {2574, 1}, {2936, 0}})
            ChartSetInt(h, p, v);
        ChartSetText(h, prop::Title, "Toepan Measurements: 2005 MARVEL QUINTET");
        ChartSetText(h, prop::Subtitle, "Test Number: 01234 Vehicle Number: 1, Driver Side");
        const std::vector<PolygonData> triangles = ToePan(both);
        ChartSetArray(h, prop::Polygons, std::span<const PolygonData>(triangles));
        ChartSetText(h, prop::XAxisLabel, "Y Axis");
        ChartSetText(h, prop::YAxisLabel, "Z Axis");
        ChartSetText(h, prop::ZAxisLabel, "X Axis");
        ChartRebuild(h);
    }

    // The order matters: m_parent is built from the address of m_window and, being declared later,
    // is destroyed before it.
    QWidget m_window;
    ui::CWnd m_parent{&m_window};
    HCHART m_chart{0};
};

TEST_F(Chart3DTest, BarsOnePerSeriesAndPointAtTwoAngles)
{
    const std::vector<std::vector<double>> rows{{20000, 45000, 60000, 38000, 15000, 5000},
                                               {30000, 70000, 90000, 52000, 22000, 8000},
                                               {12000, 30000, 41000, 26000, 9000, 2000},
                                               {4000, 9000, 12000, 8000, 3000, 1000}};
    for (const int angle : {135, 180}) {
        SCOPED_TRACE(angle);
        // The second angle refills the chart of the first, so this also checks that a changed
        // angle and grid reach the existing scene.
        FillBars(angle, rows, {0x008000, 0x000080, 0x800000, 0x008080});
        // Taken after the fill, since a fill may replace the chart that owns the model.
        const ChartModel& model = Chart().GetModel();
        ASSERT_TRUE(model.scene.has_value());
        EXPECT_EQ(model.scene->kind, Scene3D::Kind::Bars);
        EXPECT_EQ(model.scene->angle, angle);
        EXPECT_EQ(model.scene->grid.rows, 4);
        EXPECT_EQ(model.scene->grid.columns, 6);
        const auto png = ui::test::SavePicture(Chart().GetWidget(), "chart3d-bars-" + std::to_string(angle));
        const QImage picture(QString::fromStdString(png.string()));
        // 0x008000 has green 128, which leaves room for shading before it drops under the limit of
        // 90 in CountHue.
        EXPECT_GT(CountHue(picture, 1), 500); // the green bars of the first row
    }
}

TEST_F(Chart3DTest, DraggingTurnsTheViewUnlessTheProgramFixesIt)
{
    FillBars(135, {{1, 2}, {2, 1}}, {0x008000, 0x000080});
    // The view is the first item in the layout of the chart's widget. The cast gives null if the
    // chart shows some other kind of window.
    auto* view = dynamic_cast<CScene3DView*>(Chart().GetWidget()->layout()->itemAt(0)->widget());
    ASSERT_NE(view, nullptr);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(view, QPoint(360, 300));
    // 60 pixels at half a degree each add 30 to the model's 135.
    EXPECT_EQ(view->GetAngle(), 165);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    EXPECT_EQ(view->GetAngle(), 135);
    ChartSetInt(m_chart, 4002, 0); // an animation fixes the angle
    // The view pointer is used again after this call, so the test also relies on a rebuild keeping
    // the same window.
    ChartRebuild(m_chart);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(view, QPoint(360, 300));
    // The double click has cleared the earlier turn, so 135 means that this drag added nothing.
    EXPECT_EQ(view->GetAngle(), 135);
}

TEST_F(Chart3DTest, NearerBarsCoverFartherOnes)
{
    // One column, two rows: at angle 0 row 0 stands in front, at 180 row 1 does.
    const auto visible = [&](int angle, std::vector<double> front, std::vector<double> back) {
        FillBars(angle, {front, back}, {0x0000FF, 0xFF0000}); // row 0 red, row 1 blue
        const QImage image = Chart().RenderImage(800, 560);
        return std::pair{CountHue(image, 0), CountHue(image, 2)};
    };
    // The first two pictures give each bar's pixel count with the other bar at height 0. The later
    // counts are measured against these, so no fixed sizes are needed beyond the lower limit of
    // 1000.
    const auto [redAlone, blueNone] = visible(0, {100}, {0});
    const auto [redNone, blueAlone] = visible(0, {0}, {100});
    const auto [red, blue] = visible(0, {100}, {100});
    EXPECT_GT(redAlone, 1000);
    EXPECT_GT(blueAlone, 1000);
    // A twentieth, 5 percent, is allowed for pixels lost or gained along the edges.
    EXPECT_NEAR(red, redAlone, redAlone / 20); // the near bar is whole
    EXPECT_LT(blue, blueAlone / 2);            // the far bar is mostly hidden
    // The same data seen from the other side: the roles swap, so a fixed drawing order of the rows
    // would fail one of the two angles.
    const auto [red180, blue180] = visible(180, {100}, {100});
    EXPECT_LT(red180, redAlone / 2);
    EXPECT_NEAR(blue180, blueAlone, blueAlone / 20);
    (void)blueNone, (void)redNone;
}

TEST_F(Chart3DTest, SurfacesAndPolygonsAtTwoAngles)
{
    for (const int angle : {135, 180}) {
        SCOPED_TRACE(angle);
        FillSurface(angle, true);
        const ChartModel& model = Chart().GetModel();
        ASSERT_TRUE(model.scene.has_value());
        EXPECT_EQ(model.scene->kind, Scene3D::Kind::Surface);
        // Each level needs its own colour, so the two lists must be equally long.
        EXPECT_EQ(model.scene->levels.levels.size(), model.scene->levels.colours.size());
        EXPECT_TRUE(model.scene->edges);
        ui::test::SavePicture(Chart().GetWidget(), "chart3d-surface-" + std::to_string(angle));
        // The dented surface is added only at 180, so the polygon count is 48 at 135 and 96 at
        // 180.
        FillPolygons(angle, angle == 180);
        EXPECT_EQ(Chart().GetModel().scene->polygons.size(), angle == 180 ? 96u : 48u);
        const auto png = ui::test::SavePicture(Chart().GetWidget(), "chart3d-polygons-" + std::to_string(angle));
        const QImage picture(QString::fromStdString(png.string()));
        EXPECT_GT(CountHue(picture, 0), 2000); // the red surface before the test
        if (angle == 180) {
            EXPECT_GT(CountHue(picture, 1), 1000); // and the green one after it
        }
    }
    FillSurface(135, false);
    // The surface that isn't animated takes its ramp from BarrierLevels(1000): 1000 / 25 + 1 = 41.
    EXPECT_EQ(Chart().GetModel().scene->levels.levels.size(), 41u);
    ui::test::SavePicture(Chart().GetWidget(), "chart3d-surface-still");
}

TEST_F(Chart3DTest, ContourBandsLieWhereTheirValuesAre)
{
    // Values rising left to right: the band below 1 on the left, the band from 1 on the right.
    const HCHART h = Make(CHART_SCIENTIFIC, 0, 2);
    ChartSetInt(h, prop::PlottingMethod, METHOD_CONTOUR);
    ChartSetInt(h, prop::ContourLevelMode, 3);
    // Lowest level 0, highest 1 and step 1 make two levels, matching the two colours below.
    const double zero = 0, one = 1, top = 1;
    ChartSetArray(h, 3682, std::span<const double>(&zero, 1));
    ChartSetArray(h, 3683, std::span<const double>(&top, 1));
    ChartSetArray(h, 3685, std::span<const double>(&one, 1));
    const COLORREF colours[] = {0xFF0000, 0x0000FF};
    ChartSetArray(h, prop::LevelColours, std::span<const COLORREF>(colours));
    // Lines are switched off so that none can cover a sampled pixel.
    ChartSetInt(h, prop::ContourLines, 0);
    ChartSetInt(h, prop::CurveCount, 2);
    ChartSetInt(h, prop::PointCount, 3);
    // Two rows of three points with z equal to x, so the value 1 is reached at the middle column
    // and the border between the bands is a vertical line there.
    const float x[] = {0, 1, 2, 0, 1, 2}, y[] = {0, 0, 0, 1, 1, 1}, z[] = {0, 1, 2, 0, 1, 2};
    ChartSetArray(h, prop::XDataFloat, std::span<const float>(x));
    ChartSetArray(h, prop::YDataFloat, std::span<const float>(y));
    ChartSetArray(h, prop::ZDataFloat, std::span<const float>(z));
    ChartRebuild(h);
    const QImage image = Chart().RenderImage(800, 560);
    // Both samples are taken at mid height and well away from the middle, at pixel columns 240 and
    // 640. Exact colours are expected, so the bands must be filled without shading or blending.
    const QColor left = image.pixelColor(static_cast<int>(800 * 0.30), 280);
    const QColor right = image.pixelColor(static_cast<int>(800 * 0.80), 280);
    EXPECT_EQ(left, QColor(0, 0, 255));  // 0xFF0000 is blue
    EXPECT_EQ(right, QColor(255, 0, 0)); // 0x0000FF is red

    FillContour();
    EXPECT_TRUE(Chart().GetModel().contour.has_value());
    EXPECT_EQ(Chart().GetModel().contourLevels.levels.size(), 24u); // a largest value just below 3: step 0.125
    ui::test::SavePicture(Chart().GetWidget(), "chart-contour");
}

TEST_F(Chart3DTest, CountsLongerThanTheGridsAreErrors)
{
    const HCHART h = Make(CHART_3D, CHART_STYLE_VISIBLE, 1001);
    ChartSetInt(h, prop::CurveCount, 10);
    ChartSetInt(h, prop::PointCount, 10);
    // Half of the 10 x 10 = 100 values that the counts promise.
    const std::vector<float> half(50, 1.0f);
    ChartSetArray(h, prop::XDataFloat, std::span<const float>(half));
    ChartSetArray(h, prop::YDataFloat, std::span<const float>(half));
    ChartSetArray(h, prop::ZDataFloat, std::span<const float>(half));
    // Setting the arrays isn't where the mismatch is reported: counts and data may come in any
    // order, so they are compared at the refresh, which names both numbers and leaves the grid
    // empty.
    EXPECT_FALSE(ChartRefresh(h));
    EXPECT_THAT(Chart().GetModel().error, HasSubstr("holds 50 values; 10 curves of 10 points need 100"));
    EXPECT_TRUE(Chart().GetModel().scene->grid.y.empty());
    // The same counts have to be refused with property 4013 at 2, the setting FillBars uses.
    ChartSetInt(h, 4013, 2);
    EXPECT_FALSE(ChartRefresh(h));
    // Triangles come as the records passed, never more.
    const std::vector<PolygonData> none;
    // An empty list is valid and counts as success.
    EXPECT_TRUE(ChartSetArray(h, prop::Polygons, std::span<const PolygonData>(none)));
}

TEST_F(Chart3DTest, AnimationRefillsOneChartAndExportsEachFrame)
{
    const std::vector<std::vector<double>> rows{{1, 2, 3}, {2, 3, 4}};
    FillBars(135, rows, {0x008000, 0x000080});
    const HCHART first = m_chart;
    const platform::test::STempDir temp("chart3d");
    const std::filesystem::path& dir = temp.path;
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<std::vector<double>> values = rows;
        for (auto& row : values)
            for (double& v : row)
                v *= frame + 1;
        // The values grow by the factors 1, 2 and 3 while the angle goes 135, 155, 175, so each
        // frame differs in both data and view.
        FillBars(135 + 20 * frame, values, {0x008000, 0x000080});
        EXPECT_EQ(m_chart, first); // refilled, not made anew
        EXPECT_EQ(Chart().GetModel().scene->angle, 135 + 20 * frame);
        char name[32];
        // The number is padded to three digits, movie000.bmp to movie002.bmp, so the names sort in
        // frame order.
        std::snprintf(name, sizeof name, "movie%.3d.bmp", frame);
        EXPECT_TRUE(ChartExportBitmap(m_chart, 640, 480, dir / name));
        // Reading the file back checks more than the return value: a missing or unreadable file
        // gives a null image of size 0 x 0.
        EXPECT_EQ(QImage(QString::fromStdString((dir / name).string())).size(), QSize(640, 480));
    }
    // Save, print and copy go through the same commands as the 2-D charts.
    Chart().SaveImage(dir / "bars.png", 700, 500);
    EXPECT_EQ(QImage(QString::fromStdString((dir / "bars.png").string())).size(), QSize(700, 500));
    Chart().WritePdf(dir / "bars.pdf");
    QFile pdf(QString::fromStdString((dir / "bars.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // Cleared first so that a picture left by something else can't be taken for the copy.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(ChartCopyPicture(m_chart, 10000, 5000));
    // Only the ratio of 10000 to 5000 is checked, so the test doesn't depend on how many pixels
    // the copy gets.
    EXPECT_EQ(QGuiApplication::clipboard()->image().width(), 2 * QGuiApplication::clipboard()->image().height());
}

} // namespace
