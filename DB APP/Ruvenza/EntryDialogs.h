// Ruvenza's own dialogs: the entry choice (142), the database log-on (134) and the user's guide (132).
#pragma once

#include "DB APP/Ruvenza/RuvenzaSettings.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace ruvenza {

// "WEB or WIN Entry?": OK answers the checked radio (0 WEB, 1 WIN, preset);
// there is no Cancel button, so Escape or the close box cancel.
class CWebOrWinEntry : public platform::ui::CDialog {
public:
    explicit CWebOrWinEntry(platform::ui::CWnd* parent = nullptr);

    int m_nEntry{1};

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
};

// "Login your desired database": user name, password and database alias,
// kept apart. OK trims the user name and the password and refuses either
// empty. The password is wiped when the dialog object goes.
class CDBLogin : public platform::ui::CDialog {
public:
    explicit CDBLogin(std::vector<std::string> aliases, platform::ui::CWnd* parent = nullptr);
    ~CDBLogin() override;

    std::string m_strUserName;
    std::string m_strPassword;
    std::string m_strDatabase;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    std::vector<std::string> m_aliases;
};

// "Ruvenza Help": the built-in user's guide, one line per list entry.
class CRuvenzaHelp : public platform::ui::CDialog {
public:
    explicit CRuvenzaHelp(const CRuvenzaSettings& settings, platform::ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    CRuvenzaSettings m_settings;
};

// The lines of the user's guide; the administrator's address and the query tool's name come from the settings.
std::vector<std::string> UserGuideLines(const CRuvenzaSettings& settings);

} // namespace ruvenza
