// The Belvantis results grid: one coloured row per result, the width layout of each criterion type, sorting and copies.
#pragma once

#include "platform/grid/UGCtrl.h"

#include <memory>
#include <string>
#include <vector>

class YqBelvantis;

namespace belvantis {

// A title broken once for a two-line heading: at the blank or hyphen nearest
// its middle (length / 2), the earlier of two as near; a blank becomes a line
// feed, a hyphen keeps its place with a line feed after it. A title without
// either stays as it is.
std::string BreakTitle(const std::string& title);

// The widths in pixels of a criterion type's columns, in column order; empty
// for a type without a layout (its columns keep the grid's default width).
const std::vector<int>& ColumnWidths(int criterionId);

class CBelvantisGrid;

// Applies the width layout of a criterion type to a grid: width k to column k
// for every k of the layout the grid has.
class CColumnLayout {
public:
    CColumnLayout(int criterionId, CBelvantisGrid& grid);

private:
    std::vector<int> m_widths;
};

// Every cell holds text and is read-only. Column 0 of each row keeps, as its
// parameter, the index of the row's result in the list shown, so that the row
// names its own result also after sorting. A double click on a cell posts
// WM_RUN_CRITERION_PROGRAM to the parent window (the view) with the column and row.
class CBelvantisGrid : public platform::grid::CUGCtrl {
public:
    CBelvantisGrid();
    ~CBelvantisGrid() override;

    // The window that hears of double clicks (the view).
    void SetOwner(platform::ui::CWnd* owner) { m_owner = owner; }
    void ShowResults(int criterionId, std::vector<std::shared_ptr<YqBelvantis>> results);
    void Refill();
    void SetUpColumns(const YqBelvantis& first);
    void FitColumnsToWidth(int columnCount);
    void SetDefaultPrintOptions();
    void SetPrintMargins(int left, int right, int top, int bottom);
    void DeleteAllRows();
    void DeleteAllColumns();

    // The result a grid row shows (after any sorting); nullptr for none.
    std::shared_ptr<YqBelvantis> GetRowResult(long row) const;
    int GetCriterionId() const { return m_criterionId; }
    int GetFont() const { return m_font; }
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_sortAscending != 0; }

    // The copies of the pop-up menu: rows as TAB text and the three HTML tables.
    std::string TabRow(long row) const;
    std::string TabAll() const;
    std::string TabAllWithHeadings() const;
    std::string HtmlRow(long row) const;
    std::string HtmlAll() const;
    std::string HtmlAllWithHeadings() const;
    // The HTML table of form 0 (the row), 1 (all rows) or 2 (with headings) on the clipboard.
    bool CopyHtmlToClipboard(int form, int column, long row);

    // ---- the grid's notifications
    void OnSetup() override;
    void OnSetFocus(int section) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2, int flags) override;
    platform::COLORREF OnGetDefBackColor(int section) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

private:
    void SortByHeading(int col);

    platform::ui::CWnd* m_owner{nullptr};
    int m_font{-1};
    int m_arrowIndex{platform::grid::UGCT_ARROW};
    int m_sortColumn{0};
    int m_sortAscending{1};
    int m_criterionId{0};
    std::vector<std::shared_ptr<YqBelvantis>> m_results;
};

} // namespace belvantis
