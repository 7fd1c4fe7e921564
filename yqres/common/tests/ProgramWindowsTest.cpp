// Every program's main window under a window manager, on a laptop's screen, a desktop's and two screens side by
// side: its whole frame, title bar included, lies in the area the window manager leaves to windows, it stays where
// the user puts it through a minimise and a restore, a maximised one stays maximised when a task bar unmaps and maps
// it, and the first dialog of a maximised program stands centred on it.
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::ui::test::CChildProcess;
using platform::ui::test::CVirtualDisplay;
using platform::ui::test::MainWindow;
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

// The programs whose main window opens maximised.
const std::vector<std::string> kMaximised{"Farzenko", "Gilvarro", "Hostrel",  "Jervaine", "Morvatch",
                                          "Nestovar", "Opralind", "Prastovel", "Quorlex"};

bool OpensMaximised(const std::string& name)
{
    return std::find(kMaximised.begin(), kMaximised.end(), name) != kMaximised.end();
}

// A program running on the virtual display, ended with the object.
struct SRun {
    std::unique_ptr<platform::ui::test::CInstalledProgram> program;
    std::optional<CChildProcess> process;
};

// Starts the program as a user starts it. With a script (answered is true) its start is answered so that its
// main window waits for the user alone, and the run waits until it does; without, the first dialog stays open.
void Start(const CVirtualDisplay& display, const SProgram& p, bool answered, SRun& run)
{
    run.program = std::make_unique<platform::ui::test::CInstalledProgram>(p.name, "program-windows");
    const fs::path idle = run.program->Home() / "idle.png";
    std::string scriptFile;
    if (answered) {
        std::string script = p.start;
        script.replace(script.find("{selection}"), 11,
                       std::string(run.program->IsOnline() ? "" : "message 1\n") + "dialog 3009\npress 2\n");
        // The picture is taken once the program waits for the user, which it then does until it is ended.
        script += "picture " + idle.string() + "\nwait 120000\nexit\n";
        scriptFile = run.program->WriteScript(script, false).string();
    }
    ASSERT_TRUE(display.StartProgram(run.process, {run.program->Executable().string()}, run.program->Home() / "work", scriptFile,
                                     answered ? idle : fs::path()))
        << "the program did not come to wait for the user";
}

// Whether every window's frame lies whole in the area: the program fits its windows once the window manager has
// shown them, so that they are taken as they stand once they are so, or as they stand after the time.
std::function<bool(const std::vector<SManagedWindow>&)> AllWholeIn(const platform::ui::test::SScreenRect& area)
{
    return [area](const std::vector<SManagedWindow>& windows) {
        return std::all_of(windows.begin(), windows.end(), [&](const SManagedWindow& w) { return area.Contains(w.frame); });
    };
}

// The user minimises the main window and restores it: it comes back as it was.
void ExpectRestoredAsItWas(const CVirtualDisplay& display, const SManagedWindow& before)
{
    display.Command(before.id, {"minimise"});
    const auto hasIt = [&](const std::vector<SManagedWindow>& windows, bool shown) {
        return std::any_of(windows.begin(), windows.end(),
                           [&](const SManagedWindow& w) { return w.id == before.id && w.shown == shown; });
    };
    ASSERT_TRUE(hasIt(display.SettledWindows([&](const auto& windows) { return hasIt(windows, false); }), false))
        << "the window was not minimised";
    display.Command(before.id, {"restore"});
    const std::vector<SManagedWindow> after =
        display.SettledWindows([&](const auto& windows) { return hasIt(windows, true); });
    const auto restored = std::find_if(after.begin(), after.end(), [&](const SManagedWindow& w) { return w.id == before.id; });
    ASSERT_NE(restored, after.end());
    EXPECT_TRUE(restored->shown) << "the window was not restored";
    EXPECT_EQ(restored->frame, before.frame) << "\"" << before.title << "\" after a minimise and a restore";
}

TEST_P(ProgramWindowsTest, MainWindowsKeepTheirWholeFrameInTheWorkAreaAndStayWhereTheUserPutsThem)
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
        SRun run;
        Start(display, p, true, run);
        if (HasFatalFailure())
            return;
        const std::vector<SManagedWindow> windows = display.SettledWindows(AllWholeIn(area));
        ASSERT_FALSE(windows.empty());
        for (const SManagedWindow& window : windows)
            EXPECT_TRUE(area.Contains(window.frame))
                << "\"" << window.title << "\": frame " << window.frame << ", work area " << area;
        display.SavePicture(platform::ui::test::PictureFolder() / (std::string(p.name) + "-screen-" + size + ".png"));

        // A maximised window comes back maximised, and unmaximised it stands whole in the work area; another,
        // moved by the user partly past the screen's right edge, comes back there, also after its window was
        // unmapped and mapped again.
        std::optional<SManagedWindow> main = MainWindow(windows);
        ASSERT_TRUE(main.has_value());
        EXPECT_EQ(main->maximised, OpensMaximised(p.name)) << "\"" << main->title << "\": frame " << main->frame;
        if (main->maximised) {
            EXPECT_EQ(main->frame, area) << "maximised";
            ExpectRestoredAsItWas(display, *main);
            // A task bar may unmap it and map it again, at once or after the window manager has let go of it.
            for (const bool atOnce : {false, true}) {
                SCOPED_TRACE(atOnce ? "unmapped and mapped at once" : "unmapped and mapped again");
                ASSERT_TRUE(display.UnmappedAndMappedAgain(*main, atOnce).has_value()) << "the window did not come back";
                const std::optional<SManagedWindow> mapped =
                    display.SettledWindow(main->id, [](const SManagedWindow& w) { return w.maximised; });
                ASSERT_TRUE(mapped.has_value());
                EXPECT_TRUE(mapped->maximised) << "\"" << main->title << "\" unmapped and mapped again";
                EXPECT_EQ(mapped->frame, area);
            }
            main = display.UnmaximisedByTheUser(*main);
            ASSERT_TRUE(main.has_value());
            EXPECT_FALSE(main->maximised) << "the window was not unmaximised";
            EXPECT_NE(main->frame, area) << "unmaximised, the window still fills the work area";
            EXPECT_TRUE(area.Contains(main->frame))
                << "\"" << main->title << "\" unmaximised: frame " << main->frame << ", work area " << area;
            display.SavePicture(platform::ui::test::PictureFolder() /
                                (std::string(p.name) + "-unmaximised-" + size + ".png"));
        }
        {
            const platform::ui::test::SScreenRect placed{area.x + area.width - main->frame.width / 2,
                                                         area.y + area.height / 3, main->frame.width,
                                                         main->frame.height};
            main = display.MovedByTheUser(*main, placed);
            ASSERT_TRUE(main.has_value());
            ASSERT_EQ(main->frame, placed) << "the window manager did not move the window";
        }
        ExpectRestoredAsItWas(display, *main);
        // A task bar may unmap the window and map it again.
        const std::optional<SManagedWindow> mapped = display.UnmappedAndMappedAgain(*main);
        ASSERT_TRUE(mapped.has_value()) << "the window was not unmapped and mapped again";
        EXPECT_EQ(mapped->frame, main->frame) << "\"" << main->title << "\" unmapped and mapped again";
    }
}

// Every program's first dialog stands centred on its main window, within the half of a title bar that the window
// manager adds to the dialog once it is on the screen: on a maximised one, and on one that the window manager has
// not yet put on the screen when the dialog comes (Ruvenza's entry choice), whose place the program has chosen.
TEST_P(ProgramWindowsTest, FirstDialogsStandCentredOnTheirProgram)
{
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const SScreen screen = GetParam();
    const CVirtualDisplay display(screen.width, screen.height);
    const platform::ui::test::SScreenRect area = display.WorkArea();
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    constexpr int kTolerance = 12;
    for (const SProgram& p : kPrograms) {
        const std::string name = p.name;
        SCOPED_TRACE(name + " at " + size);
        SRun run;
        Start(display, SProgram{p.name, ""}, false, run);
        const std::vector<SManagedWindow> windows = display.SettledWindows([](const std::vector<SManagedWindow>& w) {
            return std::count_if(w.begin(), w.end(), [](const SManagedWindow& window) { return window.shown; }) == 2;
        });
        const std::optional<SManagedWindow> main = MainWindow(windows);
        ASSERT_TRUE(main.has_value());
        ASSERT_EQ(windows.size(), 2u) << "the program and its first dialog";
        const SManagedWindow& dialog = windows[0].id == main->id ? windows[1] : windows[0];
        if (OpensMaximised(name)) {
            EXPECT_EQ(main->frame, area) << "the program opens maximised";
        }
        const int dx = (dialog.frame.x + dialog.frame.width / 2) - (main->frame.x + main->frame.width / 2);
        const int dy = (dialog.frame.y + dialog.frame.height / 2) - (main->frame.y + main->frame.height / 2);
        EXPECT_LE(std::abs(dx), kTolerance) << "\"" << dialog.title << "\": frame " << dialog.frame << " on " << main->frame;
        EXPECT_LE(std::abs(dy), kTolerance) << "\"" << dialog.title << "\": frame " << dialog.frame << " on " << main->frame;
        display.SavePicture(platform::ui::test::PictureFolder() / (name + "-dialog-" + size + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramWindowsTest, testing::Values(SScreen{1366, 768}, SScreen{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Two laptop screens side by side: a window opens whole on the desktop, one that the user stretches across both
// screens stays so through a minimise and a restore, and one on the right screen stays there when it is unmapped
// and mapped again; a program that opens maximised fills one screen.
TEST(ProgramWindowsOnTwoScreensTest, WindowsStayWhereTheUserPutsThemAcrossBothScreens)
{
    if (const std::string why = CVirtualDisplay::Unavailable(2); !why.empty())
        GTEST_SKIP() << why;
    const CVirtualDisplay display(1366, 768, 2);
    const platform::ui::test::SScreenRect area = display.WorkArea();
    ASSERT_EQ(area.width, 2 * 1366);
    for (const SProgram& p : kPrograms) {
        const std::string name = p.name;
        if (name != "Tavrimo" && name != "Ruvenza" && name != "Farzenko")
            continue;
        SCOPED_TRACE(name + " on two screens");
        SRun run;
        Start(display, p, true, run);
        if (HasFatalFailure())
            return;
        std::optional<SManagedWindow> main = MainWindow(display.SettledWindows(AllWholeIn(area)));
        ASSERT_TRUE(main.has_value());
        EXPECT_TRUE(area.Contains(main->frame)) << "frame " << main->frame << ", work area " << area;
        if (name == "Farzenko") {
            EXPECT_TRUE((platform::ui::test::SScreenRect{0, area.y, 1366, area.height}.Contains(main->frame)))
                << "maximised on the first screen: " << main->frame;
            continue;
        }
        const platform::ui::test::SScreenRect across{300, area.y + 60, 2000, area.height - 120};
        main = display.MovedByTheUser(*main, across);
        ASSERT_TRUE(main.has_value());
        ASSERT_EQ(main->frame, across) << "the window manager did not stretch the window";
        display.SavePicture(platform::ui::test::PictureFolder() / (name + "-two-screens.png"));
        ExpectRestoredAsItWas(display, *main);
        // On the right screen alone, it stays there when a task bar unmaps it and maps it again.
        const platform::ui::test::SScreenRect right{1600, area.y + 100, 700, 500};
        main = display.MovedByTheUser(*main, right);
        ASSERT_TRUE(main.has_value());
        ASSERT_EQ(main->frame, right) << "the window manager did not move the window";
        const std::optional<SManagedWindow> mapped = display.UnmappedAndMappedAgain(*main);
        ASSERT_TRUE(mapped.has_value()) << "the window was not unmapped and mapped again";
        EXPECT_EQ(mapped->frame, right) << "unmapped and mapped again on the right screen";
    }
}

} // namespace
