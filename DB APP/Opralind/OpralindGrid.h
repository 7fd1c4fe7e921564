// The rating grid: one row per occupant with its stars, tick boxes for the chart, sorting by a pressed heading.
#pragma once

#include "DB APP/Opralind/rating/StarRating.h"
#include "platform/grid/UGCtrl.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace opralind {

// Column 0 holds the tick boxes of the chart; columns 1 to 14 the rating's
// texts, read-only, the STARS cell in its star colour. Every press and release
// on a cell tells the owner that the ticks may have changed (the view then
// collects the chart's points at once).
class COpralindGrid : public platform::grid::CUGCtrl {
public:
    COpralindGrid();

    // Called on every press and release on a cell and after 1009/1010.
    void SetPlotSelectionHandler(std::function<void()> handler) { m_plotSelection = std::move(handler); }

    // Empties the grid, then one row per rated row of the rating, columns fitted.
    void ShowRating(const SRating& rating);
    void DeleteAllRows();
    // The nominal widths again, then fitted to the cell area.
    void SetColumnWidths();
    void FitColumns();

    // Column -1 flips every tick box (all ticked -> all cleared, else all ticked);
    // any column then tells the handler.
    void UpdatePlotSelection(int column);
    // (rounded HIC, rounded chest G) of every ticked row in display order; rows without a rating give none.
    std::vector<std::pair<double, double>> TickedPoints() const;
    // The test number and location of the first row in display order at the point; false when none.
    bool FindOccupantAtPoint(double hic, double chest, std::string& testNumber, std::string& location) const;

    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_ascending; }
    int GetFont() const { return m_font; }

    // ---- the grid's notifications
    void OnSetup() override;
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2, int flags) override;
    platform::COLORREF OnGetDefBackColor(int section) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

    // The copies of the menu, columns 1 to 14: TAB texts (rows ended by "\n" in the copies of all rows) and
    // the HTML tables of kind 0 (the row), 1 (all rows) or 2 (with the headings).
    std::string TabRow(long row) const;
    std::string TabAll(bool withHeadings) const;
    std::string HtmlFragment(int kind, long row) const;
    // The HTML table of the kind on the clipboard; false (the user told) when it cannot be opened.
    bool CopyHtmlToClipboard(int kind, long row);

private:
    void SortByHeading(int col);
    bool IsTicked(long row) const;

    std::function<void()> m_plotSelection;
    int m_font{-1};
    int m_allTicked{0};
    int m_sortColumn{0};
    bool m_ascending{true};
};

} // namespace opralind
