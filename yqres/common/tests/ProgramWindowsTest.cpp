// Every program's main window under a window manager, on a laptop's screen and a desktop's: its whole frame, title
// bar included, lies in the area the window manager leaves to windows.
#include "platform/base/tests/WorkingFolder.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::ui::test::CChildProcess;
using platform::ui::test::CVirtualDisplay;
using platform::ui::test::SManagedWindow;

struct SScreen {
    int width;
    int height;
};

void PrintTo(const SScreen& screen, std::ostream* out)
{
    *out << screen.width << "x" << screen.height;
}

class ProgramWindowsTest : public testing::TestWithParam<SScreen> {};

// Each program started as a user starts it, its first dialogs answered so that its main window waits for the
// user alone; "{selection}" stands for the source selection at start, cancelled (after the message a machine
// without network gives first).
struct SProgram {
    const char* name;
    const char* start;
};

const SProgram kPrograms[] = {
    {"Belvantis", "dialog 129\nset 1002 Head Injury Criteria\npress 1\n{selection}"},
    {"Dremholt", "{selection}"},
    {"Farzenko", "{selection}"},
    {"Gilvarro", "{selection}"},
    {"Hostrel", "{selection}"},
    {"Jervaine", "{selection}"},
    {"Kelvadra", "{selection}"},
    {"Lumbrisk", "{selection}"},
    {"Morvatch", "{selection}"},
    {"Nestovar", "{selection}"},
    {"Opralind", "{selection}"},
    {"Prastovel", "{selection}"},
    {"Quorlex", "{selection}"},
    {"Ruvenza", "dialog 142\nset 1028 1\npress 1\n{selection}"},
    {"Tavrimo", "{selection}"},
};

// The windows shown once they stand still (the window manager and the program may still move them a little
// after the program waits for the user).
std::vector<SManagedWindow> SettledWindows(const CVirtualDisplay& display)
{
    std::vector<SManagedWindow> last = display.Windows();
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<SManagedWindow> now = display.Windows();
        if (now == last && !now.empty())
            return now;
        last = std::move(now);
    }
    return last;
}

TEST_P(ProgramWindowsTest, MainWindowsKeepTheirWholeFrameInTheWorkArea)
{
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const SScreen screen = GetParam();
    const CVirtualDisplay display(screen.width, screen.height);
    const platform::ui::test::SScreenRect area = display.WorkArea();
    ASSERT_GT(area.width, 0);
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    for (const SProgram& p : kPrograms) {
        SCOPED_TRACE(std::string(p.name) + " at " + size);
        const platform::ui::test::CInstalledProgram program(p.name, "program-windows");
        const fs::path idle = program.Home() / "idle.png";
        std::string script = p.start;
        script.replace(script.find("{selection}"), 11,
                       std::string(program.IsOnline() ? "" : "message 1\n") + "dialog 3009\npress 2\n");
        // The picture is taken once the program waits for the user, which it then does until it is ended.
        script += "picture " + idle.string() + "\nwait 120000\nexit\n";
        const fs::path scriptFile = program.WriteScript(script, false);
        std::optional<CChildProcess> run;
        {
            const platform::test::CWorkingFolder inWork(program.Home() / "work");
            run.emplace(std::vector<std::string>{program.Executable().string()},
                        std::map<std::string, std::string>{
                            {"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", ""}, {"YQ_SCRIPT", scriptFile.string()}},
                        false);
        }
        for (int i = 0; i < 1200 && !fs::exists(idle) && !run->Wait(std::chrono::milliseconds(0)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(fs::exists(idle)) << "the program did not come to wait for the user";
        const std::vector<SManagedWindow> windows = SettledWindows(display);
        ASSERT_FALSE(windows.empty());
        for (const SManagedWindow& window : windows)
            EXPECT_TRUE(area.Contains(window.frame))
                << "\"" << window.title << "\": frame " << window.frame << ", work area " << area;
        display.SavePicture(platform::ui::test::PictureFolder() / (std::string(p.name) + "-screen-" + size + ".png"));
        run.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramWindowsTest, testing::Values(SScreen{1366, 768}, SScreen{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
