// The configuration and data folders follow the XDG variables and fall back to the home folder.
#include "platform/base/ConfigFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Changes the environment between calls and expects the new folder at once, so an answer must not
// be remembered from an earlier call.
TEST(ConfigFolder, FollowsXdgVariablesAndIgnoresRelativeOnes)
{
    ::setenv("HOME", "/home/tester", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(platform::UserConfigFolder(), "/cfg/ZORVA Vazuderizuzuroz");
    EXPECT_EQ(platform::UserDataFolder(), "/home/tester/.local/share/ZORVA Vazuderizuzuroz");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::UserConfigFolder(), "/home/tester/.config/ZORVA Vazuderizuzuroz");
    ::unsetenv("XDG_CONFIG_DIRS");
    // With the variable unset, the standard /etc/xdg is the single folder.
    EXPECT_THAT(platform::SystemConfigFolders(), testing::ElementsAre("/etc/xdg/ZORVA Vazuderizuzuroz"));
    ::setenv("XDG_CONFIG_DIRS", "/a:relative:/b/", 1);
    // The relative entry drops out and the others keep their order.
    EXPECT_THAT(platform::SystemConfigFolders(),
                testing::ElementsAre("/a/ZORVA Vazuderizuzuroz", "/b/ZORVA Vazuderizuzuroz"));
}

} // namespace
