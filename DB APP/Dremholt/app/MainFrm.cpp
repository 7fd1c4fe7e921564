// Dremholt's main frame.
#include "DB APP/Dremholt/app/MainFrm.h"

#include "DB APP/Dremholt/app/DremholtView.h"
#include "DB APP/Dremholt/app/Resource.h"
#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yq/model/veh/Instrumentation.h"
#include "yqres/selection/UsageTracking.h"

#include <QApplication>
#include <QEvent>
#include <QToolBar>
#include <QWidget>

#include <cstdio>

namespace dremholt {

using namespace platform::ui;

namespace {

// Builds the main window's bars inside one rebar and relays between them and the active view. A
// choice in a combo box or a click on a bar button becomes a message posted to the view, while
// messages sent to the frame refill the combo boxes or show and hide bands. Refilling a list ends
// by posting its selected entry, so the view learns of the selection even when the user touched
// nothing. The handlers reach the document through Document() and do nothing with it when that
// returns null.
constexpr int kDialogBarIds[] = {IDD_PLOT_TYPE_BAR, IDD_ACCELEROMETER_BAR, IDD_LOAD_CELL_BAR, IDD_SENSOR_BAR,
                                 IDD_TIME_SPAN_BAR};

struct SAnimationTip {
    int command;
    const char* text;
};
// AddAnimationTips finds each button by its command, so the order of the rows is free and a
// command without a button on the bar is skipped.
constexpr SAnimationTip kAnimationTips[] = {
    {ID_ANIMATION_BEGIN, "<ct=0x0000FF>Go To Biginning</ct>"},
    {ID_ANIMATION_PREVIOUS, "<ct=0x0000FF>Previous Frame</ct>"},
    {ID_ANIMATION_RUN, "<ct=0x0000FF>Start/Stop Animation</ct>"},
    {ID_ANIMATION_NEXT, "<ct=0x0000FF>Next Frame</ct>"},
    {ID_ANIMATION_END, "<ct=0x0000FF>End Of Animation</ct>"},
    {ID_ANIMATION_PROPERTIES, "<ct=0x0000FF>Properties</ct>"},
    {ID_ANIMATION_MOVIE, "<ct=0x0000FF>Save Animation As Bitmaps</ct>"},
    {ID_ANIMATION_AVI, "<ct=0x0000FF>Save Animation As AVI File</ct>"},
};

} // namespace

CMainFrame::CMainFrame()
{
    // Both ids share one handler and one update rule, so they are enabled and disabled together.
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            if (const CDremholtDoc* doc = Document())
                cmd->Enable(doc->HasSignals());
        });
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            if (CDremholtDoc* doc = Document())
                doc->OnUpdateTestSpecification(cmd);
        });
    }
    AddNotification(Notification::SelectionChanged, IDC_PLOT_TYPE, &CMainFrame::OnPlotTypeChange);
    AddNotification(Notification::SelectionChanged, IDC_DISPLACEMENT_SENSOR, &CMainFrame::OnSensorChange);
    AddCommand(IDC_SELECT_ACCELEROMETERS, [this] { PostToView(WM_SELECT_ACCELEROMETERS); });
    AddCommand(IDC_SELECT_LOAD_CELLS, [this] { PostToView(WM_SELECT_LOAD_CELLS); });
    AddCommand(IDC_CHANGE_TIME_SPAN, [this] { PostToView(WM_TIME_SPAN); });
    // The frame's and the view's message numbers overlap: WM_PLOT_LIST here and WM_PLOT_KIND in
    // the view are both WM_APP. A message therefore has its meaning only through the window it is
    // sent to.
    AddMessage(WM_PLOT_LIST, &CMainFrame::OnPlotList);
    AddMessage(WM_SHOW_BAND, &CMainFrame::OnShowBand);
    AddMessage(WM_HIDE_BAND, &CMainFrame::OnHideBand);
    AddMessage(WM_FILL_SENSORS, &CMainFrame::OnFillSensors);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    cs.style &= ~FWS_ADDTOTITLE;
    // One missing dimension replaces both: a request of 800 by 0 becomes 1000 by 700.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1000;
        cs.cy = 700;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_dialogBars[0].Create(this, IDD_PLOT_TYPE_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    // The bars of the other bands are optional: the program runs without them.
    if (m_animationBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP))
        m_animationBar.LoadToolBar(IDR_ANIMATION);
    // Index i pairs m_dialogBars[i] with kDialogBarIds[i], so the two arrays must keep the same
    // order.
    for (std::size_t i = 1; i < m_dialogBars.size(); ++i)
        m_dialogBars[i].Create(this, kDialogBarIds[i], CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR);
    if (!m_reBar.Create(this))
        return -1;
    const QImage background = CResources::Get().LoadBitmap(IDB_BAR_BACKGROUND);
    // The position in this array becomes the band number and must agree with the kBand constants.
    // The animation bar takes band 2, so from index 1 on dialog bar i is band i + 2:
    // m_dialogBars[3] is kBandSensor, 5.
    CWnd* bands[] = {&m_toolBar,       &m_dialogBars[0], &m_animationBar, &m_dialogBars[1],
                     &m_dialogBars[2], &m_dialogBars[3], &m_dialogBars[4]};
    for (CWnd* bar : bands)
        if (!m_reBar.AddBar(bar, nullptr, &background))
            return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    // Relies on the band constants from kBandAnimation to kBandTimeSpan being consecutive; the
    // main toolbar and the plot list stay visible.
    for (int band = kBandAnimation; band <= kBandTimeSpan; ++band)
        m_reBar.ShowBand(band, false);
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (m_toolTip.Create(this))
        AddAnimationTips();
    return 0;
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    // IsClosing() is read after the base class has handled the close, so it reflects the outcome
    // of that call.
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CDremholtDoc* CMainFrame::Document()
{
    return dynamic_cast<CDremholtDoc*>(GetActiveDocument());
}

void CMainFrame::PostToView(UINT message, WPARAM wParam)
{
    // Posting returns at once, so the view acts after the bar's handler has finished. Without an
    // active view the request is dropped.
    if (CView* view = GetActiveView())
        view->PostMessage(message, wParam);
}

void CMainFrame::OnUdsSpecification()
{
    CDremholtDoc* doc = Document();
    if (doc != nullptr && doc->HasSignals())
        doc->ShowUdsDialog();
}

void CMainFrame::OnTestSpecification()
{
    if (CDremholtDoc* doc = Document())
        doc->OnTestSpecification();
}

LRESULT CMainFrame::OnPlotList(WPARAM, LPARAM)
{
    auto* list = m_dialogBars[0].GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    const CDremholtDoc* doc = Document();
    if (list == nullptr || doc == nullptr)
        return 0;
    list->ResetContent();
    int chosen = -1;
    for (const CPlotChoice& choice : doc->GetCatalogue()) {
        const int entry = list->AddString(choice.m_text);
        // The kind travels as item data, which lets OnPlotTypeChange post it without knowing the
        // order of the catalogue.
        list->SetItemData(entry, static_cast<DWORD_PTR>(choice.m_kind));
        if (chosen < 0 && choice.m_kind == doc->GetCurrentKind())
            chosen = entry;
    }
    if (list->GetCount() > 0)
        list->SetCurSel(chosen >= 0 ? chosen : 0);
    // The selection was set by code, not by the user, so the change is passed on by hand. An empty
    // catalogue leaves no selection and nothing is posted.
    OnPlotTypeChange();
    return 0;
}

LRESULT CMainFrame::OnShowBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), true);
    if (band == kBandAnimation) {
        // A hidden bar has not placed its buttons: the tools follow them once it shows.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        AddAnimationTips();
    }
    return 0;
}

void CMainFrame::AddAnimationTips()
{
    QToolBar* host = m_animationBar.GetHost();
    if (host == nullptr || m_animationBar.GetWidget() == nullptr)
        return;
    // This method runs at creation and again whenever the animation band is shown; the old
    // rectangles must go first or they would pile up beside the new ones.
    m_toolTip.RemoveTool(&m_animationBar);
    for (const SAnimationTip& tip : kAnimationTips) {
        QWidget* button = host->widgetForAction(GetCommandAction(tip.command));
        if (button == nullptr)
            continue;
        // The tooltip rectangles are in the bar's coordinates, while a button knows only its place
        // within its own parent.
        const QPoint corner = button->mapTo(m_animationBar.GetWidget(), QPoint(0, 0));
        m_toolTip.AddTool(&m_animationBar, tip.text,
                          CRect(corner.x(), corner.y(), corner.x() + button->width(), corner.y() + button->height()));
    }
}

LRESULT CMainFrame::OnHideBand(WPARAM band, LPARAM)
{
    m_reBar.ShowBand(static_cast<int>(band), false);
    return 0;
}

LRESULT CMainFrame::OnFillSensors(WPARAM, LPARAM curveNumber)
{
    auto* list = m_dialogBars[3].GetDlgItemAs<CComboBox>(IDC_DISPLACEMENT_SENSOR);
    const CDremholtDoc* doc = Document();
    if (list == nullptr || doc == nullptr)
        return 0;
    list->ResetContent();
    int chosen = -1;
    for (const auto& accelerometer : doc->GetTestInfo()->m_accelerometers) {
        if (!accelerometer || !accelerometer->m_record)
            continue;
        const int number = accelerometer->m_record->GetCURNO();
        char text[256];
        // snprintf cuts an overlong sensor text to 255 characters and still terminates it.
        std::snprintf(text, sizeof text, "%s - %d", accelerometer->m_record->GetSENATT().c_str(), number);
        const int entry = list->AddString(text);
        list->SetItemData(entry, static_cast<DWORD_PTR>(number));
        // The first entry with the requested curve number wins; when none matches, the first
        // sensor of the list is selected below.
        if (chosen < 0 && number == static_cast<int>(curveNumber))
            chosen = entry;
    }
    if (list->GetCount() > 0)
        list->SetCurSel(chosen >= 0 ? chosen : 0);
    m_reBar.ShowBand(kBandSensor, true);
    OnSensorChange();
    return 0;
}

void CMainFrame::OnPlotTypeChange()
{
    auto* list = m_dialogBars[0].GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    if (list == nullptr || list->GetCurSel() < 0)
        return;
    PostToView(WM_PLOT_KIND, static_cast<WPARAM>(list->GetItemData(list->GetCurSel())));
}

void CMainFrame::OnSensorChange()
{
    auto* list = m_dialogBars[3].GetDlgItemAs<CComboBox>(IDC_DISPLACEMENT_SENSOR);
    if (list == nullptr || list->GetCurSel() < 0)
        return;
    PostToView(WM_DISPLACEMENT_SENSOR, static_cast<WPARAM>(list->GetItemData(list->GetCurSel())));
}

} // namespace dremholt
