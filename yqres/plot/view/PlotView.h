// The chart pane: the document's plot arrays and texts drawn as one chart, made anew on every change.
#pragma once

#include "platform/ui/View.h"
#include "yqres/plot/PlotArrays.h"
#include "yqres/plot/PlotTitles.h"

#include <cstdint>

namespace yqres {

// What a document gives the chart pane: where the chart's handle is kept
// (the frame's chart commands find it there), the arrays and the texts.
class IPlotSource {
public:
    virtual ~IPlotSource() = default;
    virtual std::uint64_t& ChartHandle() = 0;
    virtual const CPlotArrays& PlotArrays() const = 0;
    virtual const CPlotTitles& PlotTitles() const = 0;
};

// Hint kHintCurves replaces the chart by a new one loaded with the
// document's arrays and texts (one curve: title and subtitle; more: no
// titles, one legend label per curve); any other hint removes the chart.
// The document must be an IPlotSource; without one the pane does nothing.
class CPlotView : public platform::ui::CView {
public:
    static constexpr platform::ui::LPARAM kHintCurves = 100;
    static constexpr int kChartId = 1;

    IPlotSource* GetPlotSource() const;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    void CreateChart();
    void LoadChartData();
    void DestroyChart();
};

} // namespace yqres
