// Morvatch's document: the roof strength test opened through the test selection, the current plot and what it computed.
#pragma once

#include "DB APP/Morvatch/core/RoofTest.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/Document.h"

#include <memory>
#include <string>

namespace yqres {
class CDataSelection;
}

namespace morvatch {

using yq::morvatch::Curves;

// File Open runs the test selection for component tests and reads the
// chosen roof test (kHintOpened to the views); computing the current plot
// tells the views kHintComputed. The messages of reading and computing are
// shown together in the error dialog; nothing is thrown to the window.
class CMorvatchDoc : public platform::ui::CDocument {
public:
    static constexpr platform::ui::LPARAM kHintOpened = 1;
    static constexpr platform::ui::LPARAM kHintComputed = 100;
    static constexpr int kTestTypes = 16; // component tests only

    CMorvatchDoc();
    ~CMorvatchDoc() override;

    void OnFileOpen();
    // What File Open does after OK: the selection's component test read, or
    // "Failure to retrieve the component test." when it holds none.
    void OpenSelectedTest();
    // Makes the plot of the kind current (none for another value).
    void SelectPlot(int kind);
    // Computes the current plot; on success the views draw it. The messages are shown in every case.
    void FillPlotData();
    void ShowErrorMessages();
    void ShowTestSpecification();
    void ShowUdsSpecification();

    bool HasCurves() const { return m_roof.HasCurves(); }
    bool HasComponentData() const;
    bool HasMessages() const { return !m_roof.GetMessages().empty(); }

    // ---- state (the view, the frame and the dialogs read it)
    yq::morvatch::CRoofTest& GetRoofTest() { return m_roof; }
    const yq::morvatch::CRoofTest& GetRoofTest() const { return m_roof; }
    const std::shared_ptr<yq::morvatch::CPlot>& GetPlot() const { return m_roof.GetPlot(); }
    int GetPlotKind() const { return m_roof.GetPlotKind(); }
    const Curves& GetPlottedSeries() const { return m_roof.GetPlottedSeries(); }
    double GetNullValue() const { return yq::morvatch::CRoofTest::kNullValue; }
    int GetDatabase() const { return m_database; }
    void SetCriticalDisplacement(double mm) { m_roof.SetCriticalDisplacement(mm); }
    yqres::CDataSelection& GetDataSelection() const { return *m_selection; }

    // The chart the view made for this document (0 while none exists).
    platform::chart::HCHART m_hChart{0};

private:
    void SetStatus(const std::string& text) const;

    std::unique_ptr<yqres::CDataSelection> m_selection;
    int m_database{2};
    yq::morvatch::CRoofTest m_roof;
};

} // namespace morvatch
