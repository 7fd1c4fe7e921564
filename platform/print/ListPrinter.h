// A report list printed by pages: a title, the column headings on every page, the lines, and "Page %d of %d".
#pragma once

#include "platform/base/Rect.h"

#include <string>
#include <vector>

namespace platform::print {

class CDC;

// Prints the columns and lines of a report list, as a list view prints itself.
// Column widths are the list's own (pixels of the screen); they are shrunk in
// proportion when the list is wider than the page. Texts are Windows-1252; a
// cell too wide for its column ends in "...". Pages are laid out on the device
// they are paginated for, in its pixels, half an inch inside the printable area.
// A view hands it its print calls: OnBeginPrinting sets the last page to
// Paginate's answer, OnPrint prints the current page.
class CListPrinter {
public:
    enum class EAlign { Left, Centre, Right };
    struct Column {
        std::string heading;
        int width{100}; // screen pixels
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

    std::string m_title;
    std::string m_subtitle;
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_lines;
    int m_pages{0};
    int m_linesPerPage{1};
};

} // namespace platform::print
