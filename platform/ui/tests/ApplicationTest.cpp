// The application object: name, profile, the "C" numeric locale, offscreen without a display; texts and the wait cursor.
#include "platform/ui/WaitCursor.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Checks the process-wide application object. The first test builds its own in a separate process,
// where the environment can be altered freely and the result comes back as an exit code. The
// others share the object that test::Application() returns, so they check that a second one is
// refused, that text converts both ways, and that a wait cursor lasts as long as its scope.
TEST(Application, StartsWithoutDisplayKeepingNumbersInC)
{
    // The threadsafe style starts the test binary anew for the child, so no application object
    // from an earlier test is inherited, as it would be after a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a fresh process: no display and a user locale.
    const auto startWithoutDisplay = [] {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("QT_QPA_PLATFORM");
            ::setenv("LC_ALL", "C.UTF-8", 1);
            // Qt needs argc and argv to stay valid as long as its application object lives; static
            // storage lasts through std::exit, which does not destroy the local app.
            static int argc = 1;
            static char name[] = "Vostrane";
            static char* argv[] = {name, nullptr};
            platform::ui::CWinApp app("Vostrane", argc, argv);
            const bool offscreen = QGuiApplication::platformName() == "offscreen";
            // A null locale only queries. LC_ALL is C.UTF-8 here, so LC_CTYPE must have left "C"
            // while LC_NUMERIC must not.
            const bool numbersInC = std::string(std::setlocale(LC_NUMERIC, nullptr)) == "C";
            const bool localeTaken = std::string(std::setlocale(LC_CTYPE, nullptr)) != "C";
            const bool named = platform::ui::AfxGetApp() == &app && app.GetProgramName() == "Vostrane" &&
                               QCoreApplication::applicationName() == "Vostrane";
            // Each failed check sets its own bit: offscreen and name both failing exit with 1 | 8
            // = 9.
            std::exit((offscreen ? 0 : 1) | (numbersInC ? 0 : 2) | (localeTaken ? 0 : 4) | (named ? 0 : 8));
    };
    EXPECT_EXIT(startWithoutDisplay(), testing::ExitedWithCode(0), "");
}

TEST(Application, OneApplicationObjectAndItsProfile)
{
    platform::ui::CWinApp& app = platform::ui::test::Application();
    int argc = 1;
    char name[] = "Other";
    char* argv[] = {name, nullptr};
    EXPECT_THROW(platform::ui::CWinApp("Other", argc, argv), std::logic_error);
    EXPECT_EQ(platform::ui::AfxGetApp(), &app);
    EXPECT_EQ(app.GetProfile().GetUserFile().filename(), "UiTest.ini");
}

TEST(Application, TextsAtTheEdgeAndWaitCursor)
{
    platform::ui::test::Application();
    EXPECT_EQ(platform::ui::ToQString("Caf\xE9 \x80 \x85"), QString::fromUtf8("Caf\u00E9 \u20AC \u2026"));
    // The last character has no Windows-1252 code and becomes "?".
    EXPECT_EQ(platform::ui::FromQString(QString::fromUtf8("Caf\u00E9 \u20AC \u4E2D")), "Caf\xE9 \x80 ?");

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        platform::ui::CWaitCursor wait;
        // ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
