// The grid of the batch results: identifying columns and one column per criterion, copies as TAB text and HTML.
#pragma once

#include "platform/grid/UGCtrl.h"

#include <string>

namespace tavrimo {

// Two heading rows: -1 shows the column headings; -2 is hidden and flags each
// column, "1" for a column of criterion results and "0" for an identifying
// one. A double click on a criterion column's cell posts
// WM_LAUNCH_BATCH_CRITERION (column, row) to its owner (the dialog it is
// attached to; without one its parent window). The menu
// copies the clicked row, all rows, or the headings and all rows, as TAB text
// (cells joined by "\t ", LF per row) or as an HTML table in the clipboard's
// HTML document (texts escaped, each cell with its background colour).
class CBatchGrid : public platform::grid::CUGCtrl {
public:
    void SetOwner(platform::ui::CWnd* owner) { m_owner = owner; }
    // Whether the column holds criterion results (flag "1" in row -2).
    bool IsCriterionColumn(int col) const;

    // The TAB text of menu command 1001, 1002 or 1003 for the clicked row.
    std::string TabText(int command, long row) const;
    // The table fragment of HTML kind 0 (the row), 1 (all rows) or 2 (headings and all rows).
    std::string BuildHtml(int kind, long row) const;
    // The clipboard's HTML document of a non-empty fragment; empty stays empty.
    static void WrapHtmlFragment(std::string& text);
    // Puts the HTML of the kind on the clipboard (HTML only).
    bool CopyHtmlToClipboard(int kind, long row);

    static const char* IdentifyingHint(int col);

    void OnSetup() override;
    void OnSetFocus(int section) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    platform::COLORREF OnGetDefBackColor(int section) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

private:
    int m_font{-1};
    platform::ui::CWnd* m_owner{nullptr};
};

} // namespace tavrimo
