// The side impact options dialog (IDD_SIDE_IMPACT_OPTIONS).
#include "criteria/dialogs/SideImpactDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "criteria/dialogs/SideOrientation.h"
#include "platform/ui/DataExchange.h"

using platform::ui::IDOK;
using platform::ui::Notification;

// Offers the struck side as three radio buttons. The two flags become one button number on
// opening, and OK turns that number back into flags.
YqSideImpactDlg::YqSideImpactDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_SIDE_IMPACT_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDOK, [this] { OnOkClicked(); });
}

bool YqSideImpactDlg::OnInitDialog()
{
    // This must precede the base call, so that the number is ready when the controls are filled;
    // otherwise a stale button could show.
    m_orientationChoice = SideOrientationChoice(m_automaticOrientation, m_leftSide);
    return CDialog::OnInitDialog();
}

void YqSideImpactDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Radio(pDX, IDC_ORIENTATION_FROM_ANGLE, m_orientationChoice);
}

void YqSideImpactDlg::OnOkClicked()
{
    UpdateData(true);
    // Needs the number that UpdateData has just read.
    ApplySideOrientationChoice(m_orientationChoice, m_automaticOrientation, m_leftSide);
    CDialog::OnOK();
}
