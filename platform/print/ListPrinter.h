// A report list printed by pages: a title, the column headings on every page, the lines, and "Page %d of %d"; the column layout that printed tables share.
#pragma once

#include "platform/base/Rect.h"
#include "platform/print/GdiObjects.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::print {

class CDC;

// The layout of a printed table's columns, which the list printer makes and other printed tables share: each
// column as wide as its widest text, heading included; a smaller type for a table wider than the page; bands of
// columns over pages across for one still too wide.

// The texts of a table's columns, measured on a device in the fonts its printout gives them for a type size. The
// first measuring takes every text; a later one, in another size, only the texts that came within a tenth of
// their column's widest (at most 64 a column), as the order of the widths stays with the type.
class CColumnTexts {
public:
    struct Fonts {
        CFont heading;
        CFont line;
    };
    // The fonts of a column in the type size given.
    using FontsOf = std::function<Fonts(std::size_t column, double points)>;

    // headings[c] and lines[i][c] (a line may be shorter), kept by reference; a column that is not shown
    // (shown[c] false) is not measured.
    CColumnTexts(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& lines,
                 std::vector<bool> shown);

    // Each shown column's widest text in device pixels, with `padding` on either side and a pixel for its rule;
    // 0 for a column not shown. Measured in MM_TEXT; the device is left as it was.
    std::vector<int> Widths(CDC& dc, double points, const FontsOf& fonts, int padding);

private:
    const std::vector<std::string>& m_headings;
    const std::vector<std::vector<std::string>>& m_lines;
    std::vector<bool> m_shown;
    std::vector<std::vector<std::size_t>> m_widest; // per column, the lines that came near its widest
    bool m_measured{false};
};

// The room beside a printed table's texts on a device of that many pixels an inch across, wider than above and
// below them so that neighbouring numbers stay apart.
int CellSidePadding(int logPixelsX);

long SumOfWidths(const std::vector<int>& widths);

// The type size, from `points` down to `smallest`, at which the widths that `needs` gives for a size fit into
// `width`: in proportion first, then a quarter point at a time, as the widths of texts do not shrink exactly with
// their type. `widths` holds needs(points) on the way in and the widths at the size answered on the way out.
double FitTypeToWidth(double points, double smallest, long width, std::vector<int>& widths,
                      const std::function<std::vector<int>(double points)>& needs);

// The columns (widths of 0 are left out) in bands across pages of `width`: a band after the first begins with
// the first column again where the page has room for it beside the next, so that every line keeps its first cell
// beside the others. A column wider than a page has a band of its own.
std::vector<std::vector<std::size_t>> ColumnBands(const std::vector<int>& widths, long width);

// Prints the columns and lines of a report list, as a list view prints itself.
// Each column is as wide as its longest text, heading included, measured on the
// device (or as wide as the list shows it, when the page has room for that). A
// table wider than the page is printed in a smaller type, down to 6 points; one
// still too wide goes over several pages across, each band of columns after
// the first beginning with the first column again, so that every line keeps
// its first cell beside the others. Pages run down the lines of one band, then
// on to the next band. Only a text wider than a whole page at 6 points is cut,
// ending in "...". Texts are Windows-1252. Pages are laid out on the device
// they are paginated for, in its pixels, half an inch inside the printable
// area. A view hands it its print calls: OnBeginPrinting sets the last page to
// Paginate's answer, OnPrint prints the current page.
class CListPrinter {
public:
    enum class EAlign { Left, Centre, Right };
    struct Column {
        std::string heading;
        int width{100}; // screen pixels; 0: a hidden column, not printed
        EAlign align{EAlign::Left};
    };

    void SetTitle(std::string title, std::string subtitle = {});
    void SetColumns(std::vector<Column> columns);
    void SetLines(std::vector<std::vector<std::string>> lines);
    const std::string& GetTitle() const { return m_title; }
    const std::vector<Column>& GetColumns() const { return m_columns; }
    const std::vector<std::vector<std::string>>& GetLines() const { return m_lines; }

    // Lays the list out on the device; answers the page count (at least 1).
    int Paginate(CDC& dc);
    int GetPageCount() const { return m_pages; }
    int GetLinesPerPage() const { return m_linesPerPage; }
    // Draws page `page` (from 1); false for a page the list does not have.
    bool PrintPage(CDC& dc, int page);

private:
    struct Layout;
    Layout Measure(CDC& dc) const;
    void LayOutColumns(CDC& dc);

    std::string m_title;
    std::string m_subtitle;
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_lines;
    int m_pages{0};
    int m_linesPerPage{1};
    int m_rowPages{1};
    // The columns' layout, for the device it was made on.
    double m_tablePoints{9.0};
    std::vector<int> m_columnWidths; // device pixels
    std::vector<std::vector<std::size_t>> m_bands;
    CSize m_laidOutFor{0, 0};
    int m_laidOutDpi{0};
};

} // namespace platform::print
