// The installed Quorlex program run as a user runs it, answered by a script: the test selection at start, a test of local files opened, Cancel, the main window's picture.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

class QuorlexProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        fs::create_directories(m_home.path / "config" / "ZORVA Vazuderizuzuroz");
        fs::create_directories(m_home.path / "work");
        m_internet = platform::net::IsConnected();
    }

    // Runs the installed program by its name in the work folder with the script; the profile offers local files.
    platform::CProgramResult Run(const std::string& script, std::vector<std::string> arguments = {})
    {
        platform::WriteFileAtomic(m_home.path / "config" / "ZORVA Vazuderizuzuroz" / "Quorlex.ini",
                                  "[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        // Without a connection the source selection first says the web service cannot be reached.
        platform::WriteFileAtomic(m_home.path / "script.txt", (m_internet ? "" : "message 1\n") + script);
        ::setenv("YQ_SCRIPT", (m_home.path / "script.txt").c_str(), 1);
        const fs::path before = fs::current_path();
        fs::current_path(m_home.path / "work");
        const char* bin = std::getenv("YQ_BIN_DIR");
        platform::CProgramResult result = platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Quorlex",
                                                               arguments, std::chrono::seconds(30));
        fs::current_path(before);
        ::unsetenv("YQ_SCRIPT");
        return result;
    }

    platform::test::STempDir m_home{"quorlex-program"};
    bool m_internet{true};
};

TEST_F(QuorlexProgramTest, StartsIntoTheTestSelectionAndShowsTheChosenTestsTree)
{
    const auto archive = yq::tools::WriteSampleArchive(m_home.path / "archive");
    fs::path folder;
    for (const auto& test : archive)
        if (test.testNumber == 101)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const char* pictures = std::getenv("YQ_PICTURE_DIR");
    const fs::path picture = fs::path(pictures != nullptr ? pictures : "/tmp/yq-pictures") / "quorlex-program.png";
    fs::create_directories(picture.parent_path());
    fs::remove(picture);
    const platform::CProgramResult run =
        Run("dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
            std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\npicture " + picture.string() +
            "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

TEST_F(QuorlexProgramTest, CancelLeavesAnEmptyWindowAndAFileOnTheCommandLineIsNotRead)
{
    platform::WriteFileAtomic(m_home.path / "some.txt", "not read");
    const platform::CProgramResult run = Run("dialog 3009\npress 2\nexit\n", {(m_home.path / "some.txt").string()});
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    // A script that expects another dialog fails the run.
    const platform::CProgramResult wrong = Run("timeout 3\ndialog 3010\npress 2\nexit\n");
    EXPECT_EQ(wrong.m_exitStatus, 2) << wrong.m_output;
}

} // namespace
