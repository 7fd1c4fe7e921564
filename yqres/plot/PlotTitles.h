// The chart texts of a signal list: title, subtitle (or the curve labels) and the two axis labels.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace yq {
class CNSignal;
}

namespace yqres {

// The longest title a chart is given.
inline constexpr std::size_t kMaxPlotTitle = 240;

struct CPlotTitles {
    std::string title;
    std::string subtitle;
    std::string yLabel;
    std::string xLabel;
};

// What names a curve of several: its file name, or "Curve Number: n"; some
// programs try the signal's label between the two.
enum class ECurveLabel {
    FileName,
    FileNameOrSignalLabel,
};

// The texts by the number of signals. None: all four empty. One: the title
// "Test: t - Curve Number: c - SENATT" (each part only when its number is above
// 0; "Current Plot" when neither is) cut to 240 characters, the subtitle
// "Ymin %.3f @ %.2f, Ymax %.3f @ %.2f" of its peaks, and the axis labels
// "TYPE - UNITS" with the "Unknown" texts for an empty type or units. Several:
// no title, the axis labels the common units or "Mixed Y Axis Units" / "Mixed
// X Axis Units", and the subtitle the curve labels, each ended by a TAB.
// Numbers are written in the "C" locale. An empty pointer counts as a signal
// without samples and without header values.
CPlotTitles UpdateTitles(std::span<const std::shared_ptr<yq::CNSignal>> signals,
                         ECurveLabel labels = ECurveLabel::FileName);

// The one-signal parts, for programs that build titles of their own.
std::string PlotTitle(const yq::CNSignal& signal);
std::string PeaksSubtitle(const yq::CNSignal& signal);
std::string YAxisLabel(const yq::CNSignal& signal);
std::string XAxisLabel(const yq::CNSignal& signal);

} // namespace yqres
