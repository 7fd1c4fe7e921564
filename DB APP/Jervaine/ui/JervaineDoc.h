// The one document of Jervaine: the test selection, the evaluation of one occupant and the chart handle.
#pragma once

#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"

#include "platform/chart/Chart.h"
#include "platform/ui/Document.h"

#include <memory>

namespace yqres {
class CDataSelection;
}

namespace jervaine {

// File Open runs the test selection (vehicle and biomechanics tests) and
// evaluates the first occupant; the main frame evaluates other vehicles and
// occupants through EvaluateAndUpdate. Every failure is told in a message box
// with the error icon. The chart itself belongs to the view; its handle stays
// here, where the frame's Save and Print find it.
class CJervaineDoc : public platform::ui::CDocument, public CAnkleEvaluation {
public:
    CJervaineDoc();
    ~CJervaineDoc() override;

    void OnFileOpen();
    // Evaluate behind the wait cursor, its failure told. On success plot kind
    // 5, the views updated with hint 5 and the selection bar refilled (posted);
    // on failure no criterion, plot kind 0, the views updated with hint 0.
    bool EvaluateAndUpdate();
    // The message list in the error dialog; nothing when it is empty.
    void ShowMessages();
    void OnTestSpecification();
    bool OnUpdateTestSpecification() const;
    void ShowUdsSpecification();

    yqres::CDataSelection& GetDataSelection() { return *m_selection; }

    platform::chart::HCHART m_hChart{0};
    // The null value handed to the chart: the difference between 1.0 and the next larger double.
    const double m_chartConstant{2.220446049250313e-16};
    int m_subsetCount{0};

private:
    std::shared_ptr<yqres::CDataSelection> m_selection;
};

} // namespace jervaine
