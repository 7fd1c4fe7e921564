// Morvatch's plots: each kind computes its curves from the roof test's
// displacement and force curves, writes the chart's titles and tells which
// setting bars and reference lines apply.
#pragma once

#include "yq/model/ComTest.h"
#include "yq/signal/NSignal.h"

#include <memory>
#include <string>
#include <vector>

namespace yq::morvatch {

using Curve = std::shared_ptr<CNSignal>;
using Curves = std::vector<Curve>;

// Displacement in mm, force in N, time in s, work in N mm; gravity as the evaluation uses it.
inline constexpr double kGravity = 9.816;

enum EPlotKind {
    kNoPlot = 0,
    kTotalForce = 1,
    kIndividualForces = 2,
    kDisplacement = 3,
    kForceDisplacement = 4,
    kSwrDisplacement = 5,
    kWork = 6,
    kWorkDisplacement = 7,
    kIndividualWorkDisplacement = 8,
};

// The largest Y (the first sample holding it) and its X as the X values stand;
// false without samples.
bool FindPeak(const CNSignal& curve, double& peak, double& at);
// The largest Y among the samples with 0 <= X < limit (the cut to the window
// from 0 to limit); false when the curve's largest X is not above the limit.
bool FindWindowPeak(const CNSignal& curve, double limit, double& peak, double& at);
// A number in the standard stream's default form (six significant digits).
std::string Number(double value);

class CPlot {
public:
    virtual ~CPlot() = default;

    virtual bool HasChart() const { return false; }
    virtual bool UsesDisplacementSelection() const { return false; }
    virtual bool UsesForceSelection() const { return false; }
    virtual bool UsesVehicleWeight() const { return false; }
    virtual bool UsesCriticalDisplacement() const { return false; }
    virtual int GetLineCount() const { return 0; }
    virtual double GetLineValue(int) const { return 0.0; }
    // Empties the title and both axis titles (not the subtitle).
    virtual void SetTitles();
    // Fills the output with the curves to show; false keeps the former result on the chart.
    virtual bool Compute(Curves& output);

    void SetTest(std::shared_ptr<CComTest> test) { m_test = std::move(test); }
    void SetDisplacementCurves(const Curves& curves) { m_displacements = curves; }
    void SetForceCurves(const Curves& curves) { m_forces = curves; }
    void SetVehicleWeight(double kg) { m_vehicleWeight = kg; }
    double GetVehicleWeight() const { return m_vehicleWeight; }
    void SetCriticalDisplacement(double mm) { m_criticalDisplacement = mm; }
    double GetCriticalDisplacement() const { return m_criticalDisplacement; }
    const std::string& GetTitle() const { return m_title; }
    const std::string& GetSubtitle() const { return m_subtitle; }
    const std::string& GetXAxisTitle() const { return m_xAxisTitle; }
    const std::string& GetYAxisTitle() const { return m_yAxisTitle; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

    // ---- the evaluation steps of the kinds
    // The included force curves summed into result (a new curve); a curve
    // whose sampling differs is left out with a message. False when none is included.
    bool SumSelectedForces(Curve& result);
    // The included displacement curves averaged over the window from 0 to the
    // sum's largest X; returns how many entered (0: none, or the cut failed).
    int AverageSelectedDisplacements(Curve& result);
    // The total force against the averaged displacement, over the samples the
    // two have in common (a difference in length is named in the messages).
    bool ComputeForceDisplacement(Curve& result);
    // The curve's X becomes the values (a shorter list leaves the last X at 0).
    static void ReplaceXWith(CNSignal& curve, const std::vector<double>& values);

protected:
    // The curve cut to the window from time 0 to its largest X; a curve that
    // ends at or before 0 cannot be cut: a message, and false.
    bool CutFromZero(CNSignal& curve, const std::string& what);
    // Pairs curve's samples with values index by index over their common length.
    void PairWith(CNSignal& curve, std::vector<double> values, const std::string& what);
    // The work: the trapezoid integral over X, in N mm; false with the error in the messages.
    bool Integrate(CNSignal& curve);
    // Label and curve name, the legend of the test's own curves.
    static std::string LabelAndName(const CNSignal& curve);
    // "Test: 00302, 2022, ALDERA, SERENO" from the first vehicle record; kept without one.
    void SetTestTitle();
    // "<what> peak at position mm", with the window peak of the critical displacement when it exists.
    void SetDisplacementSubtitle(const std::string& what, const CNSignal& curve, bool windowOnlyAboveZero);

    std::string m_title;
    std::string m_subtitle;
    std::string m_xAxisTitle;
    std::string m_yAxisTitle;
    double m_vehicleWeight{1.0};
    double m_criticalDisplacement{125.0};
    Curves m_displacements;
    Curves m_forces;
    std::vector<std::string> m_messages;
    std::shared_ptr<CComTest> m_test;
};

class CPlotTotalForce : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesForceSelection() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotSelectForces : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesForceSelection() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotDisplacement : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesDisplacementSelection() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotForceDeflection : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesDisplacementSelection() const override { return true; }
    bool UsesForceSelection() const override { return true; }
    bool UsesCriticalDisplacement() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotWeightDeflection : public CPlotForceDeflection {
public:
    bool UsesVehicleWeight() const override { return true; }
    int GetLineCount() const override { return m_lineValue > 0.0 ? 1 : 0; }
    double GetLineValue(int) const override { return m_lineValue; }
    void SetTitles() override;
    bool Compute(Curves& output) override;

private:
    double m_lineValue{0.0};
};

class CPlotEnergy : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesDisplacementSelection() const override { return true; }
    bool UsesForceSelection() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotEnergyDisplacement : public CPlot {
public:
    bool HasChart() const override { return true; }
    bool UsesDisplacementSelection() const override { return true; }
    bool UsesForceSelection() const override { return true; }
    bool UsesCriticalDisplacement() const override { return true; }
    void SetTitles() override;
    bool Compute(Curves& output) override;
};

class CPlotSelectEnergyDisp : public CPlotEnergyDisplacement {
public:
    bool Compute(Curves& output) override;
};

// The plot object of a kind; empty for any other value.
std::shared_ptr<CPlot> MakePlot(int kind);

} // namespace yq::morvatch
