// The energy balance, work against displacement, AHOF, AHOF(d) and ACOF(d) plots.
#include "DB APP/Farzenko/plots/EnergyPlots.h"

#include "DB APP/Farzenko/plots/PlotSteps.h"
#include "yq/barrier/HeightOfForce.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

namespace farzenko {

using namespace steps;

namespace {

constexpr double kHeightForce = 1000.0; // N: below it a sample's height is the lowest row's

void Titles(CPlot& plot, const char* title, const char* yAxis, const char* xAxis)
{
    plot.SetTitle(title);
    plot.SetYAxisTitle(yAxis);
    plot.SetXAxisTitle(xAxis);
}

// The buffer holds 255 characters and the terminator; snprintf cuts longer text there instead of
// writing past the end.
template <class... Args>
std::string Format(const char* format, Args... args)
{
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Wraps computed points as a signal whose first sample has index 0, so 10 values give a last index
// of 9. Curves over displacement pass 0 for del because their points have no constant step.
std::shared_ptr<yq::CNSignal> Computed(const char* yType, const char* yUnits, const char* xType, const char* xUnits,
                                       double del, const std::vector<double>& x, const std::vector<double>& y)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetYType(yType);
    signal->SetYUnits(yUnits);
    signal->SetXType(xType);
    signal->SetXUnits(xUnits);
    signal->SetStatus("COMPUTED");
    signal->SetDEL(del);
    signal->SetNFP(0);
    signal->SetNLP(static_cast<int>(y.size()) - 1);
    signal->SetXYData(x, y);
    return signal;
}

// The sensor's displacement in mm: integrated, shifted, integrated again.
std::shared_ptr<yq::CNSignal> SensorDisplacement(const CTestInfo& info, const CAccelerometer& sensor,
                                                 std::shared_ptr<yq::CNSignal>* velocity = nullptr)
{
    auto r = WorkingCopy(sensor.m_Signal);
    r->Integrate();
    Shift(info, *r);
    // The second integration runs on b, so r still holds the velocity that is handed back through
    // the velocity argument.
    auto b = WorkingCopy(r);
    b->Integrate();
    if (velocity)
        *velocity = r;
    return b;
}

// The region of the displacement plots: the force region while both indices are 0.
void DisplacementPlotRegion(const CTestInfo& info, int& start, int& stop)
{
    start = info.m_RegionStart;
    stop = info.m_RegionStop;
    if (start == 0 && stop == 0)
        CPlot::FindForceRegion(info, start, stop);
}

// The first of the nearest positions to the time.
int NearestPosition(const std::vector<double>& x, double time)
{
    // The strict comparison keeps the earlier position on a tie: for positions 0, 1, 2 and time
    // 1.5 the result is 1. An empty x gives 0.
    int best = 0;
    for (int i = 1; i < static_cast<int>(x.size()); ++i)
        if (std::fabs(x[static_cast<std::size_t>(i)] - time) < std::fabs(x[static_cast<std::size_t>(best)] - time))
            best = i;
    return best;
}

} // namespace

// Sums force over displacement by trapezoids. The factor 0.0005 is the half of the trapezoid times
// 0.001 from mm to m: 1000 N and 3000 N over a step from 2 to 4 mm give 4000 * 2 * 0.0005 = 4 J.
// The force counts by magnitude, so only the direction of the displacement sets the sign of a
// step. The result starts with 0 at sample zero, and entry k belongs to sample zero + k.
std::vector<double> WorkCurve(const std::vector<double>& force, const std::vector<double>& displacement, int zero)
{
    std::vector<double> work{0.0};
    const std::size_t n = std::min(force.size(), displacement.size());
    double sum = 0.0;
    // Each step needs the sample before it, so the loop begins one past zero. A negative zero
    // counts as 0, and a zero at or beyond the last sample leaves just the initial 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(zero, 0)) + 1; i < n; ++i) {
        sum += std::fabs(force[i] + force[i - 1]) * (displacement[i] - displacement[i - 1]) * 0.0005;
        work.push_back(sum);
    }
    return work;
}

// Dividing by 3.6 twice turns the squared km/h into squared m/s: 36 km/h is 10 m/s, so 1000 kg
// gives 50000 J.
double KineticEnergy(double speedKph, double massKg)
{
    return speedKph * speedKph * 0.5 * massKg / 3.6 / 3.6;
}

// Weights each pair's mean by its step in x, so uneven spacing does not distort the result: x 0,
// 1, 4 with values 10, 20, 20 gives (15 + 60) / 4 = 18.75. The result is 0 when x has no net
// change, which includes empty input and a single point.
double DisplacementWeightedMean(const std::vector<double>& x, const std::vector<double>& values)
{
    double S = 0.0, D = 0.0;
    for (std::size_t i = 1; i < x.size() && i < values.size(); ++i) {
        S += (values[i] + values[i - 1]) / 2.0 * (x[i] - x[i - 1]);
        D += x[i] - x[i - 1];
    }
    return D != 0.0 ? S / D : 0.0;
}

// ---- energy balance

void CPlotEnergy::SetTitles()
{
    Titles(*this, "Energy Balance", "Energy (N-m)", "Time (Seconds)");
}

// Adds the work, the kinetic energy and their total, in that order, each only when its inputs
// exist. One curve is enough for true. An exception becomes a message, and curves added before it
// stay in the series.
bool CPlotEnergy::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    const auto sensor = DisplacementSensor(info);
    if (!sensor)
        return false;
    try {
        std::shared_ptr<yq::CNSignal> r;
        auto b = SensorDisplacement(info, *sensor, &r);
        std::shared_ptr<yq::CNSignal> work;
        if (const auto force = TotalForce(info)) {
            auto h = WorkingCopy(force);
            Shift(info, *h);
            // WorkCurve pairs force and displacement by index, so there is no work curve when this
            // check fails.
            if (h->CheckSameTimeStep(b)) {
                // A signal whose first point is -20 has time zero at position 20. Work is summed
                // from there, so samples before time zero do not count.
                const int zero = h->GetNFP() < 0 ? -h->GetNFP() : 0;
                std::vector<double> y = WorkCurve(h->GetYData(), b->GetYData(), zero);
                std::vector<double> x(y.size());
                for (std::size_t i = 0; i < x.size(); ++i)
                    x[i] = static_cast<double>(i) * h->GetDEL();
                work = Computed("ENERGY", "NEWTON METERS", "TIME", "SECONDS", h->GetDEL(), x, y);
                series.push_back(work);
                legends.push_back("Work");
            }
        }
        if (const auto weight = TestWeight(info, "no kinetic energy")) {
            // Overwrites the velocity in place, which is possible because b has already been
            // integrated from it. From here on r is the kinetic energy, so its type, units and
            // extremes are renewed too.
            for (double& v : r->GetYData())
                v = KineticEnergy(v, *weight);
            r->SetYUnits("NEWTON METERS");
            r->SetYType("ENERGY");
            r->SetStatus("COMPUTED");
            r->ComputeMinMax();
            series.push_back(r);
            legends.push_back("Kinetic");
        }
        // With series empty on entry, two curves and a set work mean that both parts of the total
        // are there.
        if (series.size() == 2 && work) {
            // The total gets its own signal because r is already in the series; adding the work to
            // r would change the Kinetic curve.
            auto total = WorkingCopy(r);
            if (total->CheckSameTimeStep(work)) {
                total->AddSignal(*work);
                series.push_back(total);
                legends.push_back("Total");
            }
        }
        m_Subtitle = "Using acceleration from " + Senatt(*sensor);
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
    }
    return !series.empty();
}

// ---- work against displacement

void CPlotEnergyDisplacement::SetTitles()
{
    // The figures come from Compute, so it has to run before the titles are set. A work of 0 is
    // taken as no result and adds nothing to the subtitle.
    Titles(*this, "Work - Displacement", "Energy (joules)", "Displacement (mm)");
    if (m_Work != 0.0)
        m_Subtitle += Format(", Work = %.1f Joules (%.1f - %.1f mm )", m_Work, m_StartDisplacement, m_EndDisplacement);
}

double CPlotEnergyDisplacement::GetAnnotationX(int i) const
{
    return i == 0 ? m_StartDisplacement : i == 1 ? m_EndDisplacement : 0.0;
}

// A missing sensor, a missing force, failed alignment or an unusable region gives true with no
// curve; null test info and exceptions give false. Callers therefore cannot take true to mean that
// something was plotted.
bool CPlotEnergyDisplacement::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series,
                                      PlotLegends& legends)
{
    // Cleared first, so a run that ends early leaves no figures from the run before in the titles
    // or annotations.
    m_Work = m_StartDisplacement = m_EndDisplacement = 0.0;
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    // Runs before m_RegionStart and m_RegionStop are read below, since those indices bound the
    // sum.
    info.ComputeDisplacementRegion();
    const auto sensor = DisplacementSensor(info);
    const auto force = TotalForce(info);
    if (!sensor || !force)
        return true;
    try {
        auto b = SensorDisplacement(info, *sensor);
        auto g = WorkingCopy(force);
        Shift(info, *g);
        if (!g->CheckSameTimeStep(b))
            return true;
        const std::vector<double>& F = g->GetYData();
        const std::vector<double>& d = b->GetYData();
        const int start = info.m_RegionStart;
        const int stop = info.m_RegionStop;
        const int n = static_cast<int>(std::min(F.size(), d.size()));
        // The loop below includes stop, so stop must be less than n. Requiring stop > start
        // guarantees at least one step, without which work.back() would have no element.
        if (start < 0 || stop <= start || stop >= n) {
            // A region outside the aligned samples has no work to sum.
            info.m_Messages.push_back("Work not computed: the displacement region " + std::to_string(start) + " - " +
                                      std::to_string(stop) + " does not lie within the " + std::to_string(n) +
                                      " aligned samples");
            return true;
        }
        std::vector<double> work, displacement;
        double sum = 0.0;
        for (int i = start + 1; i <= stop; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Same trapezoid as in WorkCurve, but the force keeps its sign: -1000 N at both ends
            // of a 2 mm advance gives -2 J here and +2 J there.
            sum += (F[k] + F[k - 1]) * (d[k] - d[k - 1]) * 0.0005;
            work.push_back(sum);
            // The first plotted point is at start + 1 and already holds the first step's work,
            // while the reported start displacement is the one at start itself.
            displacement.push_back(d[k]);
        }
        m_StartDisplacement = d[static_cast<std::size_t>(start)];
        m_EndDisplacement = d[static_cast<std::size_t>(stop)];
        m_Work = work.back();
        series.push_back(Computed("ENERGY", "NEWTON-METERS", "DISPLACEMENT", "MM", 0.0, displacement, work));
        legends.push_back("Work");
        return true;
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        return false;
    }
}

// ---- average height of force over time

void CPlotAhof::SetTitles()
{
    Titles(*this, "Average Height of Force", "Height (mm)", "Time (Seconds)");
    // The times are kept in seconds to suit the axis and are turned into ms only for this text:
    // 0.05 becomes 50.
    if (m_Ahof != 0.0)
        m_Subtitle += Format(", AHOF = %.1f mm (%.0f - %.0f ms ) std Dev %.1f", m_Ahof, m_StartTime * 1000.0,
                             m_EndTime * 1000.0, m_StdDev);
}

double CPlotAhof::GetAnnotationX(int i) const
{
    return i == 0 ? m_StartTime : i == 1 ? m_EndTime : 0.0;
}

// Replaces each moment by its height, moment / force, limited to the range of the rows in use.
// With rows from 200 to 1000 mm, 50000 N and 30000000 N mm give 600 mm, and a quotient of 1200
// becomes 1000. Below the force limit the quotient would be mostly noise, so lowest stands in,
// which also avoids dividing by 0. Vectors of different sizes leave the moments unchanged.
void CPlotAhof::ComputeHeights(const std::vector<double>& force, std::vector<double>& moment, double lowest,
                               double highest)
{
    if (force.size() != moment.size())
        return;
    for (std::size_t i = 0; i < moment.size(); ++i) {
        const double height = std::fabs(force[i]) >= kHeightForce ? moment[i] / force[i] : lowest;
        moment[i] = std::min(std::max(height, lowest), highest);
    }
}

// Sums the placed cells into a total force F and a moment M, cuts both to the region, turns M into
// heights and averages them with the force. On success the series holds the height first and the
// convergence second; HeightStage relies on that order.
bool CPlotAhof::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    m_Ahof = m_Variance = m_StdDev = m_StartTime = m_EndTime = 0.0;
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    std::shared_ptr<yq::CNSignal> F, M;
    try {
        double lowest = 0.0, highest = 0.0;
        for (const auto& cell : info.m_LoadCells) {
            // Row or column -1 marks a cell without a place on the barrier. It has no height to
            // weigh its force with, so it stays out of both sums.
            if (!cell || cell->m_Row == -1 || cell->m_Column == -1 || !cell->m_Signal)
                continue;
            auto a = WorkingCopy(cell->m_Signal);
            Shift(info, *a);
            const double h = info.m_Barrier ? info.m_Barrier->RowHeight(cell->m_Row) : 0.0;
            // F must take the cell's force before ScaleY turns a into a moment; the other order
            // would add moments to the force.
            if (!F)
                F = WorkingCopy(a);
            else
                F->AddSignal(*a);
            a->ScaleY(h);
            if (!M) {
                M = WorkingCopy(a);
                // The first cell sets both limits. Starting from 0 instead would leave lowest at 0
                // whenever all rows are higher.
                lowest = highest = h;
            } else {
                M->AddSignal(*a);
                if (h > highest)
                    highest = h;
                else if (h < lowest)
                    lowest = h;
            }
        }
        // Caught below, so this ends as a message and a false result.
        if (!F || !M)
            throw std::logic_error("No load cell has a place on the barrier: no height of force");
        int s = 0, e = 0;
        // Both indices at 0 mean that no region is set. Otherwise the stored indices fit only a
        // signal with the step and first point they were made for; for another one the stored
        // times are looked up. 5 ms past the first sample is position 50 at a step of 0.0001 s but
        // position 100 at 0.00005 s.
        if (info.m_RegionStart == 0 && info.m_RegionStop == 0) {
            FindForceRegion(info, s, e);
        } else if (F->GetDEL() == info.m_RegionDEL && F->GetNFP() == info.m_RegionNFP) {
            s = info.m_RegionStart;
            e = info.m_RegionStop;
        } else {
            s = NearestPosition(F->GetXData(), info.m_RegionStartTime);
            e = NearestPosition(F->GetXData(), info.m_RegionStopTime);
        }
        // Up to here s and e count from the start of the data, while TruncateIndex takes indices
        // that begin at the first point: with a first point of -20, position 50 is index 30.
        s += M->GetNFP();
        e += M->GetNFP();
        // F and M are cut alike, since ComputeHeights pairs them by position and does nothing if
        // their sizes differ.
        F->TruncateIndex(s, e);
        M->TruncateIndex(s, e);
        ComputeHeights(F->GetYData(), M->GetYData(), lowest, highest);
        M->ComputeMinMax();
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        return false;
    }
    M->SetYUnits("MILLIMETERS");
    M->SetYType("DISPLACEMENT");
    series.push_back(M);
    legends.push_back("Height of Force");

    // Starts from M to get the same X values; AverageHeight then receives its Y values to fill
    // with the convergence curve.
    auto C = WorkingCopy(M);
    const auto average = yq::barrier::AverageHeight(F->GetYData(), M->GetYData(), &C->GetYData());
    C->ComputeMinMax();
    series.push_back(C);
    legends.push_back("AHOF Convergence");
    // A weight of 0 means there is no average, so m_Ahof stays 0 and SetTitles leaves the AHOF
    // text out.
    if (average.weight != 0.0) {
        m_Ahof = average.ahof;
        const auto& x = M->GetXData();
        if (!x.empty()) {
            m_StartTime = *std::min_element(x.begin(), x.end());
            m_EndTime = *std::max_element(x.begin(), x.end());
        }
    }
    m_Variance = average.variance;
    m_StdDev = average.stdDev;
    return true;
}

// ---- height and centre of force by displacement

namespace {

// What the first stage of AHOF(d) and ACOF(d) leaves: the height over time
// (H), the total force cut to the region and aligned with it (P), the
// sensor's displacement cut to the region (A); done when the computation
// ends with result.
struct SHeightStage {
    std::shared_ptr<yq::CNSignal> H, P, A;
    bool result{false};
    // Starts as true so that each early return of HeightStage also ends the caller; only a run
    // that gets to the end clears it.
    bool done{true};
};

// Shared first half of both displacement plots. It uses series and legends as scratch space for
// the height over time and empties them again, so the caller adds only its own curve. When done is
// false, H and A are set but P may still be null.
SHeightStage HeightStage(CPlotAhof& plot, const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series,
                         PlotLegends& legends)
{
    SHeightStage stage;
    if (!testInfo)
        return stage;
    CTestInfo& info = *testInfo;
    info.ComputeDisplacementRegion();
    // The qualified call always runs the base computation. A virtual call would reach the derived
    // Compute, which calls HeightStage again without end.
    stage.result = plot.CPlotAhof::Compute(testInfo, series, legends);
    if (series.empty())
        return stage;
    // The first curve is the height itself; the convergence curve behind it is not needed here.
    stage.H = WorkingCopy(series.front());
    try {
        const auto force = TotalForce(info);
        if (!force)
            throw std::logic_error("No barrier force");
        stage.P = WorkingCopy(force);
        Shift(info, *stage.P);
        stage.P->Truncate(info.m_RegionStartTime, info.m_RegionStopTime);
        stage.P->CheckOverlap(*stage.H);
        // Force and height are later paired by position, so unequal point counts end the
        // computation with no curve.
        if (stage.P->GetNumberOfPoints() != stage.H->GetNumberOfPoints()) {
            series.clear();
            legends.clear();
            stage.result = false;
            return stage;
        }
    } catch (const std::exception& error) {
        // Unlike the other failures, this one does not end the stage. Without a total force P
        // stays null, and the callers go on with height and displacement alone.
        info.m_Messages.push_back(error.what());
        stage.result = false;
    }
    series.clear();
    legends.clear();
    const auto sensor = DisplacementSensor(info);
    if (!sensor)
        return stage;
    try {
        stage.A = SensorDisplacement(info, *sensor);
        int start = 0, stop = 0;
        DisplacementPlotRegion(info, start, stop);
        // The region is given as positions from 0, so the first point is added to get the indices
        // that TruncateIndex takes.
        stage.A->TruncateIndex(start + stage.A->GetNFP(), stop + stage.A->GetNFP());
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        stage.result = false;
        return stage;
    }
    stage.done = false;
    return stage;
}

// The X of the height and of the force become the displacement at the same positions.
void ByDisplacement(yq::CNSignal& height, yq::CNSignal* force, const std::vector<double>& displacement)
{
    // Copied first so that SetXYData is not handed a reference into the very signal it is
    // changing.
    const std::vector<double> y = height.GetYData();
    height.SetXYData(displacement, y);
    if (force) {
        std::vector<double>& x = force->GetXData();
        for (std::size_t i = 0; i < x.size() && i < displacement.size(); ++i)
            x[i] = displacement[i];
    }
    // Equal time steps do not give equal displacement steps, so the signal no longer has a
    // constant step.
    height.SetDEL(0.0);
    height.SetXType("DISPLACEMENT");
    height.SetXUnits("MILLIMETERS");
}

constexpr const char* kNoMonotonicRun = "Error - Unable to compute region of monotonic increase";

} // namespace

// Gives the last position of the run from the start in which x never falls; equal neighbours
// belong to it. For 0, 1, 1, 3, 2 the result is 3. It is 0 when the very first step falls or there
// are fewer than two values.
int CPlotAhofDisp::FindMonotonicRun(const std::vector<double>& x)
{
    int n = 0;
    for (std::size_t i = 1; i < x.size() && !(x[i - 1] > x[i]); ++i)
        n = static_cast<int>(i);
    return n;
}

void CPlotAhofDisp::SetTitles()
{
    Titles(*this, "Average Height of Force by Displacement", "Height of Force (mm)", "Displacement (mm)");
    if (m_Value != 0.0)
        m_Subtitle += Format(", AHOF(d) = %.1f mm (%.1f - %.1f mm )", m_Value, m_StartDisplacement, m_EndDisplacement);
}

double CPlotAhofDisp::GetAnnotationX(int i) const
{
    return i == 0 ? m_StartDisplacement : i == 1 ? m_EndDisplacement : 0.0;
}

// Puts the height over displacement and averages it with the force as a further weight. The
// monotonic run only decides whether the curve is accepted: the curve is not cut to it, and the
// reported range is that of all its points.
bool CPlotAhofDisp::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    m_Value = m_StartDisplacement = m_EndDisplacement = 0.0;
    SHeightStage stage = HeightStage(*this, testInfo, series, legends);
    if (stage.done)
        return stage.result;
    CTestInfo& info = *testInfo;
    try {
        yq::CNSignal& H = *stage.H;
        // HeightStage has emptied the series, so leaving here returns its result without a curve.
        if (!H.CheckOverlap(*stage.A))
            return stage.result;
        // Each height takes the displacement at its own position as its new X, which needs equal
        // lengths.
        if (H.GetXData().size() != stage.A->GetYData().size())
            return false;
        ByDisplacement(H, stage.P.get(), stage.A->GetYData());
        const std::vector<double>& x = H.GetXData();
        if (FindMonotonicRun(x) == 0) {
            info.m_Messages.push_back(kNoMonotonicRun);
            return false;
        }
        series.push_back(stage.H);
        legends.push_back("HOF(d)");
        m_StartDisplacement = x.front();
        m_EndDisplacement = x.back();
        const std::vector<double> empty;
        // An empty vector stands for the force when the stage found none.
        m_Value = yq::barrier::DisplacementWeightedHeight(x, H.GetYData(), stage.P ? stage.P->GetYData() : empty);
        return true;
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        return false;
    }
}

void CPlotAcof::SetTitles()
{
    Titles(*this, "Average Center of Force by Displacement", "Center of Force (mm)", "Displacement (mm)");
    if (m_Value != 0.0)
        m_Subtitle += Format(", ACOF(d) = %.1f mm (%.1f - %.1f mm )", m_Value, m_StartDisplacement, m_EndDisplacement);
}

double CPlotAcof::GetAnnotationX(int i) const
{
    return i == 0 ? m_StartDisplacement : i == 1 ? m_EndDisplacement : 0.0;
}

// Takes the same path as CPlotAhofDisp::Compute up to the monotonic run, but then cuts the curve
// to that run and averages by displacement alone, without the force.
bool CPlotAcof::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends)
{
    m_Value = m_StartDisplacement = m_EndDisplacement = 0.0;
    SHeightStage stage = HeightStage(*this, testInfo, series, legends);
    if (stage.done)
        return stage.result;
    CTestInfo& info = *testInfo;
    try {
        yq::CNSignal& R = *stage.H;
        if (!R.CheckOverlap(*stage.A))
            return stage.result;
        if (R.GetXData().size() != stage.A->GetYData().size()) {
            info.m_Messages.push_back("Signals not same length, " + std::to_string(R.GetXData().size()) + ", " +
                                      std::to_string(stage.A->GetYData().size()) + ", " +
                                      std::to_string(stage.P ? stage.P->GetXData().size() : 0) + "\n");
            return false;
        }
        ByDisplacement(R, stage.P.get(), stage.A->GetYData());
        const int n = CPlotAhofDisp::FindMonotonicRun(R.GetXData());
        if (n == 0) {
            info.m_Messages.push_back(kNoMonotonicRun);
            return false;
        }
        // Keeps position 2 up to position n, the end of the run, so for n = 40 the first two
        // points and those after 40 are dropped. m_StartDisplacement is therefore the displacement
        // at position 2.
        R.TruncateIndex(R.GetNFP() + 2, R.GetNFP() + n);
        // The height has just been cut, so the force is checked against it again to cover the same
        // range.
        if (stage.P)
            stage.P->CheckOverlap(R);
        series.push_back(stage.H);
        legends.push_back("HOF(d)");
        const std::vector<double>& x = R.GetXData();
        m_StartDisplacement = x.front();
        m_EndDisplacement = x.back();
        m_Value = DisplacementWeightedMean(x, R.GetYData());
        return true;
    } catch (const std::exception& error) {
        info.m_Messages.push_back(error.what());
        return false;
    }
}

} // namespace farzenko
