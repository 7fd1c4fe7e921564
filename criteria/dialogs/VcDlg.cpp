// The viscous criteria options dialog (IDD_VC_OPTIONS).
#include "criteria/dialogs/VcDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"

using platform::ui::IDOK;
using platform::ui::Notification;

// Turns the caller's options into two radio-group indexes before the base call, and turns the
// indexes back into options only on OK, so a cancelled run leaves the options alone.
YqVcDlg::YqVcDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_VC_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDOK, [this] { OnOkClicked(); });
}

bool YqVcDlg::OnInitDialog()
{
    // Automatic outranks frontal and frontal outranks the side: with automatic and frontal both
    // true the dialog opens on index 0.
    m_orientationChoice = m_automaticOrientation ? 0 : m_frontal ? 1 : m_leftSide ? 2 : 3;
    m_methodChoice = m_method;
    return CDialog::OnInitDialog();
}

void YqVcDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Radio(pDX, IDC_CONFIGURATION_FROM_ANGLE, m_orientationChoice);
    platform::ui::DDX_Radio(pDX, IDC_DISPLACEMENT_METHOD, m_methodChoice);
}

void YqVcDlg::OnOkClicked()
{
    UpdateData(true);
    m_automaticOrientation = m_orientationChoice == 0;
    m_frontal = m_orientationChoice == 1;
    // Only index 3 clears the side flag, so choosing automatic or frontal turns a stored right
    // side into left.
    m_leftSide = m_orientationChoice != 3;
    m_method = m_methodChoice;
    EndDialog(IDOK);
}
