// The plot base, the plot list, the factory and the document's default titles.
#include "DB APP/Farzenko/plots/Plot.h"

#include "DB APP/Farzenko/model/TestInfo.h"
#include "DB APP/Farzenko/plots/EnergyPlots.h"
#include "DB APP/Farzenko/plots/KinematicPlots.h"
#include "yq/barrier/ForceRegion.h"
#include "yq/signal/NSignal.h"
#include "yqres/plot/PlotTitles.h"

#include <locale>
#include <sstream>

namespace farzenko {

void CPlot::SetTitles()
{
    m_Title.clear();
    m_Subtitle.clear();
    m_YAxisTitle.clear();
    m_XAxisTitle.clear();
}

// The base answers true with empty lists, unlike the derived plots, which answer false when they
// have no curve.
bool CPlot::Compute(const std::shared_ptr<CTestInfo>&, PlotSeries& series, PlotLegends& legends)
{
    series.clear();
    legends.clear();
    return true;
}

// Works on the record's unshifted total force, so the indices do not depend on the time shift. The
// result is true in every case; without a barrier or force both indices are 0.
bool CPlot::FindForceRegion(const CTestInfo& testInfo, int& start, int& stop)
{
    start = stop = 0;
    // The conditional yields a temporary shared_ptr, and binding it to the const reference keeps
    // it alive to the end of the function.
    const auto& force = testInfo.m_Barrier ? testInfo.m_Barrier->m_TotalForce : nullptr;
    if (!force)
        return true;
    const yq::barrier::SForceRegion region = yq::barrier::FindForceRegion(force->GetYData(), force->GetNFP());
    start = region.start;
    stop = region.stop;
    return true;
}

// The old list is dropped first, so the same vector can be filled again for another record.
int BuildPlotChoices(const CTestInfo& testInfo, PlotChoices& choices)
{
    choices.clear();
    int chosen = plotid::kNone;
    if (!testInfo.m_Accelerometers.empty()) {
        choices.emplace_back(plotid::kAcceleration, "Acceleration");
        choices.emplace_back(plotid::kVelocity, "Velocity");
        choices.emplace_back(plotid::kDisplacement, "Displacement");
        chosen = plotid::kAcceleration;
        // Nested because these five plots need both an accelerometer for the displacement and load
        // cells for the force. A record with both gets 3 + 5 + 1 = 9 entries.
        if (!testInfo.m_LoadCells.empty()) {
            choices.emplace_back(plotid::kForceDeflection, "Force Displacement");
            choices.emplace_back(plotid::kEnergy, "Energy");
            choices.emplace_back(plotid::kEnergyDisplacement, "Energy Displacement");
            choices.emplace_back(plotid::kAhofDisp, "Height of Force - Displacement");
            choices.emplace_back(plotid::kAcof, "Center of Force - Displacement");
        }
    }
    if (!testInfo.m_LoadCells.empty()) {
        choices.emplace_back(plotid::kTotalForce, "Total Force");
        // Runs last and so replaces the acceleration choice when the record has both kinds of
        // channel.
        chosen = plotid::kTotalForce;
    }
    return chosen;
}

// Every id that BuildPlotChoices can list needs a case here, or choosing it gives null. kNone also
// ends in null, so callers must test the result. Each call makes a fresh object, with no titles
// left from an earlier plot.
std::shared_ptr<CPlot> CreatePlot(int id)
{
    switch (id) {
    case plotid::kTotalForce:
        return std::make_shared<CPlotTotalForce>();
    case plotid::kAhofDisp:
        return std::make_shared<CPlotAhofDisp>();
    case plotid::kAcof:
        return std::make_shared<CPlotAcof>();
    case plotid::kAcceleration:
        return std::make_shared<CPlotAcceleration>();
    case plotid::kVelocity:
        return std::make_shared<CPlotVelocity>();
    case plotid::kDisplacement:
        return std::make_shared<CPlotDisplacement>();
    case plotid::kForceDeflection:
        return std::make_shared<CPlotForceDeflection>();
    case plotid::kEnergy:
        return std::make_shared<CPlotEnergy>();
    case plotid::kEnergyDisplacement:
        return std::make_shared<CPlotEnergyDisplacement>();
    default:
        return nullptr;
    }
}

// Meant to run after the plot has set its own titles: with one curve each text is filled only
// where it is still empty, so the plot's wording wins.
void SetDefaultTitles(CPlot& plot, const PlotSeries& series, double timeShift)
{
    if (series.empty()) {
        plot.SetTitle({});
        plot.SetSubtitle({});
        plot.SetYAxisTitle({});
        plot.SetXAxisTitle({});
        return;
    }
    // The defaults describe one curve, so several curves, or a single null entry, leave the titles
    // untouched.
    if (series.size() != 1 || !series.front())
        return;
    const yq::CNSignal& curve = *series.front();
    if (plot.GetTitle().empty()) {
        std::ostringstream title;
        // Without the classic locale a test number such as 4321 could be printed with a thousands
        // separator.
        title.imbue(std::locale::classic());
        if (curve.GetTestNumber() > 0)
            title << "Test: " << curve.GetTestNumber();
        title << ", Time Shift: " << timeShift;
        plot.SetTitle(title.str());
    }
    if (plot.GetSubtitle().empty())
        plot.SetSubtitle(yqres::PeaksSubtitle(curve));
    if (plot.GetYAxisTitle().empty())
        plot.SetYAxisTitle(yqres::YAxisLabel(curve));
    if (plot.GetXAxisTitle().empty())
        plot.SetXAxisTitle(yqres::XAxisLabel(curve));
}

} // namespace farzenko
