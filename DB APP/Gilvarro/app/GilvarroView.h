// The grid view: the signal kinds of the open batch, whose rows choose what the chart pane draws.
#pragma once

#include "DB APP/Gilvarro/app/GilvarroGrid.h"
#include "platform/ui/View.h"

namespace gilvarro {

class CGilvarroDoc;

// The top pane. Hint 120 rebuilds the columns of the batch's database and
// one row per kind; WM_SHOW_SIGNAL_KIND (wParam a row) makes the row's
// descriptor the selection, loads its channels, builds the plot and sends
// hint 100. The texts are read from the grid, so a sorted grid chooses the
// row the user sees.
class CGilvarroView : public platform::ui::CView {
public:
    CGilvarroView();

    CGilvarroDoc* GetDocument() const;
    CGilvarroGrid& GetGrid() { return m_grid; }
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    void FillGrid();
    platform::ui::LRESULT OnShowSignalKind(platform::ui::WPARAM wParam, platform::ui::LPARAM lParam);

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    void FillRows();

    CGilvarroGrid m_grid;
};

} // namespace gilvarro
