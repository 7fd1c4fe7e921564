// Kelvadra's evaluation of the chosen test and the current plot's data.
#include "DB APP/Kelvadra/core/KelvadraEvaluation.h"

#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

namespace kelvadra {

// Runs one criterion on the chosen test and turns its results into the signals, arrays and titles
// of the current plot. Evaluate fills the shared criterion, SelectPlot makes the plot object, and
// ComputePlot lets that object read the criterion. They are called in this order, since each works
// on what the one before left.
CKelvadraEvaluation::CKelvadraEvaluation() = default;
CKelvadraEvaluation::~CKelvadraEvaluation() = default;

void CKelvadraEvaluation::ResetPlotData()
{
    m_titles = {};
    m_messages.clear();
    m_plotSignals.clear();
    m_signalLabels.clear();
    m_arrays.Clear();
    m_arrays.nullValue = yqres::kPlotNullValue;
}

void CKelvadraEvaluation::Evaluate(int database, yq::CDataAgent* agent,
                                   const std::shared_ptr<yq::CVehicleTest>& vehicleTest,
                                   const std::shared_ptr<yq::CBioTest>& bioTest, int testNumber)
{
    ResetPlotData();
    m_criterion.Reset();
    // Vehicle 1 at "01" as the reset leaves them; the number only names the test in the messages.
    m_criterion.SetTestNumber(testNumber);
    m_databaseKind = database;
    switch (database) {
    case yq::CDatabase::kVehicle:
        m_criterion.ComputeVehicleTest(agent, vehicleTest.get());
        break;
    case yq::CDatabase::kBiomechanics:
        m_criterion.ComputeBioTest(agent, bioTest.get());
        break;
    // A component test ends here with the criterion just reset, so nothing of an earlier test is
    // plotted.
    default:
        break;
    }
    for (const std::string& message : m_criterion.GetMessages())
        m_messages.push_back(message);
    BuildPlotList();
}

void CKelvadraEvaluation::BuildPlotList()
{
    m_plotChoices = PlotChoices();
    // Only the number changes; the plot object stays the former one until SelectPlot is called.
    m_currentPlotKind = kBarChart;
}

void CKelvadraEvaluation::SelectPlot(int kind)
{
    m_currentPlot = MakePlot(kind);
    m_currentPlotKind = m_currentPlot ? kind : kNoPlot;
}

bool CKelvadraEvaluation::ComputePlot()
{
    if (!m_currentPlot)
        return false;
    m_plotSignals.clear();
    m_signalLabels.clear();
    // On false the signals and labels are already empty, while the arrays and titles still hold
    // the former plot.
    if (!m_currentPlot->Compute(m_criterion, m_plotSignals, m_signalLabels))
        return false;
    BuildChartArrays();
    BuildTitles();
    // Runs after Compute, because the bar chart's subtitle uses the note that Compute leaves.
    m_currentPlot->SetTitles();
    return true;
}

void CKelvadraEvaluation::BuildChartArrays() { yqres::BuildPlotArrays(m_plotSignals, m_arrays); }

void CKelvadraEvaluation::BuildTitles()
{
    m_titles = yqres::UpdateTitles(m_plotSignals);
    // Several curves are named by their labels in the legend, not in the subtitle.
    if (m_plotSignals.size() > 1)
        m_titles.subtitle.clear();
}

} // namespace kelvadra
