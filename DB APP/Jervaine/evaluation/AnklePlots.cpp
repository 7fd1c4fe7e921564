// Jervaine's plot contents and copies.
#include "DB APP/Jervaine/evaluation/AnklePlots.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace jervaine {

namespace {

using S = YqAutoJervaine;

// Curves stand on a white chart: a green of 160 (not the full 255) and an olive (not the yellow of 198 red and
// green) keep a thin line plain to see on it.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00A000;
constexpr Colour kBlue = 0xFF0000;
// Values are 0x00BBGGRR, so 0x0000C6 is a red of 198 and 0x008080 is red and green of 128, the
// olive. The position matters: LeftRight takes entry k for row k of its table, and YZPlot takes
// entry 0.
constexpr Colour kCrossColours[] = {0x0000C6, 0xC6C600, 0x008080, 0x00C600};
// Indexed by axis, 0 for X to 2 for Z, which is also a slot's distance from its foot's X slot.
constexpr const char* kAxisLabels[] = {"Eversion (X-Axis)", "Dorsiflexion (Y-Axis)", "Internal Rotation (Z-Axis)"};

// A signal that is present but holds no samples counts as missing too. The builders ask this
// before they call Y, Cross or AddMarkers, which dereference the signal or read its first and last
// sample unchecked.
bool Has(const CAnkleEvaluation& e, int slot)
{
    const auto& signal = e.GetSignal(slot);
    return signal && !signal->GetYData().empty();
}

// Requires a signal in the slot, since the pointer is not tested here. The reference points into
// the signal, so it is valid as long as the evaluation keeps that signal.
const std::vector<double>& Y(const CAnkleEvaluation& e, int slot) { return e.GetSignal(slot)->GetYData(); }

// A cross curve of one slot's values against another's, up to the shorter.
SCurve Cross(const CAnkleEvaluation& e, int xSlot, int ySlot, Colour colour, std::string label, int axis)
{
    SCurve curve;
    // Samples are paired by index, not by time. With 5 and 3 samples n is 3, and both vectors get
    // 3 values, so that x and y stay equally long.
    const std::size_t n = std::min(Y(e, xSlot).size(), Y(e, ySlot).size());
    curve.x.assign(Y(e, xSlot).begin(), Y(e, xSlot).begin() + static_cast<std::ptrdiff_t>(n));
    curve.y.assign(Y(e, ySlot).begin(), Y(e, ySlot).begin() + static_cast<std::ptrdiff_t>(n));
    curve.colour = colour;
    curve.label = std::move(label);
    curve.axis = axis;
    return curve;
}

// Start, maximum and finish markers of a cross curve.
void AddMarkers(SAnklePlot& plot, const SCurve& curve, const YqJervaine& xRotation, const YqJervaine& yRotation)
{
    // The curve needs at least one point, or front and back would be undefined. Has on both slots
    // ensures it, because the shorter of two non-empty signals still has a sample.
    plot.markers.push_back({curve.x.front(), curve.y.front(), MarkerText("Start", curve.x.front(), curve.y.front()),
                            curve.axis});
    // The point combines the maximum of each rotation by itself. If one peaks at 20 and the other,
    // at another moment, at 10, the marker stands at (20, 10), which need not lie on the curve.
    plot.markers.push_back({xRotation.GetMaximum(), yRotation.GetMaximum(),
                            MarkerText("Max", xRotation.GetMaximum(), yRotation.GetMaximum()), curve.axis});
    plot.markers.push_back(
        {curve.x.back(), curve.y.back(), MarkerText("Finish", curve.x.back(), curve.y.back()), curve.axis});
}

// One curve for each axis that is both checked and has samples. The unit lists grow in step with
// the curves, so they are non-empty whenever a curve exists.
std::optional<SAnklePlot> TimeHistory(const CAnkleEvaluation& e, int kind)
{
    SAnklePlot plot;
    plot.kind = kind;
    // Adding the axis to the foot's X slot reaches Y and Z, which relies on the slots of a foot
    // being consecutive in the order X, Y, Z.
    const int first = kind == kLeftTimeHistory ? S::kLeftX : S::kRightX;
    const Colour colours[] = {kRed, kGreen, kBlue};
    std::vector<std::string> xUnits, yUnits;
    for (int axis = 0; axis < 3; ++axis) {
        const int slot = first + axis;
        if (!e.GetShow(slot) || !Has(e, slot))
            continue;
        const yq::CNSignal& signal = *e.GetSignal(slot);
        SCurve curve;
        curve.x = signal.GetXData();
        curve.y = signal.GetYData();
        // Makes the times as many as the values: surplus times are cut, and lacking ones repeat
        // the last time. Times 0, 1, 2 for 5 values become 0, 1, 2, 2, 2; with no times at all
        // they are all 0.
        curve.x.resize(curve.y.size(), curve.x.empty() ? 0.0 : curve.x.back());
        curve.label = kAxisLabels[axis];
        curve.colour = colours[axis];
        plot.curves.push_back(std::move(curve));
        xUnits.push_back(signal.GetXUnits());
        yUnits.push_back(signal.GetYUnits());
        // A dummy without a limit computes with a limit of 0: no line for it.
        if (const double limit = e.GetRotation(slot)->GetIarv(); limit != 0.0)
            plot.horizontal.push_back({limit, 5, colours[axis]});
    }
    // This must come before the units are compared, because the label helper reads the first entry
    // of its list.
    if (plot.curves.empty())
        return std::nullopt;
    // Equal units of all curves become the axis label as they are; a single differing one replaces
    // the label by the given text, since one axis cannot name two units.
    const auto label = [](const std::vector<std::string>& units, const char* different) {
        return std::all_of(units.begin(), units.end(), [&](const std::string& u) { return u == units.front(); })
                   ? units.front()
                   : std::string(different);
    };
    plot.axes.push_back({label(xUnits, "X Axis Units Different Values"), label(yUnits, "Y Axis Units Different Values")});
    const std::string title = (kind == kLeftTimeHistory ? "Left Ankle: " : "Right Ankle: ") + e.GetTestText();
    plot.subtitle = e.GetOccupantText();
    // A lone curve is named in the title, and curveLabels stays false. With two or three curves
    // the title names just the ankle and test, so the labels have to tell the curves apart.
    if (plot.curves.size() == 1) {
        plot.title = plot.curves.front().label + " - " + title;
    } else {
        plot.title = title;
        plot.curveLabels = true;
    }
    return plot;
}

// Y runs along the horizontal axis and Z along the vertical one. The check boxes are not consulted
// here, unlike in TimeHistory: both signals are needed for a single curve.
std::optional<SAnklePlot> YZPlot(const CAnkleEvaluation& e, int kind)
{
    const int y = kind == kLeftYZ ? S::kLeftY : S::kRightY;
    const int z = kind == kLeftYZ ? S::kLeftZ : S::kRightZ;
    if (!Has(e, y) || !Has(e, z))
        return std::nullopt;
    SAnklePlot plot;
    plot.kind = kind;
    plot.title = (kind == kLeftYZ ? "Left Ankle: Z-Y Plot" : "Right Ankle: Z-Y Plot") + e.GetTestText();
    plot.subtitle = e.GetOccupantText();
    plot.axes.push_back({"Dorsiflexion (Y Axis)", "Internal Rotation (Z Axis)"});
    plot.curves.push_back(Cross(e, y, z, kCrossColours[0], {}, 0));
    // These limits are fixed at 35 either side of zero on the Y values and do not follow GetIarv,
    // so they are drawn even for a dummy whose computed limit is 0.
    plot.vertical = {{-35.0, 5, kRed}, {35.0, 5, kRed}};
    AddMarkers(plot, plot.curves.front(), *e.GetRotation(y), *e.GetRotation(z));
    return plot;
}

// Stacks two charts over the same X quantity, Z on axis 0 and Y on axis 1, with up to two curves
// on each. A pair lacking one of its signals is skipped without dropping the others.
std::optional<SAnklePlot> LeftRight(const CAnkleEvaluation& e)
{
    SAnklePlot plot;
    plot.kind = kLeftRight;
    plot.title = "Left and Right Jervaine";
    plot.subtitle = e.GetTestText() + "  Occupant Location: " + e.GetOccupantLocation() +
                    " - Vehicle Number: " + std::to_string(e.GetVehicleNumber());
    // The order here gives the axis numbers used in the table below; swapping the two entries
    // would put the curves under the wrong labels.
    plot.axes = {{"Eversion (X Axis)", "Internal Rotation (Z Axis)"}, {"Eversion (X Axis)", "Dorsiflexion (Y Axis)"}};
    plot.curveLabels = true;
    const struct {
        int x, y, axis;
        const char* label;
    } curves[] = {{S::kLeftX, S::kLeftZ, 0, "left"},
                  {S::kRightX, S::kRightZ, 0, "right"},
                  {S::kLeftX, S::kLeftY, 1, "left"},
                  {S::kRightX, S::kRightY, 1, "right"}};
    // The colour goes with the row, not with the number of curves drawn so far. With a right ankle
    // only, rows 1 and 3 are drawn and keep the colours they have beside a left ankle.
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& c = curves[k];
        if (!Has(e, c.x) || !Has(e, c.y))
            continue;
        plot.curves.push_back(Cross(e, c.x, c.y, kCrossColours[k], c.label, c.axis));
        AddMarkers(plot, plot.curves.back(), *e.GetRotation(c.x), *e.GetRotation(c.y));
    }
    if (plot.curves.empty())
        return std::nullopt;
    plot.horizontal = {{-35.0, 1, kRed}, {35.0, 1, kRed}};
    plot.vertical = {{-35.0, 5, kRed}, {35.0, 5, kRed}};
    return plot;
}

// Default stream formatting: six significant digits and no trailing zeros, so 0.1234567 gives
// 0.123457, 2.0 gives 2 and 1234567 gives 1.23457e+06.
std::string Number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

std::string MarkerText(const char* what, double x, double y)
{
    // A value that rounds to zero reads "0.0", whatever its sign.
    const auto oneDecimal = [](double value) {
        char text[64];
        // The sign is judged after rounding: -0.04 prints as -0.0 and loses its minus by skipping
        // one character, while -0.06 prints as -0.1 and keeps it.
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(std::strcmp(text, "-0.0") == 0 ? text + 1 : text);
    };
    return std::string(what) + ": (" + oneDecimal(x) + ", " + oneDecimal(y) + ")";
}

// Unlike MarkerText this keeps the sign of a value that rounds to zero: -0.0004 gives -0.000.
std::string ToFixedString(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::optional<SAnklePlot> BuildPlot(const CAnkleEvaluation& evaluation, int kind)
{
    // Both checks are needed. A new evaluation has a criterion but no computations yet, and a
    // dropped criterion can leave earlier computations behind. The builders dereference the
    // rotations without asking again.
    if (!evaluation.HasCriterion() || !evaluation.HasRotations())
        return std::nullopt;
    switch (kind) {
    case kLeftTimeHistory:
    case kRightTimeHistory:
        return TimeHistory(evaluation, kind);
    case kLeftYZ:
    case kRightYZ:
        return YZPlot(evaluation, kind);
    case kLeftRight:
        return LeftRight(evaluation);
    default:
        return std::nullopt;
    }
}

std::string EmptyPlotText(const CAnkleEvaluation& e, int kind)
{
    // Building the plot itself is the test for emptiness, so the text cannot disagree with what
    // BuildPlot draws. Everything below may assume that the kind is valid and has no curve.
    if (kind < kLeftTimeHistory || kind > kLeftRight || BuildPlot(e, kind) || !e.HasCriterion() || !e.HasRotations())
        return {};
    const bool left = kind == kLeftTimeHistory || kind == kLeftYZ;
    const int first = left ? S::kLeftX : S::kRightX;
    // "There is no right ankle Y channel of the checked axis." or "There are no left ankle Y and Z channels."
    const auto noChannels = [&](const std::vector<int>& axes, const char* after) {
        // Joins the axis letters: axes 0, 1, 2 give "X, Y and Z", axes 1, 2 give "Y and Z". The
        // letter is counted up from 'X', so an axis must be 0 to 2.
        std::string letters;
        for (std::size_t i = 0; i < axes.size(); ++i)
            letters += (i == 0 ? "" : i + 1 == axes.size() ? " and " : ", ") + std::string(1, static_cast<char>('X' + axes[i]));
        const bool many = axes.size() > 1;
        return std::string(many ? "There are no " : "There is no ") + (left ? "left" : "right") + " ankle " + letters +
               (many ? " channels" : " channel") + after + ".";
    };
    std::string reason;
    if (kind == kLeftRight) {
        reason = "There is no ankle with an X channel and a Y or Z channel to plot against each other.";
    } else if (kind == kLeftYZ || kind == kRightYZ) {
        // At least one of the two is missing here, or YZPlot would have drawn its curve. Without Z
        // alone the reason reads "There is no left ankle Z channel."
        std::vector<int> missing;
        for (const int axis : {1, 2})
            if (!Has(e, first + axis))
                missing.push_back(axis);
        reason = noChannels(missing, "");
    } else {
        std::vector<int> shown;
        for (int axis = 0; axis < 3; ++axis)
            if (e.GetShow(first + axis))
                shown.push_back(axis);
        // The order decides the reason: first nothing checked, then a foot without any samples,
        // and last a foot that has channels but not the checked ones. With X and Y checked and
        // only Z measured, the last case names X and Y.
        if (shown.empty())
            reason = "No axis is checked: check X, Y or Z to show its curve.";
        else if (!Has(e, first) && !Has(e, first + 1) && !Has(e, first + 2))
            reason = std::string("There are no ") + (left ? "left" : "right") + " ankle channels.";
        else
            reason = noChannels(shown, shown.size() > 1 ? " of the checked axes" : " of the checked axis");
    }
    std::string name;
    for (const CPlotType& type : e.GetPlotTypes())
        if (type.GetKind() == kind)
            name = type.GetName();
    // The text of a numbered test starts with a blank, which would indent the third line.
    std::string test = e.GetTestText();
    if (!test.empty() && test.front() == ' ')
        test.erase(0, 1);
    return name + "\n" + reason + "\n" + (test.empty() ? std::string() : test + " - ") + e.GetOccupantText();
}

// Reads the signals directly, without looking at the check boxes, the criterion or the
// computations. The columns must be listed in the order of the header text above them.
std::string PlotDataText(const CAnkleEvaluation& e, int kind)
{
    std::vector<int> columns;
    std::string text;
    bool withTime = false;
    switch (kind) {
    case kLeftTimeHistory:
    case kRightTimeHistory: {
        const int first = kind == kLeftTimeHistory ? S::kLeftX : S::kRightX;
        const auto& x = e.GetSignal(first);
        text = std::string(kind == kLeftTimeHistory ? "Left Ankle" : "Right Ankle") + "\t\t\t\n" +
               (x ? x->GetXUnits() : std::string()) + "\t" + kAxisLabels[0] + "\t" + kAxisLabels[1] + "\t" +
               kAxisLabels[2] + "\n";
        // The time column and its units come from the foot's X signal for all three axes.
        columns = {first, first + 1, first + 2};
        withTime = true;
        break;
    }
    case kLeftYZ:
    case kRightYZ:
        text = std::string(kind == kLeftYZ ? "Left Ankle" : "Right Ankle") + "\t\n" + kAxisLabels[1] + "\t" +
               kAxisLabels[2] + "\n";
        columns = kind == kLeftYZ ? std::vector<int>{S::kLeftY, S::kLeftZ} : std::vector<int>{S::kRightY, S::kRightZ};
        break;
    case kLeftRight:
        text = std::string("Right Ankle\t\t\tLeft Ankle\t\t\n") + kAxisLabels[0] + "\t" + kAxisLabels[1] + "\t" +
               kAxisLabels[2] + "\t" + kAxisLabels[0] + "\t" + kAxisLabels[1] + "\t" + kAxisLabels[2] + "\n";
        // Right comes before left here, the reverse of the slot order, to match the header.
        columns = {S::kRightX, S::kRightY, S::kRightZ, S::kLeftX, S::kLeftY, S::kLeftZ};
        break;
    default:
        return {};
    }
    const auto& first = e.GetSignal(columns.front());
    // The first column sets the number of rows; when its signal is missing the text is the header
    // alone.
    const std::size_t rows = first ? first->GetYData().size() : 0;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line;
        if (withTime)
            line = row < first->GetXData().size() ? Number(first->GetXData()[row]) : std::string();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The tab goes before a cell. With a time column every value needs one, otherwise the
            // first value starts the line; an empty cell keeps its tab, so later columns stay in
            // place.
            if (withTime || c > 0)
                line += '\t';
            const auto& signal = e.GetSignal(columns[c]);
            if (signal && row < signal->GetYData().size())
                line += Number(signal->GetYData()[row]);
        }
        text += line + "\n";
    }
    return text;
}

std::string ResultsCopyText(const SResultsLine& fields, const CAnkleEvaluation& e, bool includeLabels)
{
    // The 26 labels are 6 fields, 12 maxima with their times and 8 minima with theirs. Their order
    // has to follow the three loops below; there is no minimum for Y.
    static const char* const kLabels[] = {
        "TSTNO",   "TSTREF", "VEHNO",   "OCCLOC", "OCCTYP",  "DUMSIZE", "MAX-LX",  "MAX-LXT", "MAX-LY",
        "MAX-LYT", "MAX-LZ", "MAX-LZT", "MAX-RX", "MAX-RXT", "MAX-RY",  "MAX-RYT", "MAX-RZ",  "MAX-RZT",
        "MIN-LX",  "MIN-LXT", "MIN-LZ", "MIN-LZT", "MIN-RX", "MIN-RXT", "MIN-RZ",  "MIN-RZT"};
    std::string text;
    if (includeLabels)
        for (const char* label : kLabels)
            text += std::string(label) + "\t";
    for (const std::string& field : {fields.testNumber, fields.reference, std::to_string(fields.vehicleNumber),
                                     fields.location, fields.type, fields.size})
        text += field + "\t";
    // A foot without channels shows the reset values: zeros.
    const auto value = [&](int slot, double (YqJervaine::*get)() const) {
        // Before the first evaluation the slots hold no computation, and a maximum then reads
        // 0.000 with a time of 0.
        const auto& r = e.GetRotation(slot);
        return r ? ((*r).*get)() : 0.0;
    };
    // Slot order is left X, Y, Z and then right X, Y, Z, the same as the MAX labels.
    for (int slot = 0; slot < S::kSlots; ++slot)
        text += ToFixedString(value(slot, &YqJervaine::GetMaximum)) + "\t" +
                Number(value(slot, &YqJervaine::GetTimeOfMaximum)) + "\t";
    for (const int slot : {S::kLeftX, S::kLeftZ, S::kRightX, S::kRightZ})
        text += ToFixedString(value(slot, &YqJervaine::GetMinimum)) + "\t" +
                Number(value(slot, &YqJervaine::GetTimeOfMinimum)) + "\t";
    return text;
}

} // namespace jervaine
