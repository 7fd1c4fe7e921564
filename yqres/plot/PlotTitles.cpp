// The chart texts of a signal list.
#include "yqres/plot/PlotTitles.h"

#include "yq/signal/NSignal.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace yqres {

namespace {

// Builds a chart's title, subtitle and axis labels from its signals. UpdateTitles leaves the texts
// at their defaults for an empty list, describes a single signal in full with its peaks, and for
// several signals gives only the units and a list of curve labels, without setting a title. Fixed
// formats the peaks in the classic locale, so the decimal sign does not change with the user's
// settings.
std::string Fixed(double value, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string AxisLabel(const std::string& type, const std::string& units, const char* unknownType,
                      const char* unknownUnits)
{
    return (type.empty() ? std::string(unknownType) : type) + " - " + (units.empty() ? std::string(unknownUnits) : units);
}

std::string CurveLabel(const yq::CNSignal& signal, ECurveLabel labels)
{
    // The file name wins, the signal label counts only when asked for, and the curve number is the
    // last resort, so the label is never empty.
    if (!signal.GetFileName().empty())
        return signal.GetFileName();
    if (labels == ECurveLabel::FileNameOrSignalLabel && !signal.GetSignalLabel().empty())
        return signal.GetSignalLabel();
    return "Curve Number: " + std::to_string(signal.GetCurveNumber());
}

} // namespace

std::string PlotTitle(const yq::CNSignal& signal)
{
    std::string title;
    // Numbers of zero or less count as not set: test 12 with curve 0 gives just "Test: 12".
    if (signal.GetTestNumber() > 0)
        title = "Test: " + std::to_string(signal.GetTestNumber());
    if (signal.GetCurveNumber() > 0) {
        if (!title.empty())
            title += " - ";
        title += "Curve Number: " + std::to_string(signal.GetCurveNumber()) + " - " + signal.GetSensorAttachment();
    }
    if (title.empty())
        title = "Current Plot";
    if (title.size() > kMaxPlotTitle)
        title.resize(kMaxPlotTitle);
    return title;
}

std::string PeaksSubtitle(const yq::CNSignal& signal)
{
    double minimum = 0.0, timeOfMinimum = 0.0, maximum = 0.0, timeOfMaximum = 0.0;
    // Without peaks all four values go back to zero, and the text reads "Ymin 0.000 @ 0.00" and so
    // on.
    if (!signal.GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum))
        minimum = timeOfMinimum = maximum = timeOfMaximum = 0.0;
    return "Ymin " + Fixed(minimum, 3) + " @ " + Fixed(timeOfMinimum, 2) + ", Ymax " + Fixed(maximum, 3) + " @ " +
           Fixed(timeOfMaximum, 2);
}

std::string YAxisLabel(const yq::CNSignal& signal)
{
    return AxisLabel(signal.GetYType(), signal.GetYUnits(), "Unknown Y Type", "Unknown Y Units");
}

std::string XAxisLabel(const yq::CNSignal& signal)
{
    return AxisLabel(signal.GetXType(), signal.GetXUnits(), "Unknown X Type", "Unknown X Units");
}

CPlotTitles UpdateTitles(std::span<const std::shared_ptr<yq::CNSignal>> signals, ECurveLabel labels)
{
    CPlotTitles titles;
    if (signals.empty())
        return titles;
    // Takes the place of null entries, so the code below can read each signal without a check.
    const yq::CNSignal empty;
    const auto at = [&](std::size_t i) -> const yq::CNSignal& { return signals[i] ? *signals[i] : empty; };
    if (signals.size() == 1) {
        titles.title = PlotTitle(at(0));
        titles.subtitle = PeaksSubtitle(at(0));
        titles.yLabel = YAxisLabel(at(0));
        titles.xLabel = XAxisLabel(at(0));
        return titles;
    }
    titles.yLabel = at(0).GetYUnits();
    titles.xLabel = at(0).GetXUnits();
    for (std::size_t i = 0; i < signals.size(); ++i) {
        const yq::CNSignal& signal = at(i);
        // Each signal is compared with the first, and a mismatch is never undone: g, mm, g stays
        // mixed.
        if (signal.GetYUnits() != at(0).GetYUnits())
            titles.yLabel = "Mixed Y Axis Units";
        if (signal.GetXUnits() != at(0).GetXUnits())
            titles.xLabel = "Mixed X Axis Units";
        titles.subtitle += CurveLabel(signal, labels) + '\t';
    }
    return titles;
}

} // namespace yqres
