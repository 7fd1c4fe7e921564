// Toe-pan plots: elements of the measuring grid, triangles, centring, scaling and titles.
#include "DB APP/Prastovel/model/Plot.h"

#include "DB APP/Prastovel/model/DynaKeywordFile.h"
#include "DB APP/Prastovel/model/IntrusionValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace prastovel {

namespace {

// Turns the measured points of one vehicle side into coloured triangles for a 3-D chart, and
// writes the same grid as a keyword file. SetTest copies the rows and makes the titles, which
// depend on the vehicle number and side set before it. BuildSurfaces then finds the four corner
// rows of an element, fans it into triangles round its mean point, and centres and scales the
// result. WriteSurface does not use those triangles: it passes the unscaled rows, the title and
// the elements to CDynaKeywordFile.
constexpr int kElementCount = 12;
constexpr double kHalfCube = 9.9;

struct Point {
    double x, y, z;
};

// Chart coordinates of a measured point: x = Y, y = -Z, z = X.
Point ChartPoint(const yq::veh::CIntrusion& row, bool before)
{
    if (before)
        return {row.GetBIY(), -row.GetBIZ(), row.GetBIX()};
    return {row.GetAIY(), -row.GetAIZ(), row.GetAIX()};
}

void SetVertex(PolygonData& triangle, int vertex, const Point& point)
{
    // The coordinates are narrowed to float here, after the element's centre has been averaged in
    // double.
    triangle.vertex[vertex][0] = static_cast<float>(point.x);
    triangle.vertex[vertex][1] = static_cast<float>(point.y);
    triangle.vertex[vertex][2] = static_cast<float>(point.z);
}

} // namespace

ElementList GridElements()
{
    ElementList elements;
    for (int row = 0; row < 4; ++row) {
        for (int column = 1; column <= 3; ++column) {
            // The first element has n = 1 and corners 1, 5, 6, 2; the last has n = 4 * 3 + 3 = 15
            // and corners 15, 19, 20, 16. Column 4 starts no element because it has no neighbour
            // on its right. The corners go round the edge in order, which BuildSurfaces relies on
            // when it joins each corner to the next.
            const int n = 4 * row + column;
            elements.push_back(std::make_shared<CPolygonIpno>(n, n + 4, n + 5, n + 1));
        }
    }
    return elements;
}

std::shared_ptr<yq::veh::CIntrusion> FindIntrusionRow(int ipno, int vehicleNumber, const std::string& side,
                                                      const IntrusionList& rows)
{
    for (const auto& row : rows) {
        if (row && row->GetIPNO() == ipno && row->GetVEHNO() == vehicleNumber && row->GetIPLOC() == side)
            return row;
    }
    return nullptr;
}

bool CPlot::WriteDyna(std::ostream&, int) const { return false; }

void CPlot::SetTest(const std::shared_ptr<yq::CVehicleTest>& test)
{
    if (!test)
        return;
    // The test is stored before BuildTitles runs, because that method reads m_test and finds the
    // vehicle by m_vehicleNumber.
    m_test = test;
    m_rows = test->GetIntrusions();
    BuildTitles();
}

void CPlot::BuildTitles()
{
    if (!m_test)
        return;
    std::shared_ptr<yq::veh::CVehicle> vehicle;
    for (const auto& candidate : m_test->GetVehicles()) {
        if (candidate && candidate->GetVEHNO() == m_vehicleNumber) {
            vehicle = candidate;
            break;
        }
    }
    // Without a matching vehicle the titles and axis labels keep whatever they held before.
    if (!vehicle)
        return;
    // The number of the vehicle, not of the test, decides between make and model with a test
    // number and the plain title with the test reference.
    if (vehicle->GetTestNumber() != 0) {
        // The descriptive text wins and the code stands in when it is empty: MAKED "FORD" beside
        // MAKE "24" gives "FORD".
        const std::string& make = vehicle->GetMAKED().empty() ? vehicle->GetMAKE() : vehicle->GetMAKED();
        const std::string& model = vehicle->GetMODELD().empty() ? vehicle->GetMODEL() : vehicle->GetMODELD();
        m_title = "Toepan Measurements: " + std::to_string(vehicle->GetYEAR()) + " " + make + " " + model;
        m_subtitle = "Test Number: " + vehicle->GetTestNumberPadded();
    } else {
        m_title = "Toepan Measurements";
        const auto test = m_test->GetTest();
        m_subtitle = "Test Reference: " + (test ? test->GetTSTREF() : std::string());
    }
    // Any side other than exactly "P", an empty one included, is labelled as the driver side.
    m_subtitle += " Vehicle Number: " + std::to_string(vehicle->GetVEHNO()) + ", " +
                  (m_side == "P" ? "Passenger Side" : "Driver Side");
    m_horizontalLabel = "Y Axis";
    m_verticalLabel = "Z Axis";
    m_depthLabel = "X Axis";
}

bool CPlot::BuildSurfaces(unsigned surfaces)
{
    m_elements = GridElements();
    // Room for the largest case: four triangles per element and surface, so 12 * 8 = 96 for both
    // surfaces. Skipped elements leave the end of the array unused, and m_triangleCount tells how
    // much is filled. kElementCount must match what GridElements returns.
    const int perElement = (surfaces == (kBefore | kAfter)) ? 8 : 4;
    std::shared_ptr<PolygonData[]> triangles(new PolygonData[perElement * kElementCount]);
    // The member shares this array, so the centring and scaling done in place below show in
    // GetTriangles.
    m_triangles = triangles;
    m_triangleCount = 0;

    for (const auto& element : m_elements) {
        const std::array<std::shared_ptr<yq::veh::CIntrusion>, 4> corners{
            FindIntrusionRow(element->GetNode1(), m_vehicleNumber, m_side, m_rows),
            FindIntrusionRow(element->GetNode2(), m_vehicleNumber, m_side, m_rows),
            FindIntrusionRow(element->GetNode3(), m_vehicleNumber, m_side, m_rows),
            FindIntrusionRow(element->GetNode4(), m_vehicleNumber, m_side, m_rows)};
        // A corner without a row drops the element from both surfaces, while the check inside the
        // loop drops it from one surface alone.
        if (std::any_of(corners.begin(), corners.end(), [](const auto& row) { return !row; }))
            continue;
        for (const bool before : {true, false}) {
            if (!(surfaces & (before ? kBefore : kAfter)))
                continue;
            // A corner that this surface did not measure is missing from it, as a corner without a row is: the
            // element leaves a gap there, and no marker enters the centring or the scale.
            if (!std::all_of(corners.begin(), corners.end(),
                             [before](const auto& row) { return IsMeasuredPoint(*row, before); }))
                continue;
            std::array<Point, 4> p;
            Point centre{0.0, 0.0, 0.0};
            for (int i = 0; i < 4; ++i) {
                p[i] = ChartPoint(*corners[i], before);
                centre.x += p[i].x;
                centre.y += p[i].y;
                centre.z += p[i].z;
            }
            centre = {centre.x / 4.0, centre.y / 4.0, centre.z / 4.0};
            // Each triangle joins one edge to the centre; the remainder closes the ring, so i = 3
            // joins corner 3 to corner 0.
            for (int i = 0; i < 4; ++i) {
                PolygonData& triangle = triangles[m_triangleCount++];
                triangle.vertexCount = 3;
                triangle.colour = before ? kBeforeColour : kAfterColour;
                SetVertex(triangle, 0, p[i]);
                SetVertex(triangle, 1, p[(i + 1) % 4]);
                SetVertex(triangle, 2, centre);
            }
        }
    }
    // Returning here also keeps the mean below from dividing by a count of zero.
    if (m_triangleCount == 0)
        return false;

    // Centre the surface on the mean of all vertices (each counted as often as it occurs).
    double sum[3] = {0.0, 0.0, 0.0};
    for (int t = 0; t < m_triangleCount; ++t)
        for (int v = 0; v < 3; ++v)
            for (int axis = 0; axis < 3; ++axis)
                sum[axis] += triangles[t].vertex[v][axis];
    const double count = 3.0 * m_triangleCount;
    double largest = 0.0;
    for (int t = 0; t < m_triangleCount; ++t) {
        for (int v = 0; v < 3; ++v) {
            for (int axis = 0; axis < 3; ++axis) {
                float& c = triangles[t].vertex[v][axis];
                c = static_cast<float>(c - sum[axis] / count);
                // One maximum over all three axes gives one factor, so the surface keeps its
                // proportions.
                largest = std::max(largest, static_cast<double>(std::fabs(c)));
            }
        }
    }
    // Scale it into the cube from -9.9 to 9.9. Vertices that all coincide stay at the centre.
    if (largest > 0.0) {
        // With a largest distance of 50 the factor is 0.198: 50 becomes 9.9 and -25 becomes -4.95.
        const float factor = static_cast<float>(kHalfCube / largest);
        for (int t = 0; t < m_triangleCount; ++t)
            for (int v = 0; v < 3; ++v)
                for (int axis = 0; axis < 3; ++axis)
                    triangles[t].vertex[v][axis] *= factor;
    }
    return true;
}

bool CPlot::WriteSurface(std::ostream& out, int vehicleNumber, bool before) const
{
    CDynaKeywordFile file;
    // The number comes from the caller and may differ from the plot's own, which the title was
    // made with.
    file.SetVehicleNumber(vehicleNumber);
    file.SetSide(m_side);
    file.WriteHeader(out, m_title);
    file.WriteNodes(out, m_rows, before);
    // Before BuildSurfaces has run there are no stored elements, so the full grid is made for the
    // file.
    file.WriteElements(out, 1, m_elements.empty() ? GridElements() : m_elements);
    file.WriteMaterial(out, 1);
    return true;
}

} // namespace prastovel
