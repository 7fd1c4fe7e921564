// Toe-pan plots: which elements are built, their triangles, centring, scaling and titles.
#include "DB APP/Prastovel/model/Plot.h"
#include "DB APP/Prastovel/model/tests/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using prastovel::CPlot;
using prastovel::CPlotPolygonAfter;
using prastovel::CPlotPolygonBefore;
using prastovel::CPlotPolygonBoth;
using prastovel::IntrusionList;
using prastovel::test::Row;

// The twenty points of a vehicle side, on a slightly bent grid; after the test
// every point moved rearward by its number.
IntrusionList FullGrid(int vehno, const std::string& side, int skip = 0)
{
    IntrusionList rows;
    for (int ipno = 1; ipno <= 20; ++ipno) {
        if (ipno == skip)
            continue;
        const double x = 1500 + 3 * (ipno % 3);
        const double y = 300 + 50 * ((ipno - 1) % 4);
        const double z = 400 + 60 * ((ipno - 1) / 4);
        rows.push_back(Row(vehno, ipno, side, {x, y, z}, {x - ipno, y, z}));
    }
    return rows;
}

template <class Plot>
std::unique_ptr<CPlot> Built(const IntrusionList& rows, int vehno = 1, const std::string& side = "D",
                             int testNumber = 4321)
{
    auto plot = std::make_unique<Plot>();
    plot->SetVehicleNumber(vehno);
    plot->SetSide(side);
    plot->SetTest(prastovel::test::Test(testNumber, rows));
    plot->Build();
    return plot;
}

double Largest(const CPlot& plot)
{
    double largest = 0;
    for (int t = 0; t < plot.GetTriangleCount(); ++t)
        for (int v = 0; v < 3; ++v)
            for (int a = 0; a < 3; ++a)
                largest = std::max(largest, std::fabs(double(plot.GetTriangles()[t].vertex[v][a])));
    return largest;
}

TEST(PlotTest, ElementsAreBuiltFromTheCompletePointsOfTheVehicleSide)
{
    IntrusionList withOthers = FullGrid(1, "D", 6);
    for (const auto& row : FullGrid(1, "P"))
        withOthers.push_back(row); // the other side has point 6
    for (const auto& row : FullGrid(2, "D"))
        withOthers.push_back(row); // so has another vehicle
    withOthers.push_back(Row(1, 21, "D", {1, 2, 3}, {4, 5, 6}));

    struct Case {
        const char* name;
        IntrusionList rows;
        int before, after, both;
    };
    const Case cases[] = {
        {"all twenty points", FullGrid(1, "D"), 48, 48, 96},
        {"point 6 missing, whatever other sides and vehicles hold", withOthers, 32, 32, 64},
        {"the points of another side only", FullGrid(1, "P"), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Built<CPlotPolygonBefore>(c.rows);
        const auto after = Built<CPlotPolygonAfter>(c.rows);
        const auto both = Built<CPlotPolygonBoth>(c.rows);
        EXPECT_EQ(before->GetTriangleCount(), c.before);
        EXPECT_EQ(after->GetTriangleCount(), c.after);
        EXPECT_EQ(both->GetTriangleCount(), c.both);
        EXPECT_EQ(before->Build(), c.before > 0);
        if (c.before > 0) {
            EXPECT_NEAR(Largest(*before), 9.9, 1e-5);
            EXPECT_NEAR(Largest(*both), 9.9, 1e-5);
        }
    }
    EXPECT_TRUE(Built<CPlotPolygonBefore>(FullGrid(1, "D"))->CanWriteDyna());
    EXPECT_TRUE(Built<CPlotPolygonAfter>(FullGrid(1, "D"))->CanWriteDyna());
    EXPECT_FALSE(Built<CPlotPolygonBoth>(FullGrid(1, "D"))->CanWriteDyna());
    CPlot base;
    EXPECT_FALSE(base.Build());
    EXPECT_FALSE(base.CanWriteDyna());
}

TEST(PlotTest, OneElementCentredAndScaledAsWorkedOutByHand)
{
    // Chart x = Y, y = -Z, z = X. In chart coordinates the corners are E (100, -400, 1000),
    // F (102, -400, 1000), G (102, -398, 1004), H (100, -398, 1000): centre C (101, -399, 1001),
    // mean of the twelve vertices (101, -399, 1001), largest centred coordinate 3, factor 3.3.
    const IntrusionList rows{
        Row(1, 1, "D", {1000, 100, 400}, {1001, 100, 400}), Row(1, 5, "D", {1000, 102, 400}, {1001, 102, 400}),
        Row(1, 6, "D", {1004, 102, 398}, {1005, 102, 398}), Row(1, 2, "D", {1000, 100, 398}, {1001, 100, 398}),
    };
    const auto plot = Built<CPlotPolygonBefore>(rows);
    ASSERT_EQ(plot->GetTriangleCount(), 4);
    const float E[3] = {-3.3f, -3.3f, -3.3f}, F[3] = {3.3f, -3.3f, -3.3f}, G[3] = {3.3f, 3.3f, 9.9f},
                H[3] = {-3.3f, 3.3f, -3.3f}, C[3] = {0, 0, 0};
    const float* expected[4][3] = {{E, F, C}, {F, G, C}, {G, H, C}, {H, E, C}};
    for (int t = 0; t < 4; ++t) {
        const prastovel::PolygonData& triangle = plot->GetTriangles()[t];
        EXPECT_EQ(triangle.vertexCount, 3);
        EXPECT_EQ(triangle.colour, 0xE3u);
        for (int v = 0; v < 3; ++v)
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(triangle.vertex[v][a], expected[t][v][a], 1e-5) << t << ' ' << v << ' ' << a;
    }

    // Both surfaces share one centring and one scale: the after surface lies 1
    // further in X, the largest centred coordinate is then G's 3.5 after the
    // test, and every after vertex stands 9.9 / 3.5 above its before vertex.
    const auto both = Built<CPlotPolygonBoth>(rows);
    ASSERT_EQ(both->GetTriangleCount(), 8);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(both->GetTriangles()[t].colour, 0xE3u);
        EXPECT_EQ(both->GetTriangles()[t + 4].colour, 0xE300u);
        for (int v = 0; v < 3; ++v)
            EXPECT_NEAR(both->GetTriangles()[t + 4].vertex[v][2] - both->GetTriangles()[t].vertex[v][2], 9.9 / 3.5, 1e-5);
    }
}

// A corner whose coordinate is a marker (2147483647, -1, not a finite number, or 0, as a NULL column reads) was not
// measured on that surface: the surface lacks the point, as it lacks one without a row, and its elements leave a
// gap; the other surface keeps it. The surface that is left is centred and scaled as the grid without the point.
TEST(PlotTest, MarkedCornersAreMissingPointsOfTheirSurface)
{
    const double none = 2147483647.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Set = void (yq::veh::CIntrusion::*)(double);
    const struct {
        const char* name;
        Set set;
        double marker;
        bool before; // the marker is in a coordinate before the test, else after it
    } cases[] = {
        {"X after the test the largest int", &yq::veh::CIntrusion::SetAIX, none, false},
        {"Y before the test -1", &yq::veh::CIntrusion::SetBIY, -1, true},
        {"Z after the test not a number", &yq::veh::CIntrusion::SetAIZ, nan, false},
        {"X before the test 0, as a NULL reads", &yq::veh::CIntrusion::SetBIX, 0, true},
        {"Y after the test infinite", &yq::veh::CIntrusion::SetAIY, inf, false},
        {"Z before the test minus infinity", &yq::veh::CIntrusion::SetBIZ, -inf, true},
    };
    const auto triangles = [](const CPlot& plot) {
        return std::vector<prastovel::PolygonData>(plot.GetTriangles().get(),
                                                   plot.GetTriangles().get() + plot.GetTriangleCount());
    };
    const auto same = [](const std::vector<prastovel::PolygonData>& a, const std::vector<prastovel::PolygonData>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.colour == y.colour && std::memcmp(x.vertex, y.vertex, sizeof x.vertex) == 0;
               });
    };
    const auto withoutSix = FullGrid(1, "D", 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntrusionList rows = FullGrid(1, "D");
        ((*rows[5]).*c.set)(c.marker); // point 6, a corner of four elements
        const auto before = Built<CPlotPolygonBefore>(rows);
        const auto after = Built<CPlotPolygonAfter>(rows);
        const auto both = Built<CPlotPolygonBoth>(rows);
        EXPECT_EQ(before->GetTriangleCount(), c.before ? 32 : 48);
        EXPECT_EQ(after->GetTriangleCount(), c.before ? 48 : 32);
        EXPECT_EQ(both->GetTriangleCount(), 80);
        for (const CPlot* plot : {before.get(), after.get(), both.get()})
            EXPECT_NEAR(Largest(*plot), 9.9, 1e-5);
        // The surface with the marker is the one of the grid without point 6, triangle for triangle.
        if (c.before)
            EXPECT_TRUE(same(triangles(*before), triangles(*Built<CPlotPolygonBefore>(withoutSix))));
        else
            EXPECT_TRUE(same(triangles(*after), triangles(*Built<CPlotPolygonAfter>(withoutSix))));
        const auto drawn = triangles(*both);
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const auto& t) { return t.colour == 0xE3u; }),
                  c.before ? 32 : 48);
    }

    // A value near a marker is a value; a surface with no measured element has no triangle.
    IntrusionList near = FullGrid(1, "D");
    near[5]->SetAIX(-1.5);
    near[6]->SetAIY(2147483646.0);
    EXPECT_EQ(Built<CPlotPolygonAfter>(near)->GetTriangleCount(), 48);
    IntrusionList unmeasured = FullGrid(1, "D");
    for (const auto& row : unmeasured)
        row->SetAIZ(none);
    const auto nothingAfter = Built<CPlotPolygonAfter>(unmeasured);
    EXPECT_EQ(nothingAfter->GetTriangleCount(), 0);
    EXPECT_FALSE(nothingAfter->Build());
    EXPECT_EQ(Built<CPlotPolygonBoth>(unmeasured)->GetTriangleCount(), 48);
}

TEST(PlotTest, CoincidentPointsStayAtTheCentre)
{
    IntrusionList rows;
    for (const int ipno : {1, 2, 5, 6})
        rows.push_back(Row(1, ipno, "D", {7, 7, 7}, {7, 7, 7}));
    const auto plot = Built<CPlotPolygonAfter>(rows);
    ASSERT_EQ(plot->GetTriangleCount(), 4);
    EXPECT_EQ(Largest(*plot), 0.0);
}

TEST(PlotTest, TitlesNameTheVehicleOrTheTestReference)
{
    const auto numbered = Built<CPlotPolygonBefore>(FullGrid(1, "P"), 1, "P", 815);
    EXPECT_EQ(numbered->GetTitle(), "Toepan Measurements: 2005 FORD TAURUS");
    EXPECT_EQ(numbered->GetSubtitle(), "Test Number: 00815 Vehicle Number: 1, Passenger Side");
    EXPECT_EQ(numbered->GetHorizontalAxisLabel(), "Y Axis");
    EXPECT_EQ(numbered->GetVerticalAxisLabel(), "Z Axis");
    EXPECT_EQ(numbered->GetDepthAxisLabel(), "X Axis");

    auto test = prastovel::test::Test(815, FullGrid(1, "D"));
    test->GetVehicles()[0]->SetMAKED("");
    test->GetVehicles()[0]->SetMODELD("");
    CPlotPolygonAfter codes;
    codes.SetVehicleNumber(1);
    codes.SetSide("d"); // not exactly "P"
    codes.SetTest(test);
    EXPECT_EQ(codes.GetTitle(), "Toepan Measurements: 2005 24 17");
    EXPECT_EQ(codes.GetSubtitle(), "Test Number: 00815 Vehicle Number: 1, Driver Side");

    const auto unnumbered = Built<CPlotPolygonBefore>(FullGrid(1, "D"), 1, "D", 0);
    EXPECT_EQ(unnumbered->GetTitle(), "Toepan Measurements");
    EXPECT_EQ(unnumbered->GetSubtitle(), "Test Reference: TP-REF-7 Vehicle Number: 1, Driver Side");

    const auto noVehicle = Built<CPlotPolygonBefore>(FullGrid(3, "D"), 3, "D");
    EXPECT_EQ(noVehicle->GetTitle(), "");
    EXPECT_EQ(noVehicle->GetSubtitle(), "");
    EXPECT_EQ(noVehicle->GetTriangleCount(), 48);
}

} // namespace
