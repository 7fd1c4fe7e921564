// The installed program run by its name, offscreen, answered by a script: started without arguments it opens the
// test selection and draws the chosen test's bars; started with the criterion's files it waits with an empty window.
#include "DB APP/Kelvadra/core/tests/SubmariningTestData.h"

#include "platform/base/tests/InChild.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/selection/Resource.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

namespace fs = std::filesystem;

class KelvadraScriptTest : public testing::Test {
protected:
    // Runs the program with the arguments and the script; the profile offers local files of vehicle tests.
    platform::CProgramResult Run(const std::vector<std::string>& arguments, const std::string& script,
                                 bool selectionFirst = true)
    {
        m_program.WriteProfile("[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n");
        return m_program.Run(script, std::chrono::seconds(60), arguments, selectionFirst);
    }

    platform::ui::test::CInstalledProgram m_program{"Kelvadra", "kelvadra-script"};
};

TEST_F(KelvadraScriptTest, WithoutArgumentsTheSelectionOpensAndTheChosenTestIsDrawnAsBars)
{
    const fs::path folder = kelvadra::test::SubmariningTest(106).evdataFolder;
    const fs::path picture = platform::ui::test::PictureFolder() / "kelvadra-installed-child.png";
    fs::remove(picture);
    const platform::CProgramResult run =
        Run({}, "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                    std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\nwait 500\npicture " +
                    picture.string() + "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 600);
    // Cancelled at once: the empty window, and the end.
    EXPECT_EQ(Run({}, "dialog 3009\npress 2\nexit\n").m_exitStatus, 0);
}

TEST_F(KelvadraScriptTest, WithTheCriteriasArgumentsNoSelectionOpens)
{
    const std::vector<std::string> arguments = {"/data/uds/V00106_001.UDS", "/data/uds/V00106_002.UDS"};
    const fs::path picture = platform::ui::test::PictureFolder() / "kelvadra-installed-empty.png";
    fs::remove(picture);
    EXPECT_EQ(Run(arguments, "picture " + picture.string() + "\nexit\n", false).m_exitStatus, 0);
    EXPECT_FALSE(QImage(QString::fromStdString(picture.string())).isNull());
    // A script that waits for the selection fails the run: none comes.
    EXPECT_EQ(Run(arguments, "timeout 1\ndialog 3009\npress 2\nexit\n", false).m_exitStatus, 2);
    // A list file that does not exist names nothing: the selection opens.
    EXPECT_EQ(Run({"/L", (m_program.Home() / "none.txt").string()}, "dialog 3009\npress 2\nexit\n").m_exitStatus, 0);
}

// Where /proc is not mounted (a container or chroot) the program cannot find its own folder, which holds the
// programs it starts: its own start says so, on standard error and in a message box, and ends.
TEST_F(KelvadraScriptTest, WithoutProcItSaysWhatIsMissingAndEnds)
{
    const std::string wrong =
        platform::test::EndingWithoutProc(m_program.Executable(), "Kelvadra", m_program.WriteScript("", false));
    if (wrong.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << wrong;
    EXPECT_EQ(wrong, "");
}

} // namespace
