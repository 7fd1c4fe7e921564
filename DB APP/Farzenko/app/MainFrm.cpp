// Farzenko's main frame.
#include "DB APP/Farzenko/app/MainFrm.h"

#include "DB APP/Farzenko/app/FarzenkoView.h"
#include "DB APP/Farzenko/app/Resource.h"
#include "DB APP/Farzenko/document/FarzenkoDoc.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/BrowseForFolder.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/selection/UsageTracking.h"

#include <cstdio>
#include <cstdlib>

namespace farzenko {

using namespace platform::ui;
namespace chart = platform::chart;

namespace {

// Builds the program's main window and carries requests between its controls and the view. The
// view's messages fill lists and show or hide bands; the controls' notifications read the chosen
// item or typed value and post it to the view, which does the work later. Curves, chart handle,
// test info and messages are looked up in the active document for each request, so the handlers
// start by checking that it exists. Saves, copies and chart commands go straight to the export and
// chart helpers. Bands must be created and added in number order before a message arrives.
constexpr int kBarTemplates[5] = {IDD_PLOT_TYPE_BAR, IDD_SENSOR_BAR, IDD_REGION_BAR, IDD_TIME_SHIFT_BAR,
                                  IDD_ACCELEROMETER_BAR};
constexpr unsigned long kBandStyle = 160; // gripper always shown, fixed bitmap

} // namespace

CMainFrame::CMainFrame()
{
    // The frame's and the view's message numbers both start at WM_APP, so WM_FILL_PLOT_TYPES and
    // WM_SELECT_PLOT have the same value. The receiving window alone decides the meaning, so a
    // message posted to the wrong window would run a different request.
    AddMessage(WM_FILL_PLOT_TYPES, &CMainFrame::OnFillPlotTypes);
    AddMessage(WM_SHOW_BAND, &CMainFrame::OnShowBand);
    AddMessage(WM_HIDE_BAND, &CMainFrame::OnHideBand);
    AddMessage(WM_FILL_SENSORS, &CMainFrame::OnFillDisplacementSensors);
    AddMessage(WM_SET_TIME_SHIFT, &CMainFrame::OnSetTimeShift);
    AddMessage(WM_SHOW_TIME_SHIFT, &CMainFrame::OnShowTimeShift);
    AddNotification(Notification::SelectionChanged, IDC_PLOT_TYPE, &CMainFrame::OnPlotTypeChanged);
    AddNotification(Notification::SelectionChanged, IDC_DISPLACEMENT_SENSOR, &CMainFrame::OnDisplacementSensorChanged);
    AddNotification(Notification::Clicked, IDC_CHANGE_DISPLACEMENT, &CMainFrame::OnChangeDisplacement);
    AddNotification(Notification::Clicked, IDC_APPLY_TIME_SHIFT, &CMainFrame::OnApplyTimeShift);
    AddNotification(Notification::Clicked, IDC_SELECT_ACCELEROMETERS, &CMainFrame::OnSelectAccelerometers);

    // These two conditions are evaluated at each update of a command's state, so menu items and
    // buttons follow the document as plots come and go.
    const auto curves = [this](CCmdUI* pCmdUI) { pCmdUI->Enable(HasCurves()); };
    const auto withChart = [this](CCmdUI* pCmdUI) { pCmdUI->Enable(HasChart()); };
    AddCommand(ID_SAVE_ASCII, &CMainFrame::OnSaveAscii);
    AddUpdateCommandUI(ID_SAVE_ASCII, curves);
    AddCommand(ID_SAVE_UDS, &CMainFrame::OnSaveUds);
    AddUpdateCommandUI(ID_SAVE_UDS, curves);
    AddCommand(ID_COPY_DATA, &CMainFrame::OnCopyData);
    AddUpdateCommandUI(ID_COPY_DATA, curves);
    AddCommand(ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph);
    AddUpdateCommandUI(ID_SAVE_GRAPH, withChart);
    AddCommand(ID_PRINT_CHART, &CMainFrame::OnPrintChart);
    AddUpdateCommandUI(ID_PRINT_CHART, withChart);
    AddCommand(ID_COPY_PLOT, &CMainFrame::OnCopyPlot);
    AddUpdateCommandUI(ID_COPY_PLOT, withChart);
    AddCommand(ID_CUSTOMIZE_GRAPH, &CMainFrame::OnCustomizeGraph);
    AddUpdateCommandUI(ID_CUSTOMIZE_GRAPH, withChart);
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        AddUpdateCommandUI(id, curves);
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) {
            if (const CFarzenkoDoc* doc = Document())
                pCmdUI->Enable(doc->OnUpdateTestSpecification());
        });
    }
    AddCommand(ID_ERROR_MESSAGES, &CMainFrame::OnErrorMessages);
    AddUpdateCommandUI(ID_ERROR_MESSAGES, [this](CCmdUI* pCmdUI) {
        const CFarzenkoDoc* doc = Document();
        pCmdUI->Enable(doc != nullptr && doc->HasMessages());
    });
    // The tests run from left to right: document, then test info, then barrier. Each one guards
    // the dereference that follows it.
    AddUpdateCommandUI(ID_BARRIER_LAYOUT, [this](CCmdUI* pCmdUI) {
        const CFarzenkoDoc* doc = Document();
        pCmdUI->Enable(doc != nullptr && doc->GetTestInfo() && doc->GetTestInfo()->m_Barrier);
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // One missing dimension replaces both: a width of 0 with a height of 600 becomes 1100 by 720.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1100;
        cs.cy = 720;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    // Entry i of kBarTemplates becomes m_bars[i], which GetBar reaches as band i + 1.
    // IDD_SENSOR_BAR at entry 1 is therefore band 2, kSensorBand; reordering the table means
    // renumbering the band constants.
    for (int i = 0; i < 5; ++i)
        if (!m_bars[i].Create(this, kBarTemplates[i], CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
            return -1;
    // The toolbar goes in first and takes rebar index 0. The dialog bars then get indexes 1 to 5,
    // which is why a band number can be passed to ShowBand as it is.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar, nullptr, nullptr, kBandStyle))
        return -1;
    for (auto& bar : m_bars)
        if (!m_reBar.AddBar(&bar, nullptr, nullptr, kBandStyle))
            return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    for (const int band : {kSensorBand, kRegionBand, kTimeShiftBand, kAccelerometerBand})
        m_reBar.ShowBand(band, false);
    return 0;
}

void CMainFrame::OnClose()
{
    // The base class handles the close first, so IsClosing() is read after its outcome is known.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CFarzenkoDoc* CMainFrame::Document()
{
    // Gives null both when no document is active and when the active one is of another class;
    // callers must test for it.
    return dynamic_cast<CFarzenkoDoc*>(GetActiveDocument());
}

bool CMainFrame::HasChart()
{
    const CFarzenkoDoc* doc = Document();
    // A nonzero handle is not enough, as it may outlive its chart, so the chart library is asked
    // as well. A true result also means that Document() is not null, which the chart commands rely
    // on.
    return doc != nullptr && doc->m_hChart != 0 && chart::IsChart(doc->m_hChart);
}

bool CMainFrame::HasCurves()
{
    const CFarzenkoDoc* doc = Document();
    return doc != nullptr && !doc->GetSeries().empty();
}

void CMainFrame::PostToView(UINT message, WPARAM wParam)
{
    // Posting returns at once and the view acts later, so wParam must hold a value and not point
    // to a local. Without an active view the request is dropped.
    if (CView* view = GetActiveView())
        view->PostMessage(message, wParam, 0);
}

// ---- the bands

LRESULT CMainFrame::OnFillPlotTypes(WPARAM, LPARAM)
{
    auto* combo = GetBar(1).GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    CFarzenkoDoc* doc = Document();
    if (combo == nullptr || doc == nullptr)
        return 0;
    combo->ResetContent();
    int chosen = -1;
    for (const CPlotChoice& choice : doc->GetPlotChoices()) {
        // AddString returns the item's position in the list, which is used instead of a loop
        // counter so that text and plot id stay paired even if the list orders its items itself.
        const int item = combo->AddString(choice.m_Text);
        combo->SetItemData(item, static_cast<DWORD_PTR>(choice.m_Index));
        if (choice.m_Index == doc->GetPlotIndex())
            chosen = item;
    }
    if (combo->GetCount() > 0)
        combo->SetCurSel(chosen >= 0 ? chosen : 0);
    else // a test without plots asks for no inputs
        for (const int band : {kSensorBand, kRegionBand, kTimeShiftBand, kAccelerometerBand})
            m_reBar.ShowBand(band, false);
    // Setting the selection from code sends no change notification, so the handler is called
    // directly. With plot ids 3 and 7 and the document at 7, item 1 is selected and 7 is posted;
    // with an empty list nothing is posted.
    OnPlotTypeChanged();
    return 0;
}

void CMainFrame::OnPlotTypeChanged()
{
    auto* combo = GetBar(1).GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    if (combo == nullptr)
        return;
    const int item = combo->GetCurSel();
    if (item >= 0)
        PostToView(WM_SELECT_PLOT, static_cast<WPARAM>(combo->GetItemData(item)));
}

LRESULT CMainFrame::OnShowBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), true);
    // Showing or hiding a band can change the rebar's height, so the frame lays out its bars and
    // view again.
    RecalcLayout();
    return 0;
}

LRESULT CMainFrame::OnHideBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), false);
    RecalcLayout();
    return 0;
}

LRESULT CMainFrame::OnFillDisplacementSensors(WPARAM, LPARAM curve)
{
    auto* combo = GetBar(kSensorBand).GetDlgItemAs<CComboBox>(IDC_DISPLACEMENT_SENSOR);
    CFarzenkoDoc* doc = Document();
    if (combo == nullptr || doc == nullptr || !doc->GetTestInfo())
        return 0;
    combo->ResetContent();
    int chosen = -1;
    for (const auto& accelerometer : doc->GetTestInfo()->m_Accelerometers) {
        // An accelerometer without a channel has neither a name nor a curve number to offer, so it
        // gets no item.
        if (!accelerometer || !accelerometer->m_Channel)
            continue;
        const int number = accelerometer->m_Channel->GetCURNO();
        char text[128];
        std::snprintf(text, sizeof text, "%s - %d", accelerometer->m_Channel->GetSENATT().c_str(), number);
        const int item = combo->AddString(text);
        combo->SetItemData(item, static_cast<DWORD_PTR>(number));
        // If two accelerometers share the curve number, the first one listed is selected.
        if (number == curve && chosen < 0)
            chosen = item;
    }
    // Unlike the plot list, this only sets the selection and posts nothing back to the view.
    if (combo->GetCount() > 0)
        combo->SetCurSel(chosen >= 0 ? chosen : 0);
    OnShowBand(kSensorBand, 0);
    return 0;
}

void CMainFrame::OnDisplacementSensorChanged()
{
    auto* combo = GetBar(kSensorBand).GetDlgItemAs<CComboBox>(IDC_DISPLACEMENT_SENSOR);
    if (combo == nullptr)
        return;
    const int item = combo->GetCurSel();
    if (item >= 0)
        PostToView(WM_SELECT_SENSOR, static_cast<WPARAM>(combo->GetItemData(item)));
}

void CMainFrame::OnChangeDisplacement()
{
    PostToView(WM_CHANGE_REGION);
}

LRESULT CMainFrame::OnSetTimeShift(WPARAM shiftBits, LPARAM)
{
    m_TimeShift = ShiftFromMessage(shiftBits);
    char text[64];
    // The shift is kept in seconds but shown in milliseconds: 0.0125 becomes "12.5". The member is
    // set even if the edit field is not found.
    std::snprintf(text, sizeof text, "%.1f", m_TimeShift * 1000.0);
    if (CWnd* edit = GetBar(kTimeShiftBand).GetDlgItem(IDC_TIME_SHIFT))
        edit->SetWindowText(text);
    return 0;
}

LRESULT CMainFrame::OnShowTimeShift(WPARAM shiftBits, LPARAM)
{
    OnSetTimeShift(shiftBits, 0);
    OnShowBand(kTimeShiftBand, 0);
    return 0;
}

void CMainFrame::OnApplyTimeShift()
{
    CWnd* edit = GetBar(kTimeShiftBand).GetDlgItem(IDC_TIME_SHIFT);
    const std::string text = edit != nullptr ? edit->GetWindowText() : std::string();
    // Text that is no number is 0 ms: no shift.
    char* end = nullptr;
    // strtod stops at the first character that does not fit: "12.5 ms" gives 12.5 and so 0.0125 s,
    // while "abc" leaves end at the start of the text and gives 0.
    const double milliseconds = std::strtod(text.c_str(), &end);
    m_TimeShift = end == text.c_str() ? 0.0 : milliseconds / 1000.0;
    // The double travels as its bits; a plain cast to the integer parameter would turn 0.0125 into
    // 0.
    PostToView(WM_APPLY_TIME_SHIFT, ShiftToMessage(m_TimeShift));
}

void CMainFrame::OnSelectAccelerometers()
{
    PostToView(WM_SELECT_ACCELEROMETERS);
}

// ---- saves and copies of the curves

void CMainFrame::OnSaveAscii()
{
    // The condition is tested again here, so the handler does not depend on the command having
    // been disabled in time.
    if (CFarzenkoDoc* doc = Document(); doc != nullptr && HasCurves())
        yqres::CCurveExport().SaveAsciiWithDialog(this, doc->GetSeries());
}

void CMainFrame::OnSaveUds()
{
    CFarzenkoDoc* doc = Document();
    if (doc == nullptr || !HasCurves())
        return;
    CDestination folderDialog(this);
    folderDialog.SetTitle("Select a Folder: To Save UDS Data");
    folderDialog.SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
    if (!folderDialog.SelectFolder())
        return;
    const std::string folder = folderDialog.GetSelectedFolder();
    if (!yqres::CCurveExport::CheckFolder(folder))
        return;
    // One file window per curve; Cancel skips that curve.
    const yqres::CurveList curves = doc->GetSeries();
    int count = 0;
    for (const auto& curve : curves) {
        // Counted before the null test, so the title shows the curve's place in the series: with
        // the second of three missing, the windows say 1 and 3.
        ++count;
        if (!curve)
            continue;
        CFileDialog dialog(false, {}, curve->GetFileName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, {}, this);
        char title[64];
        std::snprintf(title, sizeof title, "Save UDS file %d as", count);
        dialog.m_ofn.lpstrTitle = title;
        dialog.m_ofn.lpstrInitialDir = folder;
        if (dialog.DoModal() != IDOK)
            continue;
        // The chosen name goes into the folder picked first, whatever folder the file window ended in.
        yqres::CCurveExportRules rules = yqres::QuorlexExportRules();
        const std::string name = dialog.GetFileName();
        // The rule ignores the signal it is given and returns the same name each time. That works
        // because SaveUds gets a single curve per call; with several, they would all be given one
        // name.
        rules.udsName = [name](const yq::CNSignal&) { return name; };
        yqres::CCurveExport::ShowReport(yqres::CCurveExport(rules).SaveUds(folder, {curve}));
    }
}

void CMainFrame::OnCopyData()
{
    if (CFarzenkoDoc* doc = Document(); doc != nullptr && HasCurves())
        yqres::CCurveExport().CopyData(this, doc->GetSeries());
}

// ---- the chart's own commands

void CMainFrame::OnSaveGraph()
{
    // HasChart() has to come first, since Document() is dereferenced without a test of its own.
    if (HasChart())
        yqres::SaveChart(Document()->m_hChart);
}

void CMainFrame::OnPrintChart()
{
    if (HasChart())
        yqres::PrintChart(Document()->m_hChart);
}

void CMainFrame::OnCopyPlot()
{
    if (HasChart())
        yqres::CopyChartPicture(Document()->m_hChart);
}

void CMainFrame::OnCustomizeGraph()
{
    if (HasChart())
        yqres::CustomizeChart(Document()->m_hChart);
}

void CMainFrame::OnUdsSpecification()
{
    if (CFarzenkoDoc* doc = Document(); doc != nullptr && HasCurves())
        doc->OnUdsSpecification();
}

void CMainFrame::OnTestSpecification()
{
    if (CFarzenkoDoc* doc = Document())
        doc->OnTestSpecification();
}

void CMainFrame::OnErrorMessages()
{
    CFarzenkoDoc* doc = Document();
    if (doc == nullptr || !doc->HasMessages())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(doc->GetMessages());
    dialog.DoModal();
}

} // namespace farzenko
