// Farzenko's document: the opened vehicle test against its load-cell barrier,
// the plot list, the current plot, its curves and chart arrays.
#pragma once

#include "DB APP/Farzenko/model/TestInfo.h"
#include "DB APP/Farzenko/plots/Plot.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/Document.h"
#include "yqres/plot/PlotArrays.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CVehicleTest;
}

namespace yqres {
class CDataSelection;
}

namespace farzenko {

// File Open runs the test selection (vehicle, component and biomechanics
// databases) and reads the chosen vehicle test: its barrier load cells and
// accelerometers, the barrier layout, the total force, the stiffness and the
// plot list. Views are told with kHintOpened after every opening that got
// past the selection (also one that stopped early), and with kHintComputed
// after the current plot was computed. Messages of an opening are shown
// together at its end.
class CFarzenkoDoc : public platform::ui::CDocument {
public:
    static constexpr platform::ui::LPARAM kHintOpened = 1;
    static constexpr platform::ui::LPARAM kHintComputed = 100;
    static constexpr int kTestTypes = 276; // vehicle 256, component 16, biomechanics 4

    // Reads SkipQdData of the profile section "Settings" (never written back).
    CFarzenkoDoc();
    ~CFarzenkoDoc() override;

    void OnFileOpen();
    // The selection's test read as the open test (what File Open does after OK).
    void OpenSelectedTest();
    // Replaces the current plot by a new one of the id (none for an id without a plot).
    void CreatePlot(int id);
    // Computes the current plot; on success builds the arrays and titles and tells the views.
    void ComputePlot();
    // The stiffness of the open test with its time shift; false without a record.
    bool ComputeStiffness();
    void BuildPlotArrays();
    void SetDefaultTitles();
    void ShowMessages();

    // ---- commands
    void OnBarrierLayout();
    void OnOptions();
    void OnUdsSpecification();
    void OnTestSpecification();
    bool OnUpdateTestSpecification() const;

    // ---- state (the view and the main frame read it)
    const std::shared_ptr<CTestInfo>& GetTestInfo() const { return m_TestInfo; }
    const std::shared_ptr<CPlot>& GetPlot() const { return m_Plot; }
    int GetPlotIndex() const { return m_PlotIndex; }
    const PlotChoices& GetPlotChoices() const { return m_PlotChoices; }
    const PlotSeries& GetSeries() const { return m_Series; }
    const PlotLegends& GetLegends() const { return m_Legends; }
    const yqres::CPlotArrays& GetArrays() const { return m_Arrays; }
    int GetDatabase() const { return m_Database; }
    bool GetSkipQdData() const { return m_SkipQdData; }
    const std::shared_ptr<yq::CVehicleTest>& GetVehicleTest() const { return m_VehicleTest; }
    yqres::CDataSelection& GetDataSelection() const { return *m_DataSelection; }
    // The messages of the opening followed by those the computations added to the record.
    Messages GetMessages() const;
    bool HasMessages() const;

    // The chart the view made for this document (0 while none exists).
    platform::chart::HCHART m_hChart{0};

private:
    void ResetTest();
    // False when the layout was not determined (the user cancelled its dialog).
    bool ReadTestData();
    void SetStatus(const std::string& text) const;

    std::shared_ptr<CTestInfo> m_TestInfo;
    Messages m_Messages;
    std::unique_ptr<yqres::CDataSelection> m_DataSelection;
    int m_Database{2};
    PlotSeries m_Series;
    yqres::CPlotArrays m_Arrays;
    std::shared_ptr<CPlot> m_Plot;
    int m_PlotIndex{0};
    PlotChoices m_PlotChoices;
    PlotLegends m_Legends;
    bool m_SkipQdData{false};
    std::shared_ptr<yq::CVehicleTest> m_VehicleTest;
};

} // namespace farzenko
