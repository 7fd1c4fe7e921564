// The installed program run offscreen with a script: the posted File Open asks for the batch's source at once,
// the source selection cancelled, a picture of the main window under its title, and its end.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

TEST(OpralindScriptTest, StartsIntoTheBatchDialogsSourceSelection)
{
    platform::test::STempDir dir{"yq-opralind-script"};
    const fs::path picture = dir.path / "start.png";
    // The source selection warns first on a machine without network.
    const std::string noNetwork = platform::net::IsConnected() ? "" : "message 1\n";
    platform::WriteFileAtomic(dir.path / "script.txt",
                              noNetwork + "dialog 3009\npress 2\npicture " + picture.string() + "\nexit\n");
    ::setenv("YQ_SCRIPT", (dir.path / "script.txt").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir.path / "config").c_str(), 1);
    const char* bin = std::getenv("YQ_BIN_DIR");
    const platform::CProgramResult run =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Opralind", {}, std::chrono::seconds(30));
    ::unsetenv("YQ_SCRIPT");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    EXPECT_TRUE(fs::exists(picture));
    if (const char* pictures = std::getenv("YQ_PICTURE_DIR"); pictures != nullptr && fs::exists(picture))
        fs::copy_file(picture, fs::path(pictures) / "opralind-start.png", fs::copy_options::overwrite_existing);
}

} // namespace
