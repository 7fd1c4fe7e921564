// Ruvenza's main frame: the entry mode of the run, the one database connection of the WIN entry and its log-on, the toolbar and the status bar.
#pragma once

#include "DB APP/Ruvenza/RuvenzaSettings.h"
#include "platform/db/Connection.h"
#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <string>

namespace ruvenza {

// The views reach the entry mode, the log-on state and the connection through
// the application's main window. The log-on keeps user name, password and
// connect identifier as separate values; the password is wiped as soon as the
// connection was tried, so a later log-on asks for it again, and it is never
// put into a title, message, profile or log.
class CMainFrame : public platform::ui::CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The main frame of the running program, nullptr when there is none.
    static CMainFrame* Get();

    // Runs "WEB or WIN Entry?": OK stores 0 or 1 in EntryMode and answers
    // true; a cancel stores -1 and answers false.
    bool ChooseEntryMode();
    // The log-on dialog and the connection; true once connected (also when
    // the password expires soon). Already logged on: true without a dialog.
    bool LogOn();
    // Logs the connection on with the stored values; shows the refusal's message.
    bool ConnectOracle();
    // The user's guide.
    void OnHelp();

    // -1 before the choice, 0 WEB entry, 1 WIN entry.
    int EntryMode{-1};
    // Set by the callers of LogOn from its result.
    bool LoggedOn{false};
    platform::db::CConnection Connection;

    // The alias of the last log-on dialog, then the connect identifier made of it.
    const std::string& GetConnectIdentifier() const { return m_strDatabase; }
    const std::string& GetUserName() const { return m_strUserName; }
    const CRuvenzaSettings& GetSettings() const { return m_settings; }

protected:
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;

private:
    std::string m_strDatabase;
    std::string m_strPassword;
    std::string m_strUserName;
    platform::ui::CStatusBar m_wndStatusBar;
    platform::ui::CToolBar m_wndToolBar;
    CRuvenzaSettings m_settings;
};

} // namespace ruvenza
