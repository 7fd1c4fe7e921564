// How a range of a grid's cells falls onto printed pages: bands of columns across, bands of rows down.
#pragma once

#include <vector>

namespace platform::grid {

class CGridModel;

// One page: the columns and rows it shows, in grid order.
struct CPrintPage {
    std::vector<int> cols;
    std::vector<long> rows;
};

// The page area in the grid's own pixels (the printer's size divided by the scale).
struct CPrintArea {
    double width{0.0};
    double height{0.0};
    bool topHeading{true};  // the heading rows on every page
    bool sideHeading{false}; // the side heading columns on every page
    // The printed width of each column, by column number; empty: the grid's widths.
    std::vector<int> colWidths{};
    // How many of the range's first printed columns begin every band of columns
    // again, as the rows' headings, where the page has room for them beside the next column.
    int repeatCols{0};
};

// The printed width of the column: its entry in widths (by column number), else the grid's own width.
int PrintedColWidth(const CGridModel& model, const std::vector<int>& widths, int col);

// Pages, column band by column band and, within one, down the rows. Columns and
// rows of width or height 0 are left out; a column or row larger than a page has
// a page (band) of its own and is cut at its edge. A range without rows gives
// one page of headings; one without printable columns gives no page.
std::vector<CPrintPage> LayoutPrintPages(const CGridModel& model, int startCol, long startRow, int endCol,
                                         long endRow, const CPrintArea& area);

} // namespace platform::grid
