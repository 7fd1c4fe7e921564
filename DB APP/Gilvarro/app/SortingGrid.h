// The grids of the signal list and the summary: their common settings and the sort by a heading click.
#pragma once

#include "platform/grid/UGCtrl.h"

namespace gilvarro {

// The settings both list grids and the summary start with: no rows, no side
// heading, multi-line headings, white centred read-only cells, printing of
// the top heading, tooltips. With ownFont the grid draws in an extra-bold
// "MS Sans Serif" of 10 pixels.
void SetUpListGrid(platform::grid::CUGCtrl& grid, int columns, bool ownFont, int headingHeight, int rowHeight);

// Sets the headings and widths (0: hidden) of the columns from first on.
void SetHeadings(platform::grid::CUGCtrl& grid, int first, std::initializer_list<const char*> headings);
void SetWidths(platform::grid::CUGCtrl& grid, int first, std::initializer_list<int> widths);

// A grid sorted by a heading press: the column pressed becomes the sort
// column, ascending, or turns the other way when it is the sort column
// already; an arrow marks it. Columns 0, 1, 2, 4, 5 and 6 sort by the numbers
// their texts start with; any other column leaves the order as it is.
class CSortingGrid : public platform::grid::CUGCtrl {
public:
    static bool IsSortable(int col);

    int GetSortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }
    // The sort by a press on that column's heading.
    void SortByHeading(int col);

    void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    // Missing cells first; numbers ascending for UG_SORT_ASCENDING, else descending.
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2,
                       int flags) override;

protected:
    // Back to column 0 ascending, no heading marked: the rows stand as they
    // were added, which is not the order of column 0.
    void ResetSort();

private:
    int m_sortColumn{0};
    bool m_ascending{true};
};

} // namespace gilvarro
