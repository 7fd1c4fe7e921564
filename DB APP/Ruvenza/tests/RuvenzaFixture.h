// What the Ruvenza tests share: the one application object, a fresh profile and configuration per test, the modal hook.
#pragma once

#include "DB APP/Ruvenza/RuvenzaApp.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ModalDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvenza::test {

// The test program's application object: Ruvenza's own, made on first use; it lives until the process ends.
inline CRuvenzaApp& App()
{
    static int argc = 1;
    static char name[] = "Ruvenza";
    static char* argv[] = {name, nullptr};
    static CRuvenzaApp* application = new CRuvenzaApp(argc, argv);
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
