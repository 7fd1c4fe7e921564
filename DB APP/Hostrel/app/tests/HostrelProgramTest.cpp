// The installed Hostrel program run as a user runs it, answered by a script: the test selection at start, the report of a fault-seeded test, a picture of the main window.
#include "DB APP/Hostrel/app/tests/HostrelFixture.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/net/Connection.h"
#include "platform/print/tests/PrintTest.h"
#include "yqres/selection/Resource.h"

#include <QImage>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

class HostrelProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        fs::create_directories(m_home.path / "config" / "ZORVA Vazuderizuzuroz");
        fs::create_directories(m_home.path / "work");
        platform::WriteFileAtomic(m_home.path / "config" / "ZORVA Vazuderizuzuroz" / "Hostrel.ini",
                                  "[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        m_internet = platform::net::IsConnected();
    }

    platform::CProgramResult Run(const std::string& script)
    {
        // Without a connection the source selection first says the web service cannot be reached.
        platform::WriteFileAtomic(m_home.path / "script.txt", (m_internet ? "" : "message 1\n") + script);
        ::setenv("YQ_SCRIPT", (m_home.path / "script.txt").c_str(), 1);
        const fs::path before = fs::current_path();
        fs::current_path(m_home.path / "work");
        const char* bin = std::getenv("YQ_BIN_DIR");
        platform::CProgramResult result =
            platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Hostrel", {}, std::chrono::seconds(120));
        fs::current_path(before);
        ::unsetenv("YQ_SCRIPT");
        return result;
    }

    platform::test::STempDir m_home{"hostrel-program"};
    bool m_internet{true};
};

TEST_F(HostrelProgramTest, StartsWithTheTestSelectionAndShowsTheReport)
{
    const fs::path folder = hostrel::test::SampleTest(501).evdataFolder;
    const fs::path picture = platform::print::test::PictureFolder() / "Hostrel-program.png";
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

TEST_F(HostrelProgramTest, CancelLeavesAnEmptyWindowAndClosingNeverAsksToSave)
{
    const platform::CProgramResult run = Run("dialog 3009\npress 2\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
}

} // namespace
