// The flip question of the hip criterion (IDD_FLIP_HIP).
#include "criteria/dialogs/FlipHipDlg.h"

#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"

// Shows the caller's message above one check box, which is bound straight to m_flip.
YqFlipHipDlg::YqFlipHipDlg(platform::ui::CWnd* parent) : CDialog(OptionDialogTemplate(IDD_FLIP_HIP), parent) {}

bool YqFlipHipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // DoDataExchange does not cover the message, so it is written here; SetMessage must therefore
    // come before DoModal.
    SetDlgItemText(IDC_FLIP_HIP_MESSAGE, m_message);
    return true;
}

void YqFlipHipDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Check(pDX, IDC_FLIP_CURVE, m_flip);
}
