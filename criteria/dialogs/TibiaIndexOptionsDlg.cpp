// The tibia index options dialog (IDD_TIBIA_INDEX_OPTIONS).
#include "criteria/dialogs/TibiaIndexOptionsDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"

// Shows one check box for the Y moment correction, bound directly to the public member; it needs
// no handlers of its own, as the base class runs OK and Cancel.
CTibiaIndexOptionsDlg::CTibiaIndexOptionsDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_TIBIA_INDEX_OPTIONS), parent)
{
}

void CTibiaIndexOptionsDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Check(pDX, IDC_Y_MOMENT_CORRECTION, m_applyYMomentCorrection);
}
