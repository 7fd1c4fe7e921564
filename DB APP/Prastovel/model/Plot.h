// Toe-pan plots: the measured surface of one vehicle side as coloured triangles for the 3-D chart.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Intrusion.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace prastovel {

// One triangle as the chart takes it: three vertices (x, y, z as floats), an
// unused fourth, the vertex count (3) and a colour 0x00BBGGRR.
struct PolygonData {
    float vertex[4][3]{};
    std::int32_t vertexCount{3};
    std::uint32_t colour{0};
    std::uint8_t unused[8]{};
};
static_assert(sizeof(PolygonData) == 64);
static_assert(offsetof(PolygonData, vertex) == 0);
static_assert(offsetof(PolygonData, vertexCount) == 48);
static_assert(offsetof(PolygonData, colour) == 52);

inline constexpr std::uint32_t kBeforeColour = 0xE3;   // red
inline constexpr std::uint32_t kAfterColour = 0xE300;  // green

// One four-cornered element of the measuring grid, by point numbers.
class CPolygonIpno {
public:
    CPolygonIpno(int node1, int node2, int node3, int node4) : m_nodes{node1, node2, node3, node4} {}
    virtual ~CPolygonIpno() = default;

    int GetNode1() const { return m_nodes[0]; }
    int GetNode2() const { return m_nodes[1]; }
    int GetNode3() const { return m_nodes[2]; }
    int GetNode4() const { return m_nodes[3]; }

private:
    int m_nodes[4];
};

using IntrusionList = yq::CTestType::List<yq::veh::CIntrusion>;
using ElementList = std::vector<std::shared_ptr<CPolygonIpno>>;

// The twelve elements of the grid of twenty points (five rows of four), in order.
ElementList GridElements();

// The first row, in list order, of the point, the vehicle and exactly the side; nullptr when none.
std::shared_ptr<yq::veh::CIntrusion> FindIntrusionRow(int ipno, int vehicleNumber, const std::string& side,
                                                      const IntrusionList& rows);

// A plot of one vehicle and one side ("D" driver, "P" passenger). The document
// sets the vehicle number, the side and the test, in that order, then builds it.
class CPlot {
public:
    virtual ~CPlot() = default;

    virtual bool CanWriteDyna() const { return false; }
    // Builds the triangles; true when at least one was built.
    virtual bool Build() { return false; }
    // Writes the plot's grid as an LS-DYNA keyword file; false when the plot has none to write.
    virtual bool WriteDyna(std::ostream& out, int vehicleNumber) const;

    void SetVehicleNumber(int vehicleNumber) { m_vehicleNumber = vehicleNumber; }
    void SetSide(const std::string& side) { m_side = side; }
    // Keeps the test, copies its intrusion rows and makes the titles; an empty pointer does nothing.
    void SetTest(const std::shared_ptr<yq::CVehicleTest>& test);
    void BuildTitles();

    const std::shared_ptr<PolygonData[]>& GetTriangles() const { return m_triangles; }
    int GetTriangleCount() const { return m_triangleCount; }
    int GetVehicleNumber() const { return m_vehicleNumber; }
    const std::string& GetSide() const { return m_side; }
    const std::string& GetTitle() const { return m_title; }
    const std::string& GetSubtitle() const { return m_subtitle; }
    const std::string& GetHorizontalAxisLabel() const { return m_horizontalLabel; }
    const std::string& GetVerticalAxisLabel() const { return m_verticalLabel; }
    const std::string& GetDepthAxisLabel() const { return m_depthLabel; }
    const IntrusionList& GetIntrusions() const { return m_rows; }
    const ElementList& GetElements() const { return m_elements; }

protected:
    enum Surfaces { kBefore = 1, kAfter = 2 };
    // Builds the triangles of the surfaces asked for: per element four before
    // triangles, then four after triangles, each surface where its four corners
    // were measured (IsMeasuredPoint); then centres and scales them.
    bool BuildSurfaces(unsigned surfaces);
    bool WriteSurface(std::ostream& out, int vehicleNumber, bool before) const;

private:
    std::shared_ptr<PolygonData[]> m_triangles;
    int m_triangleCount{0};
    int m_vehicleNumber{0};
    std::string m_side;
    std::string m_title;
    std::string m_subtitle;
    std::string m_horizontalLabel;
    std::string m_verticalLabel;
    std::string m_depthLabel;
    std::shared_ptr<yq::CVehicleTest> m_test;
    IntrusionList m_rows;
    ElementList m_elements;
};

class CPlotPolygonBefore : public CPlot {
public:
    bool CanWriteDyna() const override { return true; }
    bool Build() override { return BuildSurfaces(kBefore); }
    bool WriteDyna(std::ostream& out, int vehicleNumber) const override
    {
        return WriteSurface(out, vehicleNumber, true);
    }
};

class CPlotPolygonAfter : public CPlot {
public:
    bool CanWriteDyna() const override { return true; }
    bool Build() override { return BuildSurfaces(kAfter); }
    bool WriteDyna(std::ostream& out, int vehicleNumber) const override
    {
        return WriteSurface(out, vehicleNumber, false);
    }
};

class CPlotPolygonBoth : public CPlot {
public:
    bool Build() override { return BuildSurfaces(kBefore | kAfter); }
};

} // namespace prastovel
