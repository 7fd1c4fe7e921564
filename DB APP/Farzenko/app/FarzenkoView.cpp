// Farzenko's chart view.
#include "DB APP/Farzenko/app/FarzenkoView.h"

#include "DB APP/Farzenko/app/Resource.h"
#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"
#include "DB APP/Farzenko/document/FarzenkoDoc.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace farzenko {

namespace ui = platform::ui;
namespace chart = platform::chart;

namespace {

// The look of a new chart, property by value, in the order they are set.
constexpr std::array<std::pair<int, int>, 20> kChartLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                          {3281, 0}, {3200, 1}, {2621, 1}, {3640, 0}, {3401, 0},
                                                          {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1},
                                                          {3208, 1}, {2620, 3}, {2621, 1}, {2620, 3}, {3152, 0}}};

// Above this many values the chart draws in its faster mode.
constexpr long long kManyValues = 10000;
// A COLORREF holds blue, green and red from the high byte to the low one, so the low byte FF is
// full red.
constexpr ui::COLORREF kRed = 0x0000FF;
// Annotation points are taken in pairs: this type marks the first point of a line segment and the
// next constant its end.
constexpr int kSegmentStart = 39;
constexpr int kSegmentEnd = 45;
constexpr int kChartId = 1;

} // namespace

// The shift travels as the bit pattern of the double, not as a converted number. A plain cast to
// an integer would cut 0.0125 s to 0. This needs a WPARAM that is 64 bits wide.
ui::WPARAM ShiftToMessage(double seconds)
{
    return static_cast<ui::WPARAM>(std::bit_cast<std::uint64_t>(seconds));
}

// Reverses ShiftToMessage exactly, so sign and fraction come back without rounding. A message that
// carries an ordinary integer must not be read with it.
double ShiftFromMessage(ui::WPARAM bits)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(bits));
}

// The messages registered here bring the choices made in the frame's bars to the view. The answers
// go the other way, through PostToFrame.
CFarzenkoView::CFarzenkoView()
{
    AddMessage(WM_SELECT_PLOT, &CFarzenkoView::OnSelectPlot);
    AddMessage(WM_SELECT_SENSOR, &CFarzenkoView::OnSelectDisplacementSensor);
    AddMessage(WM_CHANGE_REGION, &CFarzenkoView::OnChangeDisplacementRegion);
    AddMessage(WM_APPLY_TIME_SHIFT, &CFarzenkoView::OnApplyTimeShift);
    AddMessage(WM_SELECT_ACCELEROMETERS, &CFarzenkoView::OnSelectAccelerometers);
}

// Gives null when there is no document or it is of another class, which is why the handlers test
// the result before they use it.
CFarzenkoDoc* CFarzenkoView::GetDocument() const
{
    return dynamic_cast<CFarzenkoDoc*>(CView::GetDocument());
}

// The message is posted, not sent, so this returns before the frame has handled it. Without a
// parent frame the message is dropped.
void CFarzenkoView::PostToFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (ui::CWnd* frame = GetParentFrame())
        frame->PostMessage(message, wParam, lParam);
}

// The hint decides what happens: after opening, the main window is asked to fill its plot list and
// the chart is left alone; after computing, the chart is made anew; with other hints it is
// removed.
void CFarzenkoView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    if (lHint == CFarzenkoDoc::kHintOpened) {
        if (ui::CWnd* main = ui::AfxGetMainWnd())
            main->PostMessage(WM_FILL_PLOT_TYPES, 0, 0);
        return;
    }
    if (lHint == CFarzenkoDoc::kHintComputed) {
        // The order matters: loading needs the handle that CreateChart stores in the document, and
        // the rebuild needs the loaded data.
        CreateChart();
        LoadChartData();
        chart::ChartRebuild(doc->m_hChart);
    } else {
        DestroyChart();
    }
    Invalidate(true);
}

// The chart handle is kept in the document and set back to 0 here, so that later checks see that
// there is no chart and a second call does nothing.
void CFarzenkoView::DestroyChart()
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0)
        return;
    chart::ChartDestroy(doc->m_hChart);
    doc->m_hChart = 0;
}

void CFarzenkoView::CreateChart()
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const ui::CRect client = GetClientRect();
    // The old chart has to go before the new handle overwrites m_hChart, or nothing could destroy
    // it any more.
    DestroyChart();
    doc->m_hChart = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, client, this, kChartId);
    const chart::HCHART h = doc->m_hChart;
    // The settings are applied in the order of the table, in which some properties occur more than
    // once, so it must not be turned into a map or sorted.
    for (const auto& [property, value] : kChartLook)
        chart::ChartSetInt(h, property, value);
    // The value that fills up short curves in the arrays is given to the chart as its null value
    // for both axes, so that the padding is not drawn as points.
    const double null = doc->GetArrays().nullValue;
    chart::ChartSetArray(h, chart::prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(h, chart::prop::NullX, std::span<const double>(&null, 1));
}

// Without a chart, data or a plot this does nothing, and the chart stays as CreateChart left it.
// The helpers called at the end rely on these checks and do not repeat them.
void CFarzenkoView::LoadChartData()
{
    const CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_hChart == 0 || doc->GetArrays().IsEmpty() || !doc->GetPlot())
        return;
    const yqres::CPlotArrays& arrays = doc->GetArrays();
    const chart::HCHART h = doc->m_hChart;
    // The two counts give the shape in which the flat X and Y arrays are to be read, so they are
    // set before the data.
    chart::ChartSetInt(h, chart::prop::CurveCount, arrays.curveCount);
    chart::ChartSetInt(h, chart::prop::PointCount, arrays.pointCount);
    // One factor is widened before the multiplication, so a large product cannot overflow an int.
    // Five curves of 2000 points give 10000, which still takes the setting 3; with 2001 points it
    // is 10005 and takes 10.
    const long long values = static_cast<long long>(arrays.curveCount) * arrays.pointCount;
    chart::ChartSetInt(h, 3104, values > kManyValues ? 10 : 3);
    chart::ChartSetInt(h, 3016, 1);
    chart::ChartSetArray(h, chart::prop::XData, std::span<const double>(arrays.x));
    chart::ChartSetInt(h, 3017, 1);
    chart::ChartSetArray(h, chart::prop::YData, std::span<const double>(arrays.y));
    const CPlot& plot = *doc->GetPlot();
    chart::ChartSetText(h, chart::prop::YAxisLabel, plot.GetYAxisTitle());
    chart::ChartSetText(h, chart::prop::XAxisLabel, plot.GetXAxisTitle());
    chart::ChartSetText(h, chart::prop::Title, plot.GetTitle());
    chart::ChartSetText(h, chart::prop::Subtitle, plot.GetSubtitle());
    std::string legends;
    // Each label is followed by a tab, the last one too, so two legends give "A\tB\t". The number
    // of labels is therefore passed along with the text.
    for (const std::string& legend : doc->GetLegends())
        legends += legend + '\t';
    chart::ChartSetTextList(h, chart::prop::CurveLabels, legends, static_cast<int>(doc->GetLegends().size()));
    chart::ChartSetInt(h, chart::prop::YExponent, 0);
    chart::ChartSetInt(h, chart::prop::XExponent, 0);
    chart::ChartRefresh(h);
    // Vertical lines take precedence: a plot that has both shows its lines and not its
    // annotations. A plot with neither has the marks cleared.
    if (plot.GetVerticalLineCount() >= 1)
        ShowVerticalLines();
    else if (plot.GetAnnotationCount() >= 1)
        ShowAnnotations();
    else
        ClearAnnotations();
}

// Must be called with a chart and a plot in the document, as LoadChartData has checked; the
// pointers are used here untested.
void CFarzenkoView::ShowVerticalLines()
{
    const CFarzenkoDoc* doc = GetDocument();
    const CPlot& plot = *doc->GetPlot();
    const chart::HCHART h = doc->m_hChart;
    const int count = plot.GetVerticalLineCount();
    // Types, colours and positions are parallel arrays with one entry per line, so they must keep
    // the same length.
    std::vector<int> types(static_cast<std::size_t>(count), 1);
    std::vector<ui::COLORREF> colours(static_cast<std::size_t>(count), kRed);
    std::vector<double> positions;
    for (int k = 0; k < count; ++k)
        positions.push_back(plot.GetVerticalLine(k));
    chart::ChartSetInt(h, chart::prop::ShowAnnotations, 1);
    chart::ChartSetInt(h, chart::prop::ShowMarkers, 0);
    chart::ChartSetInt(h, chart::prop::LinesInFront, 0);
    chart::ChartSetInt(h, 2623, 1);
    chart::ChartSetInt(h, chart::prop::ShowVLines, 1);
    chart::ChartSetArray(h, chart::prop::VLineTypes, std::span<const int>(types));
    chart::ChartSetArray(h, chart::prop::VLinePositions, std::span<const double>(positions));
    chart::ChartSetArray(h, chart::prop::VLineColours, std::span<const ui::COLORREF>(colours));
    chart::ChartRefresh(h);
}

// Draws the plot's annotation points as red segments. Like ShowVerticalLines, it relies on the
// checks made in LoadChartData.
void CFarzenkoView::ShowAnnotations()
{
    const CFarzenkoDoc* doc = GetDocument();
    const CPlot& plot = *doc->GetPlot();
    const chart::HCHART h = doc->m_hChart;
    const int count = plot.GetAnnotationCount();
    std::vector<int> types;
    std::vector<double> x, y;
    std::vector<ui::COLORREF> colours;
    for (int i = 0; i < count; ++i) {
        // Even points start a segment and odd ones end it, so four points give the two segments 0
        // to 1 and 2 to 3.
        types.push_back(i % 2 == 0 ? kSegmentStart : kSegmentEnd);
        x.push_back(plot.GetAnnotationX(i));
        y.push_back(plot.GetAnnotationY(i));
        colours.push_back(kRed);
    }
    for (const auto& [property, value] :
         std::array<std::pair<int, int>, 5>{{{3208, 0}, {2623, 1}, {3290, 1}, {3223, 1}, {2623, 1}}})
        chart::ChartSetInt(h, property, value);
    chart::ChartSetArray(h, chart::prop::AnnotationTypes, std::span<const int>(types));
    chart::ChartSetArray(h, chart::prop::AnnotationX, std::span<const double>(x));
    chart::ChartSetArray(h, chart::prop::AnnotationY, std::span<const double>(y));
    chart::ChartSetArray(h, chart::prop::AnnotationColours, std::span<const ui::COLORREF>(colours));
    // The vertical and horizontal lines are switched off and their arrays emptied, so that just
    // the segments remain as marks.
    chart::ChartSetInt(h, chart::prop::ShowVLines, 0);
    chart::ChartSetInt(h, chart::prop::ShowHLines, 0);
    chart::ChartSetArray(h, chart::prop::VLineTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::VLinePositions, std::span<const double>());
    chart::ChartSetArray(h, chart::prop::HLineTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::HLinePositions, std::span<const double>());
    chart::ChartRefresh(h);
}

// Besides switching the marks off, this empties their arrays, so that switching them on again
// later does not bring old positions back. The chart handle must be valid.
void CFarzenkoView::ClearAnnotations()
{
    const chart::HCHART h = GetDocument()->m_hChart;
    chart::ChartSetInt(h, chart::prop::ShowAnnotations, 0);
    chart::ChartSetInt(h, 2623, 0);
    chart::ChartSetInt(h, chart::prop::ShowMarkers, 0);
    chart::ChartSetArray(h, chart::prop::AnnotationTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::AnnotationX, std::span<const double>());
    chart::ChartSetArray(h, chart::prop::AnnotationY, std::span<const double>());
    chart::ChartSetInt(h, chart::prop::ShowHLines, 0);
    chart::ChartSetArray(h, chart::prop::HLineTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::HLinePositions, std::span<const double>());
    chart::ChartSetArray(h, chart::prop::HLineColours, std::span<const ui::COLORREF>());
    chart::ChartSetInt(h, chart::prop::ShowVLines, 0);
    chart::ChartSetArray(h, chart::prop::VLineTypes, std::span<const int>());
    chart::ChartSetArray(h, chart::prop::VLinePositions, std::span<const double>());
    chart::ChartSetArray(h, chart::prop::VLineColours, std::span<const ui::COLORREF>());
    chart::ChartRefresh(h);
}

void CFarzenkoView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const CFarzenkoDoc* doc = GetDocument();
    // Sizing can happen before a plot has been computed, when there is no chart yet to lay out.
    if (doc == nullptr || !chart::IsChart(doc->m_hChart))
        return;
    // The layout area is declared as 100 x 100 units, so the rectangle 0, 0, 100, 100 below means
    // the whole of it, whatever the size of the window.
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(doc->m_hChart, chart::prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(doc->m_hChart, chart::prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(doc->m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

ui::LRESULT CFarzenkoView::OnSelectPlot(ui::WPARAM id, ui::LPARAM)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    // The plot has to be made first, because the bands shown below depend on what the new plot
    // answers. It may be null, in which case each of the four bands is hidden.
    doc->CreatePlot(static_cast<int>(id));
    const auto& plot = doc->GetPlot();
    const auto& info = doc->GetTestInfo();
    // Filling the sensor list needs the test's current curve, so both a plot and a test are
    // required here. The region and accelerometer bands need just the plot.
    if (plot && info && plot->ShowsDisplacementSensor())
        PostToFrame(WM_FILL_SENSORS, 0, info->m_DisplacementCurve);
    else
        PostToFrame(WM_HIDE_BAND, kSensorBand);
    PostToFrame(plot && plot->ShowsDisplacementRegion() ? WM_SHOW_BAND : WM_HIDE_BAND, kRegionBand);
    // The stored shift goes with the message that shows the band, packed as bits, so the edit
    // field can match the test.
    if (plot && info && plot->ShowsTimeShift())
        PostToFrame(WM_SHOW_TIME_SHIFT, ShiftToMessage(info->m_TimeShift));
    else
        PostToFrame(WM_HIDE_BAND, kTimeShiftBand);
    PostToFrame(plot && plot->ShowsAccelerometerSelection() ? WM_SHOW_BAND : WM_HIDE_BAND, kAccelerometerBand);
    doc->ComputePlot();
    return 0;
}

ui::LRESULT CFarzenkoView::OnSelectDisplacementSensor(ui::WPARAM curve, ui::LPARAM)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetTestInfo())
        return 0;
    // The new curve is stored before the two computations below, which are to work with it.
    doc->GetTestInfo()->m_DisplacementCurve = static_cast<int>(curve);
    // The stiffness belongs to the sensor: the force-deflection plot shows the new sensor's Kw400.
    doc->ComputeStiffness();
    doc->ComputePlot();
    return 0;
}

ui::LRESULT CFarzenkoView::OnChangeDisplacementRegion(ui::WPARAM, ui::LPARAM)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetTestInfo())
        return 0;
    CTestInfo& info = *doc->GetTestInfo();
    CAhofDispDlg dialog;
    // The dialog edits copies of the two distances, so leaving it by anything but OK keeps the
    // test's region and skips the computation.
    dialog.m_StartDistance = info.m_StartDistance;
    dialog.m_EndDistance = info.m_EndDistance;
    if (dialog.DoModal() != ui::IDOK)
        return 0;
    info.m_StartDistance = dialog.m_StartDistance;
    info.m_EndDistance = dialog.m_EndDistance;
    // The region change recomputes just the plot; unlike a new sensor or time shift, it does not
    // call ComputeStiffness.
    doc->ComputePlot();
    return 0;
}

ui::LRESULT CFarzenkoView::OnApplyTimeShift(ui::WPARAM shiftBits, ui::LPARAM)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetTestInfo())
        return 0;
    CTestInfo& info = *doc->GetTestInfo();
    info.m_TimeShift = ShiftFromMessage(shiftBits);
    // A shift of exactly zero, negative zero included, turns shifting off, so the flag follows
    // from the value and the two cannot disagree.
    info.m_TimeShiftOn = info.m_TimeShift != 0.0;
    // The stiffness comes before the plot, as in the sensor handler, so that a plot showing it
    // gets the value for the new shift.
    doc->ComputeStiffness();
    doc->ComputePlot();
    return 0;
}

ui::LRESULT CFarzenkoView::OnSelectAccelerometers(ui::WPARAM, ui::LPARAM)
{
    CFarzenkoDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetTestInfo())
        return 0;
    // The dialog is given the test's accelerometer list, and nothing is copied back here after OK,
    // so the choice has to reach the test through that list. Cancelling skips the computation.
    CSelectAccDlg dialog(doc->GetTestInfo()->m_Accelerometers);
    if (dialog.DoModal() == ui::IDOK)
        doc->ComputePlot();
    return 0;
}

} // namespace farzenko
