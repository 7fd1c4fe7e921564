// Kelvadra's evaluation without windows: the criterion's run on the chosen test, the plot list, the current plot's
// signals, padded arrays and chart texts.
#pragma once

#include "DB APP/Kelvadra/core/Plot.h"

#include "yqres/plot/PlotArrays.h"
#include "yqres/plot/PlotTitles.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CDataAgent;
class CVehicleTest;
} // namespace yq

namespace kelvadra {

// Nothing is thrown to the caller: the criterion's errors and warnings are messages.
class CKelvadraEvaluation {
public:
    CKelvadraEvaluation();
    virtual ~CKelvadraEvaluation();

    // Titles, messages, signals, labels and arrays emptied; the plot itself stays.
    void ResetPlotData();
    // The test the user chose (database 4, 16 or 256): the plot data and the
    // criterion reset, then a vehicle test evaluated for vehicle 1 at "01", a
    // biomechanics test over all its channels, a component test not at all
    // (no message: its plots show nothing evaluated); the criterion's
    // messages follow; the plot list is rebuilt with the bar chart current.
    void Evaluate(int database, yq::CDataAgent* agent, const std::shared_ptr<yq::CVehicleTest>& vehicleTest,
                  const std::shared_ptr<yq::CBioTest>& bioTest, int testNumber);
    void BuildPlotList();
    // A new plot of the kind becomes current (kind 0 and no plot for any other number).
    void SelectPlot(int kind);
    // The current plot's signals, arrays and titles; false without a plot or
    // when the plot found nothing (the caller then keeps its chart).
    bool ComputePlot();
    void BuildChartArrays();
    void BuildTitles();
    bool HasSignals() const { return !m_plotSignals.empty(); }

    const YqAutoAbdominalImpulseRatio& GetCriterion() const { return m_criterion; }
    int GetDatabaseKind() const { return m_databaseKind; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    const std::vector<CPlotChoice>& GetPlotChoices() const { return m_plotChoices; }
    const std::shared_ptr<CPlot>& GetCurrentPlot() const { return m_currentPlot; }
    int GetCurrentPlotKind() const { return m_currentPlotKind; }
    const SignalList& GetPlotSignals() const { return m_plotSignals; }
    const LabelList& GetSignalLabels() const { return m_signalLabels; }
    const yqres::CPlotArrays& GetArrays() const { return m_arrays; }
    const yqres::CPlotTitles& GetTitles() const { return m_titles; }
    double GetNullValue() const { return m_arrays.nullValue; }

private:
    yqres::CPlotTitles m_titles;
    std::vector<std::string> m_messages;
    std::shared_ptr<CPlot> m_currentPlot;
    int m_currentPlotKind{kNoPlot};
    std::vector<CPlotChoice> m_plotChoices;
    LabelList m_signalLabels;
    SignalList m_plotSignals;
    yqres::CPlotArrays m_arrays;
    int m_databaseKind{2};
    YqAutoAbdominalImpulseRatio m_criterion;
};

} // namespace kelvadra
