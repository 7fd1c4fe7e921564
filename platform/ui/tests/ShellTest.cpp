// The shell: which targets are opened, as one argument of xdg-open; failures to start or to open are shown.
#include "platform/ui/Colour.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Shell.h"
#include "platform/ui/StaticLink.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/base/tests/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// A stand-in xdg-open first on PATH that writes its arguments, one a line, and exits with $FAKE_OPEN_STATUS.
class ShellTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        m_log = m_folder / "arguments.txt";
        // The temporary stream closes the script at the end of this statement, so it is complete
        // before anything runs it; Linux refuses to execute a file still open for writing. The
        // script appends, so launches within one test add up in the log.
        std::ofstream(m_folder / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << m_log.string()
                                             << "'; done\nexit ${FAKE_OPEN_STATUS:-0}\n";
        fs::permissions(m_folder / "xdg-open", fs::perms::owner_all);
        m_path = std::getenv("PATH");
        ::setenv("PATH", (m_folder.string() + ":" + m_path).c_str(), 1);
    }
    // The environment belongs to the whole process: without this, a test that points PATH at
    // nothing or sets a failing status would spoil the next one.
    void TearDown() override
    {
        ::setenv("PATH", m_path.c_str(), 1);
        ::unsetenv("FAKE_OPEN_STATUS");
    }
    // What the stand-in received, once it has written it.
    std::string Opened(std::size_t lines = 1)
    {
        QElapsedTimer clock;
        clock.start();
        // The opener is a separate process and may still be writing, so the log is read afresh on
        // each pass; a log not yet made reads as empty.
        for (;;) {
            std::ifstream in(m_log);
            std::stringstream text;
            text << in.rdbuf();
            const std::string got = text.str();
            // Counting line ends keeps a half-written last line from passing as finished: with two
            // lines wanted, "a b\n/Right" has one line end and the wait goes on. After five
            // seconds whatever came is returned, so the caller's comparison fails instead of
            // hanging.
            if (std::count(got.begin(), got.end(), '\n') >= static_cast<long>(lines) || clock.elapsed() > 5000)
                return got;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    // Must stay ahead of m_folder, which refers to its path: members are initialised in the order
    // they are declared.
    platform::test::STempDir m_temp{"yq-shell"};
    const fs::path& m_folder{m_temp.path};
    fs::path m_log;
    std::string m_path;
    CModalDriver m_driver;
};

TEST_F(ShellTest, TargetKinds)
{
    // Kind 0 stands for a target of no known kind. The scheme is matched in either case and needs
    // something after it; a line break spoils an otherwise good address, while blanks and
    // semicolons do not.
    const struct {
        std::string target;
        unsigned kind;
    } cases[] = {
        {"https://example.org/a b?x=1;y", shell::Web},
        {"HTTP://example.org", shell::Web},
        {"mailto:dba@example.org", shell::Mail},
        {"http://", 0},
        {"javascript:alert(1)", 0},
        {"file:///etc/passwd", 0},
        {"smb://server/share", 0},
        {"--help", 0},
        {"https://example.org/\nsecond", 0},
        {"/nonexistent/photo.jpg", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(ShellTargetKind(c.target), c.kind);
    }
    // An existing folder counts as a file too, whereas the missing photo above gives 0.
    EXPECT_EQ(ShellTargetKind(m_log.parent_path().string()), shell::File);
}

TEST_F(ShellTest, OpensAsOneArgumentOrRefuses)
{
    // A media name with blanks and shell characters reaches the opener whole.
    const fs::path media = m_folder / "photo 1;$(x).jpg";
    std::ofstream(media) << "jpg";
    EXPECT_TRUE(ShellOpen(nullptr, media.string(), shell::File | shell::Web));
    EXPECT_EQ(Opened(), media.string() + "\n");

    // Media may be files or web addresses only: a mail address is refused there, and a
    // name that is neither is refused with a message, nothing started.
    std::string message;
    // The answer is queued before the call because ShellOpen shows its refusal in a modal box and
    // returns only after that is closed.
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    EXPECT_FALSE(ShellOpen(nullptr, "mailto:x@example.org", shell::File | shell::Web));
    EXPECT_EQ(message, "Cannot open \"mailto:x@example.org\": it is neither an existing file nor a web address.");
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    EXPECT_FALSE(ShellOpen(nullptr, "rm -rf ~", shell::File));
    EXPECT_EQ(message, "Cannot open \"rm -rf ~\": the file does not exist.");
    EXPECT_EQ(Opened(), media.string() + "\n");
}

TEST_F(ShellTest, FailuresAreShown)
{
    // The opener reports that it could not open the address: told when it ends.
    ::setenv("FAKE_OPEN_STATUS", "4", 1);
    std::string message;
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    // True says only that the opener was started. Its exit status comes later, so the message
    // appears while the loop below handles events.
    EXPECT_TRUE(ShellOpen(nullptr, "https://example.org/report.pdf"));
    QElapsedTimer clock;
    clock.start();
    while (message.empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(message, "Cannot open \"https://example.org/report.pdf\": xdg-open ended with status 4.");

    // No opener at all, and a program that does not exist.
    ::setenv("PATH", "/nonexistent", 1);
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    EXPECT_FALSE(ShellOpen(nullptr, "https://example.org"));
    EXPECT_EQ(message, "Cannot open \"https://example.org\": Cannot start \"xdg-open\": No such file or directory");
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    EXPECT_FALSE(StartProgram(nullptr, m_folder / "Jervaine", {"/CFC600"}));
    EXPECT_EQ(message, "Cannot start \"" + (m_folder / "Jervaine").string() + "\": No such file or directory");

    // The log still holds the address opened above. Left there, that line and the first new one
    // would already satisfy the wait for two.
    fs::remove(m_log);
    // PATH still leads nowhere, so the program is named by its full path. The status is still 4 as
    // well, yet the result is true, as it tells only of the start.
    EXPECT_TRUE(StartProgram(nullptr, m_folder / "xdg-open", {"a b", "/RightSide"}));
    EXPECT_EQ(Opened(2), "a b\n/RightSide\n");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The links of an about box: labels that open their own text, web and mail addresses only.
TEST_F(ShellTest, HyperlinkLabelsOpenTheirAddress)
{
    // Control 1044 has no text of its own and shows the address given to its link; 1031 has a text
    // and its link no address, so the text serves as the target.
    const DialogTemplate about{3011,
                               "About",
                               {},
                               DialogSize{200, 60},
                               {{1044, ControlKind::Static, "", 0, DialogRect{7, 7, 186, 10}},
                                {1031, ControlKind::Static, "not an address", 0, DialogRect{7, 20, 186, 10}},
                                {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{143, 40, 50, 14}}}};
    class CAboutDlg : public CDialog {
    public:
        using CDialog::CDialog;
        CStaticLink m_web{"https://www.example.org/research"};
        CStaticLink m_other;

    protected:
        bool OnInitDialog() override
        {
            CDialog::OnInitDialog();
            m_web.SubclassDlgItem(1044, this);
            m_other.SubclassDlgItem(1031, this);
            return true;
        }
    } dlg(about);
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetDlgItemText(1044), "https://www.example.org/research");
        EXPECT_EQ(FromQColor(dlg.GetDlgItem(1044)->GetWidget()->palette().color(QPalette::WindowText)), RGB(0, 0, 255));
        test::SavePicture(run.GetWindow(), "AboutLinks");
        QTest::mouseClick(dlg.GetDlgItem(1044)->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(Opened(), "https://www.example.org/research\n");
        EXPECT_TRUE(dlg.m_web.IsVisited());
        EXPECT_EQ(FromQColor(dlg.GetDlgItem(1044)->GetWidget()->palette().color(QPalette::WindowText)), RGB(128, 0, 128));
        // Queued while the dialog itself is still running: the click below opens a second modal
        // box, which this closes before mouseClick returns.
        m_driver.Push([&](CModalRun& box) {
            message = box.GetText();
            box.Press(IDOK);
        });
        QTest::mouseClick(dlg.GetDlgItem(1031)->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(dlg.m_other.IsVisited());
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(message.rfind("Cannot open \"not an address\"", 0), 0u);
    EXPECT_EQ(Opened(), "https://www.example.org/research\n"); // nothing else was started
}

} // namespace
