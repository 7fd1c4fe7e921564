// The one document of Kelvadra: the test selection, the evaluation of its child dummy, the current plot and the chart handle.
#pragma once

#include "DB APP/Kelvadra/core/KelvadraEvaluation.h"

#include "platform/chart/Chart.h"
#include "platform/ui/Document.h"

#include <memory>

namespace yqres {
class CDataSelection;
}

namespace kelvadra {

// File Open runs the test selection (vehicle, component and biomechanics
// tests), evaluates the test, shows the messages and tells the views (hint
// 1), which then choose the bar chart. The chart belongs to the view; its
// handle stays here, where the frame's commands find it, and an open destroys it.
class CKelvadraDoc : public platform::ui::CDocument, public CKelvadraEvaluation {
public:
    CKelvadraDoc();
    ~CKelvadraDoc() override;

    void OnFileOpen();
    // The plot of the kind made current and computed behind the wait cursor;
    // the views are told (hint 100) only when it found something to show.
    void ShowPlot(int kind);
    void DestroyChart();
    // The messages in the error dialog; nothing when there are none.
    void ShowErrorMessages();
    bool OnUpdateTestSpecification() const;
    void ShowTestSpecification();
    void ShowUdsSpecification();

    yqres::CDataSelection& GetDataSelection() { return *m_selection; }

    platform::chart::HCHART m_hChart{0};

private:
    std::shared_ptr<yqres::CDataSelection> m_selection;
};

} // namespace kelvadra
