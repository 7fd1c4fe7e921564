// The installed program run offscreen with a script: the criterion choice, the batch selection's source selection
// cancelled, a picture of the main window, and its end.
#include "platform/ui/testing/InstalledProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(BelvantisScriptTest, StartsWithTheCriterionChoiceAndEndsWhenAsked)
{
    const platform::ui::test::CInstalledProgram program{"Belvantis", "belvantis-script"};
    const fs::path picture = program.Home() / "start.png";
    // The source selection comes after the criterion choice; it warns first on a machine without network.
    const std::string noNetwork = program.IsOnline() ? "" : "message 1\n";
    const platform::CProgramResult run =
        program.Run("dialog 129\nset 1002 Head Injury Criteria\npress 1\n" + noNetwork +
                        "dialog 3009\npress 2\npicture " + picture.string() + "\nexit\n",
                    std::chrono::seconds(30), {}, false);
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    EXPECT_TRUE(fs::exists(picture));

    // A script whose dialog does not come fails the run.
    const platform::CProgramResult wrong =
        program.Run("timeout 2\ndialog 130\npress 1\n", std::chrono::seconds(30), {}, false);
    EXPECT_EQ(wrong.m_exitStatus, 2);
}

} // namespace
