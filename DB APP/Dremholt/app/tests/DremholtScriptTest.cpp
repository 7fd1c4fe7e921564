// The installed program run by its name, offscreen, answered by a script: the test selection at start, a sample
// barrier test of local files opened and its first plot pictured, and its end.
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

class DremholtScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        fs::create_directories(m_home.path / "config" / "ZORVA Vazuderizuzuroz");
        fs::create_directories(m_home.path / "work");
    }

    static fs::path PictureFolder()
    {
        const char* folder = std::getenv("YQ_PICTURE_DIR");
        const fs::path dir = folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path() / "yq-pictures";
        fs::create_directories(dir);
        return dir;
    }

    platform::CProgramResult Run(const std::string& script)
    {
        platform::WriteFileAtomic(m_home.path / "config" / "ZORVA Vazuderizuzuroz" / "Dremholt.ini",
                                  "[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        // Without a connection the source selection first says the web service cannot be reached.
        platform::WriteFileAtomic(m_home.path / "script.txt",
                                  (platform::net::IsConnected() ? "" : "message 1\n") + script);
        ::setenv("YQ_SCRIPT", (m_home.path / "script.txt").c_str(), 1);
        const fs::path before = fs::current_path();
        fs::current_path(m_home.path / "work");
        const char* bin = std::getenv("YQ_BIN_DIR");
        platform::CProgramResult result =
            platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Dremholt", {}, std::chrono::seconds(60));
        fs::current_path(before);
        ::unsetenv("YQ_SCRIPT");
        return result;
    }

    platform::test::STempDir m_home{"dremholt-script"};
};

TEST_F(DremholtScriptTest, StartsWithTheTestSelectionDrawsTheChosenBarrierTestAndEnds)
{
    const auto tests = yq::tools::WriteBarrierTests(m_home.path / "archive");
    fs::path folder;
    for (const auto& test : tests)
        if (test.testNumber == 402)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const fs::path picture = PictureFolder() / "dremholt-installed-402.png";
    fs::remove(picture);
    const platform::CProgramResult run =
        Run("dialog " + std::to_string(yqres::IDD_SOURCE_SELECTION) + "\npress " +
            std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " + std::to_string(yqres::IDC_FOLDER) + " " +
            folder.string() + "\npress 1\npicture " + picture.string() + "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);

    // Cancelled at the start: the empty window, and the end.
    EXPECT_EQ(Run("dialog " + std::to_string(yqres::IDD_SOURCE_SELECTION) + "\npress 2\nexit\n").m_exitStatus, 0);
}

} // namespace
