// Start-up of a program and scripted runs: templates, the shell command, the caption, the posted File Open, the script's steps.
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScriptedRun.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int IDR_MAINFRAME = 128;
constexpr int IDD_ENTRY = 900;
constexpr int IDC_NAME = 1001;
constexpr int IDC_FILTER = 1002;

std::string g_entered;
int g_opened = 0;

class CEntryDlg : public CDialog {
public:
    CEntryDlg()
        : CDialog({IDD_ENTRY,
                   "Entry",
                   {},
                   {},
                   {{IDC_STATIC, ControlKind::Static, "Name:"},
                    {IDC_NAME, ControlKind::Edit, "", style::Password},
                    {IDC_FILTER, ControlKind::CheckBox, "Filter"},
                    {IDOK, ControlKind::DefPushButton, "OK"},
                    {IDCANCEL, ControlKind::PushButton, "Cancel"}}})
    {
    }
    std::string m_name;
    bool m_filter{false};

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Check(pDX, IDC_FILTER, m_filter);
    }
};

class CStartDoc : public CDocument {
public:
    CStartDoc()
    {
        AddCommand(ID_FILE_OPEN, [] {
            ++g_opened;
            CEntryDlg dlg;
            if (dlg.DoModal() == IDOK)
                g_entered = dlg.m_name + (dlg.m_filter ? "+filter" : "");
        });
    }
};

class CStartFrame : public CFrameWnd {
protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style &= ~FWS_ADDTOTITLE;
        cs.cx = 400;
        cs.cy = 300;
        return CFrameWnd::PreCreateWindow(cs);
    }
};

class CStartApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    bool m_exitAfterOpen{true};

    bool InitInstance() override
    {
        CResources::Get().AddString(IDR_MAINFRAME, "Startrel\n\nStartrel\n\n\nStartrel.Document\nStartrel.Document");
        CResources::Get().AddString(AFX_IDS_APP_TITLE, "Startrel");
        AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClass<CStartDoc>(), RuntimeClass<CStartFrame>(),
                                              RuntimeClass<CView>()));
        CCommandLineInfo info;
        ParseCommandLine(info);
        if (!ProcessShellCommand(info))
            return false;
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->SetWindowText(CResources::Get().LoadString(AFX_IDS_APP_TITLE));
        m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
        if (m_exitAfterOpen)
            m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
        return true;
    }
};

// Runs the program in this process (a fresh one: death tests fork) and ends it with its status.
[[noreturn]] void RunProgram(std::vector<std::string> arguments, bool exitAfterOpen, int extraCheck = 0)
{
    ::unsetenv("DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    static std::vector<std::string> storage;
    storage = std::move(arguments);
    storage.insert(storage.begin(), "Startrel");
    static std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    static int argc = static_cast<int>(storage.size());
    int status = 0;
    {
        CStartApp app("Startrel", argc, argv.data());
        CModalDriver driver; // message boxes without a hook are answered as Escape would

        app.m_exitAfterOpen = exitAfterOpen;
        status = app.Main();
        if (status == 0 && extraCheck == 1) {
            // Started offscreen without a display, the File Open posted at start ran once.
            const bool offscreen = QGuiApplication::platformName() == "offscreen";
            status = (offscreen ? 0 : 10) + (g_opened == 1 ? 0 : 20);
        }
    }
    std::_Exit(status);
}

TEST(Startup, SingleDocumentProgramStartsAndPostsFileOpen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunProgram({}, true, 1), testing::ExitedWithCode(0), "");
    // A file named on the command line that cannot be opened ends the start.
    EXPECT_EXIT(RunProgram({"/nonexistent/test.ev5"}, true), testing::ExitedWithCode(1), "");
}

TEST(Startup, ScriptParsing)
{
    const auto steps = ParseScript("# log on\n\ndialog 900\n  set 1001 ${PASSWORD}\nset 1002 Vehicle Test \npress 1\n"
                                   "message 6\npicture /tmp/main window.png\ntimeout 5\nwait 250\nexit\n"
                                   "click 59648 2022 ALDERA > LEFT FRONT SEAT > G'S X - LOCAL\n");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, CScriptStep::Kind::Dialog);
    EXPECT_EQ(steps[0].id, 900);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].value, "${PASSWORD}");
    EXPECT_EQ(steps[2].value, "Vehicle Test");
    EXPECT_EQ(steps[3].kind, CScriptStep::Kind::Press);
    EXPECT_EQ(steps[4].kind, CScriptStep::Kind::Message);
    EXPECT_EQ(steps[4].id, 6);
    EXPECT_EQ(steps[5].value, "/tmp/main window.png");
    EXPECT_EQ(steps[6].id, 5);
    EXPECT_EQ(steps[7].kind, CScriptStep::Kind::Wait);
    EXPECT_EQ(steps[7].id, 250);
    EXPECT_EQ(steps[8].kind, CScriptStep::Kind::Exit);
    EXPECT_EQ(steps[9].kind, CScriptStep::Kind::Click);
    EXPECT_EQ(steps[9].id, 59648);
    EXPECT_EQ(steps[9].value, "2022 ALDERA > LEFT FRONT SEAT > G'S X - LOCAL");

    const struct {
        const char* script;
        const char* message;
    } bad[] = {
        {"press 1\n", "Script line 1: \"press\" belongs after a \"dialog\" line"},
        {"dialog 900\nmessage 1\nset 3 x\n", "Script line 3: \"set\" belongs after a \"dialog\" line"},
        {"dialog x\n", "Script line 1: \"dialog\" needs a number, not \"x\""},
        {"dialog 900 901\n", "Script line 1: \"dialog\" takes one number"},
        {"\ntap 1\n", "Script line 2: unknown command \"tap\""},
        {"click 59648\n", "Script line 1: \"click\" needs a control and an item"},
        {"click tree A\n", "Script line 1: \"click\" needs a number, not \"tree\""},
        {"picture\n", "Script line 1: \"picture\" needs a file"},
        {"wait\n", "Script line 1: \"wait\" needs a number, not \"\""},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT([&] { ParseScript(c.script); }, ThrowsMessage<std::invalid_argument>(c.message));
    }
}

// A scripted run of the program: the script answers its dialog, pictures its window and ends it.
[[noreturn]] void RunScriptAndCheck(const std::string& script, const fs::path& folder, const std::string& expected)
{
    fs::create_directories(folder);
    std::ofstream(folder / "run.txt") << script;
    ::setenv(CScriptedRun::kVariable, (folder / "run.txt").c_str(), 1);
    ::setenv("YQ_TEST_SECRET", "s3cr\xC3\xA9t", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    static int argc = 1;
    static char name[] = "Startrel";
    static char* argv[] = {name, nullptr};
    int status = 0;
    {
        CStartApp app("Startrel", argc, argv);
        app.m_exitAfterOpen = false;
        status = app.Main();
    }
    if (status == 0 && g_entered != expected)
        status = 30;
    std::_Exit(status);
}

TEST(Startup, ScriptedRunAnswersDialogsAndSavesPictures)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One folder for this test and the processes it runs the program in (which
    // start the same executable afresh), apart from other builds' runs of it.
    const std::size_t build = std::hash<std::string>{}(fs::read_symlink("/proc/self/exe").string());
    const fs::path folder = fs::temp_directory_path() / ("yq-startup-script-" + std::to_string(build));
    const fs::path picture = folder / "main.png";
    // The password comes from the environment, never from the script.
    EXPECT_EXIT(RunScriptAndCheck("dialog 900\nset 1001 ${YQ_TEST_SECRET}\nset 1002 1\npress 1\npicture " +
                                      picture.string() + "\nexit\n",
                                  folder, "s3cr\xE9t+filter"),
                testing::ExitedWithCode(0), "");
    const QImage saved(QString::fromStdString(picture.string()));
    EXPECT_EQ(saved.width(), 400);

    // A step that finds another dialog, no control, no variable, or no dialog at all fails the run
    // (each script below follows a first line "timeout 1").
    const struct {
        std::string script;
        std::string message;
    } failures[] = {
        {"dialog 901\npress 1\n", "YQ_SCRIPT line 2: expected dialog 901, found \"Entry\" \\(dialog 900\\)"},
        {"dialog 900\nset 1099 x\n", "YQ_SCRIPT line 3: the dialog has no control 1099"},
        {"dialog 900\nset 1001 ${YQ_NO_SUCH_VARIABLE}\n", "YQ_SCRIPT line 3: the environment variable YQ_NO_SUCH_VARIABLE is not set"},
        {"dialog 900\npress 1\ntimeout 1\ndialog 900\n", "YQ_SCRIPT line 5: no dialog 900 appeared"},
        {"dialog 900\nmessage 6\n", "YQ_SCRIPT line 3: no message box appeared"},
        {"dialog 900\npress 1\nclick 1001 A\n", "YQ_SCRIPT line 4: the main window has no tree 1001"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.script);
        EXPECT_EXIT(RunScriptAndCheck("timeout 1\n" + c.script, folder, ""), testing::ExitedWithCode(2), c.message);
    }
    fs::remove_all(folder);
}

} // namespace
