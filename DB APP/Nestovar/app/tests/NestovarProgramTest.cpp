// The installed Nestovar program run as a user runs it, answered by a script: the test selection at start, a test of local files previewed, Cancel, pictures of the main window.
#include "DB APP/Nestovar/app/tests/NestovarFixture.h"

#include "platform/print/tests/PrintTest.h"
#include "platform/ui/testing/InstalledProgram.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;

class NestovarProgramTest : public testing::Test {
protected:
    // Runs the program in the work folder with the script; the profile offers local files of that database.
    platform::CProgramResult Run(const std::string& database, const std::string& script)
    {
        m_program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=" + database + "\n");
        return m_program.Run(script, std::chrono::seconds(120));
    }

    platform::ui::test::CInstalledProgram m_program{"Nestovar", "nestovar-program"};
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
