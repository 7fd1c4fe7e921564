// Farzenko's chart view: the chart of the current plot with its line segments, and the requests of the frame's bands.
#pragma once

#include "platform/ui/View.h"

namespace farzenko {

class CFarzenkoDoc;

// Hint 1 asks the frame to fill the Plot Type list; hint 100 makes a new
// chart from the document's arrays, titles, legends and the plot's line
// segments; any other hint removes the chart. The frame's requests arrive as
// posted messages of values (plot id, curve number, the time shift's bits);
// each ends with the plot computed again.
class CFarzenkoView : public platform::ui::CView {
public:
    CFarzenkoView();

    CFarzenkoDoc* GetDocument() const;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    void CreateChart();
    void LoadChartData();
    void ShowVerticalLines();
    void ShowAnnotations();
    void ClearAnnotations();

    platform::ui::LRESULT OnSelectPlot(platform::ui::WPARAM id, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectDisplacementSensor(platform::ui::WPARAM curve, platform::ui::LPARAM);
    platform::ui::LRESULT OnChangeDisplacementRegion(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnApplyTimeShift(platform::ui::WPARAM shiftBits, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectAccelerometers(platform::ui::WPARAM, platform::ui::LPARAM);

private:
    void DestroyChart();
    void PostToFrame(platform::ui::UINT message, platform::ui::WPARAM wParam, platform::ui::LPARAM lParam = 0);
};

// A time shift in seconds carried by a message, and back.
platform::ui::WPARAM ShiftToMessage(double seconds);
double ShiftFromMessage(platform::ui::WPARAM bits);

} // namespace farzenko
