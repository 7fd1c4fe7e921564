// The password change dialog of a database account.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// Dialog 3004. Preset with SetUserPassword and SetTns, DoModal answers IDOK
// only after the service changed the password; GetNewPassword then gives it.
// Refusals are message boxes; the dialog stays open with the user name and the
// present password kept. The strings are wiped on destruction.
class CChangePassword : public platform::ui::CDialog {
public:
    explicit CChangePassword(platform::ui::CWnd* parent = nullptr);
    ~CChangePassword() override;

    void SetUserPassword(const std::string& user, const std::string& password);
    void SetTns(const std::string& service) { m_tns = service; }
    const std::string& GetNewPassword() const { return m_newPassword; }
    const std::string& GetCharacterRuleText() const { return m_ruleText; }

    // True when the text holds none of '@', '"' and '/': the installation's password rule.
    static bool HasNoForbiddenCharacters(const std::string& text);
    // The rule as the user reads it, three lines.
    static std::string CharacterRuleText();
    // The text shown when the service refuses the change: the message trimmed,
    // with the fixed texts for bad credentials and an unreachable service.
    static std::string RefusalText(int code, const std::string& message);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool ReadFields();
    bool CheckNewPasswordsMatch();
    bool CheckNewPasswordCharacters();
    bool ChangePassword();
    // Empties the new password and its confirmation and puts the focus on the new one.
    void AskForNewPasswordAgain();

    std::string m_user;
    std::string m_newPassword;
    std::string m_password;
    std::string m_confirmation;
    std::string m_tns;
    std::string m_ruleText;
};
