// Page breaks of a printed grid.
#include "platform/grid/PrintLayout.h"

#include "platform/grid/GridModel.h"

#include <algorithm>

namespace platform::grid {

// A column with no entry in widths falls back to the model by itself, so a list that covers just
// the first few columns is allowed.
int PrintedColWidth(const CGridModel& model, const std::vector<int>& widths, int col)
{
    const auto at = static_cast<std::size_t>(col);
    return col >= 0 && at < widths.size() ? widths[at] : model.GetColWidth(col);
}

std::vector<CPrintPage> LayoutPrintPages(const CGridModel& model, int startCol, long startRow, int endCol,
                                         long endRow, const CPrintArea& area)
{
    startCol = std::max(startCol, 0);
    startRow = std::max(startRow, 0L);
    endCol = std::min(endCol, model.GetNumberCols() - 1);
    endRow = std::min(endRow, model.GetNumberRows() - 1);

    double usableWidth = area.width;
    if (area.sideHeading)
        usableWidth -= model.GetSH_Width();
    double usableHeight = area.height;
    if (area.topHeading)
        usableHeight -= model.GetTH_Height();

    const auto widthOf = [&](int col) { return PrintedColWidth(model, area.colWidths, col); };
    // Hidden columns are passed over without counting towards repeatCols.
    std::vector<int> repeated;
    double repeatedWidth = 0.0;
    for (int col = startCol; col <= endCol && static_cast<int>(repeated.size()) < area.repeatCols; ++col)
        if (widthOf(col) > 0) {
            repeated.push_back(col);
            repeatedWidth += widthOf(col);
        }

    std::vector<std::vector<int>> colBands;
    double used = 0.0;
    for (int col = startCol; col <= endCol; ++col) {
        const int width = widthOf(col);
        if (width <= 0)
            continue;
        // The test on used keeps a column wider than the page from leaving an empty band before
        // it. With 100 usable and widths 60, 50, 30 the bands are {0} and {1, 2}: 60 + 50 is too
        // much, 50 + 30 fits.
        if (colBands.empty() || (used + width > usableWidth && used > 0.0)) {
            colBands.emplace_back();
            used = 0.0;
            const bool heading = std::find(repeated.begin(), repeated.end(), col) != repeated.end();
            // A repeated column that itself opens a band is not prefixed, or it would appear twice
            // on the page. The repeated columns are also left out where they would push this
            // column over the edge.
            if (colBands.size() > 1 && !heading && repeatedWidth + width <= usableWidth) {
                colBands.back() = repeated;
                used = repeatedWidth;
            }
        }
        colBands.back().push_back(col);
        used += width;
    }
    if (colBands.empty())
        return {};

    std::vector<std::vector<long>> rowBands;
    used = 0.0;
    for (long row = startRow; row <= endRow; ++row) {
        const int height = model.GetRowHeight(row);
        if (height <= 0)
            continue;
        if (rowBands.empty() || (used + height > usableHeight && used > 0.0)) {
            rowBands.emplace_back();
            used = 0.0;
        }
        rowBands.back().push_back(row);
        used += height;
    }
    // One empty band of rows makes the loop below still give a page for each band of columns,
    // which carries the headings.
    if (rowBands.empty())
        rowBands.emplace_back();

    std::vector<CPrintPage> pages;
    for (const auto& cols : colBands)
        for (const auto& rows : rowBands)
            pages.push_back({cols, rows});
    return pages;
}

} // namespace platform::grid
