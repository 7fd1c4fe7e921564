// The force-time plots.
#include "DB APP/Dremholt/plots/ForcePlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <exception>

namespace dremholt {

namespace {

// Membership goes by cell number, not by the cell's place in the load-cell list, so reordering the
// list doesn't change what is selected.
bool IsSelected(const CBarrier& barrier, const CLoadCell& cell)
{
    const std::vector<int>& selected = barrier.GetSelectedCells();
    return std::find(selected.begin(), selected.end(), cell.m_cellNumber) != selected.end();
}

// A cell without a record yields an empty string, so callers can still push a name and keep names
// in step with series.
std::string Senatt(const CLoadCell& cell)
{
    return cell.m_record ? cell.m_record->GetSENATT() : std::string();
}

// Adds the cell's force to the sum (started as a copy of the first cell's);
// false, the failure reported and the sum as it was, when the two do not
// share their time base.
bool AddCell(std::shared_ptr<yq::CNSignal>& sum, const CLoadCell& cell, CTestInfo& info)
{
    // Starting from a copy keeps the additions below out of the first cell's own signal. The
    // cell's signal is dereferenced unchecked, so callers test m_signal first.
    if (!sum) {
        sum = std::make_shared<yq::CNSignal>(*cell.m_signal);
        return true;
    }
    try {
        sum->AddSignal(*cell.m_signal);
        return true;
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
        return false;
    }
}

// Leaves m_subtitle alone, so a subtitle set by Compute outlives the later call of SetTitles.
void ForceAxes(CPlot& plot, const char* title)
{
    plot.m_title = title;
    plot.m_xLabel = "Time (Seconds)";
    plot.m_yLabel = "Force (N)";
    plot.m_zLabel.clear();
}

// One sum per index of the cells that the place function puts there.
template <class Place, class Label>
bool SumBy(CTestInfo& info, int count, Place place, Label label, PlotSeries& series, PlotNames& names)
{
    // Rescans the whole cell list for each index, so the sums come out in index order whatever the
    // order of the cells. A cell placed outside 0 to count - 1 enters no sum.
    for (int index = 0; index < count; ++index) {
        std::shared_ptr<yq::CNSignal> sum;
        // AddCell's result can be ignored here: a cell that fails has already left its message,
        // and the sum goes on with the next one.
        for (const auto& cell : info.m_loadCells)
            if (cell && cell->m_signal && place(*cell) == index)
                AddCell(sum, *cell, info);
        // An index without usable cells adds neither signal nor name, so the two lists stay
        // parallel; the label still comes from the index, so later rows or columns keep their own
        // numbers.
        if (!sum)
            continue;
        series.push_back(sum);
        names.push_back(label(index));
    }
    return !series.empty();
}

} // namespace

bool CPlotTotalForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo || !testInfo->m_barrier || !testInfo->m_barrier->GetTotalForce())
        return false;
    series.push_back(testInfo->m_barrier->GetTotalForce());
    names.push_back("Total Force");
    return true;
}

void CPlotTotalForce::SetTitles()
{
    ForceAxes(*this, "Barrier Force");
}

bool CPlotSelectForces::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (testInfo && testInfo->m_barrier)
        for (const auto& cell : testInfo->m_loadCells)
            if (cell && cell->m_signal && IsSelected(*testInfo->m_barrier, *cell)) {
                series.push_back(std::make_shared<yq::CNSignal>(*cell->m_signal));
                names.push_back(Senatt(*cell));
            }
    // Rewritten on each run, so going from one selected cell to two clears the old single name.
    m_subtitle = names.size() == 1 ? names.front() : std::string();
    return !series.empty();
}

void CPlotSelectForces::SetTitles()
{
    ForceAxes(*this, "Force(s) on Barrier");
}

// The names list is left untouched; the cells are told in m_subtitle instead, which is replaced
// only when a sum exists.
bool CPlotGroupForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames&)
{
    if (!testInfo || !testInfo->m_barrier)
        return false;
    std::shared_ptr<yq::CNSignal> sum;
    std::string group = "Sum of ";
    bool first = true;
    for (const auto& cell : testInfo->m_loadCells) {
        if (!cell || !cell->m_signal || !IsSelected(*testInfo->m_barrier, *cell))
            continue;
        // The name is appended only after the addition worked: with A, B and C selected and B
        // failing, the subtitle reads "Sum of A, C".
        if (!AddCell(sum, *cell, *testInfo))
            continue;
        group += (first ? "" : ", ") + Senatt(*cell);
        first = false;
    }
    if (!sum)
        return false;
    series.push_back(sum);
    m_subtitle = group;
    return true;
}

void CPlotGroupForce::SetTitles()
{
    ForceAxes(*this, "Barrier Force");
}

bool CPlotRowForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo || !testInfo->m_barrier)
        return false;
    const int rows = testInfo->m_barrier->GetRowCount();
    // Row 0 is the top row, so the label counts backwards: with 4 rows, row 0 becomes "Row 4" and
    // row 3 becomes "Row 1". The series still run from the top row down.
    return SumBy(
        *testInfo, rows, [](const CLoadCell& cell) { return cell.m_row; },
        [rows](int row) { return "Row " + std::to_string(rows - row); }, series, names);
}

void CPlotRowForce::SetTitles()
{
    ForceAxes(*this, "Force by Rows");
    m_subtitle += ", Rows numbered from Ground";
}

bool CPlotColForce::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo || !testInfo->m_barrier)
        return false;
    // Columns are counted from 0 inside and from 1 in the label, so column 0 becomes "Column 1".
    return SumBy(
        *testInfo, testInfo->m_barrier->GetColumnCount(), [](const CLoadCell& cell) { return cell.m_column; },
        [](int column) { return "Column " + std::to_string(column + 1); }, series, names);
}

void CPlotColForce::SetTitles()
{
    ForceAxes(*this, "Force by Columns");
}

} // namespace dremholt
