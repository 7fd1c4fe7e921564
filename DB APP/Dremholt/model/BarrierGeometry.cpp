// Where the barrier's cells lie: cell numbers, row heights and column offsets of centres and edges, in millimetres.
#include "DB APP/Dremholt/model/Barrier.h"
#include "yq/barrier/CellNames.h"

#include <array>

namespace dremholt {

namespace {

// The standard 4 x 9 barrier's rows are of unequal height.
constexpr double kDefaultBottom = 66.675;
// Edges run from the top down and stop above the lowest one, which is kDefaultBottom. The rows
// come out 254, 254, 228.6 and 228.6 mm high.
constexpr std::array<double, 4> kDefaultRowEdges{1031.875, 777.875, 523.875, 295.275};

// Edge 4, one past the array, gives the bottom of the grid. A negative edge is not caught here, so
// callers must rule it out first.
double DefaultRowEdge(int edge)
{
    return edge < static_cast<int>(kDefaultRowEdges.size()) ? kDefaultRowEdges[static_cast<std::size_t>(edge)]
                                                             : kDefaultBottom;
}

} // namespace

bool CBarrier::CellFromItem(int item, int& row, int& column) const
{
    // Without columns the division and remainder below would divide by zero.
    if (m_columns == 0) {
        row = column = -1;
        return false;
    }
    // Item 13 with 9 columns is row 1, column 4. Item -1 gives row 0 but column -1, so the range
    // check still refuses it; row and column then keep the values outside the grid.
    row = item / m_columns;
    column = item % m_columns;
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

double CBarrier::GetRowHeight(int row) const
{
    if (row < 0 || row >= m_rows)
        return 0.0;
    switch (m_kind) {
    case kDefault:
        return yq::barrier::Grid4x9RowCentre(row);
    case kKar:
        // This layout puts one more row above the 4 x 9 grid, so row 1 here is the grid's row 0.
        return row == 0 ? 1184.275 : yq::barrier::Grid4x9RowCentre(row - 1);
    case kMgaLcb:
    case kMgaLca:
        return yq::barrier::Grid2x3RowCentre(row);
    case kMir:
        if (row == 0)
            return 1025.0;
        if (row == 13)
            return 200.0;
        // Only the rows between the first and row 13 are regular, hence the fixed 12 in place of
        // m_rows.
        return yq::barrier::RegularRowCentre(row, 12, m_heightAboveGround, m_rowPitch);
    default:
        return yq::barrier::RegularRowCentre(row, m_rows, m_heightAboveGround, m_rowPitch);
    }
}

double CBarrier::GetColumnOffset(int column) const
{
    if (column < 0 || column >= m_columns)
        return 0.0;
    switch (m_kind) {
    case kDefault:
    case kKar:
        return yq::barrier::Grid4x9ColumnCentre(column);
    case kMgaLcb:
    case kMgaLca:
        return yq::barrier::Grid2x3ColumnCentre(column);
    default:
        return yq::barrier::RegularColumnCentre(column, m_columns, m_columnPitch);
    }
}

double CBarrier::GetRowEdge(int edge) const
{
    if (edge < 0 || edge > m_rows)
        return 0.0;
    switch (m_kind) {
    case kDefault:
        return DefaultRowEdge(edge);
    case kKar:
        // Edge 0 is handled first because edge - 1 would index the array with -1.
        return edge == 0 ? 1302.0 : DefaultRowEdge(edge - 1);
    case kMgaLcb:
    case kMgaLca: {
        constexpr std::array<double, 3> kEdges{970.4, 559.4, 152.4};
        return edge < 3 ? kEdges[static_cast<std::size_t>(edge)] : 0.0;
    }
    case kMir:
        if (edge == 0)
            return 1125.0;
        if (edge == 14)
            return 100.0;
        // Edge 12 lies at the height above ground and edge 13 one row pitch below it.
        return (12 - edge) * m_rowPitch + m_heightAboveGround;
    default:
        return (m_rows - edge) * m_rowPitch + m_heightAboveGround;
    }
}

double CBarrier::GetColumnEdge(int edge) const
{
    if (edge < 0 || edge > m_columns)
        return 0.0;
    switch (m_kind) {
    case kDefault:
    case kKar:
        return edge * m_columnPitch - 1054.0;
    case kMgaLcb:
    case kMgaLca: {
        constexpr std::array<double, 4> kEdges{-1071.5, -305.5, 305.5, 1071.5};
        return edge < 4 ? kEdges[static_cast<std::size_t>(edge)] : 0.0;
    }
    default:
        // Edges lie evenly about the centre line: 4 columns of 250 mm give -500, -250, 0, 250 and
        // 500.
        return (edge - m_columns * 0.5) * m_columnPitch;
    }
}

} // namespace dremholt
