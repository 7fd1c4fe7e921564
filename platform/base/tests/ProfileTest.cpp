// The per-program profile: where it lives, values, the unnamed value, deletion and the machine-wide file.
#include "platform/base/Profile.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks profiles kept as one .ini file per program against real files in a temporary folder.
// SetUp points the XDG variables into that folder, so a CProfile built in a test body finds its
// user file under "home" and its machine file under "etc". The tests either write through the
// profile and compare the raw file text, or lay a file down first and read it through the profile.
// Failing writes and refused files are provoked by what stands at those paths.
class ProfileTest : public testing::Test {
protected:
    // Of the two machine folders listed, "none" is not created, so the lookup has to pass over it
    // to reach "etc".
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_dir / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", ((m_dir / "none").string() + ":" + (m_dir / "etc").string()).c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_CONFIG_DIRS");
    }
    platform::test::STempDir m_tempDir{"profile"};
    // Refers into m_tempDir and must stay declared after it, since members are initialised in the
    // order of declaration.
    const fs::path& m_dir = m_tempDir.path;
};

TEST_F(ProfileTest, WritesReadsAndDeletes)
{
    platform::CProfile profile("Quorlex");
    EXPECT_EQ(profile.GetUserFile(), m_dir / "home" / "ZORVA Vazuderizuzuroz" / "Quorlex.ini");
    EXPECT_EQ(profile.GetProfileString("Settings", "Selection", "SS_FILE"), "SS_FILE");
    EXPECT_EQ(profile.GetProfileInt("Settings", "Count", 7), 7);

    profile.WriteProfileString("Settings", "Selection", "SS_WEB");
    profile.WriteProfileString("Settings", "", "unnamed");
    profile.WriteProfileInt("FileData Settings", "FileData1", -42);
    // The blanks at both ends belong to the value, and the single byte E9 is stored in the file as
    // UTF-8 and read back as E9.
    profile.WriteProfileString("Settings", "Folder", " c:\\Temp\\Caf\xE9 ");
    // Names match whatever their case: this replaces SS_WEB instead of adding a second entry. The
    // key takes the new spelling, while the section keeps "[Settings]".
    profile.WriteProfileString("settings", "SELECTION", "SS_DB");

    EXPECT_EQ(platform::ReadFileText(profile.GetUserFile()),
              "[Settings]\n@Default=unnamed\nFolder= c:\\Temp\\Caf\u00E9 \nSELECTION=SS_DB\n"
              "\n[FileData Settings]\nFileData1=-42\n");
    EXPECT_EQ(profile.GetProfileString("SETTINGS", "selection"), "SS_DB");
    EXPECT_EQ(profile.GetProfileString("Settings", ""), "unnamed");
    EXPECT_EQ(profile.GetProfileString("Settings", "Folder"), " c:\\Temp\\Caf\xE9 ");
    EXPECT_EQ(profile.GetProfileInt("FileData Settings", "FileData1", 0), -42);
    // "SS_DB" is no number, so the default 3 comes back.
    EXPECT_EQ(profile.GetProfileInt("Settings", "Selection", 3), 3);

    profile.DeleteProfileValue("Settings", "Folder");
    EXPECT_FALSE(profile.HasProfileValue("Settings", "Folder"));
    profile.DeleteProfileSection("settings");
    EXPECT_FALSE(profile.HasProfileValue("Settings", ""));
    EXPECT_EQ(platform::ReadFileText(profile.GetUserFile()), "[FileData Settings]\nFileData1=-42\n");

    // A line break or a "]" in a section name would change the structure of the file, so both are
    // refused before anything is written.
    EXPECT_THROW(profile.WriteProfileString("Settings", "A", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(profile.WriteProfileString("Set]", "A", "x"), std::invalid_argument);
    EXPECT_EQ(platform::ReadFileText(profile.GetUserFile()), "[FileData Settings]\nFileData1=-42\n");
}

TEST_F(ProfileTest, ReadsHandWrittenFilesAndTheMachineFile)
{
    platform::CProfile profile("Tavrimo");
    fs::create_directories(profile.GetUserFile().parent_path());
    // The second Q wins over the first, and neither the line without "=" nor the carriage returns
    // disturb the reading.
    platform::WriteFileAtomic(profile.GetUserFile(),
                              "; comment\r\nstray=line\r\n[Drives]\r\nQ = /srv/archive\r\nnot a pair\r\nQ=/srv/second\r\n");
    EXPECT_EQ(profile.GetProfileString("Drives", "Q"), "/srv/second");
    // A pair ahead of the first header does not fall into the section that follows.
    EXPECT_EQ(profile.GetProfileString("Drives", "stray", "none"), "none");

    EXPECT_TRUE(profile.GetMachineFile().empty());
    EXPECT_EQ(profile.GetMachineString("Database TNS", "TNS", "none"), "none");
    const fs::path machine = m_dir / "etc" / "ZORVA Vazuderizuzuroz" / "Tavrimo.ini";
    fs::create_directories(machine.parent_path());
    platform::WriteFileAtomic(machine, "[Database TNS]\nTNS=ZORVA1\n");
    // The same object found no file earlier, so a failed lookup must not be remembered.
    EXPECT_EQ(profile.GetMachineFile(), machine);
    EXPECT_EQ(profile.GetMachineString("database tns", "TNS"), "ZORVA1");
    // The user's profile does not see machine-wide values.
    EXPECT_EQ(profile.GetProfileString("Database TNS", "TNS", "none"), "none");
}

TEST_F(ProfileTest, FailedWriteIsAnError)
{
    // The configuration folder is a plain file: nothing can be created under it.
    platform::WriteFileAtomic(m_dir / "home", "not a folder");
    platform::CProfile profile("Belvantis");
    EXPECT_THROW(profile.WriteProfileString("Settings", "A", "1"), platform::CFileError);
    // Reading is more lenient than writing: an unreachable file gives the default.
    EXPECT_EQ(profile.GetProfileString("Settings", "A", "none"), "none");
}

// A named pipe in the profile's place is no profile: reading it is refused at once, naming it, never a wait for a
// writer (in a child that an alarm ends, so that a wait fails the test rather than hanging it).
TEST_F(ProfileTest, APipeInTheProfilesPlaceIsRefusedWithoutWaiting)
{
    platform::CProfile profile("Quorlex");
    fs::create_directories(profile.GetUserFile().parent_path());
    ASSERT_EQ(::mkfifo(profile.GetUserFile().c_str(), 0600), 0);
    const std::string said = platform::test::InChild([&]() -> std::string {
        ::alarm(5);
        try {
            // The prefix tells a returned value from an error text: a pipe taken for a missing
            // file would give "read none".
            return "read " + profile.GetProfileString("Settings", "Selection", "none");
        } catch (const platform::CFileError& e) {
            return e.what();
        }
    });
    EXPECT_EQ(said, "Cannot open \"" + profile.GetUserFile().string() + "\": not a regular file");
}

} // namespace
