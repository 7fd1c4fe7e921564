// The force-deflection, initial stiffness and energy plots.
#include "DB APP/Dremholt/plots/ForceDeflectionPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace dremholt {

namespace {

// The sums of a window, grown a point at a time.
struct SSums {
    // Doubles throughout, the count included, so the products in the fit need no conversion.
    double n{0}, x{0}, y{0}, xy{0}, xx{0}, yy{0};
    // Adding a point costs the same however long the window is, which lets a fit be widened
    // without summing its points again.
    void Add(double px, double py)
    {
        n += 1;
        x += px;
        y += py;
        xy += px * py;
        xx += px * px;
        yy += py * py;
    }
};

// Leaves the title alone, because the Compute methods of both plots that use these axes have
// already set it.
void DisplacementAxes(CPlot& plot)
{
    plot.m_xLabel = "Displacement (mm)";
    plot.m_yLabel = "Barrier Force (N)";
    plot.m_zLabel.clear();
}

} // namespace

// Returns the first accelerometer with the chosen curve number. The pointer belongs to the test
// info and must not outlive its list entry. The signal may still be empty, so callers check it.
const CAccelerometer* FindDisplacementSensor(const CTestInfo& info)
{
    for (const auto& accelerometer : info.m_accelerometers)
        if (accelerometer && accelerometer->m_record &&
            accelerometer->m_record->GetCURNO() == info.m_displacementSensor)
            return accelerometer.get();
    return nullptr;
}

// Tries windows from successive starting points, widens each one a point at a time and keeps the
// straight stretch that covers the most X. The shorter of the two inputs sets the usable length.
SStiffnessFit FitInitialStiffness(const std::vector<double>& x, const std::vector<double>& y, int starts, int window,
                                  double threshold, int* windowsTried)
{
    SStiffnessFit fit;
    int tried = 0;
    const long long n = static_cast<long long>(std::min(x.size(), y.size()));
    double bestSpan = 0.0;
    const auto consider = [&](const SSums& s, long long first, long long last) {
        // Least-squares line from the sums. For (0,0), (1,2), (2,4) num is 3*10 - 6*3 = 12 and dx
        // is 3*5 - 3*3 = 6, so the slope is 2, the intercept 0 and r = 12 / sqrt(24*6) = 1.
        const double num = s.n * s.xy - s.y * s.x;
        const double dx = s.n * s.xx - s.x * s.x;
        const double r = num / std::sqrt((s.n * s.yy - s.y * s.y) * dx);
        const double span = x[static_cast<std::size_t>(last)] - x[static_cast<std::size_t>(first)];
        // Among windows above the threshold the widest wins, not the one with the best
        // correlation, and on equal width the earlier one stays. The absolute value also admits
        // falling lines. Constant X or Y makes r 0/0, and a comparison with NaN is false, so such
        // a window is passed over.
        if (std::fabs(r) > threshold && span > bestSpan) {
            fit.found = true;
            fit.slope = num / dx;
            fit.intercept = (s.y - fit.slope * s.x) / s.n;
            fit.start = x[static_cast<std::size_t>(first)];
            fit.end = x[static_cast<std::size_t>(last)];
            fit.correlation = std::fabs(r);
            bestSpan = span;
        }
    };
    // A window of one point has no slope, so nothing is tried for a length below 2.
    for (long long s = 0; s < starts && window > 1; ++s) {
        const long long last = s + window - 1;
        // A window that reaches past the curve is not tried (nor any later one).
        if (last >= n)
            break;
        ++tried;
        SSums sums;
        for (long long i = s; i <= last; ++i)
            sums.Add(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
        consider(sums, s, last);
        // Widening stops halfway along the curve: with n = 100 the last point added is 49.
        for (long long k = s + window; k < n - k; ++k) {
            sums.Add(x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)]);
            consider(sums, s, k);
        }
    }
    // The count of starting points tried lets the caller tell a curve that is too short from one
    // that is not straight enough.
    if (windowsTried != nullptr)
        *windowsTried = tried;
    return fit;
}

bool CPlotForceDeflection::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    const CAccelerometer* sensor = FindDisplacementSensor(info);
    const auto& total = info.m_barrier ? info.m_barrier->GetTotalForce() : nullptr;
    if (sensor != nullptr && sensor->m_signal && total) {
        try {
            auto displacement = std::make_shared<yq::CNSignal>(*sensor->m_signal);
            displacement->Integrate();
            displacement->Integrate();
            auto force = std::make_shared<yq::CNSignal>(*total);
            // Force and displacement are joined by index, so after the overlap check their lengths
            // must still match.
            if (force->CheckOverlap(*displacement) &&
                displacement->GetYData().size() == force->GetXData().size()) {
                // A copy, since SetXYData replaces the force signal's own data.
                const std::vector<double> y = force->GetYData();
                force->SetXYData(displacement->GetYData(), y);
                force->SetDEL(0.0);
                force->SetXType("DISPLACEMENT");
                force->SetXUnits("MILLIMETERS");
                force->SetYType("FORCE");
                force->SetYUnits("NEWTONS");
                series.push_back(force);
                names.push_back("Barrier");
            }
        } catch (const std::exception& error) {
            // An error ends up as a message and the title is still set below; the empty series
            // then makes the result false.
            info.m_messages.push_back(error.what());
        }
    }
    char title[64];
    std::snprintf(title, sizeof title, "Force Deflection (curno %d)", info.m_displacementSensor);
    m_title = title;
    return !series.empty();
}

void CPlotForceDeflection::SetTitles()
{
    DisplacementAxes(*this);
}

bool CPlotInitialStiffness::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    const bool drawn = CPlotForceDeflection::Compute(testInfo, series, names);
    if (!drawn || series.empty()) {
        // The base class has set its title even though no curve came out, so it is removed again.
        m_title.clear();
        return drawn;
    }
    CTestInfo& info = *testInfo;
    // The fit works on a copy, so the cuts, the sign change and the resampling do not touch the
    // curve that is drawn.
    auto curve = std::make_shared<yq::CNSignal>(*series.back());
    // Kept for SetTitles, which is given no test info.
    m_curveNumber = info.m_displacementSensor;
    // A fit of an earlier calculation says nothing about this curve.
    m_fit = SStiffnessFit{};
    try {
        // Samples before number 0 are dropped, so the fit sees nothing from before time zero.
        curve->TruncateIndex(0, curve->GetNLP());
        yq::CNSignal energy(*curve);
        energy.Integrate();
        // A negative final area means that the force is recorded with a negative sign. The copy is
        // turned over for the fit, and m_sign lets GetMarkerY put the markers back on the drawn
        // curve.
        if (!energy.GetYData().empty() && energy.GetYData().back() < 0.0) {
            m_sign = -1.0;
            curve->ScaleY(-1.0);
        }
        const std::vector<double>& x = curve->GetXData();
        std::size_t m = 0;
        while (m + 1 < x.size() && x[m] <= x[m + 1])
            ++m;
        // No rising displacement at the start leaves no stretch on which force is a function of
        // displacement.
        if (m == 0) {
            info.m_messages.push_back("Error - Unable to compute region of monotonic increase");
            return false;
        }
        curve->TruncateIndex(0, curve->GetNFP() + static_cast<int>(m));
        curve->Resample(1.0);
    } catch (const std::exception& error) {
        info.m_messages.push_back("Error in Truncating Data");
        info.m_messages.push_back(error.what());
        return false;
    }
    int tried = 0;
    m_fit = FitInitialStiffness(curve->GetXData(), curve->GetYData(), m_startCount, m_windowLength, m_threshold, &tried);
    // The curve is still shown without a fit: the result stays that of the base class, and both
    // markers return 0.
    if (!m_fit.found) {
        m_title = "Initial Stiffness";
        info.m_messages.push_back(tried == 0 ? "The force-deflection curve is too short to fit the initial stiffness"
                                             : "No part of the force-deflection curve is straight enough to fit "
                                               "the initial stiffness");
        return drawn;
    }
    char title[160];
    // The fit keeps the absolute correlation and the title shows its square, so 0.99 appears as
    // 0.980.
    std::snprintf(title, sizeof title, "Initial Stiffness = %.1f N/mm, from %.0f to %.0f mm (R2 = %.3f)", m_fit.slope,
                  m_fit.start, m_fit.end, m_fit.correlation * m_fit.correlation);
    m_title = title;
    return drawn;
}

void CPlotInitialStiffness::SetTitles()
{
    DisplacementAxes(*this);
    char text[32];
    std::snprintf(text, sizeof text, " - Curno %d", m_curveNumber);
    m_subtitle += text;
}

double CPlotInitialStiffness::GetMarkerX(int index) const
{
    if (!m_fit.found)
        return 0.0;
    return index == 0 ? m_fit.start : index == 1 ? m_fit.end : 0.0;
}

double CPlotInitialStiffness::GetMarkerY(int index) const
{
    if (!m_fit.found || (index != 0 && index != 1))
        return 0.0;
    // With intercept 100, slope 50 and X = 10 the line gives 600, or -600 when the curve was
    // turned over for the fit.
    return m_sign * (m_fit.intercept + GetMarkerX(index) * m_fit.slope);
}

bool CPlotEnergy::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    const CAccelerometer* sensor = FindDisplacementSensor(info);
    if (sensor == nullptr || !sensor->m_signal)
        return false;
    try {
        auto velocity = std::make_shared<yq::CNSignal>(*sensor->m_signal);
        // The velocity is kept separately because the kinetic energy needs it, while the work
        // needs the displacement integrated from it.
        velocity->Integrate();
        auto displacement = std::make_shared<yq::CNSignal>(*velocity);
        displacement->Integrate();
        const auto& total = info.m_barrier ? info.m_barrier->GetTotalForce() : nullptr;
        std::shared_ptr<yq::CNSignal> work;
        if (total) {
            auto force = std::make_shared<yq::CNSignal>(*total);
            if (force->CheckSameTimeStep(displacement)) {
                const std::vector<double>& f = force->GetYData();
                const std::vector<double>& d = displacement->GetYData();
                // Index of sample number 0: a first sample of -100 gives 100. A curve that begins
                // after zero starts at its own first sample.
                const long long first = force->GetNFP() <= 0 ? -static_cast<long long>(force->GetNFP()) : 0;
                const double del = force->GetDEL();
                // Work starts with a point at time 0 and energy 0, so the loop begins one sample
                // later and looks back one sample.
                std::vector<double> x{0.0};
                std::vector<double> y{0.0};
                double sum = 0.0;
                const long long count = static_cast<long long>(std::min(f.size(), d.size()));
                for (long long i = first + 1; i < count; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    // Mean force times displacement step; 0.0005 is the half of the mean times
                    // 0.001 from mm to m. Forces of 10000 and 12000 N over 2 mm add 22 N m. The
                    // force counts without its sign, but the step keeps its own, so moving back
                    // takes work off.
                    sum += std::fabs(f[k] + f[k - 1]) * (d[k] - d[k - 1]) * 0.0005;
                    x.push_back(static_cast<double>(i - first) * del);
                    y.push_back(sum);
                }
                work = std::make_shared<yq::CNSignal>();
                work->SetDEL(del);
                work->SetNFP(0);
                // Numbering starts at 0, so the last sample number is one less than the count.
                work->SetNLP(static_cast<int>(x.size()) - 1);
                work->UpdateNumberOfPoints();
                work->SetXYData(x, y);
                work->SetYType("ENERGY");
                work->SetYUnits("NEWTON METERS");
                work->SetXType("TIME");
                work->SetXUnits("SECONDS");
                work->SetStatus("COMPUTED");
                series.push_back(work);
                names.push_back("Work");
            }
        }
        // Without a vehicle the weight is 0 and the kinetic curve is a flat zero line.
        const int weight = info.m_vehicle ? info.m_vehicle->GetVEHTWT() : 0;
        auto kinetic = std::make_shared<yq::CNSignal>(*velocity);
        std::vector<double> energy = kinetic->GetYData();
        // Half the mass times the speed squared, with each 3.6 turning one factor from km/h into
        // m/s: 1500 kg at 36 km/h gives 75000 N m.
        for (double& v : energy)
            v = weight * 0.5 / 3.6 / 3.6 * v * v;
        const std::vector<double> times = kinetic->GetXData();
        kinetic->SetXYData(times, energy);
        kinetic->SetYUnits("NEWTON METERS");
        kinetic->SetYType("ENERGY");
        kinetic->SetStatus("COMPUTED");
        series.push_back(kinetic);
        names.push_back("Kinetic");
        // The total needs both curves, and the test for exactly two also expects the series to
        // have come in empty.
        if (work && series.size() == 2) {
            auto sum = std::make_shared<yq::CNSignal>(*kinetic);
            if (sum->CheckSameTimeStep(work)) {
                sum->AddSignal(*work);
                series.push_back(sum);
                names.push_back("Total");
            }
        }
        m_subtitle = "Using acceleration from " + (sensor->m_record ? sensor->m_record->GetSENATT() : std::string());
    } catch (const std::exception& error) {
        // Curves pushed before the error stay in the series although the result is false.
        info.m_messages.push_back(error.what());
        return false;
    }
    return !series.empty();
}

void CPlotEnergy::SetTitles()
{
    m_title = "Energy Balance";
    m_xLabel = "Time (Seconds)";
    m_yLabel = "Energy (N-m)";
    m_zLabel.clear();
}

} // namespace dremholt
