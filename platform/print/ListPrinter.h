// A report list printed by pages: a title, the column headings on every page, the lines, and "Page %d of %d".
#pragma once

#include "platform/base/Rect.h"

#include <string>
#include <vector>

namespace platform::print {

class CDC;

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
