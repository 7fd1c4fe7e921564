// Morvatch's plots and the evaluation steps they share.
#include "DB APP/Morvatch/core/Plot.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace yq::morvatch {

// Turns a roof test's force and displacement curves into the curves, titles and subtitle of one
// chart. The free functions search peaks over the samples that X and Y have in common, and the
// CPlot steps sum, average, cut, pair and integrate on new signals, so the measured samples stay
// as they were read. Each plot kind strings these steps together in Compute, which also writes the
// subtitle from the peaks it finds, while SetTitles writes the title and axis texts separately.
// Steps that catch an exception add its text to m_messages, and the caller sees an empty result, a
// false or a curve left out. MakePlot picks the class for a kind.
bool FindPeak(const CNSignal& curve, double& peak, double& at)
{
    const auto& x = curve.GetXData();
    const auto& y = curve.GetYData();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0)
        return false;
    std::size_t best = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (y[i] > y[best])
            best = i;
    peak = y[best];
    at = x[best];
    return true;
}

bool FindWindowPeak(const CNSignal& curve, double limit, double& peak, double& at)
{
    const auto& x = curve.GetXData();
    const auto& y = curve.GetYData();
    const std::size_t n = std::min(x.size(), y.size());
    // The empty case is tested first because max_element would otherwise yield an end iterator
    // that must not be read. With a limit of 125, a curve whose largest X is exactly 125 gives
    // false, one reaching 125.1 goes on.
    if (n == 0 || !(*std::max_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n)) > limit))
        return false;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] < 0.0 || x[i] >= limit)
            continue;
        // The found flag lets the first sample in the window count even when its Y is negative;
        // after that only a greater Y replaces it, so the earliest of equal peaks stays.
        if (!found || y[i] > peak) {
            peak = y[i];
            at = x[i];
            found = true;
        }
    }
    return found;
}

std::string Number(double value)
{
    // Large values switch to exponent form: 1234567 becomes 1.23457e+06.
    std::ostringstream text;
    text << value;
    return text.str();
}

void CPlot::SetTitles()
{
    m_title.clear();
    m_xAxisTitle.clear();
    m_yAxisTitle.clear();
}

bool CPlot::Compute(Curves& output)
{
    output.clear();
    return false;
}

bool CPlot::SumSelectedForces(Curve& result)
{
    result.reset();
    for (const Curve& force : m_forces) {
        if (!force->IsSelected())
            continue;
        if (!result) {
            // The first included curve is copied into a new signal that takes the sum, so adding
            // the others does not change the test's own curve.
            result = std::make_shared<CNSignal>(*force);
            continue;
        }
        try {
            result->AddSignal(*force);
        } catch (const std::exception& e) {
            // One curve that cannot be added does not end the sum; the loop goes on with the next.
            m_messages.emplace_back(e.what());
        }
    }
    if (!result)
        return false;
    result->SetStatus("Computed");
    return true;
}

int CPlot::AverageSelectedDisplacements(Curve& result)
{
    result.reset();
    int count = 0;
    for (const Curve& displacement : m_displacements) {
        if (!displacement->IsSelected())
            continue;
        if (!result) {
            result = std::make_shared<CNSignal>(*displacement);
            ++count;
            continue;
        }
        try {
            result->AddSignal(*displacement);
            // Reached only when AddSignal did not throw, so the divisor matches the curves really
            // in the sum: of three included curves with one refused, count is 2 and the scale 0.5.
            ++count;
        } catch (const std::exception& e) {
            m_messages.push_back(std::string("Error Averaging Deflections, ") + e.what());
        }
    }
    if (count == 0)
        return 0;
    result->SetStatus("Computed");
    // A failed cut returns 0 just as an empty selection does, so callers need to test only the
    // count; result may then still hold the uncut sum.
    if (!CutFromZero(*result, "Average displacement"))
        return 0;
    result->Scale(1.0 / count);
    return count;
}

bool CPlot::CutFromZero(CNSignal& curve, const std::string& what)
{
    try {
        // Drops the samples before time 0, so that curves cut this way start together and can be
        // paired by index.
        curve.Truncate(0.0, curve.GetXMax());
        return true;
    } catch (const std::exception& e) {
        m_messages.push_back(what + " " + curve.GetSignalLabel() + ": " + e.what());
        return false;
    }
}

void CPlot::ReplaceXWith(CNSignal& curve, const std::vector<double>& values)
{
    std::vector<double>& x = curve.GetXData();
    // A longer X keeps its length: five X values given three new ones end as those three followed
    // by 0, 0. Otherwise X takes the length of the values.
    if (x.size() > values.size()) {
        std::fill(x.begin(), x.end(), 0.0);
        std::copy(values.begin(), values.end(), x.begin());
    } else {
        x = values;
    }
}

void CPlot::PairWith(CNSignal& curve, std::vector<double> values, const std::string& what)
{
    // Pairing index by index beyond the shorter of the two would put forces at
    // displacement 0 or leave X longer than Y: keep the common samples only.
    std::vector<double> y = curve.GetYData();
    // With 1000 force samples and 900 displacements, both lists are cut to 900 and the message
    // names all three numbers.
    if (values.size() != y.size()) {
        const std::size_t n = std::min(values.size(), y.size());
        m_messages.push_back(what + " has " + std::to_string(y.size()) + " samples and the average displacement " +
                             std::to_string(values.size()) + ": only the first " + std::to_string(n) +
                             " are paired");
        values.resize(n);
        y.resize(n);
    }
    curve.SetXYData(values, y);
    curve.SetDEL(0.0);
    // The extremes still describe the old X and the old length, so they are taken anew after the
    // exchange.
    curve.ComputeMinMax();
    curve.SetXUnits("Millimeters");
    curve.SetStatus("Computed");
}

// Works in a fixed order: sum the forces, cut the sum at time 0, average the displacements (which
// cuts them the same way), then pair. Both cuts must come before the pairing, since samples are
// matched by index and not by time.
bool CPlot::ComputeForceDisplacement(Curve& result)
{
    m_subtitle.clear();
    if (!SumSelectedForces(result))
        return false;
    if (!CutFromZero(*result, "Total force"))
        return false;
    Curve average;
    if (AverageSelectedDisplacements(average) == 0)
        return false;
    // The average's Y, a displacement, becomes the X of the force curve; its time values are
    // dropped here.
    PairWith(*result, average->GetYData(), "The total force");
    return true;
}

bool CPlot::Integrate(CNSignal& curve)
{
    // Read before the integration so that the new unit text is built from the force unit, whatever
    // the integration does to it.
    const std::string yUnits = curve.GetYUnits();
    try {
        curve.Integrate();
    } catch (const std::exception& e) {
        m_messages.emplace_back(e.what());
        return false;
    }
    // After PairWith the X unit is Millimeters, so the text reads "Millimeters - " followed by the
    // former Y unit.
    curve.SetYUnits(curve.GetXUnits() + " - " + yUnits);
    return true;
}

std::string CPlot::LabelAndName(const CNSignal& curve)
{
    return curve.GetSignalLabel() + ", " + curve.GetCurveName();
}

void CPlot::SetTestTitle()
{
    if (!m_test || m_test->GetVehicles().empty() || !m_test->GetTest())
        return;
    const auto& vehicle = *m_test->GetVehicles().front();
    const int number = m_test->GetTest()->GetTestNumber();
    char padded[16];
    // Pads to five digits, so 302 gives 00302; a test number of 0 is replaced by the test's
    // reference text in the title.
    std::snprintf(padded, sizeof padded, "%05d", number);
    m_title = "Test: " + (number != 0 ? std::string(padded) : m_test->GetTest()->GetTSTREF()) + ", " +
              std::to_string(vehicle.GetYEAR()) + ", " +
              (vehicle.GetMAKED().empty() ? vehicle.GetMAKE() : vehicle.GetMAKED()) + ", " +
              (vehicle.GetMODELD().empty() ? vehicle.GetMODEL() : vehicle.GetMODELD());
}

// For example "Peak Force 41000 at 130 mm, (38500 at 120 for first 125 mm)". The bracket is left
// out when the curve does not pass the critical displacement, or when windowOnlyAboveZero is set
// and the window peak is 0 or less.
void CPlot::SetDisplacementSubtitle(const std::string& what, const CNSignal& curve, bool windowOnlyAboveZero)
{
    double peak = 0.0, at = 0.0;
    FindPeak(curve, peak, at);
    m_subtitle = what + Number(peak) + " at " + Number(at) + " mm";
    double windowPeak = 0.0, windowAt = 0.0;
    if (FindWindowPeak(curve, m_criticalDisplacement, windowPeak, windowAt) &&
        (!windowOnlyAboveZero || windowPeak > 0.0))
        m_subtitle += ", (" + Number(windowPeak) + " at " + Number(windowAt) + " for first " +
                      Number(m_criticalDisplacement) + " mm)";
}

// ---- the kinds

void CPlotTotalForce::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Time(seconds)";
    m_yAxisTitle = "Total Force (N)";
}

// The sum is shown over its whole time range without the cut at 0, so a peak before time 0 counts
// too.
bool CPlotTotalForce::Compute(Curves& output)
{
    output.clear();
    Curve total;
    if (!SumSelectedForces(total))
        return false;
    total->SetLegend("Total Force");
    output.push_back(total);
    double peak = 0.0, at = 0.0;
    FindPeak(*total, peak, at);
    m_subtitle = "Peak Force " + Number(peak) + " at " + Number(at) + " sec";
    return true;
}

namespace {

// The test's own curves with their legends, and the largest peak (from 0, replaced only when greater).
void ShowCurves(const Curves& curves, bool includedOnly, Curves& output, double& largest, double& at)
{
    // Starting from 0 means that curves without a positive sample report a peak of 0 at 0.
    largest = 0.0;
    at = 0.0;
    for (const Curve& curve : curves) {
        if (includedOnly && !curve->IsSelected())
            continue;
        // The output shares the test's own curve objects, so the legend is written on them and not
        // on copies.
        curve->SetLegend(curve->GetSignalLabel() + ", " + curve->GetCurveName());
        double peak = 0.0, time = 0.0;
        if (FindPeak(*curve, peak, time) && peak > largest) {
            largest = peak;
            at = time;
        }
        output.push_back(curve);
    }
}

} // namespace

void CPlotSelectForces::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Time(seconds)";
    m_yAxisTitle = "Force (N)";
}

bool CPlotSelectForces::Compute(Curves& output)
{
    output.clear();
    double peak = 0.0, at = 0.0;
    // Passing false shows every force curve, whether included or not.
    ShowCurves(m_forces, false, output, peak, at);
    m_subtitle = "Peak Force " + Number(peak) + " at " + Number(at) + " sec";
    return !output.empty();
}

void CPlotDisplacement::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Time(seconds)";
    m_yAxisTitle = "Displacement (mm)";
}

bool CPlotDisplacement::Compute(Curves& output)
{
    double peak = 0.0, at = 0.0;
    // Passing true shows only the curves whose include flag is set.
    ShowCurves(m_displacements, true, output, peak, at);
    m_subtitle = "Peak Displacement " + Number(peak) + " at " + Number(at) + " sec";
    return !output.empty();
}

void CPlotForceDeflection::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Average Displacement (mm)";
    m_yAxisTitle = "Total Force (N)";
}

bool CPlotForceDeflection::Compute(Curves& output)
{
    Curve result;
    if (!ComputeForceDisplacement(result))
        return false;
    result->SetLegend("Force Deflection");
    output.push_back(result);
    SetDisplacementSubtitle("Peak Force ", *result, false);
    return true;
}

void CPlotWeightDeflection::SetTitles()
{
    // The base call is needed for the test title; both axis titles are then written over.
    CPlotForceDeflection::SetTitles();
    m_xAxisTitle = "Average Displacement (mm)";
    m_yAxisTitle = "Strenght to Weight Ratio";
}

// Lets the force-displacement plot append its curve, then turns that last curve into a ratio in
// place.
bool CPlotWeightDeflection::Compute(Curves& output)
{
    if (!CPlotForceDeflection::Compute(output))
        return false;
    CNSignal& swr = *output.back();
    swr.SetLegend("Strength to Weight Ratio");
    // At 2000 kg the weight force is 2000 * 9.816 = 19632 N, so a force of 39264 N becomes 2. A
    // weight of 0 or less scales by 1 and so avoids the division.
    swr.Scale(m_vehicleWeight > 0.0 ? 1.0 / (m_vehicleWeight * kGravity) : 1.0);
    swr.SetYUnits("SWR");
    // Replaces the subtitle the base class wrote, which was built from the unscaled force.
    SetDisplacementSubtitle("Peak SWR ", swr, true);
    // The default weight is 1.0, so a plot that was never given a real weight does not get its
    // reference line at 1.5.
    if (m_vehicleWeight > 1.0)
        m_lineValue = 1.5;
    return true;
}

void CPlotEnergy::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Time (seconds)";
    m_yAxisTitle = "Energy (N-mm)";
}

// The work has to be integrated over displacement, but is shown over time. The pairing has
// replaced the times by then, so the forces are summed and cut a second time just to recover them.
bool CPlotEnergy::Compute(Curves& output)
{
    Curve work;
    if (!ComputeForceDisplacement(work) || !Integrate(*work))
        return false;
    Curve total;
    if (!SumSelectedForces(total) || !CutFromZero(*total, "Total force"))
        return false;
    // Back from displacement to time, sample by sample, over the samples the work has.
    std::vector<double> times = total->GetXData();
    // Pairing may have shortened the work: with 1000 times and 900 work samples the times are cut
    // to 900, so that X and Y end up equally long.
    times.resize(std::min(times.size(), work->GetYData().size()));
    ReplaceXWith(*work, times);
    work->ComputeMinMax();
    work->SetXUnits("Seconds");
    work->SetLegend("Energy");
    output.push_back(work);
    double peak = 0.0, at = 0.0;
    FindPeak(*work, peak, at);
    m_subtitle = "Peak Energy " + Number(peak) + " at " + Number(at) + " sec";
    return true;
}

void CPlotEnergyDisplacement::SetTitles()
{
    SetTestTitle();
    m_xAxisTitle = "Average Displacement (mm)";
    m_yAxisTitle = "Energy (N-mm)";
}

bool CPlotEnergyDisplacement::Compute(Curves& output)
{
    Curve work;
    if (!ComputeForceDisplacement(work) || !Integrate(*work))
        return false;
    work->SetLegend("Energy Deflection");
    output.push_back(work);
    SetDisplacementSubtitle("Peak Energy ", *work, false);
    return true;
}

// Computes a work curve for each force, included or not, against one shared average displacement.
// A force that fails to cut or integrate is skipped and the others still appear.
bool CPlotSelectEnergyDisp::Compute(Curves& output)
{
    Curve average;
    const bool averaged = AverageSelectedDisplacements(average) > 0;
    std::string values;
    for (const Curve& force : m_forces) {
        // Works on a copy, because cutting, pairing and integrating would otherwise destroy the
        // measured force for later plots.
        auto work = std::make_shared<CNSignal>(*force);
        if (!CutFromZero(*work, "Force"))
            continue;
        if (averaged)
            PairWith(*work, average->GetYData(), "Force " + force->GetSignalLabel());
        if (!Integrate(*work))
            continue;
        work->SetLegend(LabelAndName(*force));
        double peak = 0.0, at = 0.0;
        FindPeak(*work, peak, at);
        double windowPeak = 0.0, windowAt = 0.0;
        // Falls back to the peak of the whole curve when the window has none, for instance because
        // the displacement never passes the limit.
        const double value = FindWindowPeak(*work, m_criticalDisplacement, windowPeak, windowAt) ? windowPeak : peak;
        // Values are joined in the order of the output curves, as in "Maximum Work within 125 mm,
        // 1200, 950".
        values += ", " + Number(value);
        output.push_back(work);
    }
    m_subtitle = "Maximum Work within " + Number(m_criticalDisplacement) + " mm" + values;
    return !output.empty();
}

std::shared_ptr<CPlot> MakePlot(int kind)
{
    switch (kind) {
    case kTotalForce: return std::make_shared<CPlotTotalForce>();
    case kIndividualForces: return std::make_shared<CPlotSelectForces>();
    case kDisplacement: return std::make_shared<CPlotDisplacement>();
    case kForceDisplacement: return std::make_shared<CPlotForceDeflection>();
    case kSwrDisplacement: return std::make_shared<CPlotWeightDeflection>();
    case kWork: return std::make_shared<CPlotEnergy>();
    case kWorkDisplacement: return std::make_shared<CPlotEnergyDisplacement>();
    case kIndividualWorkDisplacement: return std::make_shared<CPlotSelectEnergyDisp>();
    // Covers kNoPlot as well; the empty pointer tells the caller that there is no plot.
    default: return {};
    }
}

} // namespace yq::morvatch
