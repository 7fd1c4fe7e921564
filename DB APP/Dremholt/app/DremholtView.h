// Dremholt's chart view: the current plot drawn as a line chart with its reference and marker lines, the chart
// commands, and the requests of the main frame's bars.
#pragma once

#include "platform/chart/Chart.h"
#include "platform/ui/View.h"

#include <vector>

namespace dremholt {

class CDremholtDoc;
class CPlot;

// Line types by the document's line style: 0 alternates i mod 10 with the
// values above 6 raised by 2 (0 to 6, 9, 10, 11, then again); 1 thin (0),
// 2 medium (5), 3 thick (6) solid lines for all.
std::vector<int> LineTypes(int lineStyle, int seriesCount);

// The chart kinds the view keeps.
inline constexpr int kNoChart = -1;
inline constexpr int kLineChart = 1;

class CDremholtView : public platform::ui::CView {
public:
    CDremholtView();
    ~CDremholtView() override;

    CDremholtDoc* GetDocument() const;
    platform::chart::HCHART GetChart() const { return m_hChart; }
    int GetChartKind() const { return m_chartKind; }
    bool IsAnimationRunning() const { return m_animationRunning; }

    void OnInitialUpdate() override;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    // ---- commands
    void OnEditCopy();
    void OnFilePrint();
    void OnSaveGraph();
    void OnCustomizeGraph();
    void OnEditBarrierLayout();

    // ---- the frame's requests
    platform::ui::LRESULT OnPlotKind(platform::ui::WPARAM kind, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectAccelerometers(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnSelectLoadCells(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnDisplacementSensor(platform::ui::WPARAM curveNumber, platform::ui::LPARAM);
    platform::ui::LRESULT OnTimeSpan(platform::ui::WPARAM, platform::ui::LPARAM);

private:
    // Tells the frame once, after the updates that asked for it, to fill its plot list.
    void NotePlotList();
    void Redraw();
    void CreateLineChart();
    void FillLineChart(const CPlot& plot);
    void SetHorizontalLines(const CPlot& plot);
    void SetVerticalLines(const CPlot& plot);
    void SetMarkerLine(const CPlot& plot);
    void ClearMarkerLine();
    void ClearHorizontalLines();
    void ClearVerticalLines();
    void ClearAllLines();
    void MakeChart(int objectType, unsigned style, int id);
    void StopAnimation();
    void Recompute();
    void ShowBand(int band, bool show);
    // The selection holds an agent with a loaded vehicle test.
    bool HasSelectedTest() const;

    std::vector<int> m_lineTypes;
    int m_chartKind{kNoChart};
    platform::chart::HCHART m_hChart{0};
    bool m_animationRunning{false};
    bool m_plotListPending{false};
};

} // namespace dremholt
