// The injury details dialog (143): one criterion's detail columns as title and value pairs, with copies.
#pragma once

#include "platform/grid/UGCtrl.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

class YqBelvantis;

namespace tavrimo {

// Two columns under the headings "Injury Details" and "Injury Values", one
// row per detail column of the criterion. Its menu clears the selection or
// copies every row, "title\tvalue\n" or "value\n", whatever is selected.
class CInjuryDetailsGrid : public platform::grid::CUGCtrl {
public:
    // The copy of every row: both columns, or the values only.
    std::string CopyText(bool bothColumns) const;

    void OnSetup() override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnMenuStart(int col, long row, int section) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* cell1, const platform::grid::CUGCell* cell2,
                       int flags) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;

private:
    int m_font{-1};
};

// Shown modally for the criterion of the values grid's row; without a
// criterion (a heading or note row, or a grid that no longer matches the
// document) the grid is empty under its headings.
class CInjuryDetails : public platform::ui::CDialog {
public:
    explicit CInjuryDetails(platform::ui::CWnd* parent = nullptr);
    ~CInjuryDetails() override;

    void SetCriterion(std::shared_ptr<YqBelvantis> criterion) { m_criterion = std::move(criterion); }
    CInjuryDetailsGrid& GetGrid() { return m_grid; }

protected:
    bool OnInitDialog() override;

private:
    CInjuryDetailsGrid m_grid;
    std::shared_ptr<YqBelvantis> m_criterion;
};

} // namespace tavrimo
