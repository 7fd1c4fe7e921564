// Start-up of a program and scripted runs: templates, the shell command, the caption, the posted File Open, the script's steps.
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScriptedRun.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

#include <fcntl.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

constexpr int IDR_MAINFRAME = 128;
constexpr int IDD_ENTRY = 900;
constexpr int IDC_NAME = 1001;
constexpr int IDC_FILTER = 1002;

std::string g_entered;
int g_opened = 0;
// The descriptor of the scripted run's secret, and what it named: it could still be read when the program's first
// dialog opened.
int g_secretDescriptor = -1;
std::string g_secretTarget;
bool g_secretVisible = false;

std::string DescriptorTarget(int descriptor)
{
    char target[128] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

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
            g_secretVisible = g_secretDescriptor >= 0 && DescriptorTarget(g_secretDescriptor) == g_secretTarget;
            CEntryDlg dlg;
            if (dlg.DoModal() != IDOK)
                return;
            g_entered = dlg.m_name + (dlg.m_filter ? "+filter" : "");
            if (dlg.m_name.empty())
                AfxMessageBox("No name was entered.", MB_ICONWARNING);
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
        if (!ParseCommandLine(info) || !ProcessShellCommand(info))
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
    // --help anywhere prints the usage; an option the program does not take ends it with the usage and status 2.
    EXPECT_EXIT(RunProgram({"/nonexistent/test.ev5", "--help"}, true), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(RunProgram({"--print"}, true), testing::ExitedWithCode(2),
                "Startrel: unknown option --print\nUsage: Startrel \\[/p\\] \\[FILE\\]");
    EXPECT_EXIT(RunProgram({"/x"}, true), testing::ExitedWithCode(2), "Startrel: unknown option /x");
}

// A scripted run of the program: the script answers its dialog, pictures its window and ends it. The script's
// "<&SECRET" reads a pipe that holds a secret, and "<&FREE0" to "<&FREE3" name the first four descriptors the
// program was not handed (those it opens first, as Qt does). It runs offscreen, or on the X display named.
[[noreturn]] void RunScriptAndCheck(std::string script, const fs::path& folder, const std::string& expected,
                                    const std::string& display = {})
{
    int secret[2];
    if (::pipe(secret) != 0 || ::write(secret[1], "s3cr\xC3\xA9t\n", 8) != 8)
        std::_Exit(40);
    ::close(secret[1]);
    if (script.find("<&SECRET") != std::string::npos) {
        g_secretDescriptor = secret[0];
        g_secretTarget = DescriptorTarget(secret[0]);
    }
    for (std::size_t at = script.find("<&SECRET"); at != std::string::npos; at = script.find("<&SECRET"))
        script.replace(at, 8, "<&" + std::to_string(secret[0]));
    for (int descriptor = 3, free = 0; free < 4; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0)
            continue;
        const std::string name = "<&FREE" + std::to_string(free++);
        for (std::size_t at = script.find(name); at != std::string::npos; at = script.find(name))
            script.replace(at, name.size(), "<&" + std::to_string(descriptor));
    }
    fs::create_directories(folder);
    std::ofstream(folder / "run.txt") << script;
    ::setenv(CScriptedRun::kVariable, (folder / "run.txt").c_str(), 1);
    if (display.empty())
        ::unsetenv("DISPLAY");
    else
        ::setenv("DISPLAY", display.c_str(), 1);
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
    if (status == 0 && g_secretVisible)
        status = 31;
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
    // The password comes from an inherited pipe, never from the script, and its descriptor is closed before the
    // program's first dialog (status 31 otherwise).
    EXPECT_EXIT(RunScriptAndCheck("dialog 900\nset 1001 <&SECRET\nset 1002 1\npress 1\npicture " + picture.string() +
                                      "\nexit\nexpect nothing\n",
                                  folder, "s3cr\xE9t+filter"),
                testing::ExitedWithCode(0), "");
    const QImage saved(QString::fromStdString(picture.string()));
    EXPECT_EQ(saved.width(), 400);

    // A message box after the script's last dialog line is written out with its title and text and closed as
    // Escape would close it; after "expect nothing" it fails the run.
    EXPECT_EXIT(RunScriptAndCheck("dialog 900\npress 1\nexit\n", folder, ""), testing::ExitedWithCode(0),
                "YQ_SCRIPT: not answered, closed as Escape would close it: message box \"Startrel\": No name was "
                "entered\\.");
    EXPECT_EXIT(RunScriptAndCheck("dialog 900\npress 1\nexpect nothing\nexit\n", folder, ""),
                testing::ExitedWithCode(2),
                "YQ_SCRIPT line 3: expected nothing more, found message box \"Startrel\": No name was entered\\.");
    // So is a dialog that the script does not answer at all.
    EXPECT_EXIT(RunScriptAndCheck("expect nothing\n", folder, ""), testing::ExitedWithCode(2),
                "YQ_SCRIPT line 1: expected nothing more, found dialog 900 \"Entry\"");

    // A step that finds another dialog, no control, or no dialog at all fails the run; a value that cannot be
    // read fails it at load, before the program's first dialog, even when it is named after that dialog
    // (each script below follows a first line "timeout 1").
    const struct {
        std::string script;
        std::string message;
    } failures[] = {
        {"dialog 901\npress 1\n", "YQ_SCRIPT line 2: expected dialog 901, found \"Entry\" \\(dialog 900\\)"},
        {"dialog 900\nset 1099 x\n", "YQ_SCRIPT line 3: the dialog has no control 1099"},
        {"dialog 900\npress 2\ndialog 900\nset 1001 <&SECRET\nset 1001 <&SECRET\n",
         "YQ_SCRIPT: Script line 6: descriptor [0-9]+ ended before the value of this line"},
        {"dialog 900\npress 1\ntap\n", "YQ_SCRIPT: Script line 4: unknown command \"tap\""},
        {"dialog 900\npress 2\ntimeout 1\ndialog 900\n", "YQ_SCRIPT line 5: no dialog 900 appeared"},
        {"dialog 900\nmessage 6\n", "YQ_SCRIPT line 3: no message box appeared"},
        {"dialog 900\npress 1\nclick 1001 A\n", "YQ_SCRIPT line 4: the main window has no tree 1001"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.script);
        EXPECT_EXIT(RunScriptAndCheck("timeout 1\n" + c.script, folder, ""), testing::ExitedWithCode(2), c.message);
    }
    fs::remove_all(folder);
}

// Under X, Qt opens descriptors of its own (its connection to the display among them): the script's values are
// read before Qt starts, so a secret still comes from the pipe handed in, and a descriptor that was not handed
// in is refused at once by its number, never read (and closed) in Qt's place.
TEST(Startup, ScriptedRunUnderXReadsOnlyDescriptorsHandedIn)
{
    if (const std::string why = platform::ui::test::CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The runs of the program start the test afresh: they find the display the test started in the variable.
    static constexpr const char* kDisplayVariable = "YQ_STARTUP_TEST_DISPLAY";
    std::optional<platform::ui::test::CVirtualDisplay> started;
    const char* given = std::getenv(kDisplayVariable);
    std::string display = given != nullptr ? given : "";
    if (display.empty()) {
        started.emplace(800, 600);
        display = started->Name();
        ::setenv(kDisplayVariable, display.c_str(), 1);
    }
    struct SUnset {
        bool started;
        ~SUnset()
        {
            if (started)
                ::unsetenv(kDisplayVariable);
        }
    } unset{started.has_value()};
    const std::size_t build = std::hash<std::string>{}(fs::read_symlink("/proc/self/exe").string());
    const fs::path folder = fs::temp_directory_path() / ("yq-startup-x-" + std::to_string(build));

    EXPECT_EXIT(RunScriptAndCheck("dialog 900\nset 1001 <&SECRET\nset 1002 1\npress 1\nexit\nexpect nothing\n", folder,
                                  "s3cr\xE9t+filter", display),
                testing::ExitedWithCode(0), "");
    for (int free = 0; free < 4; ++free) {
        SCOPED_TRACE(free);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EXIT(RunScriptAndCheck("timeout 1\ndialog 900\nset 1001 <&FREE" + std::to_string(free) + "\npress 1\n",
                                      folder, "", display),
                    testing::ExitedWithCode(2), "YQ_SCRIPT: Script line 3: descriptor [0-9]+ is not open\n");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    fs::remove_all(folder);
}

} // namespace
