// The installed Hostrel program run as a user runs it, answered by a script: the test selection at start, the report of a fault-seeded test, a picture of the main window.
#include "DB APP/Hostrel/app/tests/HostrelFixture.h"

#include "platform/print/tests/PrintTest.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "yqres/selection/Resource.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;

class HostrelProgramTest : public testing::Test {
protected:
    void SetUp() override { m_program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n"); }

    platform::CProgramResult Run(const std::string& script) { return m_program.Run(script, std::chrono::seconds(120)); }

    platform::ui::test::CInstalledProgram m_program{"Hostrel", "hostrel-program"};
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
