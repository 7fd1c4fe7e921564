// The force-time plots: the barrier's total force, chosen cells one by one or summed, and the sums by rows and columns.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

namespace dremholt {

// Shares the barrier's total force; never changes it.
class CPlotTotalForce : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// A copy of each selected cell's force, in load-cell list order; the
// subtitle is the one cell's SENATT, or empty.
class CPlotSelectForces : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesLoadCellSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// The sum of the selected cells, named in the subtitle ("Sum of A, B");
// a cell whose addition fails is reported and left out of sum and name.
class CPlotGroupForce : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesLoadCellSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// One sum per row with cells, "Row 1" the bottom row.
class CPlotRowForce : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// One sum per column with cells, "Column 1" the leftmost.
class CPlotColForce : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

} // namespace dremholt
