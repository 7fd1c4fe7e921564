// The comments dialog (IDD_COMMENTS).
#include "DB APP/Nestovar/app/Comments.h"

#include "DB APP/Nestovar/app/Resource.h"
#include "platform/ui/MessageBox.h"

namespace nestovar {

using namespace platform::ui;

namespace {

// Lays out a multi-line edit with OK and Cancel, and on OK copies the edit's text to the member
// that GetComments returns once DoModal has ended.
const DialogTemplate kComments{
    IDD_COMMENTS,
    "Comments",
    {"MS Sans Serif", 8},
    DialogSize{395, 222},
    {
        {IDC_COMMENTS, ControlKind::Edit, "", style::Multiline | style::WantReturn | style::AutoHScroll | style::Group,
         DialogRect{2, 3, 389, 196}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{146, 204, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{200, 204, 50, 14}},
    },
};

} // namespace

CComments::CComments(CWnd* parent) : CDialog(kComments, parent) {}

CComments::~CComments() { m_comments.clear(); }

void CComments::OnOK()
{
    m_comments = GetDlgItemText(IDC_COMMENTS);
    // Only a text of length zero is refused; a single blank passes. Returning before EndDialog
    // keeps the dialog open.
    if (m_comments.empty()) {
        AfxMessageBox("No Comments?", MB_OK | MB_ICONQUESTION);
        return;
    }
    EndDialog(IDOK);
}

} // namespace nestovar
