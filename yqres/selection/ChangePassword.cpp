// The password change dialog: the fields checked in order, then the change made by the service.
#include "yqres/selection/ChangePassword.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yqres/selection/LoginValues.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelectionTemplate.h"

#include <boost/algorithm/string/trim.hpp>

namespace ui = platform::ui;

// Takes a new password through a chain of checks and asks the database service to make the change.
// OnOK copies the controls into the members, compares the two new entries, tests the characters
// and then calls the service; the first step that fails ends the attempt and leaves the dialog
// open. The account and service name must be set before the dialog is shown, since the service has
// no field here.
CChangePassword::CChangePassword(ui::CWnd* parent)
    : CDialog(yqres::ChangePasswordTemplate(), parent), m_ruleText(CharacterRuleText())
{
}

CChangePassword::~CChangePassword()
{
    for (std::string* text : {&m_user, &m_newPassword, &m_password, &m_confirmation, &m_tns})
        yqres::WipeText(*text);
}

void CChangePassword::SetUserPassword(const std::string& user, const std::string& password)
{
    m_user = user;
    m_password = password;
}

bool CChangePassword::HasNoForbiddenCharacters(const std::string& text)
{
    // An empty text passes; ReadFields has already turned that away.
    return text.find_first_of("@\"/") == std::string::npos;
}

std::string CChangePassword::CharacterRuleText()
{
    return "Please do not use any of the following speical \ncharacters in your password.\n @, \", /";
}

std::string CChangePassword::RefusalText(int code, const std::string& message)
{
    // Trimming first makes a message of blanks count as empty below.
    std::string text = boost::algorithm::trim_copy(message);
    if (code == platform::db::kBadCredentials && text.empty())
        return "Login fails: please check your username/password.";
    // Tested before the general empty case, so an empty message with this code still gives the TNS
    // text.
    if (code == platform::db::kServiceUnreachable)
        return text + "TNS incorrect";
    if (text.empty())
        return "Login fails: please check your username/password/database-tns.";
    return text;
}

bool CChangePassword::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    if (!m_user.empty())
        SetDlgItemText(yqres::IDC_CP_USER, m_user);
    if (!m_password.empty())
        SetDlgItemText(yqres::IDC_CP_PASSWORD, m_password);
    // False means ReadFields has already placed the focus on the first empty field, so the default
    // focus must not replace it.
    return ReadFields();
}

bool CChangePassword::ReadFields()
{
    // The row order decides which empty field gets the focus first.
    const struct {
        int id;
        std::string* field;
    } fields[] = {{yqres::IDC_CP_USER, &m_user},
                  {yqres::IDC_CP_PASSWORD, &m_password},
                  {yqres::IDC_CP_NEW_PASSWORD, &m_newPassword},
                  {yqres::IDC_CP_CONFIRM, &m_confirmation}};
    for (const auto& f : fields) {
        // Wiped before the assignment, which could otherwise leave parts of the old secret in
        // memory.
        yqres::WipeText(*f.field);
        *f.field = GetDlgItemText(f.id);
        // Stopping here leaves the later members with their earlier values, so they count only
        // after a true result.
        if (f.field->empty()) {
            GetDlgItem(f.id)->SetFocus();
            return false;
        }
    }
    return true;
}

void CChangePassword::AskForNewPasswordAgain()
{
    // Only the controls are cleared; m_newPassword keeps the refused text until it is read again.
    SetDlgItemText(yqres::IDC_CP_CONFIRM, "");
    SetDlgItemText(yqres::IDC_CP_NEW_PASSWORD, "");
    GetDlgItem(yqres::IDC_CP_NEW_PASSWORD)->SetFocus();
}

bool CChangePassword::CheckNewPasswordsMatch()
{
    if (m_newPassword == m_confirmation)
        return true;
    ui::MessageBox(this, "Your new password and confirm new password \ndo not match.\n");
    AskForNewPasswordAgain();
    return false;
}

bool CChangePassword::CheckNewPasswordCharacters()
{
    if (HasNoForbiddenCharacters(m_newPassword))
        return true;
    ui::MessageBox(this, m_ruleText);
    AskForNewPasswordAgain();
    return false;
}

bool CChangePassword::ChangePassword()
{
    platform::db::CLogonResult result;
    {
        // The inner block ends the wait cursor before any message box opens.
        ui::CWaitCursor wait;
        // The qualification is needed because the member of the same name hides this function.
        result = platform::db::ChangePassword(m_user, m_password, m_newPassword, m_tns);
    }
    if (result.IsOk())
        return true;
    ui::MessageBox(this, RefusalText(result.GetCode(), result.GetMessage()));
    AskForNewPasswordAgain();
    return false;
}

void CChangePassword::OnOK()
{
    // The order matters: the service is reached only with complete, matching and permitted input.
    if (!ReadFields() || !CheckNewPasswordsMatch() || !CheckNewPasswordCharacters() || !ChangePassword())
        return;
    ui::MessageBox(this, "Your password has been changed successfully.");
    EndDialog(ui::IDOK);
}
