// The installed program run offscreen with a script: the posted File Open asks for the batch's source at once,
// the source selection cancelled, a picture of the main window under its title, and its end.
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(OpralindScriptTest, StartsIntoTheBatchDialogsSourceSelection)
{
    const platform::ui::test::CInstalledProgram program{"Opralind", "yq-opralind-script"};
    const fs::path picture = platform::ui::test::PictureFolder() / "opralind-start.png";
    fs::remove(picture);
    const platform::CProgramResult run =
        program.Run("dialog 3009\npress 2\npicture " + picture.string() + "\nexit\n", std::chrono::seconds(30));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    EXPECT_TRUE(fs::exists(picture));
}

} // namespace
