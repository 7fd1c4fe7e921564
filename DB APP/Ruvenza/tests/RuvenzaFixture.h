// What the Ruvenza tests share: the one application object, a fresh profile and configuration per test, the modal hook.
#pragma once

#include "DB APP/Ruvenza/RuvenzaApp.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ModalDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ruvenza::test {

// The variable that gives the offscreen screen's size ("1366x768") to a test process of its own.
inline constexpr const char* kScreenVariable = "RUVENZA_TEST_SCREEN";

// The test program's application object: Ruvenza's own, made on first use; it lives until the process ends.
// Offscreen, its screen is a desktop's (1920 x 1080), or of the size kScreenVariable gives, so that the main
// window opens at the size it has there.
inline CRuvenzaApp& App()
{
    static int argc = 1;
    static char name[] = "Ruvenza";
    static char* argv[] = {name, nullptr};
    static CRuvenzaApp* application = [] {
        static platform::test::STempDir folder{"ruvenza-screen"};
        const std::filesystem::path config = folder.path / "screen.json";
        int width = 1920;
        int height = 1080;
        if (const char* size = std::getenv(kScreenVariable); size != nullptr)
            std::sscanf(size, "%dx%d", &width, &height);
        std::ofstream(config) << R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )" << width
                              << R"(, "height": )" << height
                              << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        // Also in a test process of its own, which gets this one's choice of the screen with the environment.
        if (const char* platform = std::getenv("QT_QPA_PLATFORM");
            platform != nullptr && std::string(platform).rfind("offscreen", 0) == 0)
            ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
        return new CRuvenzaApp(argc, argv);
    }();
    return *application;
}

// A profile and configuration folder of the test's own; the main frame of a start-up goes with the test.
class CRuvenzaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        std::filesystem::create_directories(ConfigFolder());
        App();
    }
    void TearDown() override { App().CloseMainFrame(); }

    std::filesystem::path ConfigFolder() const { return m_home.path / "config" / "ZORVA Vazuderizuzuroz"; }
    static platform::CProfile& Profile() { return App().GetProfile(); }

    // Answers the next message box with the answer and keeps its text.
    void Answer(int answer, std::vector<std::string>* texts = nullptr)
    {
        m_driver.Push([answer, texts](platform::ui::CModalRun& run) {
            if (texts != nullptr)
                texts->push_back(run.GetText());
            run.Press(answer);
        });
    }

    platform::test::STempDir m_home{"ruvenza"};
    platform::ui::CModalDriver m_driver;
};

} // namespace ruvenza::test
