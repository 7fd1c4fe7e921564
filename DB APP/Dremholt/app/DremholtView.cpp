// Dremholt's chart view: the line chart made once and refilled, its lines, the chart commands and the bar requests.
#include "DB APP/Dremholt/app/DremholtView.h"

#include "DB APP/Dremholt/app/Resource.h"
#include "DB APP/Dremholt/dialogs/BarrierDialogs.h"
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"
#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgent.h"
#include "yq/signal/NSignal.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/DataSelection.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace dremholt {

namespace ui = platform::ui;
namespace chart = platform::chart;
namespace prop = platform::chart::prop;

namespace {

// The look of a new line chart, property by value, in the order they are set.
constexpr std::array<std::pair<int, int>, 17> kLineChartLook{{{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0},
                                                              {3281, 0}, {3200, 1}, {2621, 1}, {3640, 0}, {3401, 0},
                                                              {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1}, {3223, 1},
                                                              {3208, 1}, {2620, 3}}};

// Above this many values the chart draws in its faster mode.
constexpr long long kManyValues = 10000;

// A COLORREF holds red in its lowest byte and blue in the third, the reverse of the usual RRGGBB
// notation.
constexpr chart::COLORREF kRed = 0x0000FF;

constexpr int kLineChartId = 1;

} // namespace

// Gives one line type per series. Style 0 varies the type from curve to curve, styles 2 and 3 give
// all curves type 5 or 6, and other styles give type 0.
std::vector<int> LineTypes(int lineStyle, int seriesCount)
{
    // A negative count would turn into a huge size in the cast, so it is taken as 0 and the result
    // is empty.
    std::vector<int> types(static_cast<std::size_t>(seriesCount > 0 ? seriesCount : 0), 0);
    for (int i = 0; i < seriesCount; ++i) {
        int type = 0;
        switch (lineStyle) {
        case 0:
            // Cycles through ten types and leaves out 7 and 8: series 6 gets 6, series 7 gets 9,
            // series 9 gets 11, and series 10 starts again at 0.
            type = i % 10;
            if (type > 6)
                type += 2;
            break;
        case 2:
            type = 5;
            break;
        case 3:
            type = 6;
            break;
        default:
            break;
        }
        types[static_cast<std::size_t>(i)] = type;
    }
    return types;
}

// Ties each command and message to its handler. The update handlers look at the document and the
// chart each time they are called, so no state of the menu items has to be kept up to date here.
CDremholtView::CDremholtView()
{
    AddCommand(ui::ID_EDIT_COPY, &CDremholtView::OnEditCopy);
    // Copy asks only for a chart, whereas the save commands below ask for a selected test with
    // signals.
    AddUpdateCommandUI(ui::ID_EDIT_COPY, [this](ui::CCmdUI* cmd) { cmd->Enable(chart::IsChart(m_hChart)); });
    AddCommand(ui::ID_FILE_PRINT, &CDremholtView::OnFilePrint);
    AddCommand(ui::ID_FILE_PRINT_DIRECT, &CDremholtView::OnFilePrint);
    AddCommand(ID_SAVE_GRAPH, &CDremholtView::OnSaveGraph);
    AddUpdateCommandUI(ID_SAVE_GRAPH, [this](ui::CCmdUI* cmd) {
        const CDremholtDoc* doc = GetDocument();
        cmd->Enable(doc != nullptr && HasSelectedTest() && doc->HasSignals());
    });
    AddCommand(ID_CUSTOMIZE_GRAPH, &CDremholtView::OnCustomizeGraph);
    AddCommand(ID_EDIT_BARRIER_LAYOUT, &CDremholtView::OnEditBarrierLayout);
    // These two need the chart as well as the test. OnEditBarrierLayout checks for a barrier
    // itself, so its item can be enabled for a test that has none.
    for (const int id : {ID_CUSTOMIZE_GRAPH, ID_EDIT_BARRIER_LAYOUT})
        AddUpdateCommandUI(id, [this](ui::CCmdUI* cmd) {
            cmd->Enable(GetDocument() != nullptr && HasSelectedTest() && chart::IsChart(m_hChart));
        });
    AddUpdateCommandUI(ID_ANIMATION_RUN, [this](ui::CCmdUI* cmd) { cmd->SetCheck(m_animationRunning ? 1 : 0); });
    AddCommand(ID_SAVE_UDS, &CDremholtView::OnSaveUds);
    AddUpdateCommandUI(ID_SAVE_UDS, [this](ui::CCmdUI* cmd) {
        const CDremholtDoc* doc = GetDocument();
        cmd->Enable(doc != nullptr && HasSelectedTest() && doc->HasSignals());
    });
    AddCommand(ID_SAVE_ASCII, &CDremholtView::OnSaveAscii);
    AddUpdateCommandUI(ID_SAVE_ASCII, [this](ui::CCmdUI* cmd) {
        const CDremholtDoc* doc = GetDocument();
        cmd->Enable(doc != nullptr && HasSelectedTest() && doc->HasSignals());
    });
    AddCommand(ID_ANIMATION_BEGIN, &CDremholtView::OnAnimationBegin);
    AddCommand(ID_ANIMATION_PREVIOUS, &CDremholtView::OnAnimationPrevious);
    AddCommand(ID_ANIMATION_RUN, &CDremholtView::OnAnimationRun);
    AddCommand(ID_ANIMATION_NEXT, &CDremholtView::OnAnimationNext);
    AddCommand(ID_ANIMATION_END, &CDremholtView::OnAnimationEnd);
    AddCommand(ID_ANIMATION_PROPERTIES, &CDremholtView::OnAnimationProperties);
    AddCommand(ID_ANIMATION_MOVIE, &CDremholtView::OnAnimationMovie);
    // These messages carry the requests of the frame's bars; the values they bring travel in the
    // WPARAM.
    AddMessage(WM_PLOT_KIND, &CDremholtView::OnPlotKind);
    AddMessage(WM_SELECT_ACCELEROMETERS, &CDremholtView::OnSelectAccelerometers);
    AddMessage(WM_SELECT_LOAD_CELLS, &CDremholtView::OnSelectLoadCells);
    AddMessage(WM_DISPLACEMENT_SENSOR, &CDremholtView::OnDisplacementSensor);
    AddMessage(WM_TIME_SPAN, &CDremholtView::OnTimeSpan);
    // The view's own note that the frame's plot list is due.
    AddMessage(ui::WM_APP + 16, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // Cleared before the frame is told, so an update that arrives while the frame reads the
        // catalogue posts a new message and is not lost.
        m_plotListPending = false;
        if (auto* frame = dynamic_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd()))
            frame->SendMessage(WM_PLOT_LIST);
        return 0;
    });
}

CDremholtView::~CDremholtView()
{
    // The view owns the chart: MakeChart destroys the earlier one whenever it makes another, and
    // the last one goes here.
    chart::ChartDestroy(m_hChart);
}

// Gives null both when there is no document and when it is of another type, so callers test the
// result before using it.
CDremholtDoc* CDremholtView::GetDocument() const
{
    return dynamic_cast<CDremholtDoc*>(CView::GetDocument());
}

// The document, its data agent and the agent's vehicle test can each be missing; the test counts
// as selected only when all three are there.
bool CDremholtView::HasSelectedTest() const
{
    const CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return false;
    const auto agent = doc->GetDataSelection().GetDataAgent();
    return agent != nullptr && agent->GetVehicleTest() != nullptr;
}

void CDremholtView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // Asks for the plot list once at the start, without waiting for a catalogue hint.
    NotePlotList();
}

void CDremholtView::NotePlotList()
{
    // The message carries nothing: the frame reads the catalogue and the
    // current kind from the document when it comes, so no address of them
    // travels through the queue. Updates in a row are told once.
    if (m_plotListPending)
        return;
    // Keeps the result of the post: if it fails, the flag stays false and the next update tries
    // again. Setting it to true regardless would block the list for good, as only the message's
    // handler clears it.
    m_plotListPending = PostMessage(ui::WM_APP + 16);
}

// A hint of 0 does nothing, the catalogue hint refreshes only the frame's plot list, and any other
// hint draws the plot again.
void CDremholtView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    if (lHint == 0)
        return;
    if (lHint == CDremholtDoc::kHintCatalogue) {
        NotePlotList();
        return;
    }
    Redraw();
}

// Chooses the chart by the kind of plot; the first test that holds wins. Without a document or a
// plot, or with a kind not listed, it returns early and the chart stays as it was.
void CDremholtView::Redraw()
{
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetPlot())
        return;
    const CPlot& plot = *doc->GetPlot();
    if (plot.IsLineGraph()) {
        // A line chart already there is kept and only refilled, so its fixed look is not set again
        // for each plot.
        if (m_chartKind != kLineChart)
            CreateLineChart();
        FillLineChart(plot);
    } else if (plot.IsBar3D()) {
        PrepareBar3DChart(plot);
        FillBar3DChart(plot);
    } else if (plot.IsContour()) {
        // The animated contour is made once and refilled frame by frame; a still one anew.
        if (m_chartKind != kAnimatedContourChart)
            CreateContourChart(plot);
        FillContourChart(plot);
    } else if (plot.IsSurface()) {
        PrepareSurfaceChart(plot);
        FillSurfaceChart(plot);
    } else {
        return;
    }
    // Comes once, after all properties are set, for whichever kind was filled. The widget's update
    // then only queues a repaint.
    chart::ChartRebuild(m_hChart);
    if (QWidget* widget = GetWidget())
        widget->update();
}

// Replaces the view's chart, so there is at most one. It leaves m_chartKind alone: whoever calls
// it has to set that afterwards, or Redraw would take the new chart for one of the former kind.
void CDremholtView::MakeChart(int objectType, unsigned style, int id)
{
    if (m_hChart != 0) {
        chart::ChartDestroy(m_hChart);
        // Zeroed at once, so the member does not hold a destroyed chart while the next is being
        // created.
        m_hChart = 0;
    }
    m_hChart = chart::ChartCreate(objectType, style, GetClientRect(), this, id);
}

// Sets what stays the same for all line plots. Whatever depends on the plot belongs in
// FillLineChart, since this runs only when the chart is made.
void CDremholtView::CreateLineChart()
{
    MakeChart(chart::CHART_SCIENTIFIC, 0, kLineChartId);
    for (const auto& [property, value] : kLineChartLook)
        chart::ChartSetInt(m_hChart, property, value);
    // The properties take arrays, so the one null value goes in as an array of length 1, the same
    // for x and y.
    const double null = yqres::kPlotNullValue;
    chart::ChartSetArray(m_hChart, prop::NullY, std::span<const double>(&null, 1));
    chart::ChartSetArray(m_hChart, prop::NullX, std::span<const double>(&null, 1));
    // From here on Redraw skips this method until a chart of another kind takes its place.
    m_chartKind = kLineChart;
}

// Relies on Redraw having checked that there is a document. The curves lie one after another in
// flat arrays of series times points values. If there is nothing to plot or the arrays are too
// short, it returns before touching the chart.
void CDremholtView::FillLineChart(const CPlot& plot)
{
    const CDremholtDoc& doc = *GetDocument();
    const CDremholtArrays& arrays = doc.GetArrays();
    const int series = arrays.SeriesCount();
    const int points = arrays.PointCount();
    if (series < 1 || points < 1)
        return;
    // Both factors are widened before they are multiplied, as the product of two ints could
    // overflow: 50000 times 50000 is more than an int of 32 bits holds.
    const auto values = static_cast<std::size_t>(series) * static_cast<std::size_t>(points);
    // The spans below take this many values straight from data(), so shorter arrays would be read
    // past their end.
    if (arrays.xy.x.size() < values || arrays.xy.y.size() < values)
        return;
    chart::ChartSetInt(m_hChart, prop::CurveCount, series);
    chart::ChartSetInt(m_hChart, prop::PointCount, points);
    // The total over all curves decides: 4 curves of 2500 points make exactly 10000 and still get
    // 3, one value more gives 10.
    chart::ChartSetInt(m_hChart, 3104, static_cast<long long>(values) > kManyValues ? 10 : 3);
    chart::ChartSetInt(m_hChart, 3016, 1);
    chart::ChartSetArray(m_hChart, prop::XData, std::span<const double>(arrays.xy.x.data(), values));
    chart::ChartSetInt(m_hChart, 3017, 1);
    chart::ChartSetArray(m_hChart, prop::YData, std::span<const double>(arrays.xy.y.data(), values));
    chart::ChartSetText(m_hChart, prop::YAxisLabel, plot.m_yLabel);
    chart::ChartSetText(m_hChart, prop::XAxisLabel, plot.m_xLabel);
    chart::ChartSetText(m_hChart, prop::Title, plot.m_title);
    chart::ChartSetText(m_hChart, prop::Subtitle, plot.m_subtitle);
    std::string legends;
    const PlotNames& names = doc.GetLegends();
    // Each curve adds a tab even when it has no name, so later labels stay with their curves. Two
    // curves with the single name A give "A", tab, tab.
    for (int i = 0; i < series; ++i)
        legends += (static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : std::string()) +
                   "\t";
    chart::ChartSetTextList(m_hChart, prop::CurveLabels, legends, series);
    // Held in a member and not in a local, so the array outlives this call.
    m_lineTypes = LineTypes(doc.GetLineStyle(), series);
    chart::ChartSetArray(m_hChart, prop::LineTypes, std::span<const int>(m_lineTypes));
    // With an exponent of 0 the values are shown unscaled. SetHorizontalLines reads the y exponent
    // back from the chart, so the lines are set after this.
    chart::ChartSetInt(m_hChart, prop::YExponent, 0);
    chart::ChartSetInt(m_hChart, prop::XExponent, 0);
    chart::ChartRefresh(m_hChart);
    // A plot with both kinds shows only its horizontal lines. The last case is needed because the
    // chart is reused: lines of the plot before would otherwise remain.
    if (plot.GetHorizontalLineCount() >= 1)
        SetHorizontalLines(plot);
    else if (plot.GetMarkerPointCount() >= 1)
        SetMarkerLine(plot);
    else
        ClearAllLines();
}

// Draws the plot's levels across the chart in place of markers and vertical lines, which are
// switched off but keep their arrays.
void CDremholtView::SetHorizontalLines(const CPlot& plot)
{
    const int count = plot.GetHorizontalLineCount();
    // Brings the positions to the scale of the axis: with an exponent of 3 the factor is 0.001,
    // and a line at 25000 is placed at 25.
    const double scale = std::pow(10.0, -chart::ChartGetInt(m_hChart, prop::YExponent));
    std::vector<int> types;
    std::vector<double> positions;
    std::vector<chart::COLORREF> colours;
    for (int j = 0; j < count; ++j) {
        positions.push_back(plot.GetHorizontalLine(j) * scale);
        // The first line stands out, with type 1 in red; the others have type 0 in black.
        types.push_back(j == 0 ? 1 : 0);
        colours.push_back(j == 0 ? kRed : 0);
    }
    chart::ChartSetInt(m_hChart, prop::ShowAnnotations, 1);
    chart::ChartSetInt(m_hChart, prop::ShowMarkers, 0);
    chart::ChartSetInt(m_hChart, prop::ShowVLines, 0);
    chart::ChartSetInt(m_hChart, prop::LinesInFront, plot.IsContour() ? 1 : 0);
    chart::ChartSetInt(m_hChart, 2623, 1);
    chart::ChartSetInt(m_hChart, prop::ShowHLines, 1);
    chart::ChartSetArray(m_hChart, prop::HLineTypes, std::span<const int>(types));
    chart::ChartSetArray(m_hChart, prop::HLinePositions, std::span<const double>(positions));
    chart::ChartSetArray(m_hChart, prop::HLineColours, std::span<const chart::COLORREF>(colours));
}

// Works like SetHorizontalLines with the x exponent, but all lines look the same, and markers and
// horizontal lines are left as they are, so they can be shown together.
void CDremholtView::SetVerticalLines(const CPlot& plot)
{
    const int count = plot.GetVerticalLineCount();
    const double scale = std::pow(10.0, -chart::ChartGetInt(m_hChart, prop::XExponent));
    // Types and colours are equal for all lines and are filled at once. All three arrays must have
    // count entries, as the chart matches them by index.
    std::vector<int> types(static_cast<std::size_t>(count), 0);
    std::vector<double> positions;
    std::vector<chart::COLORREF> colours(static_cast<std::size_t>(count), 0);
    for (int j = 0; j < count; ++j)
        positions.push_back(plot.GetVerticalLine(j) * scale);
    chart::ChartSetInt(m_hChart, prop::ShowAnnotations, 1);
    chart::ChartSetInt(m_hChart, prop::ShowVLines, 1);
    chart::ChartSetInt(m_hChart, prop::LinesInFront, plot.IsContour() ? 1 : 0);
    chart::ChartSetInt(m_hChart, 2623, 1);
    chart::ChartSetArray(m_hChart, prop::VLineTypes, std::span<const int>(types));
    chart::ChartSetArray(m_hChart, prop::VLinePositions, std::span<const double>(positions));
    chart::ChartSetArray(m_hChart, prop::VLineColours, std::span<const chart::COLORREF>(colours));
}

// Draws the marker points as separate red segments and removes the horizontal and vertical lines.
void CDremholtView::SetMarkerLine(const CPlot& plot)
{
    const int count = plot.GetMarkerPointCount();
    std::vector<int> types;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<chart::COLORREF> colours;
    // Pairs of points, each a segment; an odd last point has no partner and is left out.
    for (int i = 0; i + 1 < count; i += 2) {
        for (const int k : {i, i + 1}) {
            // The first point of a pair opens the segment and the second closes it, so point 1 is
            // not joined to point 2, which starts the next pair.
            types.push_back(k == i ? chart::ANNOTATION_SEGMENT_START : chart::ANNOTATION_SEGMENT_END);
            x.push_back(plot.GetMarkerX(k));
            y.push_back(plot.GetMarkerY(k));
            colours.push_back(kRed);
        }
    }
    chart::ChartSetInt(m_hChart, prop::LinesInFront, plot.IsContour() ? 1 : 0);
    chart::ChartSetInt(m_hChart, 2623, 1);
    chart::ChartSetInt(m_hChart, prop::ShowAnnotations, 1);
    chart::ChartSetInt(m_hChart, prop::ShowMarkers, 1);
    chart::ChartSetArray(m_hChart, prop::AnnotationTypes, std::span<const int>(types));
    chart::ChartSetArray(m_hChart, prop::AnnotationX, std::span<const double>(x));
    chart::ChartSetArray(m_hChart, prop::AnnotationY, std::span<const double>(y));
    chart::ChartSetArray(m_hChart, prop::AnnotationColours, std::span<const chart::COLORREF>(colours));
    // Lines left by an earlier plot are switched off, and their types and positions emptied, so
    // that only the segments show.
    chart::ChartSetInt(m_hChart, prop::ShowVLines, 0);
    chart::ChartSetInt(m_hChart, prop::ShowHLines, 0);
    for (const int property : {prop::VLineTypes, prop::VLinePositions, prop::HLineTypes, prop::HLinePositions})
        chart::ChartSetArray(m_hChart, property, std::span<const double>());
}

// Leaves ShowAnnotations on, as horizontal and vertical lines depend on it too; ClearAllLines
// switches it off for all of them.
void CDremholtView::ClearMarkerLine()
{
    chart::ChartSetInt(m_hChart, prop::ShowMarkers, 0);
    for (const int property : {prop::AnnotationTypes, prop::AnnotationX, prop::AnnotationY})
        chart::ChartSetArray(m_hChart, property, std::span<const double>());
}

void CDremholtView::ClearHorizontalLines()
{
    chart::ChartSetInt(m_hChart, prop::ShowHLines, 0);
    // The empty span has no elements, so one of doubles serves for the types and colours as well.
    for (const int property : {prop::HLineTypes, prop::HLinePositions, prop::HLineColours})
        chart::ChartSetArray(m_hChart, property, std::span<const double>());
}

void CDremholtView::ClearVerticalLines()
{
    chart::ChartSetInt(m_hChart, prop::ShowVLines, 0);
    for (const int property : {prop::VLineTypes, prop::VLinePositions, prop::VLineColours})
        chart::ChartSetArray(m_hChart, property, std::span<const double>());
}

void CDremholtView::ClearAllLines()
{
    // Nothing to clear before the first chart is made.
    if (!chart::IsChart(m_hChart))
        return;
    // The common switch goes off first, then each kind is hidden and emptied, so that switching
    // annotations on later for one kind does not bring back the others.
    chart::ChartSetInt(m_hChart, prop::ShowAnnotations, 0);
    chart::ChartSetInt(m_hChart, 2623, 0);
    ClearMarkerLine();
    ClearHorizontalLines();
    ClearVerticalLines();
}

// Makes the chart fill the view again after a change of size. The view can be sized before any
// plot is drawn, hence the test for a chart.
void CDremholtView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (!chart::IsChart(m_hChart))
        return;
    // The layout is measured in hundredths of the view, so the rectangle 0, 0, 100, 100 is the
    // whole area whatever its size in pixels.
    chart::ChartSetInt(m_hChart, prop::LayoutWidthUnits, 100);
    chart::ChartSetInt(m_hChart, prop::LayoutHeightUnits, 100);
    const std::array<int, 4> whole{0, 0, 100, 100};
    chart::ChartSetArray(m_hChart, prop::LayoutRect, std::span<const int>(whole));
    chart::ChartSendMessage(m_hChart, chart::WM_CHART_LAYOUT, 0, 0);
}

// ---- commands

void CDremholtView::OnEditCopy()
{
    yqres::CopyChartPicture(m_hChart);
}

void CDremholtView::OnFilePrint()
{
    yqres::PrintChart(m_hChart);
}

// Save and customise run with a document even where no chart is drawn, and tell that they failed.
void CDremholtView::OnSaveGraph()
{
    if (GetDocument() != nullptr)
        yqres::SaveChart(m_hChart, yqres::NoChart::Tell);
}

void CDremholtView::OnCustomizeGraph()
{
    if (GetDocument() != nullptr)
        yqres::CustomizeChart(m_hChart, yqres::NoChart::Tell);
}

void CDremholtView::OnEditBarrierLayout()
{
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr || !doc->GetTestInfo()->m_barrier)
        return;
    CBarrier& barrier = *doc->GetTestInfo()->m_barrier;
    CBarrierLayout dialog;
    // The dialog starts from the barrier's current layout; only OK hands its values back, so
    // Cancel leaves the layout alone.
    dialog.m_values = barrier.GetLayoutValues();
    // The new layout counts from the next computation of a plot.
    if (dialog.DoModal() == ui::IDOK)
        barrier.ApplyUserLayout(dialog.m_values);
}

// ---- the frame's requests


void CDremholtView::Recompute()
{
    // Has the document fill the present plot again after a selection has changed. It draws nothing
    // itself: that is left to Redraw, which OnUpdate calls.
    if (CDremholtDoc* doc = GetDocument())
        doc->FillPlot(false);
}

// Posts and does not wait, so the frame changes its bands only when the message queue is next
// served, in the order of the calls.
void CDremholtView::ShowBand(int band, bool show)
{
    if (auto* frame = GetParentFrame())
        frame->PostMessage(show ? WM_SHOW_BAND : WM_HIDE_BAND, static_cast<ui::WPARAM>(band));
}

// Switches to another kind of plot: creates it, shows the bands it needs and hides the rest, then
// computes it. The computation comes last so that it takes in the load cells chosen in the dialog
// on the way.
ui::LRESULT CDremholtView::OnPlotKind(ui::WPARAM kind, ui::LPARAM)
{
    // The animation has to stop before the plot it is running on is replaced.
    StopAnimation();
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    doc->CreatePlot(static_cast<int>(kind));
    if (const auto plot = doc->GetPlot()) {
        const auto& info = *doc->GetTestInfo();
        ShowBand(kBandLoadCells, plot->UsesLoadCellSelection());
        // Asks for load cells only when none is selected yet. The dialog's result is not looked
        // at, since the plot is computed below in either case.
        if (plot->UsesLoadCellSelection() && info.m_barrier && info.m_barrier->GetSelectedCells().empty()) {
            CSelectLoadCellsDlg dialog(info.m_barrier);
            dialog.DoModal();
        }
        ShowBand(kBandAnimation, plot->HasAnimation());
        ShowBand(kBandAccelerometers, plot->UsesAccelerometerSelection());
        // Here the frame gets the sensor now in use and no plain request to show the band, so that
        // it can fill the list with that sensor; only hiding goes through ShowBand.
        if (plot->UsesDisplacementSensor()) {
            if (auto* frame = GetParentFrame())
                frame->PostMessage(WM_FILL_SENSORS, 0, static_cast<ui::LPARAM>(info.m_displacementSensor));
        } else {
            ShowBand(kBandSensor, false);
        }
        ShowBand(kBandTimeSpan, plot->UsesTimeSpan());
    }
    Recompute();
    return 0;
}

ui::LRESULT CDremholtView::OnSelectAccelerometers(ui::WPARAM, ui::LPARAM)
{
    StopAnimation();
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    CCurveList dialog;
    // Nothing is copied back after OK: Recompute works from the test's own accelerometers, not
    // from the dialog.
    dialog.m_accelerometers = doc->GetTestInfo()->m_accelerometers;
    if (dialog.DoModal() == ui::IDOK)
        Recompute();
    return 0;
}

ui::LRESULT CDremholtView::OnSelectLoadCells(ui::WPARAM, ui::LPARAM)
{
    StopAnimation();
    CDremholtDoc* doc = GetDocument();
    // Load cells belong to the barrier, so a test without one has nothing to select.
    if (doc == nullptr || !doc->GetTestInfo()->m_barrier)
        return 0;
    CSelectLoadCellsDlg dialog(doc->GetTestInfo()->m_barrier);
    if (dialog.DoModal() == ui::IDOK)
        Recompute();
    return 0;
}

ui::LRESULT CDremholtView::OnDisplacementSensor(ui::WPARAM curveNumber, ui::LPARAM)
{
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    // Stored before the computation, which reads its settings from the document; the dialog-free
    // path has no Cancel to consider.
    doc->GetTestInfo()->m_displacementSensor = static_cast<int>(curveNumber);
    Recompute();
    return 0;
}

// Lets the user change the span of indexes and computes the plot again only after OK.
ui::LRESULT CDremholtView::OnTimeSpan(ui::WPARAM, ui::LPARAM)
{
    StopAnimation();
    CDremholtDoc* doc = GetDocument();
    if (doc == nullptr)
        return 0;
    CTestInfo& info = *doc->GetTestInfo();
    // Equal ends mean that no span has been set, so the range of the animation is taken: 0 and 0
    // with an animation from 20 to 180 become 20 and 180. This is written to the test itself and
    // stays even if the dialog is cancelled.
    if (info.m_spanStartIndex == info.m_spanStopIndex) {
        info.m_spanStartIndex = info.m_animate.m_startIndex;
        info.m_spanStopIndex = info.m_animate.m_stopIndex;
    }
    CAhofDurationDlg dialog;
    dialog.m_startIndex = info.m_spanStartIndex;
    dialog.m_stopIndex = info.m_spanStopIndex;
    // Without a barrier or a total force the dialog keeps its own initial values for these two
    // members.
    if (info.m_barrier && info.m_barrier->GetTotalForce()) {
        dialog.m_nfp = info.m_barrier->GetTotalForce()->GetNFP();
        dialog.m_del = static_cast<float>(info.m_barrier->GetTotalForce()->GetDEL());
    }
    if (dialog.DoModal() == ui::IDOK) {
        info.m_spanStartIndex = dialog.m_startIndex;
        info.m_spanStopIndex = dialog.m_stopIndex;
        Recompute();
    }
    return 0;
}

} // namespace dremholt
