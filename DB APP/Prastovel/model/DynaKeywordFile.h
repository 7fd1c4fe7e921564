// The toe-pan grid as an LS-DYNA keyword file: nodes, four-node shells, one material, part and section.
#pragma once

#include "DB APP/Prastovel/model/Plot.h"

#include <iosfwd>
#include <set>
#include <string>

namespace prastovel {

// Writes one keyword file, in the order WriteHeader, WriteNodes, WriteElements,
// WriteMaterial. Lines end with CR LF. Nodes are the rows of the writer's
// vehicle and side, each point once (its first row), where that row measured
// the point (IsMeasuredPoint: a coordinate that is a marker is no node at
// 2147483647 mm); elements are the grid elements whose four corners are among
// those nodes, numbered from 1, so that the file names no node it lacks.
class CDynaKeywordFile {
public:
    void SetVehicleNumber(int vehicleNumber) { m_vehicleNumber = vehicleNumber; }
    void SetSide(const std::string& side) { m_side = side; }

    void WriteHeader(std::ostream& out, const std::string& title);
    // Coordinates as stored (before or after the test), neither centred nor scaled.
    void WriteNodes(std::ostream& out, const IntrusionList& rows, bool before);
    void WriteElements(std::ostream& out, int part, const ElementList& elements);
    void WriteMaterial(std::ostream& out, int number);

private:
    int m_vehicleNumber{0};
    std::string m_side;
    std::set<int> m_nodes;
};

} // namespace prastovel
