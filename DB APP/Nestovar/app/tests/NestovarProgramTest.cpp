// The installed Nestovar program run as a user runs it, answered by a script: the test selection at start, a test of local files previewed, Cancel, pictures of the main window.
#include "DB APP/Nestovar/app/tests/NestovarFixture.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/print/tests/PrintTest.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;

class NestovarProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        fs::create_directories(m_home.path / "config" / "ZORVA Vazuderizuzuroz");
        fs::create_directories(m_home.path / "work");
        m_internet = platform::net::IsConnected();
    }

    // Runs the program in the work folder with the script; the profile offers local files of that database.
    platform::CProgramResult Run(const std::string& database, const std::string& script)
    {
        platform::WriteFileAtomic(m_home.path / "config" / "ZORVA Vazuderizuzuroz" / "Nestovar.ini",
                                  "[Settings]\nSelection=SS_FILE\nDatabase=" + database + "\n");
        // Without a connection the source selection first says the web service cannot be reached.
        platform::WriteFileAtomic(m_home.path / "script.txt", (m_internet ? "" : "message 1\n") + script);
        ::setenv("YQ_SCRIPT", (m_home.path / "script.txt").c_str(), 1);
        const fs::path before = fs::current_path();
        fs::current_path(m_home.path / "work");
        const char* bin = std::getenv("YQ_BIN_DIR");
        platform::CProgramResult result =
            platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Nestovar", {}, std::chrono::seconds(120));
        fs::current_path(before);
        ::unsetenv("YQ_SCRIPT");
        return result;
    }

    platform::test::STempDir m_home{"nestovar-program"};
    bool m_internet{true};
};

TEST_F(NestovarProgramTest, StartsWithTheTestSelectionAndPreviewsTheChosenTest)
{
    const fs::path folder = nestovar::test::SampleFolder(201);
    const fs::path picture = platform::print::test::PictureFolder() / "Nestovar-program.png";
    fs::remove(picture);
    // The source selection at start; the preview that opens then ends as Escape ends it.
    const platform::CProgramResult run =
        Run("biodb", "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                         std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\npicture " +
                         picture.string() + "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

TEST_F(NestovarProgramTest, CancelLeavesAnEmptyWindow)
{
    const platform::CProgramResult run = Run("vehdb", "dialog 3009\npress 2\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    // A script that expects another dialog fails the run.
    const platform::CProgramResult wrong = Run("vehdb", "dialog 3010\npress 2\nexit\n");
    EXPECT_EQ(wrong.m_exitStatus, 2) << wrong.m_output;
}

} // namespace
