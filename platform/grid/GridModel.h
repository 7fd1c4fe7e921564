// The cells of a grid and its shape, without any window: headings, sizes, joined cells, frozen columns, defaults, sorting.
#pragma once

#include "platform/grid/UGCell.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::grid {

// A font as a grid's cells name it: face, height in pixels, weight (400 normal, 700 bold).
struct CUGFont {
    std::string face{};
    int height{0};
    int weight{400};
    bool italic{false};
    bool underline{false};
};

// Cells joined into one: the first cell shows over the whole range.
struct CUGRange {
    int startCol{0};
    long startRow{0};
    int endCol{0};
    long endRow{0};

    bool Contains(int col, long row) const
    {
        return col >= startCol && col <= endCol && row >= startRow && row <= endRow;
    }
    friend bool operator==(const CUGRange&, const CUGRange&) = default;
};

// Columns count from 0, rows from 0; the top heading rows are -1, -2, ... and
// the side heading columns -1, -2, ... (-1 next to the cells). Addresses outside
// the grid are refused: getters answer nothing (nullptr, empty text, 0) and
// setters answer UG_ERROR and change nothing.
class CGridModel {
public:
    CGridModel();

    int GetNumberCols() const { return static_cast<int>(m_colWidths.size()); }
    long GetNumberRows() const { return static_cast<long>(m_rows.size()); }
    int SetNumberCols(int count);
    int SetNumberRows(long count);
    int AppendRow();
    int AppendCol();
    int InsertRow(long row);
    int InsertCol(int col);
    int DeleteRow(long row);
    int DeleteCol(int col);

    int GetTH_NumberRows() const { return static_cast<int>(m_heading.size()); }
    int SetTH_NumberRows(int count); // at least 1
    int GetSH_NumberCols() const { return static_cast<int>(m_shColWidths.size()); }
    int SetSH_NumberCols(int count); // at least 1

    bool IsCell(int col, long row) const;
    // The cell as set, nullptr when it was never set (a missing cell) or is outside.
    const CUGCell* GetCell(int col, long row) const;
    // The cell to change, nullptr outside.
    CUGCell* EditCell(int col, long row);
    int SetCell(int col, long row, const CUGCell& cell);
    // The cell with what its column's default and the grid's default give it:
    // body cells take the grid default, then the column default; heading cells the heading default.
    CUGCell GetCellIndirect(int col, long row) const;
    // The cell's text, empty when none.
    const std::string& GetText(int col, long row) const;

    CUGCell& GridDefault() { return m_gridDefault; }
    const CUGCell& GridDefault() const { return m_gridDefault; }
    CUGCell& HeadingDefault() { return m_headingDefault; }
    const CUGCell& HeadingDefault() const { return m_headingDefault; }
    int SetColDefault(int col, const CUGCell& cell);
    const CUGCell* GetColDefault(int col) const;

    // Widths of columns (negative: side heading columns), heights of rows
    // (negative: top heading rows), in pixels; 0 hides a column or row, which
    // keeps its cells.
    int GetColWidth(int col) const;
    int SetColWidth(int col, int width);
    int GetDefColWidth() const { return m_defColWidth; }
    void SetDefColWidth(int width);
    int GetRowHeight(long row) const;
    int SetRowHeight(long row, int height);
    int GetDefRowHeight() const { return m_defRowHeight; }
    void SetDefRowHeight(int height);
    // The whole top heading and side heading.
    int GetTH_Height() const;
    // With several heading rows, row -1 takes what the others leave.
    void SetTH_Height(int height);
    int GetSH_Width() const;
    void SetSH_Width(int width);

    // Joins of body cells; a join over cells of another join replaces it.
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    int UnJoinCells(int col, long row);
    // The join the cell belongs to, nullptr when none (or joins are off).
    const CUGRange* FindJoin(int col, long row) const;
    const std::vector<CUGRange>& GetJoins() const { return m_joins; }
    void EnableJoins(bool enable) { m_joinsEnabled = enable; }
    bool JoinsEnabled() const { return m_joinsEnabled; }

    // The leftmost columns that stay in view when the grid scrolls sideways.
    int LockColumns(int count);
    int GetLockedColumns() const { return m_lockedCols; }

    // Fonts that cells name by number.
    int AddFont(const CUGFont& font);
    const CUGFont* GetFont(int index) const;
    int SetDefFont(int index);
    int GetDefFont() const { return m_defFont; }

    // Sorts the body rows by a column with the caller's comparison of two cells
    // (either may be nullptr: missing), which answers negative, 0 or positive and
    // itself takes care of the direction in flags. Stable: equal rows keep their
    // order. A row carries its cells, height and joins within the row; joins over
    // several rows stay where they are.
    using Compare = std::function<int(const CUGCell*, const CUGCell*, int flags)>;
    int SortBy(int col, int flags, const Compare& compare);

private:
    struct Row {
        std::vector<CUGCell> cells; // side heading columns first
        int height{-1};             // -1: the default row height
    };

    Row* RowAt(long row);
    const Row* RowAt(long row) const;
    std::size_t CellIndex(int col) const { return static_cast<std::size_t>(col + GetSH_NumberCols()); }
    std::size_t RowWidth() const { return m_shColWidths.size() + m_colWidths.size(); }
    void ShiftJoinsForRows(long at, long delta);
    void ShiftJoinsForCols(int at, int delta);
    void DropDegenerateJoins();

    std::vector<Row> m_heading; // row -1 first
    std::vector<Row> m_rows;
    std::vector<int> m_colWidths;
    std::vector<int> m_shColWidths; // column -1 first
    std::vector<CUGCell> m_colDefaults;
    CUGCell m_gridDefault{};
    CUGCell m_headingDefault{};
    std::vector<CUGRange> m_joins;
    std::vector<CUGFont> m_fonts;
    int m_defFont{-1};
    int m_defColWidth{75};
    int m_defRowHeight{20};
    int m_lockedCols{0};
    bool m_joinsEnabled{true};
};

} // namespace platform::grid
