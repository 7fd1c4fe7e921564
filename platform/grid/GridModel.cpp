// The grid's cells and shape: rows and columns with their sizes, heading cells, joins, defaults and the stable sort.
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <numeric>

namespace platform::grid {

namespace {

// Keeps a grid's cells in rows of equal width, heading rows apart from body rows, and maps signed
// row and column numbers onto them through IsCell, RowAt and CellIndex. Side heading cells share
// each row's vector with the other cells, so adding or removing a column has to change the heading
// rows, the body rows, the widths and, for body columns, the column defaults and joins together.
// Joins are kept as ranges beside the cells and are shifted, trimmed or dropped when the shape
// changes. Sorting works out an order of row numbers first and moves the rows afterwards.
const std::string kNoText{};

// Merge sort of row positions: stable, and bounded for any comparison, even one
// that is not a consistent order.
void MergeSort(std::vector<long>& order, std::vector<long>& buffer, std::size_t first, std::size_t last,
               const std::function<int(long, long)>& compare)
{
    // The range runs from first up to but not including last; with no or one entry it is in order
    // already, which also covers a grid without rows. The buffer must be as long as order.
    if (last - first < 2)
        return;
    const std::size_t middle = first + (last - first) / 2;
    MergeSort(order, buffer, first, middle, compare);
    MergeSort(order, buffer, middle, last, compare);
    std::size_t left = first;
    std::size_t right = middle;
    std::size_t out = first;
    // The right entry goes first only if the left one compares greater, so ties take the left and
    // stay in order. Each step uses up one entry whatever compare answers.
    while (left < middle && right < last)
        buffer[out++] = compare(order[left], order[right]) > 0 ? order[right++] : order[left++];
    while (left < middle)
        buffer[out++] = order[left++];
    while (right < last)
        buffer[out++] = order[right++];
    // The merged run goes back into order, because the merge one level up reads its two halves
    // from there.
    std::copy(buffer.begin() + static_cast<long>(first), buffer.begin() + static_cast<long>(last),
              order.begin() + static_cast<long>(first));
}

} // namespace

CGridModel::CGridModel()
{
    // One heading row and one side heading column exist from the start, and the setters refuse
    // fewer, so entry 0 and back() of both vectors can be used without a check.
    m_heading.resize(1);
    m_heading[0].height = 20;
    // Must come before RowWidth is asked, which counts this entry. Width 0 leaves the side heading
    // hidden until a width is set.
    m_shColWidths.assign(1, 0);
    m_heading[0].cells.resize(RowWidth());
    m_headingDefault.SetBackColor(kButtonFaceColour);
    m_headingDefault.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
}

CGridModel::Row* CGridModel::RowAt(long row)
{
    if (row >= 0)
        return row < GetNumberRows() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
    // Row -1 is entry 0, row -3 is entry 2.
    const long index = -row - 1;
    return index < GetTH_NumberRows() ? &m_heading[static_cast<std::size_t>(index)] : nullptr;
}

const CGridModel::Row* CGridModel::RowAt(long row) const
{
    return const_cast<CGridModel*>(this)->RowAt(row);
}

bool CGridModel::IsCell(int col, long row) const
{
    return col >= -GetSH_NumberCols() && col < GetNumberCols() && RowAt(row) != nullptr;
}

int CGridModel::SetNumberCols(int count)
{
    if (count < 0)
        return UG_ERROR;
    const int old = GetNumberCols();
    if (count < old) {
        // Goes from the right so that the columns still to be deleted keep their numbers;
        // DeleteCol also takes care of joins and locked columns.
        for (int c = old - 1; c >= count; --c)
            DeleteCol(c);
        return UG_SUCCESS;
    }
    for (int c = old; c < count; ++c)
        AppendCol();
    return UG_SUCCESS;
}

int CGridModel::SetNumberRows(long count)
{
    if (count < 0)
        return UG_ERROR;
    if (count < GetNumberRows()) {
        m_rows.resize(static_cast<std::size_t>(count));
        // Joins that lie wholly in the removed rows go first, so that the cut below cannot put an
        // end before its start. With count 4, a join over rows 3 to 6 of one column is cut to row
        // 3 alone and then dropped as a single cell.
        std::erase_if(m_joins, [count](const CUGRange& join) { return join.startRow >= count; });
        for (CUGRange& join : m_joins)
            join.endRow = std::min(join.endRow, count - 1);
        DropDegenerateJoins();
        return UG_SUCCESS;
    }
    // New rows have height -1 and so follow the default row height, also when that changes later.
    Row blank;
    blank.cells.resize(RowWidth());
    m_rows.resize(static_cast<std::size_t>(count), blank);
    return UG_SUCCESS;
}

int CGridModel::AppendRow()
{
    return InsertRow(GetNumberRows());
}

int CGridModel::AppendCol()
{
    return InsertCol(GetNumberCols());
}

int CGridModel::InsertRow(long row)
{
    // A row equal to the number of rows is allowed and appends.
    if (row < 0 || row > GetNumberRows())
        return UG_ERROR;
    Row blank;
    blank.cells.resize(RowWidth());
    m_rows.insert(m_rows.begin() + row, std::move(blank));
    ShiftJoinsForRows(row, 1);
    return UG_SUCCESS;
}

int CGridModel::InsertCol(int col)
{
    if (col < 0 || col > GetNumberCols())
        return UG_ERROR;
    // The side heading cells come first in each row: with 2 of them, column 3 is entry 5. Heading
    // rows get the new cell too, or CellIndex would no longer fit them.
    const std::size_t at = CellIndex(col);
    for (Row& r : m_heading)
        r.cells.insert(r.cells.begin() + static_cast<long>(at), CUGCell());
    for (Row& r : m_rows)
        r.cells.insert(r.cells.begin() + static_cast<long>(at), CUGCell());
    m_colWidths.insert(m_colWidths.begin() + col, m_defColWidth);
    m_colDefaults.insert(m_colDefaults.begin() + col, CUGCell());
    ShiftJoinsForCols(col, 1);
    return UG_SUCCESS;
}

int CGridModel::DeleteRow(long row)
{
    if (row < 0 || row >= GetNumberRows())
        return UG_ERROR;
    m_rows.erase(m_rows.begin() + row);
    ShiftJoinsForRows(row, -1);
    return UG_SUCCESS;
}

int CGridModel::DeleteCol(int col)
{
    if (col < 0 || col >= GetNumberCols())
        return UG_ERROR;
    const std::size_t at = CellIndex(col);
    for (Row& r : m_heading)
        r.cells.erase(r.cells.begin() + static_cast<long>(at));
    for (Row& r : m_rows)
        r.cells.erase(r.cells.begin() + static_cast<long>(at));
    m_colWidths.erase(m_colWidths.begin() + col);
    m_colDefaults.erase(m_colDefaults.begin() + col);
    ShiftJoinsForCols(col, -1);
    // With 3 columns, all locked, deleting one leaves 2 locked.
    m_lockedCols = std::min(m_lockedCols, GetNumberCols());
    return UG_SUCCESS;
}

// Inserting at or above a join's first row moves it down whole, inserting further inside makes it
// longer: rows 2 to 4 become 3 to 5 for an insert at 2, but 2 to 5 at 3. Deleting any row of that
// join leaves 2 to 3. Any negative delta counts as one deleted row. The stored rows are changed by
// the caller.
void CGridModel::ShiftJoinsForRows(long at, long delta)
{
    for (CUGRange& join : m_joins) {
        if (delta > 0) {
            if (join.startRow >= at)
                join.startRow += delta;
            if (join.endRow >= at)
                join.endRow += delta;
        } else {
            if (join.startRow > at)
                --join.startRow;
            if (join.endRow >= at)
                --join.endRow;
        }
    }
    DropDegenerateJoins();
}

// Same rules as for rows: joined columns 1 to 3 become 1 to 4 for an insert at 2, and 1 to 2 when
// column 2 is deleted.
void CGridModel::ShiftJoinsForCols(int at, int delta)
{
    for (CUGRange& join : m_joins) {
        if (delta > 0) {
            if (join.startCol >= at)
                join.startCol += delta;
            if (join.endCol >= at)
                join.endCol += delta;
        } else {
            if (join.startCol > at)
                --join.startCol;
            if (join.endCol >= at)
                --join.endCol;
        }
    }
    DropDegenerateJoins();
}

void CGridModel::DropDegenerateJoins()
{
    // A join whose only row or column was deleted ends before it starts, and one shrunk to a
    // single cell joins nothing; both are removed.
    std::erase_if(m_joins, [](const CUGRange& join) {
        return join.endCol < join.startCol || join.endRow < join.startRow ||
               (join.endCol == join.startCol && join.endRow == join.startRow);
    });
}

int CGridModel::SetTH_NumberRows(int count)
{
    if (count < 1)
        return UG_ERROR;
    Row blank;
    blank.cells.resize(RowWidth());
    // Added heading rows take the height of the outermost one so far. Growing and shrinking happen
    // at the back, so row -1 keeps its cells.
    blank.height = m_heading.back().height;
    m_heading.resize(static_cast<std::size_t>(count), blank);
    return UG_SUCCESS;
}

int CGridModel::SetSH_NumberCols(int count)
{
    if (count < 1)
        return UG_ERROR;
    const int old = GetSH_NumberCols();
    if (count > old) {
        const auto add = static_cast<std::size_t>(count - old);
        // Side heading columns stand left of the cells, the new ones outermost.
        for (Row& r : m_heading)
            r.cells.insert(r.cells.begin(), add, CUGCell());
        for (Row& r : m_rows)
            r.cells.insert(r.cells.begin(), add, CUGCell());
        // Widths are stored from column -1 outward, the reverse of the cells, so new widths go at
        // the back while new cells went to the front.
        m_shColWidths.resize(static_cast<std::size_t>(count), m_shColWidths.back());
    } else if (count < old) {
        const auto drop = static_cast<long>(old - count);
        // Drops the outermost side columns, which are the first cells of each row.
        for (Row& r : m_heading)
            r.cells.erase(r.cells.begin(), r.cells.begin() + drop);
        for (Row& r : m_rows)
            r.cells.erase(r.cells.begin(), r.cells.begin() + drop);
        m_shColWidths.resize(static_cast<std::size_t>(count));
    }
    return UG_SUCCESS;
}

const CUGCell* CGridModel::GetCell(int col, long row) const
{
    if (!IsCell(col, row))
        return nullptr;
    const CUGCell& cell = RowAt(row)->cells[CellIndex(col)];
    // A cell that has a place but is empty counts as never set.
    return cell.IsEmpty() ? nullptr : &cell;
}

CUGCell* CGridModel::EditCell(int col, long row)
{
    if (!IsCell(col, row))
        return nullptr;
    // Hands out empty cells too, so that they can be filled. The pointer does not outlast a change
    // of the rows or columns or a sort.
    return &RowAt(row)->cells[CellIndex(col)];
}

int CGridModel::SetCell(int col, long row, const CUGCell& cell)
{
    CUGCell* target = EditCell(col, row);
    if (target == nullptr)
        return UG_ERROR;
    *target = cell;
    return UG_SUCCESS;
}

CUGCell CGridModel::GetCellIndirect(int col, long row) const
{
    CUGCell resolved;
    // A cell in a heading row or a side column takes the heading default alone, never a column
    // default.
    if (row < 0 || col < 0) {
        resolved = m_headingDefault;
    } else {
        resolved = m_gridDefault;
        if (col < GetNumberCols())
            resolved.Overlay(m_colDefaults[static_cast<std::size_t>(col)]);
    }
    // The model's default font fills in only where no default names a font, and comes before the
    // cell's own properties so that the cell's font still wins.
    if (m_defFont >= 0 && !resolved.IsPropertySet(CUGCell::kFont))
        resolved.SetFont(m_defFont);
    if (const CUGCell* own = GetCell(col, row))
        resolved.Overlay(*own);
    return resolved;
}

const std::string& CGridModel::GetText(int col, long row) const
{
    const CUGCell* cell = GetCell(col, row);
    // Only the cell's own text counts, not one from a default. The shared empty string lets a
    // reference be returned for a missing cell.
    return cell != nullptr ? cell->GetText() : kNoText;
}

int CGridModel::SetColDefault(int col, const CUGCell& cell)
{
    if (col < 0 || col >= GetNumberCols())
        return UG_ERROR;
    m_colDefaults[static_cast<std::size_t>(col)] = cell;
    return UG_SUCCESS;
}

const CUGCell* CGridModel::GetColDefault(int col) const
{
    if (col < 0 || col >= GetNumberCols())
        return nullptr;
    return &m_colDefaults[static_cast<std::size_t>(col)];
}

int CGridModel::GetColWidth(int col) const
{
    if (col >= 0)
        return col < GetNumberCols() ? m_colWidths[static_cast<std::size_t>(col)] : 0;
    const int index = -col - 1;
    return index < GetSH_NumberCols() ? m_shColWidths[static_cast<std::size_t>(index)] : 0;
}

int CGridModel::SetColWidth(int col, int width)
{
    // Row -1 always exists, so this tests the column alone, side heading columns included.
    if (width < 0 || !IsCell(col, -1))
        return UG_ERROR;
    if (col >= 0)
        m_colWidths[static_cast<std::size_t>(col)] = width;
    else
        m_shColWidths[static_cast<std::size_t>(-col - 1)] = width;
    return UG_SUCCESS;
}

void CGridModel::SetDefColWidth(int width)
{
    m_defColWidth = std::max(0, width);
}

int CGridModel::GetRowHeight(long row) const
{
    const Row* r = RowAt(row);
    if (r == nullptr)
        return 0;
    // A negative height means the default, while 0 is a real height that hides the row.
    return r->height < 0 ? m_defRowHeight : r->height;
}

int CGridModel::SetRowHeight(long row, int height)
{
    Row* r = RowAt(row);
    if (r == nullptr || height < 0)
        return UG_ERROR;
    r->height = height;
    return UG_SUCCESS;
}

void CGridModel::SetDefRowHeight(int height)
{
    m_defRowHeight = std::max(0, height);
}

int CGridModel::GetTH_Height() const
{
    int total = 0;
    for (long row = -1; row >= -GetTH_NumberRows(); --row)
        total += GetRowHeight(row);
    return total;
}

void CGridModel::SetTH_Height(int height)
{
    int others = 0;
    // Adds up the rows beyond -1. If -2 is 20 high, a total of 50 gives row -1 30; a total of 10
    // gives it 0, and the heading stays 20 high.
    for (long row = -2; row >= -GetTH_NumberRows(); --row)
        others += GetRowHeight(row);
    m_heading[0].height = std::max(0, height - others);
}

int CGridModel::GetSH_Width() const
{
    return std::accumulate(m_shColWidths.begin(), m_shColWidths.end(), 0);
}

void CGridModel::SetSH_Width(int width)
{
    // Column -1 takes what the other side columns leave, but not less than 0.
    const int others = GetSH_Width() - m_shColWidths[0];
    m_shColWidths[0] = std::max(0, width - others);
}

int CGridModel::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    // Corners may come in any order. Once they are sorted, checking the lower ends against 0 and
    // the upper ends against the counts is enough.
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startRow > endRow)
        std::swap(startRow, endRow);
    if (startCol < 0 || startRow < 0 || endCol >= GetNumberCols() || endRow >= GetNumberRows())
        return UG_ERROR;
    const CUGRange join{startCol, startRow, endCol, endRow};
    // Two ranges overlap when each starts no later than the other ends, in columns and in rows.
    // Sharing one cell is enough to remove the older join.
    std::erase_if(m_joins, [&join](const CUGRange& old) {
        return old.startCol <= join.endCol && join.startCol <= old.endCol && old.startRow <= join.endRow &&
               join.startRow <= old.endRow;
    });
    // A single cell is not stored as a join, but joins that covered it are gone by now.
    if (startCol != endCol || startRow != endRow)
        m_joins.push_back(join);
    return UG_SUCCESS;
}

int CGridModel::UnJoinCells(int col, long row)
{
    const auto size = m_joins.size();
    // Works with joins switched off as well, since it does not go through FindJoin.
    std::erase_if(m_joins, [col, row](const CUGRange& join) { return join.Contains(col, row); });
    return m_joins.size() != size ? UG_SUCCESS : UG_ERROR;
}

const CUGRange* CGridModel::FindJoin(int col, long row) const
{
    if (!m_joinsEnabled)
        return nullptr;
    // The pointer leads into m_joins and must not be kept across a call that changes the joins.
    for (const CUGRange& join : m_joins)
        if (join.Contains(col, row))
            return &join;
    return nullptr;
}

int CGridModel::LockColumns(int count)
{
    if (count < 0)
        return UG_ERROR;
    m_lockedCols = std::min(count, GetNumberCols());
    return UG_SUCCESS;
}

int CGridModel::AddFont(const CUGFont& font)
{
    // Fonts are only ever added, so a number once given out stays valid. A pointer from GetFont
    // may not, because the vector can move its entries.
    m_fonts.push_back(font);
    return static_cast<int>(m_fonts.size()) - 1;
}

const CUGFont* CGridModel::GetFont(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_fonts.size()))
        return nullptr;
    return &m_fonts[static_cast<std::size_t>(index)];
}

int CGridModel::SetDefFont(int index)
{
    // -1 is accepted and means no default font.
    if (index != -1 && GetFont(index) == nullptr)
        return UG_ERROR;
    m_defFont = index;
    return UG_SUCCESS;
}

int CGridModel::SortBy(int col, int flags, const Compare& compare)
{
    if (col < -GetSH_NumberCols() || col >= GetNumberCols() || !compare)
        return UG_ERROR;
    const long count = GetNumberRows();
    std::vector<long> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0L);
    std::vector<long> buffer(order.size());
    const std::size_t index = CellIndex(col);
    // Gives compare nullptr for an empty cell, as GetCell does, but finds the column's index once
    // for the whole sort.
    const auto cellOf = [this, index](long row) -> const CUGCell* {
        const CUGCell& cell = m_rows[static_cast<std::size_t>(row)].cells[index];
        return cell.IsEmpty() ? nullptr : &cell;
    };
    // Only row numbers move during the sort, so compare sees the rows in their old places
    // throughout.
    MergeSort(order, buffer, 0, order.size(),
              [&](long a, long b) { return compare(cellOf(a), cellOf(b), flags); });

    std::vector<long> newPosition(order.size());
    std::vector<Row> sorted;
    sorted.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // order tells which old row comes to each place, newPosition the reverse: order 2, 0, 1
        // gives newPosition 1, 2, 0.
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<long>(i);
        // Moving the row out leaves the old one without its contents, so this has to wait until
        // the last comparison is done.
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(order[i])]));
    }
    m_rows = std::move(sorted);
    // A join within one row follows that row to its new place: with the order 2, 0, 1, a join in
    // row 2 ends up in row 0.
    for (CUGRange& join : m_joins)
        if (join.startRow == join.endRow)
            join.startRow = join.endRow = newPosition[static_cast<std::size_t>(join.startRow)];
    return UG_SUCCESS;
}

} // namespace platform::grid
