// The installed Nestovar program under a window manager: the print preview that takes the main window's place gives
// it back where the user had put it, on a laptop's screen and on the right one of two screens side by side.
#include "DB APP/Nestovar/app/tests/NestovarFixture.h"

#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::ui::test::CChildProcess;
using platform::ui::test::CVirtualDisplay;
using platform::ui::test::SManagedWindow;
using platform::ui::test::SScreenRect;

TEST(NestovarWindowsTest, TheMainWindowComesBackWhereTheUserPutItAfterThePreview)
{
    const struct {
        int screens;
        SScreenRect placed; // by the user, before the preview
    } cases[] = {{1, {600, 150, 700, 500}}, {2, {1600, 100, 700, 500}}};
    const fs::path folder = nestovar::test::SampleFolder(101);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screens) + " screen(s)");
        if (const std::string why = CVirtualDisplay::Unavailable(c.screens); !why.empty())
            GTEST_SKIP() << why;
        const CVirtualDisplay display(1366, 768, c.screens);
        platform::ui::test::CInstalledProgram program("Nestovar", "nestovar-windows");
        program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        // The source selection at start is cancelled; the one of the File Open that the user asks for later opens
        // the test's folder, whose preview opens then and ends as Escape ends it.
        const std::string offline = program.IsOnline() ? "" : "message 1\n";
        const fs::path idle = program.Home() / "idle.png";
        const fs::path script = program.WriteScript(
            "timeout 60\n" + offline + "dialog 3009\npress 2\npicture " + idle.string() + "\n" + offline +
                "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\nwait 120000\n",
            false);
        std::optional<CChildProcess> run;
        ASSERT_TRUE(display.StartProgram(run, {program.Executable().string()}, program.Home() / "work", script.string(), idle))
            << "Nestovar did not come to wait for the user";
        std::optional<SManagedWindow> main = platform::ui::test::MainWindow(display.SettledWindows());
        ASSERT_TRUE(main.has_value());
        const SScreenRect area = display.WorkArea();
        EXPECT_EQ(main->frame, (SScreenRect{area.x, area.y, 1366, area.height})) << "Nestovar opens maximised";
        main = display.UnmaximisedByTheUser(*main);
        ASSERT_TRUE(main.has_value());
        main = display.MovedByTheUser(*main, c.placed);
        ASSERT_TRUE(main.has_value());
        ASSERT_EQ(main->frame, c.placed) << "the window manager did not move the window";

        display.Command(main->id, {"shown-again-after", "ctrl+o"});
        const std::optional<SManagedWindow> after = display.SettledWindow(main->id, [](const SManagedWindow& w) { return w.shown; });
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->frame, c.placed) << "after the preview";
        display.SavePicture(platform::ui::test::PictureFolder() /
                            ("Nestovar-after-preview-" + std::to_string(c.screens) + ".png"));
    }
}

} // namespace
