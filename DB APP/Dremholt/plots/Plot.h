// Dremholt's plot interface: what every plot computes from the loaded test and how it is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace dremholt {

class CTestInfo;

using PlotSeries = std::vector<std::shared_ptr<yq::CNSignal>>;
using PlotNames = std::vector<std::string>;

// A plot works on copies of the test information's signals (a series may
// share one it does not change) and reports failures as texts in the test
// information's messages: Compute never throws; false keeps the previous
// chart.
class CPlot {
public:
    virtual ~CPlot() = default;

    // ---- how the result is drawn
    virtual bool IsLineGraph() const { return false; }
    virtual bool IsContour() const { return false; }
    virtual bool IsBar3D() const { return false; }
    virtual bool IsSurface() const { return false; }
    // ---- which option bars the main frame shows
    virtual bool HasAnimation() const { return false; }
    virtual bool UsesAccelerometerSelection() const { return false; }
    virtual bool UsesLoadCellSelection() const { return false; }
    virtual bool UsesDisplacementSensor() const { return false; }
    virtual bool UsesTimeSpan() const { return false; }

    // Appends the signals to draw and one legend text per signal. The caller
    // hands empty lists.
    virtual bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names);
    // Title and axis labels; may append to the subtitle.
    virtual void SetTitles();
    // 1 when the document's Copy Data applies.
    virtual int CanCopyData() const { return 1; }

    // ---- reference lines (mm), marker line and Z range; 0 out of range
    virtual int GetHorizontalLineCount() const { return 0; }
    virtual double GetHorizontalLine(int) const { return 0.0; }
    virtual int GetVerticalLineCount() const { return 0; }
    virtual double GetVerticalLine(int) const { return 0.0; }
    virtual int GetMarkerPointCount() const { return 0; }
    virtual double GetMarkerX(int) const { return 0.0; }
    virtual double GetMarkerY(int) const { return 0.0; }
    virtual double GetZMin() const { return 0.0; }
    virtual double GetZMax() const { return 0.0; }

    // The samples of the barrier's total force above 50000 N in magnitude,
    // from time zero on: the first and last such index, or 0 and n - 1 when
    // none is; start k and end n - 1 when only sample k is. Always true.
    static bool FindForceSpan(const CTestInfo& testInfo, int& start, int& end);

    std::string m_title;
    std::string m_subtitle;
    std::string m_xLabel;
    std::string m_yLabel;
    std::string m_zLabel;
};

// One entry of the "Plot Type" list.
class CPlotChoice {
public:
    CPlotChoice(int kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}
    CPlotChoice(const CPlotChoice&) = default;
    CPlotChoice& operator=(const CPlotChoice&) = default;
    virtual ~CPlotChoice() = default;

    bool operator==(const CPlotChoice& other) const { return m_kind == other.m_kind && m_text == other.m_text; }

    int m_kind{0};
    std::string m_text;
};

// The plot kinds: the numbers the list items carry.
namespace plotkind {
inline constexpr int kNone = 0;
inline constexpr int kTotalForce = 1;
inline constexpr int kSelectForces = 2;
inline constexpr int kGroupForce = 4;
inline constexpr int kRowForce = 5;
inline constexpr int kColForce = 6;
inline constexpr int kBarForce = 7;
inline constexpr int kBarImpulse = 8;
inline constexpr int kBarPeakForce = 9;
inline constexpr int kContourForce = 10;
inline constexpr int kContourPeak = 11;
inline constexpr int kContourImpulse = 12;
inline constexpr int kSurfaceForce = 13;
inline constexpr int kSurfaceImpulse = 14;
inline constexpr int kSurfacePeakForce = 15;
inline constexpr int kAhof = 18;
inline constexpr int kMomAhof = 19;
inline constexpr int kAhofDisp = 20;
inline constexpr int kMomAhofDisp = 21;
inline constexpr int kAcceleration = 22;
inline constexpr int kVelocity = 23;
inline constexpr int kDisplacement = 24;
inline constexpr int kForceDeflection = 25;
inline constexpr int kEnergy = 26;
// The 3-D kinds whose grid is read by their legend texts, not the barrier's rows.
inline constexpr int kLegendGrid1 = 29;
inline constexpr int kLegendGrid2 = 30;
inline constexpr int kInitialStiffness = 31;
} // namespace plotkind

} // namespace dremholt
