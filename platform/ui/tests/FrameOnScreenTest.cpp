// Main frames under a window manager (openbox on a virtual display): a frame that asks for more than the work area
// stands whole in it when it opens and when it is first unmaximised, as the window manager gives it back in several
// steps; one that fits stays where it asked; once fitted, a frame stays where the user puts it; and a maximised one
// stays maximised when a task bar unmaps it and maps it again.
#include "platform/base/Process.h"
#include "platform/base/tests/Environment.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::ui::test::CChildProcess;
using platform::ui::test::CVirtualDisplay;
using platform::ui::test::SManagedWindow;
using platform::ui::test::SScreenRect;

// A probe frame started on the display: the frame it asks for (x, y, width and height; none for no place),
// whether it opens maximised, and whether that frame fits in the work area with the window manager's borders, so
// that it stands where it asked at its size.
struct SProbe {
    const char* name;
    bool maximised;
    std::vector<int> asked;
    bool fits{false};
};

std::ostream& operator<<(std::ostream& out, const SProbe& probe)
{
    return out << probe.name;
}

// The probe's window once the window manager shows it (maximised when it opens so); nothing when it does not come.
std::optional<SManagedWindow> StartProbe(const CVirtualDisplay& display, const SProbe& probe,
                                         std::optional<CChildProcess>& process)
{
    static const platform::test::STempDir home("yq-frame-probe");
    const platform::test::CEnvironment config({{"XDG_CONFIG_HOME", (home.path / "config").string()}});
    std::vector<std::string> command{(platform::ExecutableFolder() / "FrameProbe").string(),
                                     probe.maximised ? "maximised" : "normal"};
    for (const int value : probe.asked)
        command.push_back(std::to_string(value));
    display.StartProgram(process, command, home.path, "");
    const std::vector<SManagedWindow> windows = display.SettledWindows([&](const std::vector<SManagedWindow>& now) {
        return std::any_of(now.begin(), now.end(),
                           [&](const SManagedWindow& w) { return w.shown && w.maximised == probe.maximised; });
    });
    return platform::ui::test::MainWindow(windows);
}

// The frame stands whole in the area, then the user moves it partly past the area's right edge: it stays there,
// the program fitting it no more.
void ExpectWholeAndThenTheUsers(const CVirtualDisplay& display, const SManagedWindow& window, const SScreenRect& area)
{
    EXPECT_FALSE(window.maximised);
    EXPECT_TRUE(area.Contains(window.frame)) << "frame " << window.frame << ", work area " << area;
    const SScreenRect placed{area.x + area.width - window.frame.width / 2, area.y + area.height / 4,
                             window.frame.width, window.frame.height};
    const std::optional<SManagedWindow> moved = display.MovedByTheUser(window, placed);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->frame, placed) << "where the user put it";
}

class FrameOnScreenTest : public testing::TestWithParam<SProbe> {};

TEST_P(FrameOnScreenTest, TheWholeFrameStandsInTheWorkAreaWhenItOpensAndWhenItIsFirstUnmaximised)
{
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const SProbe& probe = GetParam();
    const CVirtualDisplay display(1366, 768);
    const SScreenRect area = display.WorkArea();
    ASSERT_GT(area.width, 0);
    std::optional<CChildProcess> process;
    std::optional<SManagedWindow> window = StartProbe(display, probe, process);
    ASSERT_TRUE(window.has_value()) << "the probe frame did not come on the screen";
    if (probe.maximised) {
        ASSERT_TRUE(window->maximised);
        EXPECT_EQ(window->frame, area) << "maximised";
        window = display.UnmaximisedByTheUser(*window);
        ASSERT_TRUE(window.has_value());
        display.SavePicture(platform::ui::test::PictureFolder() / ("FrameProbe-" + std::string(probe.name) + ".png"));
    }
    if (probe.fits) {
        EXPECT_EQ(window->frame.x, probe.asked[0]);
        EXPECT_EQ(window->frame.y, probe.asked[1]);
        EXPECT_GE(window->frame.width, probe.asked[2]);
        EXPECT_GE(window->frame.height, probe.asked[3]);
    }
    ExpectWholeAndThenTheUsers(display, *window, area);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, FrameOnScreenTest,
    testing::Values(SProbe{"MaximisedTallerThanTheWorkArea", true, {0, 0, 1200, 800}},
                    SProbe{"MaximisedWiderThanTheWorkArea", true, {100, 50, 1500, 600}},
                    SProbe{"MaximisedLargerBothWaysAndPartlyOff", true, {300, 200, 1600, 900}},
                    SProbe{"MaximisedFittingOnlyWithoutItsBorders", true, {0, 0, 1300, 765}},
                    SProbe{"MaximisedAskingForNoPlace", true, {}},
                    SProbe{"MaximisedFitting", true, {100, 80, 800, 600}, true},
                    SProbe{"NormalTallerThanTheWorkArea", false, {0, 0, 1200, 800}},
                    SProbe{"NormalPartlyPastTheCorner", false, {1000, 500, 800, 600}},
                    SProbe{"NormalFitting", false, {200, 100, 800, 500}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A task bar may unmap a window and map it again, after the window manager has let go of it or at once: a maximised
// frame comes back maximised either way, and a minimise and a restore after it keep it so; unmaximised by the user
// then, it stands whole in the work area and stays there through another unmapping.
TEST(FrameStateOnScreenTest, AMaximisedFrameStaysMaximisedWhenATaskBarUnmapsAndMapsIt)
{
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const CVirtualDisplay display(1366, 768);
    const SScreenRect area = display.WorkArea();
    std::optional<CChildProcess> process;
    std::optional<SManagedWindow> window = StartProbe(display, SProbe{"maximised", true, {0, 0, 1200, 800}}, process);
    ASSERT_TRUE(window.has_value()) << "the probe frame did not come on the screen";
    ASSERT_TRUE(window->maximised);
    for (const bool atOnce : {false, true, false}) {
        SCOPED_TRACE(atOnce ? "mapped again at once" : "mapped again once the window manager let go of it");
        window = display.UnmappedAndMappedAgain(*window, atOnce);
        ASSERT_TRUE(window.has_value()) << "the window was not unmapped and mapped again";
        window = display.SettledWindow(window->id, [](const SManagedWindow& w) { return w.maximised; });
        ASSERT_TRUE(window.has_value());
        EXPECT_TRUE(window->maximised);
        EXPECT_EQ(window->frame, area);
    }
    display.Command(window->id, {"minimise"});
    ASSERT_TRUE(display.SettledWindow(window->id, [](const SManagedWindow& w) { return !w.shown; }).has_value());
    display.Command(window->id, {"restore"});
    window = display.SettledWindow(window->id, [](const SManagedWindow& w) { return w.shown; });
    ASSERT_TRUE(window.has_value());
    EXPECT_TRUE(window->maximised) << "after a minimise and a restore";
    display.SavePicture(platform::ui::test::PictureFolder() / "FrameProbe-mapped-again-maximised.png");
    window = display.UnmaximisedByTheUser(*window);
    ASSERT_TRUE(window.has_value());
    EXPECT_FALSE(window->maximised);
    EXPECT_TRUE(area.Contains(window->frame)) << "frame " << window->frame << ", work area " << area;
    const std::optional<SManagedWindow> mapped = display.UnmappedAndMappedAgain(*window);
    ASSERT_TRUE(mapped.has_value());
    EXPECT_FALSE(mapped->maximised);
    EXPECT_EQ(mapped->frame, window->frame);
}

// Two screens side by side: a frame that opens maximised on the right screen, asking for more than its work area,
// comes back whole on that screen.
TEST(FrameOnTwoScreensTest, AFrameMaximisedOnTheRightScreenComesBackWholeThere)
{
    if (const std::string why = CVirtualDisplay::Unavailable(2); !why.empty())
        GTEST_SKIP() << why;
    const CVirtualDisplay display(1366, 768, 2);
    const SScreenRect desktop = display.WorkArea();
    ASSERT_EQ(desktop.width, 2 * 1366);
    const SScreenRect right{1366, desktop.y, 1366, desktop.height};
    std::optional<CChildProcess> process;
    std::optional<SManagedWindow> window = StartProbe(display, SProbe{"right", true, {1500, 0, 1200, 800}}, process);
    ASSERT_TRUE(window.has_value()) << "the probe frame did not come on the screen";
    EXPECT_EQ(window->frame, right) << "maximised on the right screen";
    window = display.UnmaximisedByTheUser(*window);
    ASSERT_TRUE(window.has_value());
    ExpectWholeAndThenTheUsers(display, *window, right);
}

} // namespace
