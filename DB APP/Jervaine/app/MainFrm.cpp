// Jervaine's main frame.
#include "DB APP/Jervaine/app/MainFrm.h"

#include "DB APP/Jervaine/ui/JervaineDoc.h"
#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/UsageTracking.h"

#include <cstdlib>
#include <string>

namespace jervaine {

namespace ui = platform::ui;
using namespace platform::ui;
using S = YqAutoJervaine;

namespace {

// Position of the axis bar in the rebar, counted from 0. It follows from the order of the AddBar
// calls in OnCreate: tool bar 0, selection bar 1, axis bar 2. Adding or moving a bar there means
// changing this number.
constexpr int kAxisBand = 2;

} // namespace

CMainFrame::CMainFrame()
{
    AddMessage(WM_REFILL_SELECTION_BAR, &CMainFrame::OnRefillSelectionBar);
    AddNotification(Notification::SelectionChanged, IDC_PLOT_TYPE, &CMainFrame::OnPlotTypeChange);
    AddNotification(Notification::SelectionChanged, IDC_VEHICLE, &CMainFrame::OnVehicleChange);
    AddNotification(Notification::SelectionChanged, IDC_OCCUPANT, &CMainFrame::OnOccupantChange);
    AddNotification(Notification::Clicked, IDC_AXIS_X, &CMainFrame::OnAxisX);
    AddNotification(Notification::Clicked, IDC_AXIS_Y, &CMainFrame::OnAxisY);
    AddNotification(Notification::Clicked, IDC_AXIS_Z, &CMainFrame::OnAxisZ);
    // Asks for the document and its chart each time a command is updated, so a new document or
    // chart needs no new registration. Saving and printing share it and are enabled together.
    const auto hasChart = [this](CCmdUI* cmd) {
        const CJervaineDoc* doc = Document();
        cmd->Enable(doc != nullptr && platform::chart::IsChart(doc->m_hChart));
    };
    AddCommand(ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph);
    AddUpdateCommandUI(ID_SAVE_GRAPH, hasChart);
    AddCommand(ID_PRINT_GRAPH, &CMainFrame::OnPrintGraph);
    AddUpdateCommandUI(ID_PRINT_GRAPH, hasChart);
    // Both identifiers get the same handler and the same condition, so the two entries cannot
    // disagree.
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            const CJervaineDoc* doc = Document();
            cmd->Enable(doc != nullptr && !doc->GetPresentSignals().empty());
        });
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            const CJervaineDoc* doc = Document();
            cmd->Enable(doc != nullptr && doc->OnUpdateTestSpecification());
        });
    }
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    cs.style &= ~FWS_ADDTOTITLE;
    // A default size applies as soon as either measure is missing, and then both are replaced: 800
    // by 0 becomes 1100 by 760.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1100;
        cs.cy = 760;
    }
    return true;
}

// Returning -1 makes the creation of the window fail. The bars must exist before the rebar takes
// them in, and the rebar must hold them before a band can be hidden.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_selectionBar.Create(this, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR) ||
        !m_axisBar.Create(this, IDD_AXIS_BAR, CBRS_ALIGN_TOP, IDW_AXIS_BAR))
        return -1;
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar) || !m_reBar.AddBar(&m_selectionBar) ||
        !m_reBar.AddBar(&m_axisBar))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    // Hidden at first, because the axis boxes apply to the time histories and no plot has been
    // chosen yet.
    m_reBar.ShowBand(kAxisBand, false);
    // Tips are an extra: if the tip window or one of the controls is missing, the frame is still
    // created.
    if (m_toolTip.Create(this)) {
        const struct {
            CDialogBar* bar;
            int id;
            const char* text;
        } tips[] = {{&m_selectionBar, IDC_VEHICLE, "<ct=0x0000FF>Vehicle Number(s)</ct>"},
                    {&m_selectionBar, IDC_OCCUPANT, "<ct=0x0000FF>Occupant Number(s)</ct>"},
                    {&m_selectionBar, IDC_PLOT_TYPE, "<ct=0x0000FF>Plot Types</ct>"},
                    {&m_axisBar, IDC_AXIS_X, "<ct=0x0000FF>X Axis: Check to include</ct>"},
                    {&m_axisBar, IDC_AXIS_Y, "<ct=0x0000FF>Y Axis: Check to include</ct>"},
                    {&m_axisBar, IDC_AXIS_Z, "<ct=0x0000FF>Z Axis: Check to include</ct>"}};
        for (const auto& tip : tips)
            if (CWnd* control = tip.bar->GetDlgItem(tip.id))
                m_toolTip.AddTool(control, tip.text);
    }
    return 0;
}

void CMainFrame::OnClose()
{
    // The base class goes first, because IsClosing is read afterwards to tell the usage tracking
    // how the close turned out.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

// Null both when there is no document and when it is of another type; callers test for it before
// use.
CJervaineDoc* CMainFrame::Document() { return dynamic_cast<CJervaineDoc*>(GetActiveDocument()); }

// Fills the three lists again from the document and selects the plot whose kind came with the
// message. Without a document, a criterion or one of the lists it leaves everything as it was.
LRESULT CMainFrame::OnRefillSelectionBar(WPARAM kind, LPARAM)
{
    CJervaineDoc* doc = Document();
    auto* plots = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    auto* vehicles = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE);
    auto* occupants = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_OCCUPANT);
    if (doc == nullptr || !doc->HasCriterion() || plots == nullptr || vehicles == nullptr || occupants == nullptr)
        return 0;
    // The positions are read before the lists are emptied, since emptying them loses the
    // selection. A negative value means nothing was selected, and the first entry is then taken
    // below.
    const int vehicle = vehicles->GetCurSel();
    const int occupant = occupants->GetCurSel();
    plots->ResetContent();
    vehicles->ResetContent();
    occupants->ResetContent();
    for (const CPlotType& type : doc->GetPlotTypes()) {
        const int entry = plots->AddString(type.GetName());
        // The kind travels with the entry, so OnPlotTypeChange and the selection below do not
        // depend on the order or wording of the list.
        plots->SetItemData(entry, static_cast<DWORD_PTR>(type.GetKind()));
    }
    for (const int number : doc->GetVehicleNumbers())
        vehicles->AddString(std::to_string(number));
    // A location that begins an entry already listed is not added (1 after 11).
    for (const std::string& location : doc->GetOccupantLocations())
        if (occupants->FindString(-1, location) < 0)
            occupants->AddString(location);
    for (int i = 0; i < plots->GetCount(); ++i)
        if (plots->GetItemData(i) == static_cast<DWORD_PTR>(kind))
            plots->SetCurSel(i);
    // The axis bar belongs to the time histories: a refill for another plot hides it.
    m_reBar.ShowBand(kAxisBand, kind == kLeftTimeHistory || kind == kRightTimeHistory);
    if (vehicle >= 0)
        vehicles->SetCurSel(vehicle);
    else if (vehicles->GetCount() > 0)
        vehicles->SetCurSel(0);
    if (occupant >= 0)
        occupants->SetCurSel(occupant);
    else if (occupants->GetCount() > 0)
        occupants->SetCurSel(0);
    return 0;
}

void CMainFrame::Redraw()
{
    // The plot kind goes along as the hint, the same value OnPlotTypeChange passes to the views.
    if (CJervaineDoc* doc = Document())
        doc->UpdateAllViews(nullptr, doc->GetPlotKind());
}

// Called when an evaluation fails. It resets the controls only; the plot kind held by the document
// is not changed here.
void CMainFrame::ShowNoPlot()
{
    if (auto* plots = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE); plots != nullptr && plots->GetCount() > 0)
        plots->SetCurSel(0);
    m_reBar.ShowBand(kAxisBand, false);
}

void CMainFrame::OnPlotTypeChange()
{
    auto* plots = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    if (plots == nullptr || plots->GetCurSel() < 0)
        return;
    CJervaineDoc* doc = Document();
    // Without a criterion there is nothing to plot, so the choice jumps back to the first entry
    // and the document keeps its kind.
    if (doc == nullptr || !doc->HasCriterion()) {
        plots->SetCurSel(0);
        return;
    }
    const int kind = static_cast<int>(plots->GetItemData(plots->GetCurSel()));
    doc->SetPlotKind(kind);
    // A time history begins with all its axes shown. The boxes and the slots are set together,
    // because OnAxis later copies a single box to its slots and would not repair a mismatch in the
    // others.
    if (kind == kLeftTimeHistory || kind == kRightTimeHistory) {
        m_reBar.ShowBand(kAxisBand, true);
        for (const int box : {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z})
            if (auto* check = m_axisBar.GetDlgItemAs<CButton>(box))
                check->SetCheck(BST_CHECKED);
        for (int slot = 0; slot < S::kSlots; ++slot)
            doc->SetShow(slot, true);
    } else {
        m_reBar.ShowBand(kAxisBand, false);
    }
    doc->UpdateAllViews(nullptr, kind);
}

void CMainFrame::OnVehicleChange()
{
    CJervaineDoc* doc = Document();
    auto* vehicles = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE);
    if (doc == nullptr || vehicles == nullptr || vehicles->GetCurSel() < 0)
        return;
    // The entry is text, and atoi gives 0 when it does not begin with a number. That 0 is stored
    // in the document, but no evaluation follows.
    const int number = std::atoi(vehicles->GetLBText(vehicles->GetCurSel()).c_str());
    doc->SetVehicleNumber(number);
    if (number == 0)
        return;
    if (!doc->EvaluateAndUpdate())
        ShowNoPlot();
}

void CMainFrame::OnOccupantChange()
{
    CJervaineDoc* doc = Document();
    auto* occupants = m_selectionBar.GetDlgItemAs<CComboBox>(IDC_OCCUPANT);
    if (doc == nullptr || occupants == nullptr || occupants->GetCurSel() < 0)
        return;
    // The location is handed over as text, so a leading zero as in "01" is kept.
    doc->SetOccupantLocation(occupants->GetLBText(occupants->GetCurSel()));
    if (!doc->EvaluateAndUpdate())
        ShowNoPlot();
}

// One box governs an axis for both ankles: firstSlot is the left one, and the slot three further
// on is the same axis on the right. The slot order in YqAutoJervaine must keep that distance.
void CMainFrame::OnAxis(int box, int firstSlot)
{
    CJervaineDoc* doc = Document();
    auto* check = m_axisBar.GetDlgItemAs<CButton>(box);
    if (doc == nullptr || check == nullptr)
        return;
    const bool show = check->GetCheck() == BST_CHECKED;
    doc->SetShow(firstSlot, show);
    doc->SetShow(firstSlot + 3, show);
    Redraw();
}

void CMainFrame::OnAxisX() { OnAxis(IDC_AXIS_X, S::kLeftX); }
void CMainFrame::OnAxisY() { OnAxis(IDC_AXIS_Y, S::kLeftY); }
void CMainFrame::OnAxisZ() { OnAxis(IDC_AXIS_Z, S::kLeftZ); }

void CMainFrame::OnSaveGraph()
{
    if (CJervaineDoc* doc = Document())
        yqres::SaveChart(doc->m_hChart);
}

void CMainFrame::OnPrintGraph()
{
    if (CJervaineDoc* doc = Document())
        yqres::PrintChart(doc->m_hChart);
}

void CMainFrame::OnUdsSpecification()
{
    // Repeats the condition that enables the command, so the handler does nothing when no signals
    // are present, however it is reached.
    if (CJervaineDoc* doc = Document(); doc != nullptr && !doc->GetPresentSignals().empty())
        doc->ShowUdsSpecification();
}

void CMainFrame::OnTestSpecification()
{
    if (CJervaineDoc* doc = Document())
        doc->OnTestSpecification();
}

} // namespace jervaine
