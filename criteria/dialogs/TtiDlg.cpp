// The thoracic trauma index options dialog (IDD_TTI_OPTIONS).
#include "criteria/dialogs/TtiDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "criteria/dialogs/SideOrientation.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

using platform::ui::IDOK;
using platform::ui::Notification;


YqTtiDlg::YqTtiDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_TTI_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDC_CADAVER, [this] { OnCadaverClicked(); });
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
    platform::ui::DDX_Radio(pDX, IDC_ORIENTATION_FROM_ANGLE, m_orientationChoice);
    platform::ui::DDX_Check(pDX, IDC_FOUR_DOOR_VEHICLE, m_checkFourDoor);
    platform::ui::DDX_Check(pDX, IDC_BIAS_REMOVAL, m_checkBiasRemoval);
    platform::ui::DDX_Check(pDX, IDC_CADAVER, m_checkCadaver);
    platform::ui::DDX_Text(pDX, IDC_AGE, m_age);
    platform::ui::DDX_Text(pDX, IDC_MASS, m_mass);
    if (m_initialised && pDX->m_saveAndValidate) {
        m_fourDoorVehicle = m_checkFourDoor != 0;
        m_biasRemoval = m_checkBiasRemoval != 0;
        m_cadaver = m_checkCadaver != 0;
    }
}

void YqTtiDlg::EnableCadaverData(bool enable)
{
    for (const int id : {IDC_AGE_LABEL, IDC_AGE, IDC_MASS_LABEL, IDC_MASS})
        GetDlgItem(id)->EnableWindow(enable);
}

void YqTtiDlg::OnCadaverClicked()
{
    // Only the box is read: a half-typed age or mass is no reason for a message here.
    m_checkCadaver = IsDlgButtonChecked(IDC_CADAVER);
    EnableCadaverData(m_checkCadaver != 0);
}

void YqTtiDlg::OnOkClicked()
{
    if (!UpdateData(true))
        return;
    // The cadaver formula scales by the mass: without one it has no meaning.
    if (m_checkCadaver != 0 && m_mass <= 0) {
        platform::ui::AfxMessageBox("Please enter a mass greater than 0.", platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        auto* mass = GetDlgItemAs<platform::ui::CEdit>(IDC_MASS);
        mass->SetFocus();
        mass->SetSel(0, -1);
        return;
    }
    ApplySideOrientationChoice(m_orientationChoice, m_automaticOrientation, m_leftSide);
    CDialog::OnOK();
}
