// What Jervaine's plots show: curves, labels, titles, colours, limit lines and markers; the plotted data and results as text.
#pragma once

#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jervaine {

// Windows colour values, 0x00BBGGRR.
using Colour = std::uint32_t;

struct SCurve {
    std::vector<double> x, y;
    std::string label;
    Colour colour{0};
    int axis{0}; // the stacked axis of the left and right plot
};

struct SLine {
    double position{0};
    int type{0};
    Colour colour{0};
};

struct SMarker {
    double x{0}, y{0};
    std::string text;
    int axis{0};
};

// Per stacked axis: its labels; one axis for every kind but 5.
struct SAxis {
    std::string xLabel, yLabel;
};

struct SAnklePlot {
    int kind{kNoPlot};
    std::string title, subtitle;
    std::vector<SAxis> axes;
    std::vector<SCurve> curves;
    bool curveLabels{false}; // the curves' labels are shown
    std::vector<SLine> horizontal, vertical;
    std::vector<SMarker> markers;
};

// The plot of the evaluation's kind, or none when it has nothing to draw (no
// kind, no computations, every curve without its signals). Each curve keeps
// all samples of its own signals; a cross plot pairs them up to the shorter
// one. A signal the evaluation did not find is left out with its curve and its markers.
// A time history has a line at the limit of each shown axis, none for an axis
// computed without a limit (0: a dummy the limits do not list).
std::optional<SAnklePlot> BuildPlot(const CAnkleEvaluation& evaluation, int kind);

// Why the plot of the kind has nothing to draw, for the view to show in its place, three lines: the plot's
// name, what the occupant's channels lack for it (or that no axis is checked), and the test and occupant.
// Empty when the plot has a curve, for kind 0 and without computations (a failed evaluation was told).
std::string EmptyPlotText(const CAnkleEvaluation& evaluation, int kind);

// "Start: (1.0, -2.5)": a marker's text, numbers with one decimal; one that rounds to zero has no sign.
std::string MarkerText(const char* what, double x, double y);

// Copy Data: the plotted signals as TAB-separated lines by plot kind; empty
// for kind 0. A row runs over the samples of its first signal; the cell of a
// signal that is missing or shorter stays empty.
std::string PlotDataText(const CAnkleEvaluation& evaluation, int kind);

// The results dialog's copy: the 26 fields (with labels 52), each ended by a TAB, no line break.
struct SResultsLine {
    std::string testNumber, reference;
    int vehicleNumber{0};
    std::string location, type, size;
};
std::string ResultsCopyText(const SResultsLine& fields, const CAnkleEvaluation& evaluation, bool includeLabels);

// Fixed notation with three decimals ("12.346").
std::string ToFixedString(double value);

} // namespace jervaine
