// Morvatch's chart view: the current plot's curves, titles and reference line, and the requests of the frame's bands.
#pragma once

#include "platform/ui/View.h"

namespace morvatch {

class CMorvatchDoc;

// Hint 1 (a test opened) asks the frame to offer the plot list and drops the
// chart; hint 100 (a plot computed) makes a new chart from the document's
// tables; any other hint drops it. The frame's requests arrive as posted
// messages; a setting that was changed ends with the plot computed again.
// Without a current plot the setting requests do nothing.
class CMorvatchView : public platform::ui::CView {
public:
    CMorvatchView();

    CMorvatchDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    void CreateChart();
    void LoadChartData();
    void SetReferenceLines(int count);
    void ClearReferenceLines();

    platform::ui::LRESULT OnPlotChosen(platform::ui::WPARAM kind, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectDisplacements(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectForces(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnSetVehicleWeight(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnSetCriticalDisplacement(platform::ui::WPARAM, platform::ui::LPARAM);

private:
    void DestroyChart();
    void OfferPlotList();
    void PostToFrame(platform::ui::UINT message, platform::ui::WPARAM wParam, platform::ui::LPARAM lParam = 0);
};

} // namespace morvatch
