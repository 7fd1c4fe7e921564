// Line fit, average force and Kw400 of force against displacement.
#include "DB APP/Farzenko/model/Stiffness.h"

#include "DB APP/Farzenko/model/TestInfo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

namespace farzenko {

// Turns an accelerometer signal and the barrier's total force into a stiffness. ComputeStiffness
// filters the chosen accelerometer and integrates it twice to a displacement, brings the force to
// the same step and span, and walks the displacement to find the time window of the fit. Both
// signals, cut to that window, go through LinearFit and then AverageForce, which write into the
// same CStiffnessFit, and Kw400 follows from the average force. The accelerometers must have been
// read and the load cells summed beforehand.
bool LinearFit(const std::vector<double>& x, const std::vector<double>& y, CStiffnessFit& fit, Messages& messages)
{
    // Cleared ahead of the checks, so a refused fit does not show the line of an earlier one. The
    // average force and the window are left alone.
    fit.m_Intercept = fit.m_FitCorrelation = fit.m_Slope = 0.0;
    if (x.size() != y.size() || x.empty()) {
        messages.push_back(" X and Y sizes do not match " + std::to_string(x.size()) + ", " + std::to_string(y.size()));
        return false;
    }
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
    }
    // For x 0, 10, 20 and y 0, 20, 40 this is 3 x 500 - 30 x 30 = 600; the slope is (3 x 1000 - 30
    // x 60) / 600 = 2 and the intercept 0.
    const double spreadX = n * sxx - sx * sx;
    const double spreadY = n * syy - sy * sy;
    // All x the same gives no line (the division would be by zero).
    if (!(spreadX > 0.0)) {
        messages.push_back(" X values do not spread");
        return false;
    }
    fit.m_Slope = (n * sxy - sx * sy) / spreadX;
    fit.m_Intercept = (sy - fit.m_Slope * sx) / n;
    // The sign is dropped, so a falling line also gives a positive value. A constant y has no
    // spread and gets 0 instead of a division by zero.
    fit.m_FitCorrelation = spreadY > 0.0 ? std::abs(n * sxy - sx * sy) / std::sqrt(spreadX * spreadY) : 0.0;
    return true;
}

// Weights the force by distance, not by sample count: forces 0, 10, 10 at 0, 1, 4 mm give 35 of
// work over 4 mm, so 8.75.
bool AverageForce(const std::vector<double>& force, const std::vector<double>& displacement, CStiffnessFit& fit)
{
    if (force.empty())
        return false;
    double work = 0.0;
    double travel = 0.0;
    const std::size_t pairs = std::min(force.size(), displacement.size());
    for (std::size_t i = 1; i < pairs; ++i) {
        const double step = displacement[i] - displacement[i - 1];
        work += (force[i] + force[i - 1]) / 2.0 * step;
        travel += step;
    }
    fit.m_AverageForce = travel != 0.0 ? work / travel : 0.0;
    return fit.m_AverageForce > 0.0;
}

bool ComputeStiffness(CTestInfo& info, Messages& messages)
{
    const auto sensor = info.FindAccelerometer(info.m_DisplacementCurve);
    if (!sensor || !sensor->m_Signal || !info.m_Barrier || !info.m_Barrier->m_TotalForce)
        return true;
    const auto note = [&](const std::exception& error) { messages.push_back(error.what()); };
    // Copies, because the steps below filter, integrate and cut them, while the signals held by
    // the record must stay usable for the next computation.
    yq::CNSignal d(*sensor->m_Signal);
    yq::CNSignal force(*info.m_Barrier->m_TotalForce);
    try {
        d.FilterCfc(60);
        d.Integrate();
        if (info.m_TimeShiftOn)
            d.AddConstantX(info.m_TimeShift);
        d.Integrate();
    } catch (const std::exception& error) {
        note(error);
    }
    try {
        force.FilterCfc(60);
        if (info.m_TimeShiftOn)
            force.AddConstantX(info.m_TimeShift);
    } catch (const std::exception& error) {
        note(error);
    }
    if (!(force.GetDEL() > 0.0) || !(d.GetDEL() > 0.0)) {
        messages.push_back("Either total force or Displacment was not constant interval data");
        return false;
    }
    try {
        // The coarser signal is resampled to the finer step, as the fit pairs force and
        // displacement by index. Steps that differ by no more than 1e-6 count as equal.
        if (std::abs(force.GetDEL() - d.GetDEL()) > 1e-6) {
            if (force.GetDEL() > d.GetDEL())
                force.Resample(d.GetDEL());
            else
                d.Resample(force.GetDEL());
        }
        const double end = std::min(force.GetXMax(), d.GetXMax());
        force.Truncate(0.0, end);
        d.Truncate(0.0, end);
    } catch (const std::exception& error) {
        note(error);
    }

    // The walk sets only the times it reaches: a displacement already past the
    // fit start (or end) at time 0 keeps the time of the computation before.
    CStiffnessFit& fit = info.m_Stiffness;
    const auto& x = d.GetXData();
    const auto& y = d.GetYData();
    // With 25 and 400 mm, displacements 0, 20, 30, 390, 410 at 0 to 4 ms give a start of 1 ms and
    // an end of 3 ms; 410 ends the walk.
    for (std::size_t i = 0; i < y.size() && i < x.size(); ++i) {
        if (y[i] > fit.m_FitEnd)
            break;
        if (y[i] <= fit.m_FitStart)
            fit.m_FitStartTime = x[i];
        fit.m_FitEndTime = x[i];
    }
    // No window: the stiffness keeps its values.
    if (fit.m_FitStartTime >= fit.m_FitEndTime) {
        std::ostringstream text;
        text << " Error computing time range " << fit.m_FitStartTime << ", " << fit.m_FitEndTime << ", "
             << fit.m_FitStart << ", " << fit.m_FitEnd;
        messages.push_back(text.str());
        return true;
    }
    try {
        d.Truncate(fit.m_FitStartTime, fit.m_FitEndTime);
        force.Truncate(fit.m_FitStartTime, fit.m_FitEndTime);
        // Cutting by time can leave one signal a sample longer. The index range common to both
        // restores the pairs, since LinearFit refuses lists of different length.
        if (d.GetYData().size() != force.GetYData().size()) {
            const int first = std::max(d.GetNFP(), force.GetNFP());
            const int last = std::min(d.GetNLP(), force.GetNLP());
            d.TruncateIndex(first, last);
            force.TruncateIndex(first, last);
        }
    } catch (const std::exception& error) {
        note(error);
    }
    if (LinearFit(d.GetYData(), force.GetYData(), fit, messages)) {
        AverageForce(force.GetYData(), d.GetYData(), fit);
        // For a force k x d the average over the window is k x (start + end) / 2, so this gives
        // back k: 4 N/mm averages 850 N, and 1700 / 425 = 4.
        info.m_Kw400 = 2.0 * fit.m_AverageForce / (fit.m_FitEnd + fit.m_FitStart);
        info.m_Kw400Computed = true;
    } else {
        messages.push_back("Error computing Linear fit");
    }
    return true;
}

} // namespace farzenko
