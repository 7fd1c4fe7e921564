// The installed program run by its name, offscreen, answered by a script: the test selection at start, a sample
// barrier test of local files opened and its first plot pictured, and its end.
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

namespace fs = std::filesystem;

class DremholtScriptTest : public testing::Test {
protected:
    platform::CProgramResult Run(const std::string& script)
    {
        m_program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        return m_program.Run(script, std::chrono::seconds(60));
    }

    platform::ui::test::CInstalledProgram m_program{"Dremholt", "dremholt-script"};
};

TEST_F(DremholtScriptTest, StartsWithTheTestSelectionDrawsTheChosenBarrierTestAndEnds)
{
    const auto tests = yq::tools::WriteBarrierTests(m_program.Home() / "archive");
    fs::path folder;
    for (const auto& test : tests)
        if (test.testNumber == 402)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const fs::path picture = platform::ui::test::PictureFolder() / "dremholt-installed-402.png";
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
