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

// Checks how texts with drive letters and either kind of slash become paths of this machine
// through the folders set for the letters. Resolve answers only for texts on a mapped drive,
// ToLocalPath also takes paths of this machine, and FindLocalPath further matches names on disk in
// another case. Tables pair a text with its path, where nullopt means that the text is refused.
// The tests of links and of the profile lay out real files in a temporary folder; the other
// folders need not exist.
TEST(DriveMapTest, ResolvesThroughTheMappedFolders)
{
    platform::CDriveMap drives;
    // The letter's case does not matter: set as q, the folder is found by Q: as well.
    drives.SetFolder('q', "/srv/archive");
    drives.SetFolder('D', "/mnt/d");
    // Doubled separators count as one and a trailing one is dropped, so "d:/data\\\\b12345.ev5"
    // becomes /mnt/d/data/b12345.ev5. An unmapped letter, a digit or no letter at all gives
    // nullopt.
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
    // An empty folder takes the drive out of the map.
    drives.SetFolder('Q', {});
    EXPECT_EQ(drives.GetFolder('q'), std::nullopt);
    EXPECT_THROW(drives.SetFolder(':', "/x"), std::invalid_argument);
}

// The path may not climb above the drive's folder at any step, even where a later name would lead
// back. "Q:/a/../../b" goes one down, back to the folder, then above it, and is refused;
// "Q:..\\q\\a" is refused although it would end in the same folder q.
TEST(DriveMapTest, APathOnADriveStaysBelowTheDrivesFolder)
{
    platform::CDriveMap drives;
    drives.SetFolder('Q', "/srv/archive/q");
    // Only the exact names "." and ".." are steps; "..." and "..x" are ordinary names and stay.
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
    // Dropping "q/.." from the text could change its meaning, because q may be a link whose parent
    // lies elsewhere.
    EXPECT_EQ(drives.ToLocalPath("/srv/archive/q/../x"), fs::path("/srv/archive/q/../x"));
}

TEST(DriveMapTest, LinksOnADriveLeadNowhereOutsideItsFolder)
{
    // Drive Q is the folder q; R is a link to it. Beside q lies the folder outside.
    const platform::test::STempDir temp("links");
    const fs::path q = temp.path / "q";
    const fs::path outside = temp.path / "outside";
    fs::create_directories(q / "evdata");
    fs::create_directories(q / "uds");
    fs::create_directories(outside);
    platform::WriteFileAtomic(outside / "secret.txt", std::string("secret"));
    platform::WriteFileAtomic(q / "uds" / "b.uds", std::string("inside"));
    fs::create_symlink(outside / "secret.txt", q / "evdata" / "secret.txt");
    fs::create_symlink(outside, q / "evdata" / "out");
    // A relative link starts from the folder that holds it: from q/evdata, two steps up is the
    // temporary folder, so this leads to outside too.
    fs::create_symlink("../../outside", q / "evdata" / "up");
    // The target does not exist, yet writing through the link would create it outside the drive,
    // so a missing target must be refused as well.
    fs::create_symlink(outside / "gone", q / "evdata" / "dangling");
    // An absolute link is judged by where it ends, not by its form: this one ends on the drive and
    // is accepted.
    fs::create_symlink(q / "uds" / "b.uds", q / "evdata" / "b.uds");
    fs::create_symlink("../uds", q / "evdata" / "uds");
    fs::create_symlink(q, temp.path / "r");
    platform::CDriveMap drives;
    drives.SetFolder('Q', q);
    drives.SetFolder('R', temp.path / "r");
    // An accepted path keeps the names of the links it passes, as in q/evdata/uds/b.uds, and is
    // not replaced by the target. For R the limit is the folder its link leads to.
    const struct {
        const char* text;
        std::optional<fs::path> path;
    } cases[] = {
        {"Q:\\evdata\\secret.txt", std::nullopt},
        {"Q:\\evdata\\out", std::nullopt},
        {"Q:\\evdata\\out\\secret.txt", std::nullopt},
        {"Q:\\evdata\\up\\secret.txt", std::nullopt},
        {"Q:\\evdata\\out\\new.txt", std::nullopt},
        {"Q:\\evdata\\out\\new\\new.txt", std::nullopt},
        {"Q:\\evdata\\dangling", std::nullopt},
        {"Q:\\evdata\\dangling\\new.txt", std::nullopt},
        {"R:\\evdata\\out\\secret.txt", std::nullopt},
        // Links that stay on the drive, a drive folder that is a link, and files still to be written.
        {"Q:\\evdata\\b.uds", q / "evdata" / "b.uds"},
        {"Q:\\evdata\\uds\\b.uds", q / "evdata" / "uds" / "b.uds"},
        {"Q:\\evdata\\uds\\new\\new.txt", q / "evdata" / "uds" / "new" / "new.txt"},
        {"R:\\evdata\\uds\\b.uds", temp.path / "r" / "evdata" / "uds" / "b.uds"},
        {"Q:\\evdata\\new\\new.txt", q / "evdata" / "new" / "new.txt"},
        {"Q:\\", q},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drives.Resolve(c.text), c.path);
        EXPECT_EQ(drives.FindLocalPath(c.text), c.path);
    }
    // A name found in another case is checked as the file system spells it.
    EXPECT_EQ(drives.FindLocalPath("Q:\\EVDATA\\SECRET.TXT"), std::nullopt);
    EXPECT_EQ(drives.FindLocalPath("q:\\EVDATA\\Out\\Secret.txt"), std::nullopt);
    // Where the whole path is found, it comes back in the spelling of the disk.
    EXPECT_EQ(drives.FindLocalPath("Q:\\EVDATA\\UDS\\B.UDS"), q / "evdata" / "uds" / "b.uds");
    // New.txt does not exist, so the text's own spelling is kept throughout, even for EVDATA,
    // whose folder is there as evdata.
    EXPECT_EQ(drives.FindLocalPath("Q:\\EVDATA\\New.txt"), q / "EVDATA" / "New.txt");
    // A path of this machine is no path on a drive.
    EXPECT_EQ(drives.FindLocalPath((q / "evdata" / "secret.txt").string()), q / "evdata" / "secret.txt");
}

TEST(DriveMapTest, PathTextsOfTheProgramBecomePathsOfThisMachine)
{
    platform::CDriveMap drives;
    drives.SetFolder('Q', "/srv/archive");
    // The texts are in Windows-1252 and the paths in UTF-8, so the byte E9 becomes C3 A9. A
    // backslash separates names without a drive as well, and a lone one is the root.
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
        // The form of a drive path without a letter names no drive.
        {"1:\\data\\x", std::nullopt},
        {":\\data", std::nullopt},
        {"::", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drives.ToLocalPath(c.text), c.path);
        // Where nothing on disk matches the names, finding falls back to the plain translation,
        // and a refused text is refused by both.
        EXPECT_EQ(drives.FindLocalPath(c.text), c.path ? drives.ToLocalPath(c.text) : std::nullopt);
    }
}

TEST(DriveMapTest, MessagesShowAPathOfThisMachineInItsOwnForm)
{
    // Runs of slashes of either kind become one "/", and a trailing one stays, unlike in
    // ToLocalPath. A text with a drive letter is shown unchanged, mixed slashes included, and no
    // drive has to be mapped for it.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"/data/v00101/\\v00101.ev5", "/data/v00101/v00101.ev5"},
        {"/data/v00101\\", "/data/v00101/"},
        {"data\\\\sub//x", "data/sub/x"},
        {"\\\\server\\uds", "/server/uds"},
        {"Q:\\evdata\\v00101.ev5", "Q:\\evdata\\v00101.ev5"},
        {"c:/data\\", "c:/data\\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::CDriveMap::ShownPath(c.text), c.shown);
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
        // The name given here is also the name of the .ini file above. The variables are set
        // before this, so that the profile is looked for in the temporary folder and not in the
        // user's own.
        platform::CProfile user("DriveMapTest");
        user.WriteProfileString("Drives", "Q", "/srv/archive \xe9t\xe9");
        user.WriteProfileString("Drives", "r", "/mnt/r");
        // Q is in both files and the user's value wins, S comes from the machine-wide file alone,
        // and C is in neither and stays unmapped. The lower-case key r serves drive R.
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
