// The common settings of the list grids and their sort by a heading press.
#include "DB APP/Gilvarro/app/SortingGrid.h"

#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"

namespace gilvarro {

using namespace platform::grid;

void SetUpListGrid(CUGCtrl& grid, int columns, bool ownFont, int headingHeight, int rowHeight)
{
    if (ownFont)
        grid.SetDefFont(grid.AddFont("MS Sans Serif", 10, 800));
    grid.SetNumberRows(0);
    grid.SetTH_Height(headingHeight);
    grid.SetSH_Width(0);
    grid.SetDefRowHeight(rowHeight);
    // The column count has to be set before the loop below, which gives each column its default
    // cell and its heading type. Row -1 is the heading row.
    grid.SetNumberCols(columns);
    CUGCell cell;
    cell.SetBackColor(RGB(255, 255, 255));
    cell.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    cell.SetReadOnly(true);
    for (int col = 0; col < columns; ++col) {
        grid.SetColDefault(col, &cell);
        grid.QuickSetCellTypeEx(col, -1, UGCT_NORMALMULTILINE);
    }
    grid.PrintSetOption(UG_PRINT_TOPHEADING, 1);
    grid.PrintSetOption(UG_PRINT_SIDEHEADING, 0);
    grid.PrintSetOption(UG_PRINT_LEFTMARGIN, 0);
    grid.PrintSetOption(UG_PRINT_RIGHTMARGIN, 0);
    grid.PrintSetOption(UG_PRINT_TOPMARGIN, 10);
    grid.PrintSetOption(UG_PRINT_BOTTOMMARGIN, 10);
    grid.UseHints(true);
}

// Fills headings from column first rightwards: 16 headings from column 5 reach column 20. The
// caller must keep the run within the grid's columns.
void SetHeadings(CUGCtrl& grid, int first, std::initializer_list<const char*> headings)
{
    for (const char* heading : headings)
        grid.QuickSetText(first++, -1, heading);
}

// Counts columns as SetHeadings does; a width of 0 hides the column.
void SetWidths(CUGCtrl& grid, int first, std::initializer_list<int> widths)
{
    for (const int width : widths)
        grid.SetColWidth(first++, width);
}

bool CSortingGrid::IsSortable(int col)
{
    // The other columns compare as equal in OnSortEvaluate, so a press on one of their headings
    // moves the arrow but gives no order by value.
    return col == 0 || col == 1 || col == 2 || col == 4 || col == 5 || col == 6;
}

void CSortingGrid::ResetSort()
{
    // The arrow is taken off the old column before m_sortColumn is reset, as its number is lost
    // afterwards.
    QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
    QuickSetCellTypeEx(m_sortColumn, -1, UGCT_NORMALMULTILINE);
    m_sortColumn = 0;
    m_ascending = true;
}

void CSortingGrid::OnTH_LClicked(int col, long, int updn, const QRect&, const QPoint&, bool)
{
    // Just one of the mouse button's events may sort; reacting to a second one would flip the
    // direction straight back.
    if (updn == 1)
        SortByHeading(col);
}

void CSortingGrid::SortByHeading(int col)
{
    if (col < 0 || col >= GetNumberCols())
        return;
    QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
    QuickSetCellTypeEx(m_sortColumn, -1, UGCT_NORMALMULTILINE);
    // A press on the current column reverses it and another column starts ascending. After
    // ResetSort, column 4 sorts ascending, then descending on a second press, while column 0
    // starts descending because it already counts as current.
    if (col == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        m_sortColumn = col;
        m_ascending = true;
    }
    // m_sortColumn must be up to date before this call, since OnSortEvaluate reads it to decide
    // whether the column can be compared.
    SortBy(col, m_ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
    QuickSetCellType(col, -1, UGCT_ARROW);
    QuickSetCellTypeEx(col, -1, (m_ascending ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN) | UGCT_NORMALMULTILINE);
    RedrawAll();
}

int CSortingGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags)
{
    if (!IsSortable(m_sortColumn))
        return 0;
    // Missing cells come before present ones whatever the direction, as this test ignores flags.
    if (cell1 == nullptr)
        return cell2 != nullptr ? -1 : 0;
    if (cell2 == nullptr)
        return 1;
    // Cells compare as numbers, not text, so 9 comes before 10. For 3 against 5 the result is -1
    // ascending and 1 descending.
    const double a = cell1->GetNumber();
    const double b = cell2->GetNumber();
    if (flags == UG_SORT_ASCENDING)
        return a > b ? 1 : (a == b ? 0 : -1);
    return a > b ? -1 : (a == b ? 0 : 1);
}

} // namespace gilvarro
