// The Nij options dialog (IDD_NIJ_OPTIONS).
#include "criteria/dialogs/NijDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"

using platform::ui::IDOK;
using platform::ui::Notification;

// Edits two flags through check boxes, using int copies for the boxes. LoadControls fills the
// copies from the flags, and OK writes them back through DoDataExchange.
YqNijDlg::YqNijDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_NIJ_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDOK, [this] { OnClickedOk(); });
}

bool YqNijDlg::OnInitDialog()
{
    // Cleared on every opening, so that DoDataExchange leaves the caller's flags alone until
    // LoadControls has copied them to the boxes.
    m_initialised = false;
    CDialog::OnInitDialog();
    LoadControls();
    m_initialised = true;
    return true;
}

void YqNijDlg::LoadControls()
{
    m_checkOutOfPosition = m_outOfPosition ? 1 : 0;
    m_checkOldCoordinateSystem = m_oldCoordinateSystem ? 1 : 0;
    UpdateData(false);
}

void YqNijDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Check(pDX, IDC_OUT_OF_POSITION, m_checkOutOfPosition);
    platform::ui::DDX_Check(pDX, IDC_OLD_COORDINATE_SYSTEM, m_checkOldCoordinateSystem);
    if (m_initialised && pDX->m_saveAndValidate) {
        m_outOfPosition = m_checkOutOfPosition != 0;
        m_oldCoordinateSystem = m_checkOldCoordinateSystem != 0;
    }
}

void YqNijDlg::OnClickedOk()
{
    // The save has to come before OnOK, as it is what updates the flags.
    UpdateData(true);
    CDialog::OnOK();
}
