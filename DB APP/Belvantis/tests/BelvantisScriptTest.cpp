// The installed program run offscreen with a script: the criterion choice, the batch selection's source selection
// cancelled, a picture of the main window, and its end.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

TEST(BelvantisScriptTest, StartsWithTheCriterionChoiceAndEndsWhenAsked)
{
    platform::test::STempDir dir{"belvantis-script"};
    const fs::path picture = dir.path / "start.png";
    // The source selection warns first on a machine without network.
    const std::string noNetwork = platform::net::IsConnected() ? "" : "message 1\n";
    platform::WriteFileAtomic(dir.path / "script.txt", "dialog 129\nset 1002 Head Injury Criteria\npress 1\n" +
                                                           noNetwork + "dialog 3009\npress 2\npicture " +
                                                           picture.string() + "\nexit\n");
    ::setenv("YQ_SCRIPT", (dir.path / "script.txt").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir.path / "config").c_str(), 1);
    const char* bin = std::getenv("YQ_BIN_DIR");
    const platform::CProgramResult run =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Belvantis", {}, std::chrono::seconds(30));
    ::unsetenv("YQ_SCRIPT");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    EXPECT_TRUE(fs::exists(picture));

    // A script whose dialog does not come fails the run.
    platform::WriteFileAtomic(dir.path / "wrong.txt", "timeout 2\ndialog 130\npress 1\n");
    ::setenv("YQ_SCRIPT", (dir.path / "wrong.txt").c_str(), 1);
    const platform::CProgramResult wrong =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Belvantis", {}, std::chrono::seconds(30));
    ::unsetenv("YQ_SCRIPT");
    EXPECT_EQ(wrong.m_exitStatus, 2);
}

} // namespace
