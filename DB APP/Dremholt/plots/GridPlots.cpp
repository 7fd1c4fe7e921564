// The barrier face charts: the grid walk, the cell values, the contour charts' lines and the titles.
#include "DB APP/Dremholt/plots/GridPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/AhofPlots.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace dremholt {

namespace {

constexpr const char* kAcross = "Distance From Center (mm)";

// What a cell's value is, for the grid signal's header.
struct SValueKind {
    const char* type;
    const char* units;
};
constexpr SValueKind kForce{"FORCE", "NEWTONS"};
constexpr SValueKind kPeakForce{"PEAK FORCE", "NEWTONS"};
// The integral of newtons over seconds.
constexpr SValueKind kImpulse{"IMPULSE", "NEWTON SECONDS"};

// Chooses both the row order and the axis that carries the value in WalkGrid; the cell values
// themselves don't depend on it.
enum class EChart { Bars, Contour, Surface };

using CellValue = std::function<double(const CLoadCell&)>;

// Meaningful only after WalkGrid has returned true; until then both ends stay 0.
struct SRange {
    double low{0.0};
    double high{0.0};
};

// Walks the grid in the chart's order and appends the grid signal and the row
// labels. No rows or no columns: nothing appended, false. The range, when asked,
// gets the smallest and largest value visited (cells without a load cell count 0).
bool WalkGrid(const CTestInfo& info, EChart chart, SValueKind kind, const CellValue& value, PlotSeries& series,
              PlotNames& names, SRange* range = nullptr)
{
    if (!info.m_barrier)
        return false;
    const CBarrier& barrier = *info.m_barrier;
    const int rows = barrier.GetRowCount();
    const int columns = barrier.GetColumnCount();
    if (rows <= 0 || columns <= 0)
        return false;
    auto grid = std::make_shared<yq::CNSignal>();
    // The points are numbered from 0 through the last cell, so 4 rows of 9 columns give 0 to 35.
    // This must match the number of values pushed below, one per row and column.
    grid->SetNFP(0);
    grid->SetNLP(rows * columns - 1);
    grid->SetDEL(0.0);
    grid->SetXType("Displacement");
    grid->SetXUnits("MILLIMETERS");
    grid->SetYType(kind.type);
    grid->SetYUnits(kind.units);
    grid->SetFCUT(0.0);
    grid->SetTestSource("Computed");
    grid->SetTestNumber(0);
    std::vector<double> xs, ys, zs;
    bool first = true;
    for (int i = 0; i < rows; ++i) {
        // Row 0 is the top of the face. With 4 rows, bars and contours visit 3, 2, 1, 0 and
        // surfaces 0, 1, 2, 3.
        const int row = chart == EChart::Surface ? i : rows - 1 - i;
        const double z = barrier.GetRowHeight(row);
        for (int column = 0; column < columns; ++column) {
            const double x = barrier.GetColumnOffset(column);
            const int number = barrier.GetCellNumber(row, column);
            const auto found = FindLoadCell(info.m_loadCells.begin(), info.m_loadCells.end(), number);
            // The value function runs only for a cell that was found and has a signal, which is
            // why ForceAtFrame, PeakOf and ImpulseOf dereference m_signal without a test. Other
            // grid places still get a point of 0, keeping the grid rectangular.
            const double v = found == info.m_loadCells.end() || !(*found)->m_signal ? 0.0 : value(**found);
            xs.push_back(x);
            // A contour lies flat on the face, so height goes to Y and the value to Z; bars and
            // surfaces raise the value along Y and use Z for height.
            if (chart == EChart::Contour) {
                ys.push_back(z);
                zs.push_back(v);
            } else {
                ys.push_back(v);
                zs.push_back(z);
            }
            // The first value visited seeds both ends. Starting from the 0 defaults instead would
            // report a low of 0 for a grid whose values run from 300 to 900.
            if (range != nullptr) {
                range->low = first ? v : std::min(range->low, v);
                range->high = first ? v : std::max(range->high, v);
            }
            first = false;
            // Once per row, on its first column, so the labels follow the same row order as the
            // points; a height of 312.4 reads "312".
            if (column == 0) {
                char label[64];
                std::snprintf(label, sizeof label, "%.0f", z);
                names.push_back(label);
            }
        }
    }
    grid->SetData(xs, ys, zs);
    series.push_back(grid);
    return true;
}

// |F[k]| at the animation's frame; a cell shorter than the barrier's total force reads 0 past its end.
CellValue ForceAtFrame(const CTestInfo& info)
{
    // The frame index is copied when the function is made, so all cells of one walk are read at
    // the same instant.
    const int k = info.m_animate.m_currentIndex;
    return [k](const CLoadCell& cell) {
        const auto& y = cell.m_signal->GetYData();
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one.
        return k >= 0 && static_cast<std::size_t>(k) < y.size() ? std::fabs(y[static_cast<std::size_t>(k)]) : 0.0;
    };
}

// Takes the larger magnitude of the two extremes, so a force running from -5000 to 200 peaks at
// 5000. An empty curve is answered before its extremes are asked for.
double PeakOf(const CLoadCell& cell)
{
    if (cell.m_signal->GetYData().empty())
        return 0.0;
    return std::max(std::fabs(cell.m_signal->GetYMax()), std::fabs(cell.m_signal->GetYMin()));
}

// The impulse the cell's force accumulated up to its last sample, or up to
// the end of the time span; a cell that cannot be integrated counts 0 and is told.
CellValue ImpulseOf(CTestInfo& info, bool toSpanEnd)
{
    // The span is settled once here and captured by value, so each cell is cut at the same
    // indices. The returned function keeps a reference to info for its messages and must not
    // outlive it.
    int start = info.m_spanStartIndex;
    int end = info.m_spanStopIndex;
    // Both indices at 0 stand for no chosen span, and FindForceSpan then supplies one. Without
    // toSpanEnd the span isn't used at all.
    if (toSpanEnd && start == 0 && end == 0)
        CPlot::FindForceSpan(info, start, end);
    return [&info, toSpanEnd, start, end](const CLoadCell& cell) {
        try {
            // Integrates a copy, leaving the cell's force as it was for the other plots.
            yq::CNSignal impulse(*cell.m_signal);
            if (!impulse.Integrate())
                throw std::runtime_error("the force cannot be integrated");
            // Cutting comes after integrating, so the last remaining sample holds the impulse
            // gathered since the start of the curve, not just since the start of the span.
            if (toSpanEnd) {
                const int nfp = impulse.GetNFP();
                // The span counts from the first sample while the cut takes the signal's own
                // numbering: with a first index of -50, a span of 0 to 300 becomes -50 to 250.
                if (!impulse.TruncateIndex(nfp + start, nfp + end))
                    throw std::runtime_error("the span lies outside the force");
            }
            const auto& y = impulse.GetYData();
            // The last sample of the running integral is the total; its sign is dropped, as for
            // the forces.
            return y.empty() ? 0.0 : std::fabs(y.back());
        } catch (const std::exception& error) {
            // Caught per cell, so one bad curve costs a 0 and a message but not the rest of the
            // grid.
            info.m_messages.push_back(std::string("Error Computing Impulse ") + error.what());
            return 0.0;
        }
    };
}

// Clears both lists first, so a repeated run replaces the edges instead of piling them up.
void CellEdges(const CBarrier& barrier, std::vector<double>& rows, std::vector<double>& columns)
{
    rows.clear();
    columns.clear();
    for (int i = 0; i < barrier.GetRowEdgeCount(); ++i)
        rows.push_back(barrier.GetRowEdge(i));
    for (int i = 0; i < barrier.GetColumnEdgeCount(); ++i)
        columns.push_back(barrier.GetColumnEdge(i));
}

// The average-height line and the cell edges of the still contour charts;
// false, with the error's text, when the line fails.
bool AverageHeightLine(CTestInfo& info, double& ahof, double& startTime, double& endTime, std::vector<double>& rows,
                       std::vector<double>& columns)
{
    ahof = 0.0;
    // With no load cells there is no average to compute: the height is 0, the times and edges stay
    // as they were, and this counts as success.
    if (info.m_loadCells.empty())
        return true;
    try {
        ahof = AverageHeightOfForce(info, startTime, endTime);
    } catch (const std::exception& error) {
        // Returns before the edges are refreshed, so after a failure the lists still hold those of
        // an earlier run, if there was one.
        info.m_messages.push_back(error.what());
        return false;
    }
    if (info.m_barrier)
        CellEdges(*info.m_barrier, rows, columns);
    return true;
}

// An index outside the list reads 0 instead of failing, which covers lines asked for before any
// edges were filled.
double At(const std::vector<double>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0.0;
}

// A null z leaves the plot's present Z label in place instead of clearing it.
void Labels(CPlot& plot, const char* title, const char* y, const char* z)
{
    plot.m_title = title;
    plot.m_xLabel = kAcross;
    plot.m_yLabel = y;
    if (z != nullptr)
        plot.m_zLabel = z;
}

} // namespace

bool CPlotBarForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    // The walk's result is dropped: a missing test or an empty grid gives a chart without points,
    // not a failed Compute. The other bar and surface charts do the same.
    if (testInfo)
        WalkGrid(*testInfo, EChart::Bars, kForce, ForceAtFrame(*testInfo), series, names);
    return true;
}

void CPlotBarForce::SetTitles()
{
    Labels(*this, "Barrier Force", "Force (N)", "Height (mm)");
}

bool CPlotBarImpulse::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    // Passing false takes the impulse over the whole curve, whatever time span is set.
    if (testInfo)
        WalkGrid(*testInfo, EChart::Bars, kImpulse, ImpulseOf(*testInfo, false), series, names);
    return true;
}

void CPlotBarImpulse::SetTitles()
{
    Labels(*this, "Impulse", "Impulse (N-s)", "Height (mm) ");
}

bool CPlotBarPeakForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (testInfo)
        WalkGrid(*testInfo, EChart::Bars, kPeakForce, PeakOf, series, names);
    return true;
}

void CPlotBarPeakForce::SetTitles()
{
    Labels(*this, "Peak Force", "Force (N)", "Height (mm) ");
}

bool CPlotContourForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return true;
    WalkGrid(*testInfo, EChart::Contour, kForce, ForceAtFrame(*testInfo), series, names);
    // The scale comes from the whole test, not from the current frame, so it doesn't shift from
    // one animation frame to the next.
    m_low = 0.0;
    m_high = testInfo->m_animate.m_maxForceMagnitude;
    // The edges of the first run stay for the life of the plot.
    if (testInfo->m_barrier && m_rowEdges.empty() && m_columnEdges.empty())
        CellEdges(*testInfo->m_barrier, m_rowEdges, m_columnEdges);
    return true;
}

void CPlotContourForce::SetTitles()
{
    Labels(*this, "Barrier Force", "Height (mm)", "Force (N)");
}

double CPlotContourForce::GetHorizontalLine(int index) const
{
    // There is no average-height line here, so the index goes straight to the edges, unlike in the
    // impulse and peak contours.
    return At(m_rowEdges, index);
}

double CPlotContourForce::GetVerticalLine(int index) const
{
    return At(m_columnEdges, index);
}

bool CPlotContourImpulse::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return true;
    SRange range;
    // Without a grid the range, the average height and the edges keep their earlier values, and
    // the run still counts as a success. Passing true to ImpulseOf ends each cell's impulse at the
    // end of the span.
    if (!WalkGrid(*testInfo, EChart::Contour, kImpulse, ImpulseOf(*testInfo, true), series, names, &range))
        return true;
    m_minValue = range.low;
    m_maxValue = range.high;
    return AverageHeightLine(*testInfo, m_ahof, m_startTime, m_endTime, m_rowEdges, m_columnEdges);
}

void CPlotContourImpulse::SetTitles()
{
    Labels(*this, "Impulse", "Height (mm) ", nullptr);
    // A negative end time means there is no interval to tell, and the plain title stays. Otherwise
    // seconds are shown as milliseconds: 0.01 and 0.08 give "10.0 to 80.0 ms". Labels has just
    // reset the title, so repeated calls don't append the text twice.
    if (m_endTime < 0.0)
        return;
    char text[96];
    std::snprintf(text, sizeof text, ", computed from %.1f to %.1f ms", m_startTime * 1000.0, m_endTime * 1000.0);
    m_title += text;
}

double CPlotContourImpulse::GetHorizontalLine(int index) const
{
    // The average height takes index 0 and moves the edges up by one, so with 5 edges the indices
    // 1 to 5 read edges 0 to 4. GetHorizontalLineCount adds 1 to match.
    return index == 0 ? m_ahof : At(m_rowEdges, index - 1);
}

double CPlotContourImpulse::GetVerticalLine(int index) const
{
    return At(m_columnEdges, index);
}

bool CPlotCountourPeak::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return true;
    SRange range;
    // Peaks are taken over each cell's whole curve; the time span plays no part in them.
    if (!WalkGrid(*testInfo, EChart::Contour, kPeakForce, PeakOf, series, names, &range))
        return true;
    m_minValue = range.low;
    m_maxValue = range.high;
    return AverageHeightLine(*testInfo, m_ahof, m_startTime, m_endTime, m_rowEdges, m_columnEdges);
}

void CPlotCountourPeak::SetTitles()
{
    Labels(*this, "Peak Force", "Height (mm) ", nullptr);
}

double CPlotCountourPeak::GetHorizontalLine(int index) const
{
    // Same shift as in the impulse contour: average height first, then the row edges from index 1.
    return index == 0 ? m_ahof : At(m_rowEdges, index - 1);
}

double CPlotCountourPeak::GetVerticalLine(int index) const
{
    return At(m_columnEdges, index);
}

bool CPlotSurfaceForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return true;
    WalkGrid(*testInfo, EChart::Surface, kForce, ForceAtFrame(*testInfo), series, names);
    // Fixed for the whole test, as in the force contour, so animation frames share one scale.
    m_low = 0.0;
    m_high = testInfo->m_animate.m_maxForceMagnitude;
    return true;
}

void CPlotSurfaceForce::SetTitles()
{
    Labels(*this, "Barrier Force", "Force (N)", "Height (mm)");
}

bool CPlotSurfaceImpulse::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    // Whole-curve impulse, as for the impulse bars; only the impulse contour stops at the span's
    // end.
    if (testInfo)
        WalkGrid(*testInfo, EChart::Surface, kImpulse, ImpulseOf(*testInfo, false), series, names);
    return true;
}

void CPlotSurfaceImpulse::SetTitles()
{
    Labels(*this, "Barrier Impulse", "Impulse (N-s)", "Height (mm)");
}

bool CPlotSurfacePeakForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series,
                                    PlotNames& names)
{
    if (testInfo)
        WalkGrid(*testInfo, EChart::Surface, kPeakForce, PeakOf, series, names);
    return true;
}

void CPlotSurfacePeakForce::SetTitles()
{
    Labels(*this, "Barrier Force", "Peak Force (N)", "Height (mm)");
}

} // namespace dremholt
