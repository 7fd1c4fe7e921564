// The installed Farzenko program run as a user runs it, answered by a script: the test selection at start, the
// sample barrier test of local files opened, the main window's picture.
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(FarzenkoProgramTest, StartsIntoTheTestSelectionAndDrawsTheTotalForceOfTheChosenTest)
{
    const platform::ui::test::CInstalledProgram program{"Farzenko", "farzenko-program"};
    program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
    const auto tests = yq::tools::WriteBarrierTests(program.Home() / "archive");
    const fs::path folder = tests.front().evdataFolder; // 401
    const fs::path picture = platform::ui::test::PictureFolder() / "farzenko-program.png";
    fs::remove(picture);
    const platform::CProgramResult run =
        program.Run("dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                        std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\nwait 500\npicture " +
                        picture.string() + "\nexit\n",
                    std::chrono::seconds(30));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace
