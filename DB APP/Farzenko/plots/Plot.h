// Farzenko's plots: one chart computation per entry of the Plot Type list, the list itself and the factory.
#pragma once

#include "DB APP/Farzenko/model/LoadCell.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace farzenko {

class CTestInfo;

using PlotSeries = std::vector<std::shared_ptr<yq::CNSignal>>;
using PlotLegends = std::vector<std::string>;

// The plot ids: the numbers the Plot Type list's items carry.
namespace plotid {
inline constexpr int kNone = 0;
inline constexpr int kTotalForce = 1;
inline constexpr int kAhofDisp = 4;
inline constexpr int kAcof = 5;
inline constexpr int kAcceleration = 6;
inline constexpr int kVelocity = 7;
inline constexpr int kDisplacement = 8;
inline constexpr int kForceDeflection = 9;
inline constexpr int kEnergy = 10;
inline constexpr int kEnergyDisplacement = 11;
} // namespace plotid

// A plot works on copies of the test record's signals and never throws: a
// failed signal operation is a text in the record's m_Messages. It keeps no
// signals between computations, only its titles and the scalar results its
// titles and line annotations need.
class CPlot {
public:
    CPlot() = default;
    CPlot(const CPlot&) = default;
    CPlot& operator=(const CPlot&) = default;
    virtual ~CPlot() = default;

    const std::string& GetTitle() const { return m_Title; }
    const std::string& GetSubtitle() const { return m_Subtitle; }
    const std::string& GetYAxisTitle() const { return m_YAxisTitle; }
    const std::string& GetXAxisTitle() const { return m_XAxisTitle; }
    void SetTitle(std::string text) { m_Title = std::move(text); }
    void SetSubtitle(std::string text) { m_Subtitle = std::move(text); }
    void SetYAxisTitle(std::string text) { m_YAxisTitle = std::move(text); }
    void SetXAxisTitle(std::string text) { m_XAxisTitle = std::move(text); }

    // Title and axis titles after a computation; the base clears all four.
    virtual void SetTitles();
    virtual bool IsStandardPlot() const { return false; }
    // Which control bands of the main frame the plot needs.
    virtual bool ShowsAccelerometerSelection() const { return false; }
    virtual bool ShowsDisplacementSensor() const { return false; }
    virtual bool ShowsTimeShift() const { return false; }
    virtual bool ShowsDisplacementRegion() const { return false; }
    // Appends the curves and, at the same places, one legend each; the caller
    // hands empty lists. False: nothing to draw, the chart stays as it was.
    virtual bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends);
    // Full-height vertical lines (X) and horizontal lines (Y); no plot has any.
    virtual int GetVerticalLineCount() const { return 0; }
    virtual double GetVerticalLine(int) const { return 0.0; }
    virtual int GetHorizontalLineCount() const { return 0; }
    virtual double GetHorizontalLine(int) const { return 0.0; }
    // Ends of line segments: points 0 and 1 are the first segment, 2 and 3 the second.
    virtual int GetAnnotationCount() const { return 0; }
    virtual double GetAnnotationX(int) const { return 0.0; }
    virtual double GetAnnotationY(int) const { return 0.0; }
    virtual void Finish() {}

    // The first and last 0-based sample of the barrier's total force above
    // 50000 N in magnitude, from time zero on (0 and n - 1 when none is).
    static bool FindForceRegion(const CTestInfo& testInfo, int& start, int& stop);

protected:
    std::string m_Title;
    std::string m_Subtitle;
    std::string m_YAxisTitle;
    std::string m_XAxisTitle;
};

// One entry of the Plot Type list.
class CPlotChoice {
public:
    CPlotChoice() = default;
    CPlotChoice(int index, std::string text) : m_Index(index), m_Text(std::move(text)) {}
    CPlotChoice(const CPlotChoice&) = default;
    CPlotChoice& operator=(const CPlotChoice&) = default;
    virtual ~CPlotChoice() = default;

    bool operator==(const CPlotChoice& other) const { return m_Index == other.m_Index && m_Text == other.m_Text; }

    int m_Index{0};
    std::string m_Text;
};

using PlotChoices = std::vector<CPlotChoice>;

// The plot list by the record's channels: with accelerometers Acceleration,
// Velocity and Displacement (Acceleration chosen); with load cells as well the
// five force plots; with load cells Total Force last, and chosen. Answers the
// chosen id (0 for an empty list).
int BuildPlotChoices(const CTestInfo& testInfo, PlotChoices& choices);

// A new plot of the id, or none for an id without a plot.
std::shared_ptr<CPlot> CreatePlot(int id);

// The document's titles for what the plot left empty. No curve: all four
// empty. One curve: "Test: n" (when its TSTNO is above 0) ", Time Shift: s",
// the peaks "Ymin ... @ ..., Ymax ... @ ...", and the axis titles "TYPE -
// UNITS" with the Unknown texts. Several: the plot's own titles stay.
void SetDefaultTitles(CPlot& plot, const PlotSeries& series, double timeShift);

} // namespace farzenko
