// Kelvadra's seven plots.
#include "DB APP/Kelvadra/core/Plot.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace kelvadra {

namespace {

// Turns the results of an evaluated criterion into the signals and labels of one of seven plots,
// chosen by number through MakePlot. Compute appends to the caller's lists, in part the
// criterion's own signal objects, and SetTitles then writes the axis texts. Compute has to run
// first, because the bar chart and the impulse plot take their subtitles from what it found. A
// missing signal is left out; the result of Compute then decides whether the chart is emptied
// (true) or keeps its former data (false).
constexpr const char* kTime = "Time (seconds)";
constexpr const char* kForceLabel = "Force (N)";

// Appends the signal with its label when the criterion has it.
bool Append(const std::shared_ptr<yq::CNSignal>& signal, const char* label, SignalList& signals, LabelList& labels)
{
    // A null signal adds neither entry, so signals and labels stay paired by index.
    if (!signal)
        return false;
    signals.push_back(signal);
    labels.emplace_back(label);
    return true;
}

} // namespace

std::vector<CPlotChoice> PlotChoices()
{
    return {{kBarChart, "Bar Chart"},
            {kImpulse, "Impulse"},
            {kLumbarMoment, "Lumbar Moment"},
            {kForce, "Force (all)"},
            {kUpperLowerForce, "Upper / Lower Iliac Force"},
            {kLumbarForce, "Lumbar Force"},
            {kAir, "Abdominal Impulse Ratio"}};
}

bool CPlot::Compute(const YqAutoAbdominalImpulseRatio&, SignalList& signals, LabelList& labels)
{
    signals.clear();
    labels.clear();
    return true;
}

void CPlot::SetTitles()
{
    m_title.clear();
    m_subtitle.clear();
    m_yAxisLabel.clear();
    m_xAxisLabel.clear();
}

std::vector<SBar> IndicatorBars(double ratio, double ratioReference, double minMoment, double momentReference,
                                double maxShear, double shearReference)
{
    std::vector<SBar> bars;
    // A negative value counts by its size: a moment of -62.5 over 125 gives 0.5, and a shear of
    // 5000 over 2500 gives 2.
    const auto bar = [&](const char* label, double value, double reference) {
        if (reference != 0.0)
            bars.push_back({label, std::fabs(value / reference)});
        else if (value == 0.0)
            bars.push_back({label, 0.0});
    };
    bar("AIR", ratio, ratioReference);
    bar("Lumbar Moment", minMoment, momentReference);
    bar("Lumbar Force", maxShear, shearReference);
    return bars;
}

bool CPlotBarChart::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    const std::vector<SBar> bars = IndicatorBars(
        criterion.GetAbdominalImpulseRatio(), criterion.GetRatioReference(), criterion.GetMinLumbarMoment(),
        criterion.GetLumbarMomentReference(), criterion.GetMaxLumbarShear(), criterion.GetLumbarShearReference());
    std::vector<double> values;
    for (const SBar& bar : bars) {
        values.push_back(bar.value);
        labels.push_back(bar.label);
    }
    m_note.clear();
    // The uncomputed case is tested first, because its moment and force references are 0 as well
    // and would otherwise be reported as an unknown dummy.
    if (!criterion.IsComputed())
        m_note = kNothingEvaluated;
    else if (criterion.GetLumbarMomentReference() == 0.0 || criterion.GetLumbarShearReference() == 0.0)
        m_note = kReferencesUnknown;
    // No bar means no signal but still success, so the chart is emptied; the last point number
    // below would be -1.
    if (values.empty())
        return true;
    auto signal = std::make_shared<yq::CNSignal>();
    // The bars become one signal over points 0 to n - 1, so three bars end at point 2; their x
    // data are zeros and carry no position.
    signal->SetNFP(0);
    signal->SetNLP(static_cast<int>(values.size()) - 1);
    signal->SetDEL(0.0);
    signal->SetXType("Category");
    signal->SetXUnits("None");
    signal->SetYUnits("None");
    signal->SetFCUT(100.0);
    signal->SetTestSource("Computed");
    signal->SetTestNumber(0);
    signal->SetData(std::vector<double>(values.size(), 0.0), values, {});
    signals.push_back(signal);
    return true;
}

void CPlotBarChart::SetTitles()
{
    // Clearing comes first, since after the assignments it would wipe them; the note survives it
    // in a field of its own.
    CPlot::SetTitles();
    m_title = "Submarine Indicator Values";
    m_subtitle = m_note;
    m_yAxisLabel = "Ratio to Reference Value";
}

bool CPlotImpulse::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    const bool iliac = Append(criterion.GetIliacImpulseCurve(), "Illiac Impulse", signals, labels);
    // Both calls run before the results are joined; an || over the calls themselves would skip the
    // lumbar curve whenever the iliac one exists.
    const bool lumbar = Append(criterion.GetLumbarImpulseCurve(), "Lumbar Impulse", signals, labels);
    char subtitle[160];
    // Longer text is cut to 159 characters. SetTitles of this plot does not call the base, which
    // would clear the subtitle stored here.
    std::snprintf(subtitle, sizeof subtitle, "Lumbar Impulse %.2f, Illiac Impulse %.2f, Ratio %.2f",
                  criterion.GetLumbarImpulse(), criterion.GetIliacImpulse(), criterion.GetAbdominalImpulseRatio());
    m_subtitle = subtitle;
    return iliac || lumbar;
}

void CPlotImpulse::SetTitles()
{
    m_xAxisLabel = kTime;
    m_yAxisLabel = "Impulse (N-sec)";
}

bool CPlotMoment::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    // The plot gets a signal object of its own, not the criterion's. Without a moment the lists
    // stay empty and the chart is cleared.
    if (const auto moment = criterion.GetLumbarMomentSignal())
        Append(std::make_shared<yq::CNSignal>(*moment), "Lumbar Moment", signals, labels);
    return true;
}

void CPlotMoment::SetTitles()
{
    m_xAxisLabel = kTime;
    m_yAxisLabel = "Moment (N-m)";
}

bool CPlotForce::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    Append(criterion.GetPVLLSignal(), "Left Upper", signals, labels);
    Append(criterion.GetPVLUSignal(), "Left Lower", signals, labels);
    Append(criterion.GetPVRLSignal(), "Right Upper", signals, labels);
    Append(criterion.GetPVRUSignal(), "Right Lower", signals, labels);
    Append(criterion.GetLumbarShearSignal(), "Lumbar Shear", signals, labels);
    return true;
}

void CPlotForce::SetTitles()
{
    m_xAxisLabel = kTime;
    m_yAxisLabel = kForceLabel;
}

bool CPlotUpperLowerForce::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals,
                                   LabelList& labels)
{
    Append(criterion.GetUpperIliacForce(), "Upper", signals, labels);
    Append(criterion.GetLowerIliacForce(), "Lower", signals, labels);
    return true;
}

bool CPlotLumbarForce::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    // False without the shear signal, unlike the other force plots, so the chart keeps its former
    // data.
    return Append(criterion.GetLumbarShearSignal(), "Lumbar Shear", signals, labels);
}

std::shared_ptr<yq::CNSignal> RatioCurve(const yq::CNSignal& lumbarImpulse, const yq::CNSignal& iliacImpulse)
{
    // The copy starts from the lumbar impulse; number and attachment are then replaced, as the
    // ratio is no recorded channel.
    auto ratio = std::make_shared<yq::CNSignal>(lumbarImpulse);
    ratio->SetCurveNumber(0);
    ratio->SetSensorAttachment("Abdominal Impulse Ratio");
    const std::vector<double>& lumbar = lumbarImpulse.GetYData();
    const std::vector<double>& iliac = iliacImpulse.GetYData();
    std::vector<double> values(lumbar.size(), 0.0);
    // Close to a zero iliac impulse the quotient would grow without bound. For example, 3 over
    // -1.5 gives -2, while 3 over 0.005 stays 0.
    for (std::size_t i = 0; i < lumbar.size(); ++i)
        if (i < iliac.size() && std::fabs(iliac[i]) > 0.01)
            values[i] = lumbar[i] / iliac[i];
    ratio->GetYData() = std::move(values);
    // The y data was replaced directly, so the minimum and maximum have to be worked out again.
    ratio->ComputeMinMax();
    return ratio;
}

bool CPlotAir::Compute(const YqAutoAbdominalImpulseRatio& criterion, SignalList& signals, LabelList& labels)
{
    const auto lumbar = criterion.GetLumbarImpulseCurve();
    const auto iliac = criterion.GetIliacImpulseCurve();
    // The ratio needs both curves, whereas the impulse plot is content with one of them.
    if (lumbar && iliac)
        Append(RatioCurve(*lumbar, *iliac), "AIR", signals, labels);
    return true;
}

void CPlotAir::SetTitles()
{
    m_xAxisLabel = kTime;
    m_yAxisLabel = "Impulse Ratio";
}

std::shared_ptr<CPlot> MakePlot(int kind)
{
    switch (kind) {
    case kBarChart:
        return std::make_shared<CPlotBarChart>();
    case kImpulse:
        return std::make_shared<CPlotImpulse>();
    case kLumbarMoment:
        return std::make_shared<CPlotMoment>();
    case kForce:
        return std::make_shared<CPlotForce>();
    case kUpperLowerForce:
        return std::make_shared<CPlotUpperLowerForce>();
    case kLumbarForce:
        return std::make_shared<CPlotLumbarForce>();
    case kAir:
        return std::make_shared<CPlotAir>();
    // SelectPlot takes the null as no current plot and stores kNoPlot.
    default:
        return nullptr;
    }
}

} // namespace kelvadra
