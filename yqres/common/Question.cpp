// The question dialog (IDD_QUESTION).
#include "yqres/common/Question.h"

#include "platform/ui/MessageBox.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

namespace yqres {

using namespace platform::ui;

// Puts one question to the user and keeps the typed answer only if it is not empty, with the
// setters filling the members that OnInitDialog shows.
CQuestion::CQuestion(CWnd* parent) : CDialog(CommonDialogTemplate(IDD_QUESTION), parent)
{
}

bool CQuestion::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_QUESTION_TEXT, m_question.empty() ? "No Question:" : m_question);
    if (!m_defaultAnswer.empty())
        SetDlgItemText(IDC_QUESTION_ANSWER, m_defaultAnswer);
    return true;
}

void CQuestion::OnOK()
{
    const std::string answer = GetDlgItemText(IDC_QUESTION_ANSWER);
    if (answer.empty()) {
        AfxMessageBox("Please enter and answer.", MB_OK | MB_ICONQUESTION);
        GetDlgItem(IDC_QUESTION_ANSWER)->SetFocus();
        return;
    }
    // Stored only past the check, so a refused OK leaves the earlier answer standing; spaces alone
    // pass, as nothing is trimmed here.
    m_answer = answer;
    EndDialog(IDOK);
}

} // namespace yqres
