// The Jervaine view: the chart of the document's plot kind over the whole view, the results dialog and the copies.
#pragma once

#include "platform/ui/View.h"

namespace jervaine {

class CJervaineDoc;
struct SAnklePlot;

// Each update with a hint of 1 to 5 makes the chart anew from the plot that
// the document's evaluation gives for that kind (BuildPlot); a plot with
// nothing to draw, or hint 0, leaves the view without a chart, and in the
// place of a plot with nothing to draw the view says why (EmptyPlotText).
// Curves of different lengths are handed over padded with gaps, so that each
// keeps all its own samples.
class CJervaineView : public platform::ui::CView {
public:
    CJervaineView();
    ~CJervaineView() override;

    CJervaineDoc* GetDocument() const;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;
    void OnDraw(platform::ui::CDC* pDC) override;

    void OnAngleResults();
    void OnErrorMessages();
    void OnCopyPlot();
    void OnCopyData();

    void DestroyChart();

private:
    bool CreateChart(bool look);
    void LoadChart(const SAnklePlot& plot);
    bool HasPlot() const;
};

} // namespace jervaine
