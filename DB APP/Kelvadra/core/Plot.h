// Kelvadra's plots: each kind picks or derives the signals it shows from the evaluated criterion and tells the view
// whether it is an x-y plot or the bar chart and which reference lines it draws.
#pragma once

#include "criteria/auto/AutoAbdominalImpulseRatio.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace kelvadra {

using SignalList = std::vector<std::shared_ptr<yq::CNSignal>>;
using LabelList = std::vector<std::string>;

enum EPlotKind {
    kNoPlot = 0,
    kBarChart = 1,
    kImpulse = 2,
    kLumbarMoment = 3,
    kForce = 4,
    kUpperLowerForce = 5,
    kLumbarForce = 6,
    kAir = 7,
};

// One entry of the "Plot Type" list.
class CPlotChoice {
public:
    CPlotChoice(int kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}
    int GetKind() const { return m_kind; }
    const std::string& GetText() const { return m_text; }

private:
    int m_kind;
    std::string m_text;
};

// The seven kinds in list order, "Bar Chart" first.
std::vector<CPlotChoice> PlotChoices();

// Compute appends to the lists it is given (the document empties them), one
// label per signal; the bar chart's one signal has one label per bar. The
// channel signals are the criterion's own objects, processed in place.
class CPlot {
public:
    virtual ~CPlot() = default;

    virtual bool IsXYPlot() const { return false; }
    virtual bool IsBarChart() const { return false; }
    virtual bool GetShowFlag() const { return false; }
    // False when the kind found nothing to show and the chart keeps what it shows.
    virtual bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels);
    virtual void SetTitles();
    virtual int GetLineCount() const { return 0; }
    virtual double GetLineValue(int) const { return 0.0; }
    virtual int GetSegmentCount() const { return 0; }
    virtual double GetSegmentX(int) const { return 0.0; }
    virtual double GetSegmentY(int) const { return 0.0; }

    const std::string& GetTitle() const { return m_title; }
    const std::string& GetSubtitle() const { return m_subtitle; }
    const std::string& GetYAxisLabel() const { return m_yAxisLabel; }
    const std::string& GetXAxisLabel() const { return m_xAxisLabel; }

protected:
    std::string m_title;
    std::string m_subtitle;
    std::string m_yAxisLabel;
    std::string m_xAxisLabel;
};

// The indicator values against their references: |AIR / 2|, |Mmin / 125|,
// |Fmax / 2500| for the accepted dummy. A value whose reference is unknown
// (0: another dummy) has no bar and the subtitle says so. A criterion that
// computed nothing (a component test, a missing channel) has the three bars
// at 0: the ratio over its reference of 1, and the moment and the force, 0,
// over their references of 0; the subtitle says that nothing was evaluated.
class CPlotBarChart : public CPlot {
public:
    bool IsBarChart() const override { return true; }
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    void SetTitles() override;

    static constexpr const char* kReferencesUnknown =
        "References unknown for this dummy: Lumbar Moment and Lumbar Force not shown";
    static constexpr const char* kNothingEvaluated = "Nothing was evaluated: no indicator values";

private:
    std::string m_note;
};

class CPlotImpulse : public CPlot {
public:
    bool IsXYPlot() const override { return true; }
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    void SetTitles() override;
};

class CPlotMoment : public CPlot {
public:
    bool IsXYPlot() const override { return true; }
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    void SetTitles() override;
    int GetLineCount() const override { return 1; }
    double GetLineValue(int) const override { return -125.0; }
};

class CPlotForce : public CPlot {
public:
    bool IsXYPlot() const override { return true; }
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    void SetTitles() override;
};

// The two iliac sums; the two further references (-200, -600) are answered but not drawn.
class CPlotUpperLowerForce : public CPlotForce {
public:
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    double GetLineValue(int index) const override { return index == 0 ? -200.0 : index == 1 ? -600.0 : 0.0; }
};

class CPlotLumbarForce : public CPlotForce {
public:
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    int GetLineCount() const override { return 1; }
    double GetLineValue(int) const override { return 2500.0; }
};

// The ratio curve: lumbar impulse / iliac impulse point by point where the
// iliac impulse's magnitude exceeds 0.01, else 0, and 0 past the iliac curve.
class CPlotAir : public CPlot {
public:
    bool IsXYPlot() const override { return true; }
    bool Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels) override;
    void SetTitles() override;
    int GetLineCount() const override { return 2; }
    double GetLineValue(int index) const override { return index == 0 ? 2.0 : -2.0; }
};

// The bars of the chart in order, each with its label: |ratio / ratio
// reference|, |smallest moment / moment reference|, |largest shear / shear
// reference|. Over a reference of 0 a value of 0 gives a bar of 0 and any
// other value no bar, so that no bar is infinite or not a number.
struct SBar {
    std::string label;
    double value{0.0};
};
std::vector<SBar> IndicatorBars(double ratio, double ratioReference, double minMoment, double momentReference,
                                double maxShear, double shearReference);

// The ratio curve of the two impulse curves (Compute of CPlotAir).
std::shared_ptr<yq::CNSignal> RatioCurve(const yq::CNSignal& lumbarImpulse, const yq::CNSignal& iliacImpulse);

// The plot of a kind; empty for any other number.
std::shared_ptr<CPlot> MakePlot(int kind);

} // namespace kelvadra
