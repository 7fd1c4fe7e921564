// The acceleration, velocity, displacement, total force and force-deflection plots.
#include "DB APP/Farzenko/plots/KinematicPlots.h"

#include "DB APP/Farzenko/plots/PlotSteps.h"
#include "yq/signal/Comparison.h"

#include <cstdio>
#include <exception>
#include <locale>
#include <sstream>

namespace farzenko {

using namespace steps;

namespace {

// Goes through the public setters because the title members are protected and a free function
// cannot reach them. The subtitle is left alone, since the Compute methods fill it from their
// curves.
void Titles(CPlot& plot, const char* title, const char* yAxis, const char* xAxis = "Time (Seconds)")
{
    plot.SetTitle(title);
    plot.SetYAxisTitle(yAxis);
    plot.SetXAxisTitle(xAxis);
}

// The barrier force integrated over the test weight into a velocity change,
// started at the closing speed: CLSSPD -/+ 3.6 / VEHTWT x integral F dt, the
// sign making a positive force integral slow the vehicle. Shifted before the
// integration when shiftFirst, else after it. None without a test weight.
std::shared_ptr<yq::CNSignal> ForceVelocity(CTestInfo& info, bool shiftFirst, const std::string& without)
{
    // The two early exits differ: no total force returns null silently, while a missing test
    // weight also leaves a message through TestWeight. Callers take null as "no estimate" and go
    // on with the accelerometers.
    const auto force = TotalForce(info);
    if (!force)
        return nullptr;
    const auto weight = TestWeight(info, without);
    if (!weight)
        return nullptr;
    auto estimate = WorkingCopy(force);
    if (shiftFirst)
        Shift(info, *estimate);
    estimate->Integrate();
    if (!shiftFirst)
        Shift(info, *estimate);
    // The integral in N s over the mass in kg is a speed in m/s, and 3.6 turns it into km/h. For
    // 1800 kg the factor is 0.002, so 28000 N s becomes a change of 56 km/h.
    double factor = 3.6 / *weight;
    // The sign comes from the last integrated sample, so the estimate ends below the closing speed
    // whichever polarity the force was recorded with. The empty test must come first, as back() on
    // an empty vector is undefined.
    if (!estimate->GetYData().empty() && estimate->GetYData().back() > 0.0)
        factor = -factor;
    estimate->ScaleY(factor);
    estimate->SetYUnits("KILOMETERS/HOUR");
    estimate->SetYType("VELOCITY");
    // Added after the scaling, otherwise the closing speed would be multiplied by the factor too.
    // With 56 km/h and a change of -56 the curve ends at 0; without a test record the constant is
    // 0 and the curve is the speed change alone.
    estimate->AddConstantY(ClosingSpeed(info));
    return estimate;
}

} // namespace

void CPlotAcceleration::SetTitles()
{
    Titles(*this, "Vehicle Acceleration", "Acceleration (G's)");
}

// A channel that cannot be filtered costs only its own curve, but an exception ends the whole
// computation with false, even when earlier curves are already in the list.
bool CPlotAcceleration::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    try {
        for (const auto& accelerometer : info.m_Accelerometers) {
            if (!accelerometer || !accelerometer->m_Selected || !accelerometer->m_Signal)
                continue;
            auto copy = WorkingCopy(accelerometer->m_Signal);
            if (!copy->FilterCfc(60)) {
                // The number comes from the channel record when there is one, else from the copied
                // signal, so the message can name the curve in either case.
                info.m_Messages.push_back("Unable to Filter Accelerometer " +
                                          std::to_string(accelerometer->m_Channel ? accelerometer->m_Channel->GetCURNO()
                                                                                  : copy->GetCurveNumber()));
                continue;
            }
            Shift(info, *copy);
            series.push_back(copy);
            legends.push_back(Senatt(*accelerometer));
        }
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        return false;
    }
    if (series.size() == 1)
        m_Subtitle = series.front()->GetSensorAttachment() + ", curve " + std::to_string(series.front()->GetCurveNumber());
    return !series.empty();
}

void CPlotVelocity::SetTitles()
{
    Titles(*this, "Velocity", "Velocity (kmph)");
}

// The force estimate comes first because the accelerometer legends are correlated against it.
// Without load cells, total force or test weight the reference stays null and the legends carry
// the sensor text alone.
bool CPlotVelocity::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    yq::CComparison comparison;
    std::shared_ptr<yq::CNSignal> reference;
    try {
        if (!info.m_LoadCells.empty()) {
            if (auto estimate = ForceVelocity(info, true, "no force estimate of the velocity")) {
                series.push_back(estimate);
                legends.push_back("Force Estimate");
                // A second copy, because the truncation below would otherwise cut the estimate
                // that is already in the series and about to be drawn.
                reference = WorkingCopy(estimate);
                if (info.m_RegionStart <= info.m_RegionStop)
                    FindForceRegion(info, info.m_RegionStart, info.m_RegionStop);
                // The region holds positions counted from 0, and adding NFP turns them into sample
                // numbers counted from the signal's first point. With a first point of -50,
                // position 250 becomes sample 200.
                reference->TruncateIndex(info.m_RegionStart + reference->GetNFP(),
                                         info.m_RegionStop + reference->GetNFP());
            }
        }
        for (const auto& accelerometer : info.m_Accelerometers) {
            if (!accelerometer || !accelerometer->m_Selected || !accelerometer->m_Signal)
                continue;
            auto velocity = WorkingCopy(accelerometer->m_Signal);
            velocity->Integrate();
            Shift(info, *velocity);
            series.push_back(velocity);
            if (reference) {
                comparison.Compare(reference, velocity);
                char legend[256];
                // The correlation is shown in percent with one decimal, so 0.953 gives "(95.3)".
                // The size limit makes snprintf cut an overlong sensor text instead of writing
                // past the buffer.
                std::snprintf(legend, sizeof legend, "%s (%.1f)", Senatt(*accelerometer).c_str(),
                              100.0 * comparison.GetCorrelation());
                legends.push_back(legend);
            } else {
                legends.push_back(Senatt(*accelerometer));
            }
        }
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        // A curve appended before its legend keeps the lists of one length.
        if (legends.size() < series.size())
            legends.push_back(series.back()->GetSensorAttachment());
    }
    // Curves finished before a failure are still drawn; the exception only skips the
    // accelerometers that were left.
    return !series.empty();
}

void CPlotDisplacement::SetTitles()
{
    Titles(*this, "Vehicle Displacement", "Displacement (mm)");
}

// The estimate is shifted between its two integrations, each accelerometer before both of its own.
// As in the velocity plot, a failure keeps the curves already gathered.
bool CPlotDisplacement::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    try {
        if (!info.m_LoadCells.empty()) {
            if (auto estimate = ForceVelocity(info, false, "no force estimate of the displacement")) {
                estimate->Integrate();
                series.push_back(estimate);
                legends.push_back("LC Estimate");
            }
        }
        for (const auto& accelerometer : info.m_Accelerometers) {
            if (!accelerometer || !accelerometer->m_Selected || !accelerometer->m_Signal)
                continue;
            auto displacement = WorkingCopy(accelerometer->m_Signal);
            Shift(info, *displacement);
            displacement->Integrate();
            displacement->Integrate();
            series.push_back(displacement);
            legends.push_back(Senatt(*accelerometer));
        }
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
    }
    // The else branch clears the subtitle, so a plot computed again with several curves does not
    // keep the name of an earlier single one.
    m_Subtitle = legends.size() == 1 ? legends.front() : std::string();
    return !series.empty();
}

void CPlotTotalForce::SetTitles()
{
    Titles(*this, "Barrier Force", "Force (N)");
}

bool CPlotTotalForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    if (!testInfo || !TotalForce(*testInfo))
        return false;
    try {
        auto force = WorkingCopy(TotalForce(*testInfo));
        Shift(*testInfo, *force);
        series.push_back(force);
        legends.push_back("Total Force");
    } catch (const std::exception& error) {
        testInfo->m_Messages.push_back(error.what());
    }
    return !series.empty();
}

// Only the axes are set here. Compute builds the title and subtitle from the record, and as this
// runs after the computation, setting them here would overwrite that text.
void CPlotForceDeflection::SetTitles()
{
    m_YAxisTitle = "Barrier Force (N)";
    m_XAxisTitle = "Displacement (mm)";
}

bool CPlotForceDeflection::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series,
                                   PlotLegends& legends)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    // Copied before the curve is attempted, so the subtitle and the line segments have their
    // values even when no curve results.
    m_Stiffness = info.m_Stiffness;
    m_Kw400 = info.m_Kw400;
    const auto sensor = DisplacementSensor(info);
    const auto force = TotalForce(info);
    if (sensor && force) {
        try {
            auto displacement = WorkingCopy(sensor->m_Signal);
            displacement->Integrate();
            Shift(info, *displacement);
            displacement->Integrate();
            auto barrier = WorkingCopy(force);
            Shift(info, *barrier);
            // Force and displacement are paired by index, sample 100 with sample 100, so the time
            // ranges must overlap and the counts must match. Otherwise no curve is added and the
            // method returns false.
            if (barrier->CheckOverlap(*displacement) &&
                barrier->GetXData().size() == displacement->GetYData().size()) {
                // Both vectors are copied out first because y comes from the same signal that
                // SetXYData then overwrites.
                const std::vector<double> x = displacement->GetYData();
                const std::vector<double> y = barrier->GetYData();
                barrier->SetXYData(x, y);
                // The x values are now displacements, which are not evenly spaced as the time
                // samples were, so no constant step applies.
                barrier->SetDEL(0.0);
                barrier->SetXType("DISPLACEMENT");
                barrier->SetXUnits("MILLIMETERS");
                barrier->SetYType("FORCE");
                barrier->SetYUnits("NEWTONS");
                series.push_back(barrier);
                legends.push_back("Barrier");
            }
        } catch (const std::exception& error) {
            info.m_Messages.push_back(error.what());
        }
    }
    std::ostringstream title;
    // The classic locale keeps a decimal point and leaves out digit grouping whatever the global
    // locale is. The shift is held in seconds and printed in milliseconds: 0.002 appears as 2.
    title.imbue(std::locale::classic());
    title << "Force Deflection (curno " << info.m_DisplacementCurve << "), time shift (" << info.m_TimeShift * 1000.0
          << ")";
    m_Title = title.str();
    std::ostringstream subtitle;
    subtitle.imbue(std::locale::classic());
    subtitle << "Kw400 = " << m_Kw400 << " from " << m_Stiffness.m_FitStart << " to " << m_Stiffness.m_FitEnd;
    m_Subtitle = subtitle.str();
    return !series.empty();
}

// Points 0 and 1 bound the Kw400 line and points 2 and 3 the average force line, so both segments
// span the same fit range.
double CPlotForceDeflection::GetAnnotationX(int i) const
{
    switch (i) {
    case 0:
    case 2:
        return m_Stiffness.m_FitStart;
    case 1:
    case 3:
        return m_Stiffness.m_FitEnd;
    default:
        return 0.0;
    }
}

// Point 0 falls to the default and lies on the axis at the fit start. Point 1 is the rise over the
// fit range: from 25 to 400 mm at 1000 N/mm it is 375000 N. Points 2 and 3 share one value, which
// makes that segment horizontal.
double CPlotForceDeflection::GetAnnotationY(int i) const
{
    switch (i) {
    case 1:
        return (m_Stiffness.m_FitEnd - m_Stiffness.m_FitStart) * m_Kw400;
    case 2:
    case 3:
        return m_Stiffness.m_AverageForce;
    default:
        return 0.0;
    }
}

} // namespace farzenko
