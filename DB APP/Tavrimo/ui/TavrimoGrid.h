// The values grid of the Tavrimo view: heading rows, one row per criterion with its bar, value and reference, notes.
#pragma once

#include "DB APP/Tavrimo/ui/TVRProgress.h"

#include "platform/grid/UGCtrl.h"

#include <string>

namespace tavrimo {

class CTavrimoEvaluation;

// 19 columns: 0 hidden, the row marker ("0" heading and note rows, any other
// text a criterion row); 1 the name; 2 to 16 the bar; 17 the value; 18 the
// reference. The criterion in row r is the (r - 2)-th of the document's list.
// A double click on a criterion row, and "Lauch Appliction" of its menu, send
// WM_LAUNCH_CRITERION_PROGRAM with r - 2 to the active view (the grid's
// parent window when no frame has one). The user cannot edit cells.
class CTavrimoGrid : public platform::grid::CUGCtrl {
public:
    static constexpr int kColumns = 19;
    static constexpr int kNameColumn = 1;
    static constexpr int kFirstBarColumn = 2;
    static constexpr int kLastBarColumn = 16;
    static constexpr int kValueColumn = 17;
    static constexpr int kReferenceColumn = 18;

    // The criteria the details dialog of the menu looks in; the view gives its document's.
    void SetEvaluation(const CTavrimoEvaluation* evaluation) { m_evaluation = evaluation; }

    int GetProgressIndex() const { return m_progressIndex; }
    int GetCellFont() const { return m_cellFont; }
    int GetDefaultFont() const { return m_defaultFont; }
    const CTVRProgress& GetProgress() const { return m_progress; }
    bool IsCriterionRow(long row) const;
    // The columns' own widths: the hidden row kind, 150 for the names, 25 for each bar column, 90 for the values.
    void SetColumnWidths();

    // The texts of the copy commands: every criterion row's name, value and
    // reference (or value and reference), TAB-separated, each line ended by LF.
    std::string CopyText(bool withTitles) const;

    // Shared with the details grid.
    static std::string HintText(int col, long row);
    static int CompareCells(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2, int flags);
    static void DrawFocus(QPainter* dc, QRect* rect);

    void OnSetup() override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2,
                       int flags) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

private:
    void SendLaunch(long row);

    CTVRProgress m_progress;
    int m_progressIndex{-1};
    int m_cellFont{-1};
    int m_defaultFont{-1};
    const CTavrimoEvaluation* m_evaluation{nullptr};
};

} // namespace tavrimo
