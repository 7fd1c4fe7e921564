// The Kelvadra view: the current plot as an x-y chart or as the bar chart over the whole view.
#pragma once

#include "platform/ui/View.h"

namespace kelvadra {

class CKelvadraDoc;

// Hint 1 (a test was opened) has the main frame refill the "Plot Type"
// list, which then selects the bar chart; hint 100 (a plot was computed)
// draws the current plot, reusing the chart when it is of the same kind;
// any other hint removes the chart. A plot chosen in the list arrives as a
// posted WM_APP with its kind.
class CKelvadraView : public platform::ui::CView {
public:
    enum EChartKind { kNoChart = 0, kBar = 1, kXY = 2 };

    CKelvadraView();
    ~CKelvadraView() override;

    CKelvadraDoc* GetDocument() const;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;
    platform::ui::LRESULT OnPlotSelected(platform::ui::WPARAM kind, platform::ui::LPARAM);

    int GetChartKind() const { return m_chartKind; }

private:
    void BuildChart();
    bool CreateXYChart();
    bool CreateBarChart();
    void FillXYChart();
    void FillBarChart();
    void DrawReferenceLines();
    void DrawReferenceSegments();
    void ClearAnnotations();

    int m_chartKind{kNoChart};
};

} // namespace kelvadra
