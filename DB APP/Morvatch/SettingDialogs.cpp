// Morvatch's setting dialogs and their templates.
#include "DB APP/Morvatch/SettingDialogs.h"

#include "DB APP/Morvatch/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/NumberConversion.h"

namespace morvatch {

using namespace platform::ui;

namespace {

// Lays out and runs three small dialogs: a list that decides which curves are included, and two
// fields that take one number each. Each dialog hands its layout table to the base constructor,
// and its OnOK closes with EndDialog(IDOK) only once the input has passed a check. The list writes
// its outcome straight into the shared curves, while the number dialogs hold theirs in a member
// that the caller sets before and reads after.
const DialogFont kFont{"MS Shell Dlg", 8};

// A rectangle is left, top, width, height: the buttons end at 169 + 50 = 219, which leaves a
// margin of 7 in the width of 226.
const DialogTemplate kSelectSignals{
    IDD_SELECT_SIGNALS,
    "Select Deflection Signals to Average",
    kFont,
    DialogSize{226, 130},
    {
        {IDC_SIGNAL_LIST, ControlKind::ListBox, "", style::MultipleSel | style::Sorted, DialogRect{7, 7, 156, 116}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{169, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{169, 24, 50, 14}},
    },
};

const DialogTemplate kVehicleWeight{
    IDD_VEHICLE_WEIGHT,
    "Enter Unloaded vehicle weight",
    kFont,
    DialogSize{186, 48},
    {
        {IDC_VEHICLE_WEIGHT, ControlKind::Edit, "", style::Group, DialogRect{7, 14, 80, 14}},
        {IDC_WEIGHT_UNIT, ControlKind::Static, "kg", 0, DialogRect{91, 17, 20, 8}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{129, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{129, 24, 50, 14}},
    },
};

const DialogTemplate kCriticalDisplacement{
    IDD_CRITICAL_DISPLACEMENT,
    "Enter Critical Displacment",
    kFont,
    DialogSize{186, 48},
    {
        {IDC_CRITICAL_DISPLACEMENT, ControlKind::Edit, "", style::Group, DialogRect{7, 14, 80, 14}},
        {IDC_CRITICAL_UNIT, ControlKind::Static, "mm", 0, DialogRect{91, 17, 20, 8}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{129, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{129, 24, 50, 14}},
    },
};

} // namespace

// ---- CSelectSignals

CSelectSignals::CSelectSignals(yq::morvatch::Curves curves, CWnd* parent)
    : CDialog(kSelectSignals, parent), m_curves(std::move(curves))
{
}

bool CSelectSignals::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<CListBox>(IDC_SIGNAL_LIST);
    list->ResetContent();
    // Empty pointers get no entry, yet i still counts them, so it stays the position in m_curves.
    for (std::size_t i = 0; i < m_curves.size(); ++i) {
        if (!m_curves[i])
            continue;
        const yq::CNSignal& curve = *m_curves[i];
        const int entry = list->AddString(curve.GetSignalLabel() + ", " + curve.GetCurveName());
        // The list sorts its entries, so an entry's position says nothing about its curve; the
        // stored index leads OnOK back to it.
        list->SetItemData(entry, static_cast<DWORD_PTR>(i));
        list->SetSel(entry, curve.IsSelected());
    }
    SetWindowText(m_caption);
    return true;
}

void CSelectSignals::OnOK()
{
    const auto* list = GetDlgItemAs<CListBox>(IDC_SIGNAL_LIST);
    const std::vector<int> selected = list->GetSelItems();
    // Checked before a flag is touched, so a refused OK leaves the former selection whole.
    if (selected.empty()) {
        AfxMessageBox("You must select at least one Signal", MB_OK);
        return;
    }
    // All flags are cleared first, because the list reports the selected entries only.
    for (const auto& curve : m_curves)
        if (curve)
            curve->SetSelected(false);
    for (const int entry : selected) {
        const auto index = static_cast<std::size_t>(list->GetItemData(entry));
        if (index < m_curves.size() && m_curves[index])
            m_curves[index]->SetSelected(true);
    }
    EndDialog(IDOK);
}

// ---- CVehicleWeightDlg

CVehicleWeightDlg::CVehicleWeightDlg(CWnd* parent) : CDialog(kVehicleWeight, parent)
{
    m_edit.SetMaskedText("");
    m_edit.SetDoubleRange(0.000001, 999999, true);
}

void CVehicleWeightDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_VEHICLE_WEIGHT, m_edit);
}

bool CVehicleWeightDlg::OnInitDialog()
{
    // The base call comes first: m_edit has to be bound to its control by DoDataExchange before it
    // can show the weight.
    CDialog::OnInitDialog();
    m_edit.SetWindowText(yqres::DoubleToString(m_weight));
    SetTooltips();
    return true;
}

void CVehicleWeightDlg::SetTooltips()
{
    // Without a tooltip window the dialog still works, only the hint is absent.
    if (m_toolTip.Create(this)) {
        m_toolTip.Activate(true);
        m_toolTip.AddTool(GetDlgItem(IDC_VEHICLE_WEIGHT), "Vehicle weight must be greater then zero.");
    }
}

void CVehicleWeightDlg::OnOK()
{
    const std::string text = m_edit.GetText();
    // A text that is not wholly a number reads as 0, and 0 is no weight.
    const double weight = text.empty() ? 0.0 : yqres::StringToDouble(text);
    // Written as a negated comparison so that NaN is refused as well as 0 and negative numbers.
    if (!(weight > 0.0)) {
        AfxMessageBox("Invalid weight, must be > 0", MB_OK);
        return;
    }
    // Stored only after the check, so a refused or cancelled entry leaves GetValue at the former
    // weight.
    m_weight = weight;
    EndDialog(IDOK);
}

// ---- CCriticalDisplacment

CCriticalDisplacment::CCriticalDisplacment(CWnd* parent) : CDialog(kCriticalDisplacement, parent)
{
}

void CCriticalDisplacment::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CRITICAL_DISPLACEMENT, m_criticalDisplacement);
}

void CCriticalDisplacment::OnOK()
{
    // Moves the field's text into m_criticalDisplacement; when the exchange fails the dialog stays
    // open.
    if (!UpdateData(true))
        return;
    // The window from 0 to the critical displacement must not be empty.
    if (!(m_criticalDisplacement > 0.0)) {
        AfxMessageBox("Critical Displacement must be > 0", MB_OK);
        return;
    }
    EndDialog(IDOK);
}

} // namespace morvatch
