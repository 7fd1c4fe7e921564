// The tibia index options dialog (template 306).
#include "criteria/dialogs/TibiaIndexOptionsDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "platform/ui/DataExchange.h"

CTibiaIndexOptionsDlg::CTibiaIndexOptionsDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(306), parent)
{
}

void CTibiaIndexOptionsDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Check(pDX, 1015, m_applyYMomentCorrection);
}
