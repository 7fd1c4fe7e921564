// The archive folder tool: folders and EV5 names built by the layout, path texts split, folders and files on a mapped drive.
#include "yq/agents/ArchivePath.h"

#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using yq::CArchivePath;

// Checks that a test number, a database letter and a subfolder give the expected folder and file
// name, and that numbers outside 1 to 99999 or malformed texts are refused.
TEST(ArchivePath, BuildsTheFolderAndEv5NameOfATest)
{
    // The group folder takes the first two digits of the five-digit number followed by "00": 1234
    // is padded to 01234 and lands in B0100, 12345 in c1200, 99999 in V9900. The letter keeps its
    // case in the path, while the database folder is in small letters. The field column is the
    // test number expected afterwards, also for a refused build.
    const struct {
        std::string text; // the test number as text, or empty for the number
        int number;
        char letter;
        const char* subfolder;
        bool built;
        int field;
        const char* folder;
        const char* fullPath;
    } cases[] = {
        {"1234", 0, 'B', "evdata", true, 1234, "Q:\\evdata\\biodb\\B0100\\B01234\\",
         "Q:\\evdata\\biodb\\B0100\\B01234\\B01234.ev5"},
        {"", 12, 'V', "evdata", true, 12, "Q:\\evdata\\vehdb\\V0000\\V00012\\",
         "Q:\\evdata\\vehdb\\V0000\\V00012\\V00012.ev5"},
        {"", 12345, 'c', "uds", true, 12345, "Q:\\uds\\comdb\\c1200\\c12345\\", "Q:\\uds\\comdb\\c1200\\c12345\\"},
        {"10000", 0, 'S', "evdata", true, 10000, "Q:\\evdata\\swgdb\\S1000\\S10000\\",
         "Q:\\evdata\\swgdb\\S1000\\S10000\\S10000.ev5"},
        {"", 99999, 'V', "evdata", true, 99999, "Q:\\evdata\\vehdb\\V9900\\V99999\\",
         "Q:\\evdata\\vehdb\\V9900\\V99999\\V99999.ev5"},
        {"", 12, 'X', "evdata", true, 12, "Q:\\evdataX0000\\X00012\\", "Q:\\evdataX0000\\X00012\\X00012.ev5"},
        {"0", 0, 'V', "evdata", false, 0, "", ""},
        {"abc", 0, 'V', "evdata", false, 0, "", ""},
        {"", 100000, 'V', "evdata", false, 100000, "", ""},
        {"", -5, 'V', "evdata", false, -5, "", ""},
        {"12a", 0, 'V', "evdata", false, 12, "", ""},
        {"000123", 0, 'V', "evdata", false, 123, "", ""},
    };
    for (const auto& c : cases) {
        // Text and number are simply joined, so the first row is traced as "12340" and the second
        // as "12".
        SCOPED_TRACE(c.text + std::to_string(c.number));
        CArchivePath path;
        // An empty text selects the overload taking a number. The row "0" is not empty and so goes
        // through the text overload.
        const bool built = c.text.empty() ? path.Assign(c.number, c.letter, c.subfolder)
                                          : path.Assign(c.text, c.letter, c.subfolder);
        EXPECT_EQ(built, c.built);
        // A refused number is still held: 100000 and -5 stay as given, "12a" leaves 12 and
        // "000123" leaves 123. The return value, not this field, tells whether the build
        // succeeded.
        EXPECT_EQ(path.GetTestNumber(), c.field);
        EXPECT_EQ(path.GetFolder(), c.folder);
        EXPECT_EQ(path.GetFullPath(), c.fullPath);
        EXPECT_EQ(path.GetRoot(), c.built ? "Q:\\" : "");
        // Only a successful build below evdata makes up a file name; for uds the full path ends
        // with the folder. The std::string is needed because comparing two const char* would
        // compare addresses.
        EXPECT_EQ(path.GetFileName().empty(), !c.built || std::string(c.subfolder) != "evdata");
    }

    const CArchivePath ev5("1234", 'B', "evdata");
    EXPECT_EQ(ev5.GetTestNumberText(), "01234");
    EXPECT_EQ(ev5.GetStem(), "B01234");
    // A build keeps the dot in the extension, whereas splitting a path text gives "ev5" without
    // it. The two objects still compare equal on the next line.
    EXPECT_EQ(ev5.GetExtension(), ".ev5");
    EXPECT_EQ(ev5, CArchivePath("Q:\\evdata\\biodb\\B0100\\B01234\\B01234.ev5", false));
    // Equality is case sensitive: the letter 'b' gives another path than 'B'.
    EXPECT_NE(ev5, CArchivePath(1234, 'b', "evdata"));

    // A file name of the caller's, and another root.
    CArchivePath photo(77, 'C', "photos", "a.jpg");
    EXPECT_EQ(photo.GetFullPath(), "Q:\\photos\\comdb\\C0000\\C00077\\a.jpg");
    // A name passed by the caller goes into the full path only; the file name field stays empty.
    EXPECT_EQ(photo.GetFileName(), "");
    // The root is given without a closing backslash, and the build puts the separator in.
    photo.SetArchiveRoot("R:\\data");
    EXPECT_TRUE(photo.Assign("77", 'C', "photos", "a.jpg"));
    EXPECT_EQ(photo.GetFullPath(), "R:\\data\\photos\\comdb\\C0000\\C00077\\a.jpg");
    // A refused build clears the full path left by the successful one before it.
    EXPECT_FALSE(photo.Assign(0, 'C', "photos", "a.jpg"));
    EXPECT_EQ(photo.GetFullPath(), "");

    // Padding adds zeros on the left and never shortens: six digits stay six digits.
    EXPECT_EQ(CArchivePath::PadTo5("123"), "00123");
    EXPECT_EQ(CArchivePath::PadTo4("7"), "0007");
    EXPECT_EQ(CArchivePath::PadTo5("123456"), "123456");
}

TEST(ArchivePath, SplitsPathTexts)
{
    // Slashes become backslashes, and only a dot after the last separator starts an extension, so
    // "a.b/c" has none. The structured flag additionally fills the root, which is everything up to
    // the first backslash, and the test number. Five digits are needed after the letter: "V01234"
    // gives 1234, but "V0123" gives nothing.
    const struct {
        const char* text;
        bool structured;
        const char* fullPath;
        const char* folder;
        const char* fileName;
        const char* stem;
        const char* extension;
        const char* root;
        const char* testNumberText;
        int testNumber;
    } cases[] = {
        {"a/b/c.txt", false, "a\\b\\c.txt", "a\\b\\", "c.txt", "c", "txt", "", "", 0},
        {"a.b/c", false, "a.b\\c", "a.b\\", "c", "c", "", "", "", 0},
        {"my file.v1.txt", false, "my file.v1.txt", "", "my file.v1.txt", "my file.v1", "txt", "", "", 0},
        {"Q:\\evdata\\vehdb\\V0100\\V01234\\V01234.ev5", true, "Q:\\evdata\\vehdb\\V0100\\V01234\\V01234.ev5",
         "Q:\\evdata\\vehdb\\V0100\\V01234\\", "V01234.ev5", "V01234", "ev5", "Q:\\", "01234", 1234},
        {"Q:/uds/b12345/B12345_001ABC.uds", true, "Q:\\uds\\b12345\\B12345_001ABC.uds", "Q:\\uds\\b12345\\",
         "B12345_001ABC.uds", "B12345_001ABC", "uds", "Q:\\", "12345", 12345},
        {"V12345.ev5", true, "V12345.ev5", "", "V12345.ev5", "V12345", "ev5", "", "12345", 12345},
        {"x\\V01234.ev5", true, "x\\V01234.ev5", "x\\", "V01234.ev5", "V01234", "ev5", "x\\", "01234", 1234},
        {"x\\V0123", true, "x\\V0123", "x\\", "V0123", "V0123", "", "x\\", "", 0},
        {"Q:\\a\\b.txt", true, "Q:\\a\\b.txt", "Q:\\a\\", "b.txt", "b", "txt", "Q:\\", "a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CArchivePath path(c.text, c.structured);
        EXPECT_EQ(path.GetFullPath(), c.fullPath);
        EXPECT_EQ(path.GetFolder(), c.folder);
        EXPECT_EQ(path.GetFileName(), c.fileName);
        EXPECT_EQ(path.GetStem(), c.stem);
        EXPECT_EQ(path.GetExtension(), c.extension);
        EXPECT_EQ(path.GetRoot(), c.root);
        EXPECT_EQ(path.GetTestNumberText(), c.testNumberText);
        EXPECT_EQ(path.GetTestNumber(), c.testNumber);
    }

    // The plain split keeps the root and test number of a build.
    CArchivePath built(12, 'V', "evdata");
    built.SetPath("other/name.txt", false);
    EXPECT_EQ(built.GetRoot(), "Q:\\");
    EXPECT_EQ(built.GetTestNumber(), 12);
    EXPECT_EQ(built.GetFolder(), "other\\");

    EXPECT_EQ(CArchivePath::GetExtension("a.txt"), "txt");
    EXPECT_EQ(CArchivePath::GetExtension("noext"), "");
    // The extension is cut to four characters here, and a leading dot counts as the start of an
    // extension.
    EXPECT_EQ(CArchivePath::GetExtension(".profile"), "prof");
}

// Gives each test its own temporary folder mapped as drive Q, plus a second folder that no drive
// letter reaches.
class ArchivePathFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_drives.SetFolder('Q', m_archive.path);
        m_path.SetDriveMap(m_drives);
        // Makes evdata and sub in one call. This must precede the files, since std::ofstream does
        // not create folders.
        fs::create_directories(m_archive.path / "evdata" / "sub");
        // Each file contains its own name, which the CanOpen test reads back later. The mix of
        // a.ev5 and B.EV5 shows where case counts.
        for (const char* name : {"a.ev5", "B.EV5", "c.txt", "sub/d.ev5"})
            std::ofstream(m_archive.path / "evdata" / name) << name;
        fs::create_directory_symlink(m_archive.path / "evdata", m_archive.path / "evdata" / "sub" / "loop");
        // Links out of the drive name nothing on it: no listing shows them.
        std::ofstream(m_outside.path / "z.ev5") << "outside";
        // The link's name ends in ev5, so it would turn up in the searches below if links out of
        // the drive were followed.
        fs::create_symlink(m_outside.path / "z.ev5", m_archive.path / "evdata" / "z.ev5");
        fs::create_directory_symlink(m_outside.path, m_archive.path / "evdata" / "sub" / "out");
    }

    // Declared first and therefore destroyed last, after the drive map that refers to this folder.
    platform::test::STempDir m_archive;
    platform::test::STempDir m_outside;
    platform::CDriveMap m_drives;
    CArchivePath m_path;
};

TEST_F(ArchivePathFiles, FindsAndListsFilesThroughTheDriveMap)
{
    // Compared again at the end: searching must not move the process's working folder.
    const fs::path working = fs::current_path();
    EXPECT_EQ(m_path.FindByExtension("Q:\\evdata", "ev5"), "Q:\\evdata\\a.ev5");
    // The folder is found whatever its case and returned as the caller spelled it, but the
    // extension must match exactly: "EV5" finds B.EV5 and passes over a.ev5.
    EXPECT_EQ(m_path.FindByExtension("Q:\\EVDATA\\", "EV5"), "Q:\\EVDATA\\B.EV5");
    EXPECT_EQ(m_path.FindByStem("Q:\\evdata", "c"), "Q:\\evdata\\c.txt");
    EXPECT_EQ(m_path.GetFileName(), "c.txt"); // the fields hold the last name looked at
    // d.ev5 lies in sub, and the Find methods look only in the folder named.
    EXPECT_EQ(m_path.FindByFileName("Q:\\evdata", "d.ev5"), "");
    // The file exists, but 7 selects no way of matching, so nothing is found.
    EXPECT_EQ(m_path.Find("Q:\\evdata", "a.ev5", 7), "");
    EXPECT_EQ(m_path.FindByFileName("R:\\evdata", "a.ev5"), "");
    EXPECT_EQ(m_path.FindByFileName("", "a.ev5"), "");

    // Every folder below once, also where a link leads back.
    std::vector<std::string> found{"before"};
    // Unlike the Find methods this one descends into subfolders. It appends to the vector, so
    // "before" survives.
    m_path.CollectFiles("Q:\\evdata", "ev5", CArchivePath::kByExtension, found);
    EXPECT_THAT(found, ElementsAre("before", "Q:\\evdata\\a.ev5", "Q:\\evdata\\sub\\d.ev5"));

    std::vector<std::string> files{"before"};
    m_path.ListFiles("Q:\\evdata\\", files);
    EXPECT_THAT(files, ElementsAre("before", "Q:\\evdata\\a.ev5", "Q:\\evdata\\B.EV5", "Q:\\evdata\\c.txt"));
    // Replaces the contents, whereas ListFiles above appended to them.
    m_path.ListFilesToVector("Q:\\evdata", files);
    EXPECT_THAT(files, ElementsAre("Q:\\evdata\\a.ev5", "Q:\\evdata\\B.EV5", "Q:\\evdata\\c.txt"));
    // Sorted by character code, so capital B (66) comes before small a (97).
    m_path.ListSortedFiles("Q:\\evdata", files);
    EXPECT_THAT(files, ElementsAre("Q:\\evdata\\B.EV5", "Q:\\evdata\\a.ev5", "Q:\\evdata\\c.txt"));
    // An empty folder name still clears the list from the previous call.
    m_path.ListSortedFiles("", files);
    EXPECT_TRUE(files.empty());
    m_path.ListFiles("R:\\", files);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(fs::current_path(), working);
}

// Covers the checks on drives and folders, making and removing them, and the open test, which must
// neither create nor change a file.
TEST_F(ArchivePathFiles, ChecksMakesAndRemovesFoldersAndOpensFiles)
{
    const fs::path working = fs::current_path();
    EXPECT_TRUE(m_path.DriveExists('Q'));
    EXPECT_TRUE(m_path.DriveExists('q'));
    EXPECT_FALSE(m_path.DriveExists('R'));
    EXPECT_FALSE(m_path.DriveExists('1'));
    EXPECT_TRUE(m_path.FolderExists("Q:\\"));
    EXPECT_TRUE(m_path.FolderExists("Q:\\Evdata\\SUB"));
    EXPECT_FALSE(m_path.FolderExists("Q:\\evdata\\a.ev5"));
    EXPECT_FALSE(m_path.FolderExists(""));

    EXPECT_TRUE(m_path.MakeFolder("Q:\\photos"));
    // False because the folder is already there, so a caller cannot read false as "folder
    // missing".
    EXPECT_FALSE(m_path.MakeFolder("Q:\\photos"));
    // Only one level is made: Q:\reports does not exist, so vehdb below it is refused.
    EXPECT_FALSE(m_path.MakeFolder("Q:\\reports\\vehdb"));
    EXPECT_TRUE(fs::is_directory(m_archive.path / "photos"));
    // Removal is refused for a folder that still has entries, and on the next line for a file.
    EXPECT_FALSE(m_path.RemoveFolder("Q:\\evdata\\sub"));
    EXPECT_FALSE(m_path.RemoveFolder("Q:\\evdata\\c.txt"));
    EXPECT_TRUE(m_path.RemoveFolder("Q:\\photos"));
    EXPECT_FALSE(fs::exists(m_archive.path / "photos"));

    // The file on disk is c.txt; the drive map finds it in spite of the capitals.
    m_path.SetPath("Q:\\evdata\\C.TXT", false);
    EXPECT_TRUE(m_path.CanOpen('r'));
    EXPECT_TRUE(m_path.CanOpen('w'));
    std::ifstream text(m_archive.path / "evdata" / "c.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "c.txt"); // nothing truncated
    m_path.SetPath("Q:\\evdata\\missing.txt", false);
    // Asking for write access to a missing file fails and must not create it, as the next line
    // verifies.
    EXPECT_FALSE(m_path.CanOpen('w'));
    EXPECT_FALSE(fs::exists(m_archive.path / "evdata" / "missing.txt"));
    EXPECT_EQ(m_path.GetOpenError(), "Couldn't open source file: No such file or directory");
    // A folder does not count as a file that can be opened, even for reading.
    m_path.SetPath("Q:\\evdata", false);
    EXPECT_FALSE(m_path.CanOpen('r'));

    // The working folder is not below the folder of Q, the only mapped drive, so there is no
    // letter to report.
    EXPECT_EQ(m_path.GetCurrentDrive(), '\0');
    platform::CDriveMap drives;
    drives.SetFolder('W', working);
    m_path.SetDriveMap(drives);
    EXPECT_EQ(m_path.GetCurrentDrive(), 'W');
    // The folder comes back as the native path, not as a path on W.
    EXPECT_EQ(m_path.GetCurrentFolder(), working.string());
    EXPECT_EQ(fs::current_path(), working);
}

} // namespace
