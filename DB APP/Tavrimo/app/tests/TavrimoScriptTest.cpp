// The installed program run by its name, offscreen, answered by a script: the test selection at start, a sample
// biomechanics test of local files evaluated, the messages dialog, a picture of the main window, and its end.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

class TavrimoScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        fs::create_directories(m_home.path / "config" / "ZORVA Vazuderizuzuroz");
        fs::create_directories(m_home.path / "work");
        m_internet = platform::net::IsConnected();
    }

    // Runs the program by its name in the work folder with the script; the profile offers local files of that database.
    platform::CProgramResult Run(const std::string& database, const std::string& script)
    {
        platform::WriteFileAtomic(m_home.path / "config" / "ZORVA Vazuderizuzuroz" / "Tavrimo.ini",
                                  "[Settings]\nSelection=SS_FILE\nDatabase=" + database + "\n");
        // Without a connection the source selection first says the web service cannot be reached.
        platform::WriteFileAtomic(m_home.path / "script.txt", (m_internet ? "" : "message 1\n") + script);
        ::setenv("YQ_SCRIPT", (m_home.path / "script.txt").c_str(), 1);
        const fs::path before = fs::current_path();
        fs::current_path(m_home.path / "work");
        const char* bin = std::getenv("YQ_BIN_DIR");
        platform::CProgramResult result =
            platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Tavrimo", {}, std::chrono::seconds(30));
        fs::current_path(before);
        ::unsetenv("YQ_SCRIPT");
        return result;
    }

    platform::test::STempDir m_home{"tavrimo-script"};
    bool m_internet{true};
};

TEST_F(TavrimoScriptTest, StartsWithTheTestSelectionEvaluatesTheChosenTestAndEnds)
{
    const auto tests = yq::tools::WriteSampleArchive(m_home.path / "archive");
    fs::path folder;
    for (const auto& test : tests)
        if (test.testNumber == 201)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const fs::path picture = m_home.path / "tavrimo-program.png";
    const platform::CProgramResult run =
        Run("biodb", "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                         std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\ndialog " +
                         std::to_string(yqres::IDD_ERROR_DIALOG) + "\npress 1\npicture " + picture.string() +
                         "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);

    // Cancel at the start leaves the empty window; a script that expects another dialog fails the run.
    EXPECT_EQ(Run("vehdb", "dialog 3009\npress 2\nexit\n").m_exitStatus, 0);
    EXPECT_EQ(Run("vehdb", "timeout 5\ndialog 3010\npress 2\nexit\n").m_exitStatus, 2);
}

} // namespace
