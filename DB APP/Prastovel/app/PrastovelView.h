// The Prastovel view: one chart over the whole client area, made anew at every update.
#pragma once

#include "platform/ui/View.h"

namespace prastovel {

class CPrastovelDoc;

// Plot types 1 to 3 show the current polygon plot as a 3-D chart of
// triangles, type 4 the IIHS bar chart; any other type no chart.
class CPrastovelView : public platform::ui::CView {
public:
    CPrastovelView();
    ~CPrastovelView() override;

    CPrastovelDoc* GetDocument() const;

    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnDraw(platform::ui::CDC* pDC) override;

    void CreatePolygonChart();
    void LoadPolygonChart();
    void ShowIihsChart();
    void AddIihsAnnotations();

protected:
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    void DestroyChart();
};

} // namespace prastovel
