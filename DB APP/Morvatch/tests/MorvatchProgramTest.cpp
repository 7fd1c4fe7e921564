// The installed Morvatch program run as a user runs it, answered by a script: the test selection at start, the
// sample roof test of local files opened and its first plot in alphabetical order drawn, the main window's picture.
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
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
    platform::ui::test::CInstalledProgram program("Morvatch", "morvatch-program");
    program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=comdb\n");
    const fs::path folder = yq::tools::WriteRoofTest(program.Home() / "archive").evdataFolder;
    const fs::path picture = platform::ui::test::PictureFolder() / "morvatch-program.png";
    fs::remove(picture);
    std::string script = "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                         std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\nwait 300\n";
    script += "picture " + picture.string() + "\nexit\n";
    const platform::CProgramResult run = program.Run(script, std::chrono::seconds(30));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace
