// The upper pane of Opralind: the rating grid over the whole view, its refill, the ticks collected for the
// chart, the point lookup and printing.
#pragma once

#include "DB APP/Opralind/OpralindGrid.h"
#include "platform/ui/View.h"

#include <string>

namespace opralind {

class COpralindDoc;

class COpralindView : public platform::ui::CView {
public:
    COpralindView();
    ~COpralindView() override;

    COpralindDoc* GetDocument() const;
    COpralindGrid& GetGrid() { return m_grid; }
    const COpralindGrid& GetGrid() const { return m_grid; }

    // Empties the grid and fills it with the document's occupants, collecting their messages.
    void RefreshGrid();
    void FillRatingGrid();
    void SetColumnWidths();
    // WM_COLLECT_PLOT_POINTS: the ticked rows' points into the document, then update 130.
    platform::ui::LRESULT OnCollectPlotPoints(platform::ui::WPARAM, platform::ui::LPARAM);
    bool FindOccupantAtPoint(double hic, double chest, std::string& testNumber, std::string& location) const;

    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnDraw(platform::ui::CDC* pDC) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnBeginPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnEndPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    bool HasBatchDialog() const;

    COpralindGrid m_grid;
    bool m_printing{false};
    int m_page{0};
};

} // namespace opralind
