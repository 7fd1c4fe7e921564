// The Jervaine view.
#include "DB APP/Jervaine/ui/JervaineView.h"

#include "DB APP/Jervaine/evaluation/AnklePlots.h"
#include "DB APP/Jervaine/ui/AnkleResults.h"
#include "DB APP/Jervaine/ui/JervaineDoc.h"
#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "yqres/plot/view/NoChartText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace jervaine {

namespace ui = platform::ui;
namespace chart = platform::chart;
namespace prop = chart::prop;

namespace {

// The look of a time-history chart, set once after it is made.
constexpr std::array<std::pair<int, int>, 13> kTimeHistoryLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0},
                                                                {3022, 0}, {3281, 0}, {3200, 1}, {2621, 1},
                                                                {3640, 0}, {3401, 0}, {3416, 0}, {3642, 0},
                                                                {2928, 1}}};
// Compared with the padded total over all curves, not with the length of one: six curves of 2000
// points make 12000 and exceed it.
constexpr int kManyValues = 10000;
// A COLORREF keeps red in its lowest byte, so this is pure red and not blue.
constexpr chart::COLORREF kMarkerColour = 0x0000FF;
constexpr int kMarkerType = 16;

// Ends every item with a TAB, the last one too: "a" and "b" give "a", TAB, "b", TAB. No items give
// an empty string.
std::string TabList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += item + "\t";
    return list;
}

// Copies one field of each line, in order, so that arrays made from the same lines match index by
// index. Callers wrap the returned temporary in a span, which is valid only until the end of that
// call and must not be kept in a variable.
template <class T, class F>
std::vector<T> Column(const std::vector<SLine>& lines, F field)
{
    std::vector<T> values;
    for (const SLine& line : lines)
        values.push_back(static_cast<T>(field(line)));
    return values;
}

} // namespace

// Pairs each command with a rule that enables it. The rules look the document up anew each time
// they run, so they follow its current state, and the handlers do not rely on them but test for
// themselves before acting.
CJervaineView::CJervaineView()
{
    AddCommand(ID_ANGLE_RESULTS, &CJervaineView::OnAngleResults);
    AddUpdateCommandUI(ID_ANGLE_RESULTS, [this](ui::CCmdUI* cmd) {
        const CJervaineDoc* doc = GetDocument();
        cmd->Enable(doc != nullptr && doc->HasCriterion() && doc->HasRotations());
    });
    AddCommand(ID_ERROR_MESSAGES, &CJervaineView::OnErrorMessages);
    AddUpdateCommandUI(ID_ERROR_MESSAGES, [this](ui::CCmdUI* cmd) {
        cmd->Enable(GetDocument() != nullptr && !GetDocument()->GetMessages().empty());
    });
    AddCommand(ID_COPY_PLOT, &CJervaineView::OnCopyPlot);
    AddUpdateCommandUI(ID_COPY_PLOT, [this](ui::CCmdUI* cmd) { cmd->Enable(HasPlot()); });
    AddCommand(ID_COPY_DATA, &CJervaineView::OnCopyData);
    AddUpdateCommandUI(ID_COPY_DATA, [this](ui::CCmdUI* cmd) { cmd->Enable(HasPlot()); });
}

CJervaineView::~CJervaineView() = default;

// Gives null when no document is attached or it is of another type, so callers test the result.
// CreateChart and LoadChart do not, because OnUpdate has already done so before calling them.
CJervaineDoc* CJervaineView::GetDocument() const { return dynamic_cast<CJervaineDoc*>(CView::GetDocument()); }

// Both conditions are needed: the document can have a plot kind while BuildPlot gave nothing to
// draw, and then there is no chart to copy from.
bool CJervaineView::HasPlot() const
{
    const CJervaineDoc* doc = GetDocument();
    return doc != nullptr && chart::IsChart(doc->m_hChart) && doc->GetPlotKind() != kNoPlot;
}

// Replaces the chart as a whole and never alters an existing one. The hint says which kind to
// build, while the document's own plot kind and criterion decide whether anything may be drawn at
// all.
void CJervaineView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    CJervaineDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const int kind = static_cast<int>(lHint);
    std::optional<SAnklePlot> plot;
    // The range test keeps hint 0 and unknown values away from BuildPlot; the plot then stays
    // empty and the old chart is removed below.
    if (doc->GetPlotKind() != kNoPlot && doc->HasCriterion() && kind >= kLeftTimeHistory && kind <= kLeftRight)
        plot = BuildPlot(*doc, kind);
    // The order of the test matters: a chart window is made only once there is a plot for it. The
    // argument asks for the time-history look for the two time-history kinds alone.
    if (plot && CreateChart(kind == kLeftTimeHistory || kind == kRightTimeHistory)) {
        LoadChart(*plot);
        chart::ChartRebuild(doc->m_hChart);
    } else {
        DestroyChart();
    }
    // Repaints the view, so that OnDraw can put its text where a chart has just been removed.
    Invalidate();
}

// The handle lives in the document and is set to 0 after the chart is destroyed, which makes a
// repeated call do nothing and lets the frame see that no chart is left.
void CJervaineView::DestroyChart()
{
    CJervaineDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0)
        return;
    chart::ChartDestroy(doc->m_hChart);
    doc->m_hChart = 0;
}

// Destroys the old chart first, since the document has room for one handle only. When creation
// fails the handle stays 0 and false is returned, so LoadChart is never given a missing chart.
bool CJervaineView::CreateChart(bool look)
{
    CJervaineDoc* doc = GetDocument();
    DestroyChart();
    ui::CRect client;
    GetClientRect(&client);
    doc->m_hChart = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, client, this, IDC_CHART);
    if (doc->m_hChart == 0)
        return false;
    if (look) {
        for (const auto& [property, value] : kTimeHistoryLook)
            chart::ChartSetInt(doc->m_hChart, property, value);
        // The chart takes its null value as an array, so the document's constant is passed as a
        // span of length one, the same for both directions.
        chart::ChartSetArray(doc->m_hChart, prop::NullY, std::span<const double>(&doc->m_chartConstant, 1));
        chart::ChartSetArray(doc->m_hChart, prop::NullX, std::span<const double>(&doc->m_chartConstant, 1));
    }
    return true;
}

// Hands the plot over as flat arrays: all points of the first curve, then all of the second, and
// so on, each block equally long. Point i of curve c therefore stands at c * points + i. It
// expects a chart fresh from CreateChart, as it does not clear lines or markers of an earlier
// plot.
void CJervaineView::LoadChart(const SAnklePlot& plot)
{
    CJervaineDoc* doc = GetDocument();
    const chart::HCHART h = doc->m_hChart;
    // Every curve keeps its own samples: shorter curves are padded with gaps up to the longest.
    std::size_t points = 0;
    for (const SCurve& curve : plot.curves)
        points = std::max(points, curve.y.size());
    const double gap = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> x, y;
    std::vector<chart::COLORREF> colours;
    std::vector<std::string> labels;
    for (const SCurve& curve : plot.curves) {
        x.insert(x.end(), curve.x.begin(), curve.x.end());
        y.insert(y.end(), curve.y.begin(), curve.y.end());
        // Fills the block just added up to the common length. With curves of 3 and 5 samples,
        // points is 5: the first gets 2 gaps and the array grows to 5, then to 10. The length is
        // taken from y alone, so no curve may have more x values than the longest y, or the resize
        // would cut samples off.
        x.resize(x.size() + points - curve.x.size(), gap);
        y.resize(y.size() + points - curve.y.size(), gap);
        colours.push_back(curve.colour);
        labels.push_back(curve.label);
    }
    const int curves = static_cast<int>(plot.curves.size());
    doc->m_subsetCount = curves;
    // The two counts describe how the flat arrays that follow divide into curves.
    chart::ChartSetInt(h, prop::CurveCount, curves);
    chart::ChartSetInt(h, prop::PointCount, static_cast<int>(points));
    chart::ChartSetInt(h, 3104, x.size() > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, prop::XData, std::span<const double>(x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, prop::YData, std::span<const double>(y));
    chart::ChartSetText(h, prop::Title, plot.title);
    chart::ChartSetText(h, prop::Subtitle, plot.subtitle);
    if (plot.axes.size() == 2) {
        // Two stacked axes: the curves of each, its labels working axis by working axis.
        std::array<int, 2> perAxis{};
        // The axis serves directly as an index here, so it must be 0 or 1.
        for (const SCurve& curve : plot.curves)
            ++perAxis[static_cast<std::size_t>(curve.axis)];
        // An axis without curves is dropped. Counts of 3 and 2 keep two axes; counts of 0 and 3
        // leave one axis holding all 3 curves. The counts do not name the curves, so in a two-axis
        // plot those of axis 0 must come first.
        const int axes = perAxis[0] > 0 && perAxis[1] > 0 ? 2 : 1;
        const std::vector<int> counts = axes == 2 ? std::vector<int>{perAxis[0], perAxis[1]} : std::vector<int>{curves};
        chart::ChartSetArray(h, prop::CurvesPerAxis, std::span<const int>(counts));
        chart::ChartSetInt(h, 3111, 1);
        const int firstAxis = perAxis[0] > 0 ? 0 : 1;
        // Runs downwards so that axis 0 is the working axis when the loop ends.
        for (int axis = axes - 1; axis >= 0; --axis) {
            chart::ChartSetInt(h, prop::WorkingAxis, axis);
            // When only one axis is left it is number 0 in the chart, but its labels may belong to
            // the plot's second axis. With counts of 0 and 3, firstAxis is 1 and those labels are
            // used.
            const SAxis& labelsOf = plot.axes[static_cast<std::size_t>(axes == 2 ? axis : firstAxis)];
            chart::ChartSetText(h, prop::YAxisLabel, labelsOf.yLabel);
            chart::ChartSetText(h, prop::XAxisLabel, labelsOf.xLabel);
        }
        // Equal weights share the height evenly among the axes that remain.
        const std::vector<int> heights(static_cast<std::size_t>(axes), 1);
        chart::ChartSetArray(h, prop::AxisHeights, std::span<const int>(heights));
    } else {
        // Any number of axes other than two ends up here and only the first is used, so the plot
        // must have at least one.
        chart::ChartSetText(h, prop::YAxisLabel, plot.axes.front().yLabel);
        chart::ChartSetText(h, prop::XAxisLabel, plot.axes.front().xLabel);
    }
    if (plot.curveLabels)
        chart::ChartSetTextList(h, prop::CurveLabels, TabList(labels), curves);
    chart::ChartSetRun(h, prop::CurveColours, 0, std::span<const chart::COLORREF>(colours));
    // The time-history kinds got their look in CreateChart; the others get one line type for all
    // curves and black on white here.
    if (plot.kind != kLeftTimeHistory && plot.kind != kRightTimeHistory) {
        const std::vector<int> lineTypes(plot.curves.size(), 0);
        chart::ChartSetArray(h, prop::LineTypes, std::span<const int>(lineTypes));
        chart::ChartSetInt(h, prop::GraphForeColour, 0);
        chart::ChartSetInt(h, prop::GraphBackColour, 0xFFFFFF);
    }
    chart::ChartSetInt(h, prop::ShowAnnotations, 1);
    chart::ChartSetInt(h, prop::ShowMarkers, 1);
    chart::ChartSetInt(h, prop::LinesInFront, 1);
    // Position, type and colour go over as three arrays matched by index, so all three must come
    // from the same list in the same order.
    if (!plot.horizontal.empty()) {
        chart::ChartSetArray(h, prop::HLinePositions,
                             std::span<const double>(Column<double>(plot.horizontal, [](const SLine& l) { return l.position; })));
        chart::ChartSetArray(h, prop::HLineTypes,
                             std::span<const int>(Column<int>(plot.horizontal, [](const SLine& l) { return l.type; })));
        chart::ChartSetArray(h, prop::HLineColours, std::span<const chart::COLORREF>(Column<chart::COLORREF>(
                                                        plot.horizontal, [](const SLine& l) { return l.colour; })));
    }
    if (!plot.vertical.empty()) {
        chart::ChartSetArray(h, prop::VLinePositions,
                             std::span<const double>(Column<double>(plot.vertical, [](const SLine& l) { return l.position; })));
        chart::ChartSetArray(h, prop::VLineTypes,
                             std::span<const int>(Column<int>(plot.vertical, [](const SLine& l) { return l.type; })));
        chart::ChartSetArray(h, prop::VLineColours, std::span<const chart::COLORREF>(Column<chart::COLORREF>(
                                                        plot.vertical, [](const SLine& l) { return l.colour; })));
    }
    if (!plot.markers.empty()) {
        chart::ChartSetInt(h, prop::AnnotationTextSize, 70);
        std::vector<int> axes;
        for (std::size_t i = 0; i < plot.markers.size(); ++i) {
            const SMarker& m = plot.markers[i];
            const int index = static_cast<int>(i);
            chart::ChartSetElement(h, prop::AnnotationX, index, m.x);
            chart::ChartSetElement(h, prop::AnnotationY, index, m.y);
            chart::ChartSetElement(h, prop::AnnotationTypes, index, kMarkerType);
            chart::ChartSetElement(h, prop::AnnotationColours, index, kMarkerColour);
            chart::ChartSetElement(h, prop::AnnotationTexts, index, m.text);
            // The axes are gathered first and sent in one array later, because they may still have
            // to be changed once all curves are known.
            axes.push_back(m.axis);
        }
        // Markers of the lower axis stand on it; with one axis left all stand on it.
        bool both = false;
        // Looks for a curve on another axis than the first one. If all curves are on axis 1, that
        // axis became the chart's axis 0 above, so markers asking for 1 are moved to 0 with it.
        // front() is reached only inside the loop and so never on an empty list.
        for (const SCurve& curve : plot.curves)
            both = both || curve.axis != plot.curves.front().axis;
        if (!both)
            std::fill(axes.begin(), axes.end(), 0);
        chart::ChartSetArray(h, prop::AnnotationAxis, std::span<const int>(axes));
    }
    chart::ChartSetInt(h, prop::YExponent, 0);
    chart::ChartSetInt(h, prop::XExponent, 0);
    chart::ChartRefresh(h);
}

// Draws only while there is no chart; with one, the chart's own child window fills the view. The
// text is chosen by the document's plot kind, not by the last hint.
void CJervaineView::OnDraw(ui::CDC* pDC)
{
    const CJervaineDoc* doc = GetDocument();
    if (doc == nullptr || chart::IsChart(doc->m_hChart))
        return;
    ui::CRect client;
    GetClientRect(&client);
    yqres::DrawNoChartText(*pDC, client, EmptyPlotText(*doc, doc->GetPlotKind()));
}

void CJervaineView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const CJervaineDoc* doc = GetDocument();
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout is given in parts of a 100 by 100 grid, so the rectangle 0, 0, 100, 100 means the
    // whole view at any size and cx and cy are not needed here.
    chart::ChartSetInt(doc->m_hChart, prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

void CJervaineView::OnAngleResults()
{
    CJervaineDoc* doc = GetDocument();
    if (doc == nullptr || !doc->HasCriterion() || !doc->HasRotations())
        return;
    CAnkleResults dialog(this);
    const auto fields = doc->GetOccupantFields();
    dialog.SetTestNumber(fields.testNumber);
    dialog.SetReference(fields.reference);
    dialog.SetVehicleNumber(doc->GetVehicleNumber());
    dialog.SetOccupantType(fields.type);
    dialog.SetOccupantLocation(fields.location);
    dialog.SetDummySize(fields.size);
    // The dialog keeps only a pointer to the document's evaluation. DoModal returns before either
    // goes away, and the pointer must be set before it starts.
    dialog.SetEvaluation(doc);
    dialog.DoModal();
}

void CJervaineView::OnErrorMessages()
{
    if (CJervaineDoc* doc = GetDocument())
        doc->ShowMessages();
}

void CJervaineView::OnCopyPlot()
{
    if (HasPlot())
        chart::ChartCopyPicture(GetDocument()->m_hChart, 10000, 5000);
}

void CJervaineView::OnCopyData()
{
    if (!HasPlot())
        return;
    // The text is made from the document's evaluation for the current kind, not read back from the
    // chart with its padding. If it is empty, the clipboard keeps what it held.
    const std::string text = PlotDataText(*GetDocument(), GetDocument()->GetPlotKind());
    if (text.empty())
        return;
    if (!ui::CopyTextToClipboard(text, this))
        ui::AfxMessageBox("Cannot open clipboard.", ui::MB_OK);
}

} // namespace jervaine
