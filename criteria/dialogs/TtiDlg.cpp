// The thoracic trauma index options dialog (template 304).
#include "criteria/dialogs/TtiDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/SideOrientation.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

using platform::ui::IDOK;
using platform::ui::Notification;

namespace {

constexpr int kAgeLabel = 1010;
constexpr int kAge = 1007;
constexpr int kMassLabel = 1009;
constexpr int kMass = 1008;
constexpr int kCadaver = 1003;

} // namespace

YqTtiDlg::YqTtiDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(304), parent)
{
    SetHandler(Notification::Clicked, kCadaver, [this] { OnCadaverClicked(); });
    SetHandler(Notification::Clicked, IDOK, [this] { OnOkClicked(); });
}

bool YqTtiDlg::OnInitDialog()
{
    m_initialised = false;
    m_orientationChoice = SideOrientationChoice(m_automaticOrientation, m_leftSide);
    // The boxes show the caller's flags, so that OK keeps what the caller had.
    m_checkFourDoor = m_fourDoorVehicle ? 1 : 0;
    m_checkBiasRemoval = m_biasRemoval ? 1 : 0;
    m_checkCadaver = m_cadaver ? 1 : 0;
    CDialog::OnInitDialog();
    EnableCadaverData(m_checkCadaver != 0);
    m_initialised = true;
    return true;
}

void YqTtiDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Radio(pDX, 1004, m_orientationChoice);
    platform::ui::DDX_Check(pDX, 1001, m_checkFourDoor);
    platform::ui::DDX_Check(pDX, 1002, m_checkBiasRemoval);
    platform::ui::DDX_Check(pDX, kCadaver, m_checkCadaver);
    platform::ui::DDX_Text(pDX, kAge, m_age);
    platform::ui::DDX_Text(pDX, kMass, m_mass);
    if (m_initialised && pDX->m_saveAndValidate) {
        m_fourDoorVehicle = m_checkFourDoor != 0;
        m_biasRemoval = m_checkBiasRemoval != 0;
        m_cadaver = m_checkCadaver != 0;
    }
}

void YqTtiDlg::EnableCadaverData(bool enable)
{
    for (const int id : {kAgeLabel, kAge, kMassLabel, kMass})
        GetDlgItem(id)->EnableWindow(enable);
}

void YqTtiDlg::OnCadaverClicked()
{
    // Only the box is read: a half-typed age or mass is no reason for a message here.
    m_checkCadaver = IsDlgButtonChecked(kCadaver);
    EnableCadaverData(m_checkCadaver != 0);
}

void YqTtiDlg::OnOkClicked()
{
    if (!UpdateData(true))
        return;
    // The cadaver formula scales by the mass: without one it has no meaning.
    if (m_checkCadaver != 0 && m_mass <= 0) {
        platform::ui::AfxMessageBox("Please enter a mass greater than 0.", platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        auto* mass = GetDlgItemAs<platform::ui::CEdit>(kMass);
        mass->SetFocus();
        mass->SetSel(0, -1);
        return;
    }
    ApplySideOrientationChoice(m_orientationChoice, m_automaticOrientation, m_leftSide);
    CDialog::OnOK();
}
