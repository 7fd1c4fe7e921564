// Drive letters from the profile and Windows-style paths resolved through them.
#include "platform/base/DriveMap.h"

#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(DriveMapTest, ResolvesThroughTheMappedFolders)
{
    platform::CDriveMap drives;
    drives.SetFolder('q', "/srv/archive");
    drives.SetFolder('D', "/mnt/d");
    const struct {
        const char* text;
        std::optional<fs::path> path;
    } cases[] = {
        {"Q:\\uds\\vehdb\\v00000\\", fs::path("/srv/archive/uds/vehdb/v00000")},
        {"q:\\", fs::path("/srv/archive")},
        {"Q:", fs::path("/srv/archive")},
        {"d:/data\\\\b12345.ev5", fs::path("/mnt/d/data/b12345.ev5")},
        {"E:\\uds\\", std::nullopt},
        {"\\uds\\", std::nullopt},
        {"5:\\", std::nullopt},
        {"", std::nullopt},
        {"/array/data", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drives.Resolve(c.text), c.path);
    }
    EXPECT_EQ(drives.GetFolder('Q'), fs::path("/srv/archive"));
    drives.SetFolder('Q', {});
    EXPECT_EQ(drives.GetFolder('q'), std::nullopt);
    EXPECT_THROW(drives.SetFolder(':', "/x"), std::invalid_argument);
}

TEST(DriveMapTest, APathOnADriveStaysBelowTheDrivesFolder)
{
    platform::CDriveMap drives;
    drives.SetFolder('Q', "/srv/archive/q");
    const struct {
        const char* text;
        std::optional<fs::path> path;
    } cases[] = {
        {"Q:\\..\\..\\etc\\passwd", std::nullopt},
        {"Q:\\..", std::nullopt},
        {"Q:..\\q\\a", std::nullopt},
        {"Q:/a/../../b", std::nullopt},
        {"Q:\\a\\.\\..\\..\\", std::nullopt},
        {"Q:\\a\\..\\b", fs::path("/srv/archive/q/b")},
        {"Q:\\a\\b\\..\\..\\c/./d", fs::path("/srv/archive/q/c/d")},
        {"Q:\\a\\..", fs::path("/srv/archive/q")},
        {"Q:\\.\\uds\\.", fs::path("/srv/archive/q/uds")},
        {"Q:\\...\\..x", fs::path("/srv/archive/q/.../..x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drives.Resolve(c.text), c.path);
        EXPECT_EQ(drives.ToLocalPath(c.text), c.path);
    }
    // Paths of this machine are not on a drive: their ".." stays for the file system.
    EXPECT_EQ(drives.ToLocalPath("..\\data"), fs::path("../data"));
    EXPECT_EQ(drives.ToLocalPath("/srv/archive/q/../x"), fs::path("/srv/archive/q/../x"));
}

TEST(DriveMapTest, PathTextsOfTheProgramBecomePathsOfThisMachine)
{
    platform::CDriveMap drives;
    drives.SetFolder('Q', "/srv/archive");
    const struct {
        const char* text;
        std::optional<fs::path> path;
    } cases[] = {
        {"Q:\\uds\\b12345.uds", fs::path("/srv/archive/uds/b12345.uds")},
        {"C:\\data\\", std::nullopt},
        {"/home/u/data\\b12345.ev5", fs::path("/home/u/data/b12345.ev5")},
        {"\\data\\x", fs::path("/data/x")},
        {"data/sub\\", fs::path("data/sub")},
        {"caf\xe9\\", fs::path("caf\xc3\xa9")},
        {"\\", fs::path("/")},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drives.ToLocalPath(c.text), c.path);
    }
}

TEST(DriveMapTest, ReadsTheDrivesGroupOfTheProfile)
{
    const platform::test::STempDir temp("drives");
    const fs::path& dir = temp.path;
    ::setenv("XDG_CONFIG_HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (dir / "etc").c_str(), 1);
    {
        // The machine-wide file serves the letters that the user's profile lacks.
        fs::create_directories(dir / "etc" / "ZORVA Vazuderizuzuroz");
        platform::WriteFileAtomic(dir / "etc" / "ZORVA Vazuderizuzuroz" / "DriveMapTest.ini",
                                  std::string("[Drives]\r\nQ=/machine/q\r\nS=/machine/s\r\n"));
        platform::CProfile user("DriveMapTest");
        user.WriteProfileString("Drives", "Q", "/srv/archive \xe9t\xe9");
        user.WriteProfileString("Drives", "r", "/mnt/r");
        const platform::CDriveMap drives = platform::CDriveMap::FromProfile(user);
        EXPECT_EQ(drives.GetFolder('Q'), fs::path("/srv/archive \xc3\xa9t\xc3\xa9"));
        EXPECT_EQ(drives.GetFolder('R'), fs::path("/mnt/r"));
        EXPECT_EQ(drives.GetFolder('S'), fs::path("/machine/s"));
        EXPECT_EQ(drives.GetFolder('C'), std::nullopt);
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CONFIG_DIRS");
}

} // namespace
