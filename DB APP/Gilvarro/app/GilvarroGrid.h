// The grid of signal kinds: one row per kind with its count and descriptor, coloured by data status.
#pragma once

#include "platform/grid/UGCtrl.h"

#include <string>

namespace gilvarro {

// Columns per database: "#" (the count) then the descriptor columns. The
// count and the integer columns (CMPNO, CNFNO, VEHNO) sort as numbers, the
// texts by bytes with empty cells last in both directions. A click, double
// click or an arrow key onto a row sends WM_SHOW_SIGNAL_KIND with the row to
// the main frame's active view; a heading click sorts by its column (again:
// the other way).
class CGilvarroGrid : public platform::grid::CUGCtrl {
public:
    // The column headings of the database (4, 16 or 256); empty for any other code.
    static const std::vector<std::string>& Headings(int databaseCode);
    // The number of leading numeric columns of the database.
    static int NumericColumns(int databaseCode);
    // The row colour of a data status.
    static platform::grid::COLORREF StatusColour(const std::string& dastat);

    void SetDatabaseCode(int code) { m_databaseCode = code; }
    int GetDatabaseCode() const { return m_databaseCode; }
    int GetSortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }
    // Heading click on the column: sort by it (the same column: the other way).
    void SortByHeading(int col);

    void OnSetup() override;
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    void OnKeyDown(unsigned* vcKey, bool processed) override;
    void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2,
                       int flags) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

private:
    void ShowKind(long row);

    int m_sortColumn{0};
    bool m_ascending{true};
    int m_databaseCode{0};
};

} // namespace gilvarro
