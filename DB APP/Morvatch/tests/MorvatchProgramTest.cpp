// The installed Morvatch program run as a user runs it, answered by a script: the test selection at start, the
// sample roof test of local files opened and its first plot in alphabetical order drawn, the main window's picture.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(MorvatchProgramTest, StartsIntoTheTestSelectionAndDrawsTheDisplacementsOfTheChosenRoofTest)
{
    platform::test::STempDir home{"morvatch-program"};
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    fs::create_directories(home.path / "config" / "ZORVA Vazuderizuzuroz");
    fs::create_directories(home.path / "work");
    platform::WriteFileAtomic(home.path / "config" / "ZORVA Vazuderizuzuroz" / "Morvatch.ini",
                              "[Settings]\nSelection=SS_FILE\nDatabase=comdb\n");
    const fs::path folder = yq::tools::WriteRoofTest(home.path / "archive").evdataFolder;
    const char* pictures = std::getenv("YQ_PICTURE_DIR");
    const fs::path picture = fs::path(pictures != nullptr ? pictures : "/tmp/yq-pictures") / "morvatch-program.png";
    fs::create_directories(picture.parent_path());
    fs::remove(picture);
    // Without a connection the source selection first says the web service cannot be reached.
    std::string script = platform::net::IsConnected() ? "" : "message 1\n";
    script += "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
              std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\nwait 300\n";
    script += "picture " + picture.string() + "\nexit\n";
    platform::WriteFileAtomic(home.path / "script.txt", script);
    ::setenv("YQ_SCRIPT", (home.path / "script.txt").c_str(), 1);
    const fs::path before = fs::current_path();
    fs::current_path(home.path / "work");
    const char* bin = std::getenv("YQ_BIN_DIR");
    const platform::CProgramResult run =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Morvatch", {}, std::chrono::seconds(30));
    fs::current_path(before);
    ::unsetenv("YQ_SCRIPT");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace
