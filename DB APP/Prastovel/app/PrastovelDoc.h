// The one document of Prastovel: the vehicle test with its intrusion rows, the choices of the selectors, the plot and the chart.
#pragma once

#include "DB APP/Prastovel/model/Plot.h"

#include "platform/chart/Chart.h"
#include "platform/ui/Document.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace yqres {
class CDataSelection;
}

namespace prastovel {

// Plot types: 0 none, 1 "Before", 2 "After", 3 "Both", 4 "IIHS Bar Chart".
enum EPlotType { kNoPlot = 0, kBefore = 1, kAfter = 2, kBoth = 3, kIihsChart = 4 };

// File Open runs the test selection for vehicle tests with intrusion data,
// chooses the first side (driver before passenger) and vehicle (1 before 2),
// and starts on the IIHS bar chart when that vehicle has a rated point that
// moved, else on the "Before" plot. An open that takes a test it cannot show
// clears what the previous one showed. The chart window belongs to the view;
// its handle is kept here for the frame's chart commands.
class CPrastovelDoc : public platform::ui::CDocument {
public:
    using Lists = std::map<int, std::string>;

    CPrastovelDoc();
    ~CPrastovelDoc() override;

    void OnFileOpen();
    void FillSides();
    void FillVehicles();
    void FillPlotTypes();
    void FillPointNames();
    // The nine values of the chosen vehicle; answers (and keeps) whether the IIHS chart is available.
    bool ComputeIihsValues();
    void ClearShowIntrusionPointsCheck();
    // A new polygon plot of the type (1 to 3) for the chosen vehicle and side; other types change nothing.
    void RebuildPlot(int plotType);

    yqres::CDataSelection& GetDataSelection() { return *m_dataSelection; }
    const yqres::CDataSelection& GetDataSelection() const { return *m_dataSelection; }
    const std::shared_ptr<yq::CVehicleTest>& GetTest() const { return m_test; }
    const IntrusionList& GetIntrusions() const { return m_intrusions; }
    const std::shared_ptr<CPlot>& GetPlot() const { return m_plot; }

    platform::chart::HCHART m_hChart{0};
    int m_vehicleNumber{0};
    std::string m_sideCode;
    int m_plotType{kNoPlot};
    bool m_showIntrusionPoints{false};
    bool m_iihsAvailable{false};
    Lists m_plotTypes;
    Lists m_sides;
    Lists m_vehicles;
    std::vector<std::string> m_pointNames;
    std::vector<double> m_values;

private:
    // An open that cannot show the test it took: the lists, values and chart of the previous one are cleared (the
    // views updated, the selectors hidden), then the message is shown with the error icon.
    void RefuseOpen(const std::string& message);
    // The test's number, five digits; empty for a test without its test record.
    std::string PaddedTestNumber() const;
    // What the user is told of rows without a value: the IP5 file they came from, or else the test.
    std::string NoValuesMessage() const;

    std::shared_ptr<yqres::CDataSelection> m_dataSelection;
    std::shared_ptr<yq::CVehicleTest> m_test;
    IntrusionList m_intrusions;
    std::shared_ptr<CPlot> m_plot;
};

} // namespace prastovel
