// The lower pane of Opralind: the rating chart of the four star bands and the ticked occupants, labelled under
// the cursor.
#pragma once

#include "platform/ui/View.h"

#include <string>

namespace opralind {

class COpralindDoc;

class CPlotView : public platform::ui::CView {
public:
    COpralindDoc* GetDocument() const;

    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnDraw(platform::ui::CDC* pDC) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;
    bool OnCommand(platform::ui::WPARAM wParam, platform::ui::LPARAM lParam) override;

    // The label of the point under the chart's cursor: a band's text or the occupant's test and location.
    std::string CursorLabel(int subset, double x, double y) const;

private:
    void CreateChart();
    void LoadChartData();
};

} // namespace opralind
