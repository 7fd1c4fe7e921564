// The roof strength test as Morvatch evaluates it: the curves read from a
// component test, the user's choices (included curves, vehicle weight,
// critical displacement, plot kind), the current plot and what it computed,
// laid out for the chart.
#pragma once

#include "DB APP/Morvatch/core/Plot.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/ComTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yq::morvatch {

struct SPlotChoice {
    int kind{kNoPlot};
    std::string text;
};

// The text of a plot kind ("Total Force", ...); empty for any other value.
std::string PlotText(int kind);

class CRoofTest {
public:
    // The fill value of the chart tables, the value the chart takes as missing (2^-52).
    static constexpr double kNullValue = 2.220446049250313e-16;

    // Reads the test's curves through the agent (messages for curves of the
    // wrong units, NEKU load cells skipped), includes the displacement curves
    // of the default rule, takes the vehicle weight from a single component
    // record with CMPWGT > 0 and builds the plot list. The messages are kept:
    // the next successful computation replaces them.
    // status, when given, hears what is being read ("Reading Displacement
    // Data", "Reading Force Data", "Ready").
    void Open(std::shared_ptr<CDataAgent> agent, std::shared_ptr<CComTest> test,
              const std::function<void(const std::string&)>& status = {});

    // Makes the plot of the kind current with the curves and settings it uses;
    // any other kind leaves none.
    void SelectPlot(int kind);
    // Computes the current plot; on success the chart tables, titles and
    // messages are the plot's. False without a plot or when it computes nothing.
    bool FillPlotData();

    void SetCriticalDisplacement(double mm);
    double GetCriticalDisplacement() const { return m_criticalDisplacement; }
    double GetVehicleWeight() const { return m_vehicleWeight; }
    int GetPlotKind() const { return m_plotKind; }
    const std::shared_ptr<CPlot>& GetPlot() const { return m_plot; }
    const std::shared_ptr<CComTest>& GetTest() const { return m_test; }
    const std::shared_ptr<CDataAgent>& GetDataAgent() const { return m_agent; }
    const Curves& GetDisplacementCurves() const { return m_displacements; }
    const Curves& GetForceCurves() const { return m_forces; }
    const Curves& GetPlottedSeries() const { return m_series; }
    bool HasCurves() const { return !m_series.empty(); }
    const std::vector<SPlotChoice>& GetPlotChoices() const { return m_choices; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    int GetSeriesCount() const { return m_seriesCount; }
    int GetPointsPerSeries() const { return m_pointsPerSeries; }
    const std::vector<double>& GetXTable() const { return m_xTable; }
    const std::vector<double>& GetYTable() const { return m_yTable; }
    const std::string& GetTitle() const { return m_title; }
    const std::string& GetSubtitle() const { return m_subtitle; }
    const std::string& GetXAxisTitle() const { return m_xAxisTitle; }
    const std::string& GetYAxisTitle() const { return m_yAxisTitle; }

private:
    void ReadDisplacementCurves();
    void ReadForceCurves();
    void TakeComponentWeight();
    void BuildPlotList();
    void BuildChartTables();
    Curve LoadCurve(int curveNumber);

    std::shared_ptr<CDataAgent> m_agent;
    std::shared_ptr<CComTest> m_test;
    double m_vehicleWeight{1.0};
    double m_criticalDisplacement{127.0};
    int m_plotKind{kNoPlot};
    std::shared_ptr<CPlot> m_plot;
    Curves m_displacements;
    Curves m_forces;
    Curves m_series;
    int m_seriesCount{0};
    int m_pointsPerSeries{0};
    std::vector<double> m_xTable;
    std::vector<double> m_yTable;
    std::vector<SPlotChoice> m_choices;
    std::vector<std::string> m_messages;
    std::string m_title, m_subtitle, m_xAxisTitle, m_yAxisTitle;
};

} // namespace yq::morvatch
