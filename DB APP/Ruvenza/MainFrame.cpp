// Ruvenza's main frame: entry choice, log-on, log-off, bars and the guide.
#include "DB APP/Ruvenza/MainFrame.h"

#include "DB APP/Ruvenza/EntryDialogs.h"
#include "DB APP/Ruvenza/Resource.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yqres/selection/LoginValues.h"

#include <boost/algorithm/string/trim.hpp>

namespace ruvenza {

using namespace platform::ui;

namespace {
constexpr const char* kSection = "Settings";
} // namespace

// Settings come from the application's profile. Without an application object the member keeps its
// default-constructed settings.
CMainFrame::CMainFrame()
{
    if (CWinApp* app = CWinApp::Get())
        m_settings = CRuvenzaSettings::FromProfile(app->GetProfile());
    AddCommand(ID_HELP_GUIDE, &CMainFrame::OnHelp);
}

// LoggedOn decides whether there is a session to end. The log-off happens here in the body, while
// Connection still exists.
CMainFrame::~CMainFrame()
{
    yqres::WipeText(m_strPassword);
    if (LoggedOn) {
        LoggedOn = false;
        Connection.Logoff();
    }
}

// The cast also answers nullptr when the main window is of another class, so callers have one
// check for both cases.
CMainFrame* CMainFrame::Get()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

// Answers -1 as soon as the frame or a bar cannot be made. The base call comes first because the
// bars are created as children of this window.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.CreateStandard(this))
        return -1;
    // Docking is allowed on the frame and on the toolbar before the toolbar is docked.
    EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

bool CMainFrame::ChooseEntryMode()
{
    CWebOrWinEntry entry;
    if (entry.DoModal() == IDOK) {
        EntryMode = entry.m_nEntry;
        return true;
    }
    EntryMode = -1;
    return false;
}

// Leaves LoggedOn untouched: the caller stores the answer there. If it did not, the next call
// would show the dialog again and the destructor would not log off.
bool CMainFrame::LogOn()
{
    CWinApp* app = CWinApp::Get();
    if (app == nullptr || app->m_pMainWnd == nullptr)
        return false;
    if (LoggedOn)
        return true;
    platform::CProfile& profile = app->GetProfile();
    CDBLogin login(m_settings.aliases);
    // The profile's value is preferred; the member from an earlier log-on of this run serves as
    // the default.
    login.m_strUserName = profile.GetProfileString(kSection, "UserName", m_strUserName);
    login.m_strDatabase = profile.GetProfileString(kSection, "DbName", m_strDatabase);
    if (login.m_strDatabase.empty())
        login.m_strDatabase = "KWV";
    if (login.DoModal() != IDOK)
        return false;

    m_strUserName = login.m_strUserName;
    // The old password is wiped before the assignment, which may release or reuse its buffer.
    yqres::WipeText(m_strPassword);
    m_strPassword = login.m_strPassword;
    m_strDatabase = boost::trim_copy(login.m_strDatabase);
    profile.WriteProfileString(kSection, "UserName", m_strUserName);
    profile.WriteProfileString(kSection, "DbName", m_strDatabase);
    // Title and profile get the alias the user typed, so both are written before the next step
    // replaces m_strDatabase with the connect identifier.
    SetTitle("Ruvenza from " + m_strDatabase + ", ZORVA QWT, US VUX");
    OnUpdateFrameTitle(true);
    m_strDatabase = m_settings.ConnectIdentifier(m_strDatabase);
    return ConnectOracle();
}

bool CMainFrame::ConnectOracle()
{
    const platform::db::CLogonResult result = Connection.Logon(m_strUserName, m_strPassword, m_strDatabase);
    // Tried once: the next log-on asks for the password again.
    yqres::WipeText(m_strPassword);
    if (result.IsOk() && result.HasSession())
        return true;
    MessageBox(this, LogonMessage(result.GetCode(), result.GetMessage(), m_settings), {}, MB_OK);
    // An expiring password still yields a session. The user has seen the message by now, and the
    // log-on counts as successful; other results end in a log-off and false.
    if (result.GetCode() == platform::db::kPasswordExpiring && result.HasSession())
        return true;
    Connection.Logoff();
    return false;
}

void CMainFrame::OnHelp()
{
    CRuvenzaHelp help(m_settings);
    help.DoModal();
}

} // namespace ruvenza
