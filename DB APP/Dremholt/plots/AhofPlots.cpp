// The average height of force plots.
#include "DB APP/Dremholt/plots/AhofPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/ForceDeflectionPlots.h"
#include "yq/barrier/HeightOfForce.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace dremholt {

namespace {

using Signal = std::shared_ptr<yq::CNSignal>;

// The sums of the used cells over the time span.
struct SCellSums {
    // Empty until the first usable cell is added.
    Signal force;
    // Starts as force times height; ComputeHeightOfForce later overwrites it in place with
    // heights.
    Signal moment;
    Signal adjusted; // the moment-adjusted sum; empty when no cell had a Y-moment cell
    // The lowest and highest row among the cells that were summed. They become the limits of the
    // computed height.
    double lowest{0.0};
    double highest{0.0};
};

// The first part is copied, so the sum gets its time axis and later additions leave the cell's own
// signal unchanged.
void AddTo(Signal& sum, const yq::CNSignal& part)
{
    if (!sum)
        sum = std::make_shared<yq::CNSignal>(part);
    else
        sum->AddSignal(part);
}

// Steps of the sums: every placed cell's force and moment about the ground
// (and the adjusted moment when asked), cut to the time span. Signal errors throw.
SCellSums SumCells(CTestInfo& info, bool adjusted)
{
    SCellSums sums;
    bool first = true;
    for (const auto& cell : info.m_loadCells) {
        // A row or column of -1 marks a cell without a place on the barrier; it has no height, so
        // its force is left out of both sums.
        if (!cell || !cell->m_signal || cell->m_row == -1 || cell->m_column == -1)
            continue;
        const double h = info.m_barrier ? info.m_barrier->GetRowHeight(cell->m_row) : 0.0;
        // Scaling works on a copy because the unscaled force is still needed for the force sum and
        // the adjusted moment.
        yq::CNSignal moment(*cell->m_signal);
        moment.ScaleY(h);
        AddTo(sums.force, *cell->m_signal);
        AddTo(sums.moment, moment);
        // The limits must start from a real row. Starting from the default 0.0, the minimum would
        // stay at 0 for rows that all lie above the ground.
        if (first) {
            sums.lowest = sums.highest = h;
            first = false;
        } else {
            sums.lowest = std::min(sums.lowest, h);
            sums.highest = std::max(sums.highest, h);
        }
        if (!adjusted)
            continue;
        // Force and moment channels are paired by cell number, not by their positions in the two
        // lists.
        const auto found = FindLoadCell(info.m_yMomentCells.begin(), info.m_yMomentCells.end(), cell->m_cellNumber);
        if (found == info.m_yMomentCells.end() || !(*found)->m_signal)
            continue;
        // Copying the force signal gives the result its time axis and sample numbers; the Y values
        // are then replaced.
        yq::CNSignal cellMoment(*cell->m_signal);
        // A moment channel of other samples than its force cell adds nothing.
        if (CPlotMomAhof::ComputeCellMoment(h, cellMoment, *cell->m_signal, *(*found)->m_signal))
            AddTo(sums.adjusted, cellMoment);
    }
    int start = info.m_spanStartIndex;
    int end = info.m_spanStopIndex;
    // A span of 0 to 0 counts as not set, and the span is then taken from the force itself.
    if (start == 0 && end == 0)
        CPlot::FindForceSpan(info, start, end);
    // The span counts from the first sample, while TruncateIndex takes sample numbers. With a
    // first sample of -100, a span of 20 to 600 becomes -80 to 500. The number is read once,
    // before the first cut, so that the three sums get the same limits.
    const int nfp = sums.moment ? sums.moment->GetNFP() : 0;
    // Without a placed cell there is nothing to divide. The Compute methods turn this into a
    // message, whereas AverageHeightOfForce passes it on to its caller.
    if (!sums.moment)
        throw std::logic_error("No load cell has a place on the barrier");
    // The list copies the pointers, not the signals, so the cuts reach the sums that are returned.
    for (const Signal& sum : {sums.moment, sums.force, sums.adjusted})
        if (sum)
            sum->TruncateIndex(nfp + start, nfp + end);
    return sums;
}

void HeightUnits(yq::CNSignal& height)
{
    // The curve began as a copy of a force signal and still carries that signal's unit and type.
    height.SetYUnits("MILLIMETERS");
    height.SetYType("DISPLACEMENT");
}

// The height curve against the chosen sensor's displacement, from the third
// sample to the end of the rising displacement, and its trapezoid force-weighted
// mean. False for signals that cannot be paired; true with no series when there
// is no sensor or the sensor does not overlap.
bool ByDisplacement(CTestInfo& info, const yq::CNSignal& heightCurve, const char* legend, PlotSeries& series,
                    PlotNames& names, double& average, double& start, double& end)
{
    auto h = std::make_shared<yq::CNSignal>(heightCurve);
    // The conditional yields a temporary shared pointer, and the reference keeps it alive until
    // the function ends.
    const auto& total = info.m_barrier ? info.m_barrier->GetTotalForce() : nullptr;
    if (!total)
        return false;
    auto t = std::make_shared<yq::CNSignal>(*total);
    // Forces and heights are later matched by index, so unequal counts cannot be used.
    if (!t->CheckOverlap(*h) || t->GetNumberOfPoints() != h->GetNumberOfPoints())
        return false;
    // The returns above leave the time curves in the series. From here on they are gone, and a
    // return before the push below leaves the series empty.
    series.clear();
    names.clear();
    const CAccelerometer* sensor = FindDisplacementSensor(info);
    if (sensor == nullptr || !sensor->m_signal)
        return true;
    // Integrating the acceleration twice gives velocity and then displacement; the copy keeps the
    // sensor's signal as it was read.
    yq::CNSignal d(*sensor->m_signal);
    d.Integrate();
    d.Integrate();
    if (!h->CheckOverlap(d))
        return true;
    // The force weights follow the height onto the sensor's samples.
    if (!t->CheckOverlap(*h))
        return true;
    // Displacement, height and force are joined sample by sample below, so the lengths have to
    // agree exactly.
    const std::size_t n = h->GetYData().size();
    if (d.GetYData().size() != n || t->GetYData().size() != n || h->GetXData().size() != n ||
        t->GetXData().size() != n)
        return false;
    // These are copies because SetXYData replaces the data that the getters refer to.
    const std::vector<double> displacement = d.GetYData();
    const std::vector<double> heights = h->GetYData();
    const std::vector<double> forces = t->GetYData();
    h->SetXYData(displacement, heights);
    t->SetXYData(displacement, forces);
    // Displacement samples are not evenly spaced, so the curve no longer has a fixed step.
    h->SetDEL(0.0);
    h->SetXType("DISPLACEMENT");
    h->SetXUnits("MILLIMETERS");
    int m = 0;
    FindMonotonicEnd(*h, m);
    // Zero means that the displacement falls at once or has fewer than two points, so there is no
    // rising stretch to average over.
    if (m == 0) {
        info.m_messages.push_back("Error - Unable to compute region of monotonic increase");
        return false;
    }
    const int nfp = h->GetNFP();
    // With a first sample of 0 and m = 400 this keeps samples 2 to 400. Height and force are cut
    // by the same offsets, each from its own first sample, so they stay paired.
    h->TruncateIndex(nfp + 2, nfp + m);
    t->TruncateIndex(t->GetNFP() + 2, t->GetNFP() + m);
    series.push_back(h);
    names.push_back(legend);
    const auto& x = h->GetXData();
    // The smallest length guards the first and last values, so an empty curve gives a range of 0
    // to 0.
    const std::size_t count = std::min({x.size(), h->GetYData().size(), t->GetYData().size()});
    start = count > 0 ? x.front() : 0.0;
    end = count > 0 ? x[count - 1] : 0.0;
    average = yq::barrier::DisplacementWeightedHeight(x, h->GetYData(), t->GetYData());
    return true;
}

// The subtitle is left alone because the callers append their results to it.
void Labels(CPlot& plot, const char* title, const char* xLabel, const char* yLabel)
{
    plot.m_title = title;
    plot.m_xLabel = xLabel;
    plot.m_yLabel = yLabel;
    plot.m_zLabel.clear();
}

} // namespace

bool ComputeHeightOfForce(yq::CNSignal& momentSum, const yq::CNSignal& forceSum, double lowest, double highest)
{
    if (momentSum.GetNumberOfPoints() != forceSum.GetNumberOfPoints() ||
        momentSum.GetYData().size() != forceSum.GetYData().size())
        return false;
    std::vector<double> y = momentSum.GetYData();
    const auto& f = forceSum.GetYData();
    for (std::size_t i = 0; i < y.size(); ++i) {
        // With limits of 100 and 500 mm, a moment of 600000 and a force of 2000 give 300 mm, and a
        // moment of 1200000 gives 600, cut to 500. A force of 500 N is too small to divide by and
        // gives 100. The absolute value lets large negative forces through to the division.
        double h = std::fabs(f[i]) < 1000.0 ? lowest : y[i] / f[i];
        if (h < lowest)
            h = lowest;
        if (h > highest)
            h = highest;
        y[i] = h;
    }
    const std::vector<double> x = momentSum.GetXData();
    // The moments are lost here, so a second call on the same signal would divide heights by the
    // force.
    momentSum.SetXYData(x, y);
    return true;
}

void FindMonotonicEnd(const yq::CNSignal& signal, int& end)
{
    const auto& x = signal.GetXData();
    end = 0;
    if (x.size() < 2)
        return;
    std::size_t i = 0;
    // For X values 0, 1, 1, 3, 2 the walk stops at index 3, the last point before the fall.
    while (i + 1 < x.size() && x[i] <= x[i + 1])
        ++i;
    end = static_cast<int>(i);
}

double AverageHeightOfForce(CTestInfo& info, double& startTime, double& endTime)
{
    startTime = endTime = 0.0;
    SCellSums sums = SumCells(info, false);
    if (!ComputeHeightOfForce(*sums.moment, *sums.force, sums.lowest, sums.highest))
        throw std::logic_error("The force and moment sums differ in samples");
    // The moment sum already holds heights at this point; the forces are their weights.
    const auto average = yq::barrier::AverageHeight(sums.force->GetYData(), sums.moment->GetYData());
    if (average.weight == 0.0)
        return 0.0;
    startTime = sums.moment->GetXMin();
    endTime = sums.moment->GetXMax();
    return average.ahof;
}

bool CPlotAhof::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    // Old results are cleared first, so a failed calculation cannot leave them behind. SetTitles
    // also reads an AHOF of 0 as no result.
    m_ahof = m_variance = m_stdDev = m_startTime = m_endTime = 0.0;
    try {
        SCellSums sums = SumCells(info, false);
        if (!ComputeHeightOfForce(*sums.moment, *sums.force, sums.lowest, sums.highest))
            return false;
        HeightUnits(*sums.moment);
        // The height curve has to be pushed first, because CPlotAhofDisp takes it from index 0.
        series.push_back(sums.moment);
        names.push_back("Height of Force");
        auto convergence = std::make_shared<yq::CNSignal>(*sums.moment);
        // The running mean is sized to the samples beforehand, so it can share the height curve's
        // time axis.
        std::vector<double> running(sums.moment->GetYData().size(), 0.0);
        const auto average = yq::barrier::AverageHeight(sums.force->GetYData(), sums.moment->GetYData(), &running);
        const std::vector<double> times = convergence->GetXData();
        convergence->SetXYData(times, running);
        series.push_back(convergence);
        names.push_back("AHOF Convergence");
        if (average.weight != 0.0) {
            m_ahof = average.ahof;
            m_startTime = sums.moment->GetXMin();
            m_endTime = sums.moment->GetXMax();
        }
        m_variance = average.variance;
        m_stdDev = average.stdDev;
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
        return false;
    }
    return true;
}

// Reads the results of Compute, so it has to run after it. The text is appended, so a second call
// without resetting the subtitle would repeat it.
void CPlotAhof::SetTitles()
{
    Labels(*this, "Average Height of Force", "Time (Seconds)", "Height (mm)");
    if (m_ahof == 0.0)
        return;
    char text[160];
    // Times are held in seconds and shown in milliseconds: 0.012 becomes 12.
    std::snprintf(text, sizeof text, ", AHOF = %.1f mm (%.0f - %.0f ms ) std Dev %.1f", m_ahof, m_startTime * 1000.0,
                  m_endTime * 1000.0, m_stdDev);
    m_subtitle += text;
}

double CPlotAhof::GetMarkerX(int index) const
{
    return index == 0 ? m_startTime : index == 1 ? m_endTime : 0.0;
}

bool CPlotAhofDisp::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    m_ahofD = m_startDisplacement = m_endDisplacement = 0.0;
    // The time curves are computed first and the height is taken from them. The series must come
    // in empty, since index 0 is read as the height curve; a null test leaves it empty and returns
    // just below.
    const bool computed = CPlotAhof::Compute(testInfo, series, names);
    if (series.empty())
        return computed;
    try {
        // ByDisplacement clears the series while it holds a reference to its first curve, so this
        // copy keeps that curve alive.
        const PlotSeries base = series;
        return ByDisplacement(*testInfo, *base[0], "HOF(d)", series, names, m_ahofD, m_startDisplacement,
                              m_endDisplacement);
    } catch (const std::exception& error) {
        testInfo->m_messages.push_back(error.what());
        return false;
    }
}

void CPlotAhofDisp::SetTitles()
{
    Labels(*this, "Average Height of Force by Displacement", "Displacement (mm)", "Height of Force (mm)");
    if (m_ahofD == 0.0)
        return;
    char text[160];
    std::snprintf(text, sizeof text, ", AHOF(d) = %.1f mm (%.1f - %.1f mm )", m_ahofD, m_startDisplacement,
                  m_endDisplacement);
    m_subtitle += text;
}

double CPlotAhofDisp::GetMarkerX(int index) const
{
    return index == 0 ? m_startDisplacement : index == 1 ? m_endDisplacement : 0.0;
}

bool CPlotMomAhof::ComputeCellMoment(double height, yq::CNSignal& out, const yq::CNSignal& force,
                                     const yq::CNSignal& moment)
{
    const auto& f = force.GetYData();
    const auto& m = moment.GetYData();
    if (force.GetNumberOfPoints() != moment.GetNumberOfPoints() || f.size() != m.size())
        return false;
    std::vector<double> y(f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        y[i] = (f[i] / 2.0 - 16.0 * m[i]) * (height + 31.25) + (f[i] / 2.0 + 16.0 * m[i]) * (height - 31.25);
    const std::vector<double> x = force.GetXData();
    out.SetXYData(x, y);
    return true;
}

bool CPlotMomAhof::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    m_ahof = m_mahof = m_variance = m_stdDev = m_startTime = m_endTime = 0.0;
    try {
        SCellSums sums = SumCells(info, true);
        if (!ComputeHeightOfForce(*sums.moment, *sums.force, sums.lowest, sums.highest))
            return false;
        HeightUnits(*sums.moment);
        series.push_back(sums.moment);
        names.push_back("Height of Force");
        // Both moment sums are divided by the same force sum and held to the same row limits. The
        // adjusted curve goes second, where CPlotMomAhofDisp looks for it.
        if (sums.adjusted && ComputeHeightOfForce(*sums.adjusted, *sums.force, sums.lowest, sums.highest)) {
            HeightUnits(*sums.adjusted);
            series.push_back(sums.adjusted);
            names.push_back("Adjusted Height of Force");
        }
        const auto average = yq::barrier::AverageHeight(sums.force->GetYData(), sums.moment->GetYData());
        if (average.weight != 0.0) {
            m_ahof = average.ahof;
            // MAHOF stays 0 when no moment channel could be used. The variance and deviation below
            // belong to the unadjusted height.
            m_mahof = sums.adjusted ? yq::barrier::AverageHeight(sums.force->GetYData(), sums.adjusted->GetYData()).ahof
                                    : 0.0;
            m_startTime = sums.moment->GetXMin();
            m_endTime = sums.moment->GetXMax();
        }
        m_variance = average.variance;
        m_stdDev = average.stdDev;
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
        return false;
    }
    return true;
}

void CPlotMomAhof::SetTitles()
{
    Labels(*this, "Average Height of Force", "Time (Seconds)", "Height (mm)");
    if (m_ahof == 0.0)
        return;
    char text[200];
    std::snprintf(text, sizeof text, ", AHOF = %.1f mm, MAHOF = %.1f mm (%.0f - %.0f ms ) std Dev %.1f", m_ahof,
                  m_mahof, m_startTime * 1000.0, m_endTime * 1000.0, m_stdDev);
    m_subtitle += text;
}

double CPlotMomAhof::GetMarkerX(int index) const
{
    return index == 0 ? m_startTime : index == 1 ? m_endTime : 0.0;
}

bool CPlotMomAhofDisp::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    m_mahofD = m_startDisplacement = m_endDisplacement = 0.0;
    const bool computed = CPlotMomAhof::Compute(testInfo, series, names);
    if (series.empty())
        return computed;
    if (series.size() < 2) {
        // No cell has a Y-moment cell: there is no adjusted height to show.
        series.clear();
        names.clear();
        return computed;
    }
    try {
        // The copy keeps the adjusted curve alive while ByDisplacement clears the series it came
        // from.
        const PlotSeries base = series;
        return ByDisplacement(*testInfo, *base[1], "MHOF(d)", series, names, m_mahofD, m_startDisplacement,
                              m_endDisplacement);
    } catch (const std::exception& error) {
        testInfo->m_messages.push_back(error.what());
        return false;
    }
}

void CPlotMomAhofDisp::SetTitles()
{
    Labels(*this, "Average Height of Force/Moment by Displacement", "Displacement (mm)",
           "Height of Force/Moment (mm)");
    // A mean of 0 stands for no result, so the subtitle gets no addition.
    if (m_mahofD == 0.0)
        return;
    char text[160];
    std::snprintf(text, sizeof text, ", MAHOF(d) = %.1f mm (%.1f - %.1f mm )", m_mahofD, m_startDisplacement,
                  m_endDisplacement);
    m_subtitle += text;
}

double CPlotMomAhofDisp::GetMarkerX(int index) const
{
    return index == 0 ? m_startDisplacement : index == 1 ? m_endDisplacement : 0.0;
}

} // namespace dremholt
