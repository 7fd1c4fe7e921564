// Dremholt's chart view: the current plot drawn as a line chart with its reference and marker lines, the chart
// commands, and the requests of the main frame's bars.
#pragma once

#include "platform/chart/Chart.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dremholt {

class CDremholtDoc;
class CPlot;
class CAnimate;

// Line types by the document's line style: 0 alternates i mod 10 with the
// values above 6 raised by 2 (0 to 6, 9, 10, 11, then again); 1 thin (0),
// 2 medium (5), 3 thick (6) solid lines for all.
std::vector<int> LineTypes(int lineStyle, int seriesCount);

// The level step and count of a contour or an animated surface by the
// larger magnitude m of the value range: the step from the leading digit of m
// (u / 40, u / 20, u / 8 or u / 4 of its power of ten u), the count m / step
// + 1 and never below four; a zero range has one flat level of step 1.
struct SLevels {
    double step{1.0};
    int count{1};
};
SLevels ComputeLevels(double zMin, double zMax);
// The blue-green-red ramp of n levels (four at least, so that the middle
// levels' green has a slope), 0x00BBGGRR.
std::vector<platform::chart::COLORREF> LevelColours(int count);

// The chart kinds the view keeps.
inline constexpr int kNoChart = -1;
inline constexpr int kLineChart = 1;
inline constexpr int kBar3DChart = 2;
inline constexpr int kAnimatedContourChart = 3;
inline constexpr int kSurfaceChart = 4;
inline constexpr int kStillContourChart = 5;

// The animation's timer on the view window.
inline constexpr std::uintptr_t kAnimationTimer = 101;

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
    void OnSaveUds();
    void OnSaveAscii();

    // ---- the animation
    void OnAnimationBegin();
    void OnAnimationPrevious();
    void OnAnimationRun();
    void OnAnimationNext();
    void OnAnimationEnd();
    void OnAnimationProperties();
    void OnAnimationMovie();
    void OnTimer(std::uintptr_t id) override;
    // The chart title: for an animated plot "%s - %.1f ms" with the time of the current frame.
    std::string FrameTitle(const CPlot& plot) const;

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
    void PrepareBar3DChart(const CPlot& plot);
    void FillBar3DChart(const CPlot& plot);
    void CreateContourChart(const CPlot& plot);
    void FillContourChart(const CPlot& plot);
    void PrepareSurfaceChart(const CPlot& plot);
    void FillSurfaceChart(const CPlot& plot);
    // The background colours of the 3-D charts by the document's style.
    void SetBackground(bool surface);
    void SetLevelColours(int count);
    // The X, Y and Z arrays as floats; false when they hold fewer values than the grid.
    bool CopyToFloats();
    std::string LegendList() const;
    void MakeChart(int objectType, unsigned style, int id);
    void StopAnimation();
    void StartAnimation();
    void ShowFrame();
    // Stops the animation, moves the frame and shows it.
    void Step(void (CAnimate::*move)());
    CAnimate* Animation() const;
    void Recompute();
    void ShowBand(int band, bool show);
    // The selection holds an agent with a loaded vehicle test.
    bool HasSelectedTest() const;

    std::vector<int> m_lineTypes;
    std::vector<platform::chart::COLORREF> m_levelColours;
    std::vector<float> m_xValues;
    std::vector<float> m_yValues;
    std::vector<float> m_zValues;
    int m_chartKind{kNoChart};
    platform::chart::HCHART m_hChart{0};
    bool m_animationRunning{false};
    bool m_plotListPending{false};
};

} // namespace dremholt
