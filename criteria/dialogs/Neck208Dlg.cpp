// The Neck 208 options dialog (IDD_NECK208_OPTIONS).
#include "criteria/dialogs/Neck208Dlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"

using platform::ui::IDOK;
using platform::ui::Notification;

// Edits three flags through check boxes. The flags are copied into int members for the boxes when
// the dialog opens, and DoDataExchange copies them back when OK saves the controls.
YqNeck208Dlg::YqNeck208Dlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_NECK208_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDOK, [this] { OnClickedOk(); });
}

bool YqNeck208Dlg::OnInitDialog()
{
    m_initialised = false;
    CDialog::OnInitDialog();
    LoadControls();
    m_initialised = true;
    return true;
}

void YqNeck208Dlg::LoadControls()
{
    m_checkUseAdvancedValues = m_useAdvancedValues ? 1 : 0;
    m_checkOutOfPosition = m_outOfPosition ? 1 : 0;
    m_checkOldCoordinateSystem = m_oldCoordinateSystem ? 1 : 0;
    UpdateData(false);
}

void YqNeck208Dlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Check(pDX, IDC_USE_ADVANCED_VALUES, m_checkUseAdvancedValues);
    platform::ui::DDX_Check(pDX, IDC_OUT_OF_POSITION, m_checkOutOfPosition);
    platform::ui::DDX_Check(pDX, IDC_OLD_COORDINATE_SYSTEM, m_checkOldCoordinateSystem);
    // Without the m_initialised guard, a save before LoadControls has run could overwrite the
    // caller's options with box values not yet taken from them.
    if (m_initialised && pDX->m_saveAndValidate) {
        m_useAdvancedValues = m_checkUseAdvancedValues != 0;
        m_outOfPosition = m_checkOutOfPosition != 0;
        m_oldCoordinateSystem = m_checkOldCoordinateSystem != 0;
    }
}

void YqNeck208Dlg::OnClickedOk()
{
    // This runs DoDataExchange in the saving direction, so the options are up to date before the
    // dialog closes.
    UpdateData(true);
    CDialog::OnOK();
}
