// Tavrimo's main frame.
#include "DB APP/Tavrimo/app/MainFrm.h"

#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Occupant.h"
#include "yqres/selection/UsageTracking.h"

namespace tavrimo {

using namespace platform::ui;

namespace {

// These controls come and go together. ShowPickers walks the list, and OnFillPickers gives up when
// one of them is absent, so an id added here is both hidden for a biomechanics test and required
// for the fill.
constexpr int kPickerControls[] = {IDC_VEHICLE_COMBO, IDC_VEHICLE_LABEL, IDC_OCCUPANT_COMBO, IDC_OCCUPANT_LABEL,
                                   IDC_PROCESS};

} // namespace

CMainFrame::CMainFrame()
{
    // Both ids share one handler, but each needs an update handler of its own, or its entry would
    // keep a state unrelated to the document.
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        // The document's test for this command never answers yes: the entries stay disabled.
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            if (Document() != nullptr)
                cmd->Enable(false);
        });
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            // Without a Tavrimo document the entry keeps the state it had; Enable is not called at
            // all.
            if (const CTavrimoDoc* doc = Document())
                cmd->Enable(doc->HasLoadedTest());
        });
    }
    AddMessage(WM_FILL_PICKERS, &CMainFrame::OnFillPickers);
    AddNotification(Notification::DropDown, IDC_OCCUPANT_COMBO, &CMainFrame::OnOccupantDropDown);
    AddNotification(Notification::Clicked, IDC_PROCESS, &CMainFrame::OnProcess);
    // Enable runs on every update here, so a missing document disables the button too. OnProcess
    // is public and tests the same conditions itself.
    AddUpdateCommandUI(IDC_PROCESS, [this](CCmdUI* cmd) {
        const CTavrimoDoc* doc = Document();
        cmd->Enable(doc != nullptr && !doc->IsBatchRunning());
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The base fills in its values first; the changes below would otherwise be overwritten.
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // Without this style the framework does not add the document's name to the title.
    cs.style &= ~FWS_ADDTOTITLE;
    // One unusable dimension replaces both: 800 by 0 becomes 1000 by 640.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1000;
        cs.cy = 640;
    }
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    // Returning -1 makes the creation of the window fail.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_dialogBar.Create(this, IDD_DIALOG_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    // The rebar takes the two bars as bands, so both must have been created by now.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar) || !m_reBar.AddBar(&m_dialogBar))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    // The pickers stay hidden until OnFillPickers meets a vehicle test.
    ShowPickers(false);
    return 0;
}

void CMainFrame::OnClose()
{
    // The base handles the close first, so that IsClosing() is read after it.
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CTavrimoDoc* CMainFrame::Document()
{
    // The result is null both without an active document and for one of another class, so callers
    // test it.
    return dynamic_cast<CTavrimoDoc*>(GetActiveDocument());
}

void CMainFrame::ShowPickers(bool show)
{
    // A control that is not in the bar is skipped, not treated as an error.
    for (const int id : kPickerControls)
        if (CWnd* control = m_dialogBar.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMainFrame::OnUdsSpecification()
{
    if (CTavrimoDoc* doc = Document())
        doc->ShowUdsSpecification();
}

void CMainFrame::OnTestSpecification()
{
    if (CTavrimoDoc* doc = Document())
        doc->ShowTestSpecification();
}

LRESULT CMainFrame::OnFillPickers(WPARAM, LPARAM)
{
    CTavrimoDoc* doc = Document();
    if (doc == nullptr)
        return 0;
    // The combo boxes are used below without a null test, so every control must be there before
    // anything changes.
    for (const int id : kPickerControls)
        if (m_dialogBar.GetDlgItem(id) == nullptr)
            return 0;
    auto* vehicles = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE_COMBO);
    auto* locations = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_OCCUPANT_COMBO);
    // Both lists are emptied before the test type is looked at, so a biomechanics test keeps no
    // entries of an earlier vehicle test.
    vehicles->ResetContent();
    locations->ResetContent();
    if (doc->GetTestType() == yq::CDatabase::kVehicle) {
        ShowPickers(true);
        if (const auto& test = doc->GetVehicleTest()) {
            for (const auto& occupant : test->GetOccupants()) {
                const std::string number = std::to_string(occupant->GetVEHNO());
                // Several occupants can share a vehicle or a location. Occupants 1/01, 1/03 and
                // 2/01 give the vehicles 1 and 2 and the locations 01 and 03.
                if (vehicles->FindStringExact(-1, number) < 0) {
                    const int entry = vehicles->AddString(number);
                    // The number travels as item data, from which OnOccupantDropDown and OnProcess
                    // read it back without parsing the text.
                    vehicles->SetItemData(entry, static_cast<DWORD_PTR>(occupant->GetVEHNO()));
                }
                if (locations->FindStringExact(-1, occupant->GetOCCLOC()) < 0)
                    locations->AddString(occupant->GetOCCLOC());
            }
        }
        // Emptying the list dropped its selection, so it is set again here; a number that is not
        // listed leaves nothing selected.
        if (const int entry = vehicles->FindStringExact(-1, std::to_string(doc->GetVehicleNumber())); entry >= 0)
            vehicles->SetCurSel(entry);
        if (const int entry = locations->FindStringExact(-1, doc->GetOccupantLocation()); entry >= 0)
            locations->SetCurSel(entry);
    } else if (doc->GetTestType() == yq::CDatabase::kBiomechanics) {
        ShowPickers(false);
    }
    return 0;
}

void CMainFrame::OnOccupantDropDown()
{
    CTavrimoDoc* doc = Document();
    auto* vehicles = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE_COMBO);
    auto* locations = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_OCCUPANT_COMBO);
    if (doc == nullptr || vehicles == nullptr || locations == nullptr)
        return;
    // The list is rebuilt at each opening, which also drops the chosen location. Closing it
    // without a new choice leads OnProcess into its branch without a location.
    locations->ResetContent();
    const int selected = vehicles->GetCurSel();
    // No vehicle chosen matches no occupant.
    const long long vehicle = selected >= 0 ? static_cast<long long>(vehicles->GetItemData(selected)) : -1;
    if (const auto& test = doc->GetVehicleTest())
        for (const auto& occupant : test->GetOccupants())
            if (occupant->GetVEHNO() == vehicle && locations->FindStringExact(-1, occupant->GetOCCLOC()) < 0)
                locations->AddString(occupant->GetOCCLOC());
}

void CMainFrame::OnProcess()
{
    CTavrimoDoc* doc = Document();
    auto* view = dynamic_cast<CTavrimoView*>(GetActiveView());
    auto* vehicles = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE_COMBO);
    auto* locations = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_OCCUPANT_COMBO);
    if (doc == nullptr || doc->IsBatchRunning() || view == nullptr || vehicles == nullptr || locations == nullptr)
        return;
    const int vehicle = vehicles->GetCurSel();
    if (vehicle < 0)
        return;
    const int number = static_cast<int>(vehicles->GetItemData(vehicle));
    const int location = locations->GetCurSel();
    if (location < 0) {
        // The new vehicle number is stored with the location the document already has, and no
        // evaluation follows.
        doc->SetOccupant(number, doc->GetOccupantLocation());
        return;
    }
    // The occupant must be in the document before the view evaluates.
    doc->SetOccupant(number, locations->GetLBText(location));
    view->EvaluateTest();
}

} // namespace tavrimo
