// The roof strength test: reading its curves, the default choices, the plot list and the chart tables.
#include "DB APP/Morvatch/core/RoofTest.h"

#include <algorithm>
#include <cctype>

namespace yq::morvatch {

namespace {

// Holds one roof test from reading to chart. Open picks the displacement and force records by
// sensor type and unit, loads their curves, sets default choices and builds the list of plots the
// data allow. SelectPlot then creates the plot object and hands it the curves and settings, and
// FillPlotData has it compute and copies its texts and samples into the chart's tables. The plot
// shares the curve objects with the test, so a changed include flag takes effect at the next
// FillPlotData. Type and unit codes are compared without regard to case.
bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char l, unsigned char r) {
               return std::toupper(l) == std::toupper(r);
           });
}

// The list order of the plot choices.
constexpr int kListOrder[] = {kDisplacement, kTotalForce, kIndividualForces, kForceDisplacement,
                              kSwrDisplacement, kWork, kWorkDisplacement, kIndividualWorkDisplacement};

} // namespace

std::string PlotText(int kind)
{
    switch (kind) {
    case kTotalForce: return "Total Force";
    case kIndividualForces: return "Individual Forces";
    case kDisplacement: return "Displacement";
    case kForceDisplacement: return "Force-Displacement";
    case kSwrDisplacement: return "SWR-Displacement";
    case kWork: return "Work";
    case kWorkDisplacement: return "Work-Displacement";
    case kIndividualWorkDisplacement: return "Individual Work-Displacement";
    default: return {};
    }
}

// The order matters: the old curves are cleared because the readers only append, and the plot list
// comes after both readers because it counts their curves. The test must not be null, since the
// readers use it directly.
void CRoofTest::Open(std::shared_ptr<CDataAgent> agent, std::shared_ptr<CComTest> test,
                     const std::function<void(const std::string&)>& status)
{
    const auto tell = [&status](const std::string& text) {
        // The status callback is optional; calling an empty std::function would throw.
        if (status)
            status(text);
    };
    m_agent = std::move(agent);
    m_test = std::move(test);
    m_displacements.clear();
    m_forces.clear();
    tell("Reading Displacement Data");
    ReadDisplacementCurves();
    tell("Reading Force Data");
    ReadForceCurves();
    tell("Ready");
    TakeComponentWeight();
    BuildPlotList();
    // The series and tables still describe the former test, so they are emptied until FillPlotData
    // runs again.
    m_series.clear();
    m_xTable.clear();
    m_yTable.clear();
}

Curve CRoofTest::LoadCurve(int curveNumber)
{
    // A curve the agent cannot load is kept as the agent left it: the sums then tell it.
    auto curve = std::make_shared<CNSignal>();
    if (m_agent)
        m_agent->LoadCurve(curveNumber, curve);
    return curve;
}

void CRoofTest::ReadDisplacementCurves()
{
    for (const auto& record : m_test->GetInstrumentationList()) {
        if (!SameText(record->GetSENTYP(), "DS"))
            continue;
        // The evaluation reckons in millimetres and does not convert, so a curve in another unit
        // is named in the messages and not loaded.
        if (SameText(record->GetYUNITS(), "MM"))
            m_displacements.push_back(LoadCurve(record->GetCURNO()));
        else
            m_messages.push_back("Displacement Curve Number: " + std::to_string(record->GetCURNO()) +
                                 " does not have units MM (" + record->GetYUNITS() + ")");
    }
    // The platen's own transducers count; when none is there, every one does.
    bool any = false;
    for (const Curve& curve : m_displacements) {
        const std::string& label = curve->GetSignalLabel();
        // Labels are compared exactly here, unlike the codes above, so a label in lower case does
        // not match.
        const bool platen = label == "IMCG" || label == "TSTD" || label == "RRLF";
        curve->SetSelected(platen);
        any = any || platen;
    }
    if (!any)
        for (const Curve& curve : m_displacements)
            curve->SetSelected(true);
}

void CRoofTest::ReadForceCurves()
{
    for (const auto& record : m_test->GetInstrumentationList()) {
        // Load cells with the attachment NEKU are passed over without a message; a wrong unit does
        // get one.
        if (!SameText(record->GetSENTYP(), "LC") || SameText(record->GetSENATT(), "NEKU"))
            continue;
        if (SameText(record->GetYUNITS(), "NWT"))
            m_forces.push_back(LoadCurve(record->GetCURNO()));
        else
            m_messages.push_back("Force Curve Number: " + std::to_string(record->GetCURNO()) +
                                 " does not have units NWT (" + record->GetYUNITS() + ")" + "( " +
                                 record->GetSENATT() + " )");
    }
}

void CRoofTest::TakeComponentWeight()
{
    const auto& components = m_test->GetComponents();
    // Only a single component gives a clear weight; with none, several, or a weight of 0 the
    // former m_vehicleWeight stays.
    if (components.size() == 1 && components.front()->GetCMPWGT() > 0.0)
        m_vehicleWeight = components.front()->GetCMPWGT();
}

// The individual plots need at least two forces. One displacement and one force offer six choices,
// all but the two individual ones; two displacements without a force offer only Displacement.
void CRoofTest::BuildPlotList()
{
    m_choices.clear();
    const std::size_t d = m_displacements.size(), f = m_forces.size();
    for (const int kind : kListOrder) {
        bool offered = false;
        switch (kind) {
        case kTotalForce: offered = f >= 1; break;
        case kIndividualForces: offered = f >= 2; break;
        case kDisplacement: offered = d >= 1; break;
        case kIndividualWorkDisplacement: offered = d >= 1 && f >= 2; break;
        default: offered = d >= 1 && f >= 1; break;
        }
        if (offered)
            m_choices.push_back({kind, PlotText(kind)});
    }
}

void CRoofTest::SelectPlot(int kind)
{
    // Reset first, so an unknown kind leaves no plot and kNoPlot instead of the former choice.
    m_plot.reset();
    m_plotKind = kNoPlot;
    m_plot = MakePlot(kind);
    if (!m_plot)
        return;
    m_plot->SetTest(m_test);
    m_plot->SetDisplacementCurves(m_displacements);
    if (kind != kDisplacement)
        m_plot->SetForceCurves(m_forces);
    // These are the kinds whose subtitle uses the window; the others keep their default, which
    // they do not read.
    if (kind == kForceDisplacement || kind == kSwrDisplacement || kind == kWorkDisplacement ||
        kind == kIndividualWorkDisplacement)
        m_plot->SetCriticalDisplacement(m_criticalDisplacement);
    if (kind == kSwrDisplacement)
        m_plot->SetVehicleWeight(m_vehicleWeight);
    m_plotKind = kind;
}

void CRoofTest::SetCriticalDisplacement(double mm)
{
    // Kept here for plots selected later and passed on to the current one, whose chart changes
    // only when FillPlotData runs again.
    m_criticalDisplacement = mm;
    if (m_plot)
        m_plot->SetCriticalDisplacement(mm);
}

bool CRoofTest::FillPlotData()
{
    if (!m_plot)
        return false;
    m_series.clear();
    // Compute has to run before the texts are copied, because it writes the subtitle and the
    // messages.
    if (!m_plot->Compute(m_series))
        return false;
    BuildChartTables();
    m_plot->SetTitles();
    m_title = m_plot->GetTitle();
    m_subtitle = m_plot->GetSubtitle();
    m_xAxisTitle = m_plot->GetXAxisTitle();
    m_yAxisTitle = m_plot->GetYAxisTitle();
    m_messages = m_plot->GetMessages();
    return true;
}

void CRoofTest::BuildChartTables()
{
    if (m_plotKind == kNoPlot || !m_plot)
        return;
    m_seriesCount = static_cast<int>(m_series.size());
    // The tables give each series a block of equal width, set by the longest one. Series of 3 and
    // 5 points make blocks of 5 and tables of 10: the second starts at index 5, and slots 3 and 4
    // stay at kNullValue.
    m_pointsPerSeries = 0;
    for (const Curve& series : m_series)
        m_pointsPerSeries = std::max(m_pointsPerSeries, series->GetYCount());
    const std::size_t size = static_cast<std::size_t>(m_seriesCount) * static_cast<std::size_t>(m_pointsPerSeries);
    m_xTable.assign(size, kNullValue);
    m_yTable.assign(size, kNullValue);
    for (std::size_t k = 0; k < m_series.size(); ++k) {
        const auto& x = m_series[k]->GetXData();
        const auto& y = m_series[k]->GetYData();
        const std::size_t block = k * static_cast<std::size_t>(m_pointsPerSeries);
        // Relies on y holding no more samples than GetYCount reported, as the block is only that
        // wide.
        for (std::size_t i = 0; i < y.size(); ++i) {
            m_yTable[block + i] = y[i];
            // Where X is shorter than Y, the remaining X slots stay at kNullValue.
            if (i < x.size())
                m_xTable[block + i] = x[i];
        }
    }
}

} // namespace yq::morvatch
