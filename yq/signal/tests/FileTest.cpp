// Data-file locators: folder and file names, reading a text, and finding a test's files in a folder.
#include "yq/signal/File.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <thread>

namespace fs = std::filesystem;
using testing::ThrowsMessage;
using yq::CFile;

namespace {

// Writes the file whole through WriteFileAtomic. The one-byte default serves the tests that look
// only at names; a test that reads the file back passes its own bytes.
void Touch(const std::filesystem::path& file, const std::string& bytes = "x")
{
    platform::WriteFileAtomic(file, bytes);
}

// Drive C stands for a temporary folder holding the folders data and a.
class FileTest : public testing::Test {
protected:
    // Maps drive C only once data and a are in place. No other letter is mapped here, which is
    // what lets the tests use drives such as E and Z as unknown ones.
    FileTest()
    {
        fs::create_directory(m_dir.path / "data");
        fs::create_directory(m_dir.path / "a");
        m_drives.SetFolder('C', m_dir.path);
    }

    // Each call gives a new locator that shares nothing with earlier ones but the fixture's drive
    // map, so a path or name left by one case can't reach the next. Path and file name are still
    // empty, and the tests of empty states start from that.
    CFile Locator() const
    {
        CFile file;
        file.SetDriveMap(m_drives);
        return file;
    }

    // A locator on a new folder holding the files (and a folder named like a match).
    CFile InFolder(const std::vector<std::string>& files, const std::string& folderEntry = {})
    {
        // The counter is raised before use, so the first folder of a test is f1, then f2, and so
        // on. A new folder for each call keeps the cases of one test from finding each other's
        // files.
        const fs::path folder = m_dir.path / ("f" + std::to_string(++m_folders));
        fs::create_directory(folder);
        for (const std::string& name : files)
            Touch(folder / name);
        if (!folderEntry.empty())
            fs::create_directory(folder / folderEntry);
        CFile file = Locator();
        // The folder is given as a path of this machine rather than on drive C, so the searches
        // built on this helper run without the drive map's look-up.
        file.SetPath(folder.string());
        return file;
    }

    // Declared before the drive map, so the folder exists before the map points to it and outlives
    // the map when the members are destroyed in reverse order.
    platform::test::STempDir m_dir;
    platform::CDriveMap m_drives;
    int m_folders{0};
};

// The stored text is the given one, with its case and its slashes, plus a "\" unless it already
// ends with one. So "c:\DATA" finds the folder data but stays "c:\DATA\", and "C:/data" becomes
// "C:/data\" with both kinds of separator.
TEST_F(FileTest, FolderTextsEndWithABackslashAndMustNameAFolder)
{
    const struct {
        const char* given;
        const char* folder;
    } cases[] = {{"C:\\data", "C:\\data\\"}, {"C:\\data\\", "C:\\data\\"}, {"C:/data", "C:/data\\"}, {"c:\\DATA", "c:\\DATA\\"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CFile file = Locator();
        EXPECT_TRUE(file.SetPath(c.given));
        EXPECT_EQ(file.GetPath(), c.folder);
        EXPECT_TRUE(file.IsDirectory());
    }
    CFile local = Locator();
    EXPECT_TRUE(local.SetPath((m_dir.path / "data").string()));
    EXPECT_EQ(local.GetPath(), (m_dir.path / "data").string() + "\\");

    // One locator goes through all the failures to show what each leaves behind. An empty text
    // leaves the path empty, while a folder that can't be found throws and still leaves its text
    // in GetPath, ending in "\". Callers must therefore ask IsDirectory, not whether the path is
    // empty.
    CFile file = Locator();
    EXPECT_THAT([&] { file.SetPath(""); }, ThrowsMessage<std::logic_error>("Path is empty."));
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_FALSE(file.IsDirectory());
    for (const std::string folder : {"C:\\missing", "E:\\data"}) {
        EXPECT_THAT([&] { file.SetPath(folder); }, ThrowsMessage<std::logic_error>("Invalid Directory: " + folder + "\\"));
        EXPECT_EQ(file.GetPath(), folder + "\\");
        EXPECT_FALSE(file.IsDirectory());
    }
}

// Either separator ends the folder part. In "C:\data/b12345.ev5" the last one is "/", so the
// folder part is "C:\data/", and as that doesn't end in "\" one is added. "C:\a\a" checks that the
// split goes by position: the name "a" also occurs earlier in the text.
TEST_F(FileTest, FullPathsAreSplitAtTheLastSeparator)
{
    const struct {
        const char* given;
        const char* folder;
        const char* name;
    } cases[] = {
        {"C:\\data\\b12345.ev5", "C:\\data\\", "b12345.ev5"},
        {"C:\\data\\README", "C:\\data\\", "README"},
        {"C:\\a\\a", "C:\\a\\", "a"},
        {"C:\\data/b12345.ev5", "C:\\data/\\", "b12345.ev5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CFile file = Locator();
        file.SetFullPath(c.given);
        EXPECT_EQ(file.GetPath(), c.folder);
        EXPECT_EQ(file.GetFileName(), c.name);
        EXPECT_EQ(file.GetFullPath(), std::string(c.folder) + c.name);
    }

    // Each row fails at a different stage: the whole text is empty, no separator leaves the folder
    // part empty, nothing follows the last separator, or the folder doesn't exist. In each case
    // the full path stays empty, so a half-accepted path never shows up as a result.
    const struct {
        const char* given;
        const char* message;
    } failures[] = {
        {"", "Path and File Name is empty."},
        {"b12345.ev5", "Path is empty."},
        {"C:\\data\\", "File Name is empty."},
        {"C:\\missing\\b12345.ev5", "Invalid Directory: C:\\missing\\"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.given);
        CFile file = Locator();
        EXPECT_THAT([&] { file.SetFullPath(c.given); }, ThrowsMessage<std::logic_error>(c.message));
        EXPECT_EQ(file.GetFullPath(), "");
    }

    // MakeFullPath looks at the path first and at the name second, so the locator is filled step
    // by step to reach each message in turn.
    CFile file = Locator();
    EXPECT_THAT([&] { file.MakeFullPath(); }, ThrowsMessage<std::logic_error>("Empty path"));
    file.SetPath("C:\\data");
    EXPECT_THAT([&] { file.MakeFullPath(); }, ThrowsMessage<std::logic_error>("Empty file name"));
    file.SetFileName("b.ev5");
    EXPECT_THAT([&] { file.SetFileName(""); }, ThrowsMessage<std::logic_error>("File Name is empty."));
    // A name from stored data never leads out of the folder.
    const std::string names[] = {"..\\..\\secret.ev5", "../b.ev5", "sub/b.ev5", "..", std::string("b.ev5\0x", 7)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Only the first five characters of the name are compared, because the message is read as
        // a C string and ends at the zero byte in the last name. That name is built with an
        // explicit length of 7 to keep the zero byte, and its first five characters, "b.ev5",
        // stand before it.
        EXPECT_THAT([&] { file.SetFileName(name); },
                    ThrowsMessage<std::logic_error>(
                        testing::StartsWith("File Name is not the name of a file in the folder: " + name.substr(0, 5))));
    }
    // Each refused name, the empty one included, leaves the last good name in place.
    EXPECT_EQ(file.GetFileName(), "b.ev5");
    EXPECT_EQ(file.GetExtensionMode(), CFile::kUnsetType);
}

TEST_F(FileTest, FilesAreFoundAndReadWhateverTheCaseOfTheirNames)
{
    Touch(m_dir.path / "data" / "B12345.EV5", "VEHICLE|1\r\nTEST|2\r\nlast");
    CFile file = Locator();
    file.SetPath("C:\\DATA");
    // With a folder but no file name there is no full path yet, so nothing exists, even though the
    // folder itself does.
    EXPECT_FALSE(file.FileExists());
    file.SetFileName("b12345.ev5");
    file.MakeFullPath();
    EXPECT_TRUE(file.FileExists());
    // The local path carries the spelling on the disk, B12345.EV5, while the locator's own texts
    // keep the spelling they were given.
    EXPECT_EQ(file.GetLocalPath(), m_dir.path / "data" / "B12345.EV5");
    // Reading turns each CR LF into a single LF and adds no line end after "last", which had none.
    file.ReadText();
    EXPECT_EQ(file.GetText(), "VEHICLE|1\nTEST|2\nlast");

    // A failed read keeps the text read before.
    file.SetFileName("missing.ev5");
    // MakeFullPath isn't called after the new name is set, yet the message already names
    // missing.ev5: a changed name takes effect for the read at once.
    EXPECT_THAT([&] { file.ReadText(); },
                ThrowsMessage<std::logic_error>("Failure to open file: C:\\DATA\\missing.ev5 for reading."));
    EXPECT_EQ(file.GetText(), "VEHICLE|1\nTEST|2\nlast");
    EXPECT_FALSE(file.FileExists());

    // A sparse file just above what a test's text needs: refused by its size, the text read before kept.
    file.SetFileName("b12345.ev5");
    file.MakeFullPath();
    // Growing the file by resizing writes no data, so the test stays quick however large the limit
    // is. One byte above kMaxTextBytes is the smallest size that must be refused. The file was
    // found above, so the optional local path holds a value to dereference.
    fs::resize_file(*file.GetLocalPath(), CFile::kMaxTextBytes + 1);
    EXPECT_THAT([&] { file.ReadText(); },
                ThrowsMessage<std::logic_error>("Failure to read file: C:\\DATA\\b12345.ev5 is larger than " +
                                                std::to_string(CFile::kMaxTextBytes) + " bytes."));
    EXPECT_EQ(file.GetText(), "VEHICLE|1\nTEST|2\nlast");

    // A folder is something at the path, but not a text to read.
    file.SetFullPath("C:\\a");
    // The last separator splits "C:\a" into the drive's root and the name "a", so a folder can end
    // up as the file name.
    EXPECT_EQ(file.GetFileName(), "a");
    EXPECT_TRUE(file.FileExists());
    EXPECT_THROW(file.ReadText(), std::logic_error);
}

TEST_F(FileTest, APathOnADriveNamesNothingAboveTheDrivesFolder)
{
    // Drive Q is the folder a; the folder data beside it holds a test file.
    Touch(m_dir.path / "data" / "b12345.ev5", "TEST|1");
    platform::CDriveMap drives;
    drives.SetFolder('Q', m_dir.path / "a");
    for (const std::string folder : {"Q:\\..\\data", "Q:/../data", "Q:\\a\\..\\..\\data"}) {
        SCOPED_TRACE(folder);
        CFile file;
        file.SetDriveMap(drives);
        // SetPath throws but keeps the text, so a name can still be added and a full path made.
        // The read below has to refuse the path by itself and can't rely on SetPath having done
        // so.
        EXPECT_THAT([&] { file.SetPath(folder); }, ThrowsMessage<std::logic_error>("Invalid Directory: " + folder + "\\"));
        file.SetFileName("b12345.ev5");
        file.MakeFullPath();
        EXPECT_FALSE(file.FileExists());
        EXPECT_THAT([&] { file.ReadText(); }, ThrowsMessage<std::logic_error>("Failure to open file: " + folder +
                                                                              "\\b12345.ev5 for reading."));
        EXPECT_EQ(file.GetText(), "");
    }
    // A ".." that stays on the drive is a path like any other.
    Touch(m_dir.path / "a" / "b12345.ev5", "TEST|3");
    CFile inside;
    inside.SetDriveMap(drives);
    // No folder sub exists in a, so the path works only because "sub\.." cancels out in the text
    // before anything is looked up on the disk.
    inside.SetFullPath("Q:\\sub\\..\\b12345.ev5");
    inside.ReadText();
    EXPECT_EQ(inside.GetText(), "TEST|3");
}

TEST_F(FileTest, ADrivePathThatTheDriveMapRefusesNamesNoFileOfItsLiteralName)
{
    // The working folder holds folders and files named as the texts themselves and as their names, a file in each
    // folder; a text in the form of a drive path without a letter names no drive either.
    const platform::test::CWorkingFolder working(m_dir.path / "work");
    // The texts fail in different ways: Z has no folder in the map, the two on C climb above the
    // drive's folder, one has a digit for its letter and one has nothing before the colon. For
    // "C:\a\..\..\data\" the first ".." undoes a and the second leaves the drive.
    for (const std::string folder :
         {"Z:\\data\\", "C:\\..\\data\\", "C:\\a\\..\\..\\data\\", "1:\\data\\", ":\\data\\"}) {
        SCOPED_TRACE(folder);
        // On Linux a backslash is an ordinary character in a name, so this makes one folder
        // literally called, for instance, "Z:\data\". The two files that follow are one beside it,
        // whose name is the joined text, and one inside it. The version with "/" then makes real
        // nested folders. Whichever way a fallback to the literal text might read it, a file would
        // be waiting.
        fs::create_directory(folder);
        Touch(folder + "b12345.ev5", "TEST|literal");
        Touch(fs::path(folder) / "b12345.ev5", "TEST|literal");
        std::string names = folder;
        std::replace(names.begin(), names.end(), '\\', '/');
        fs::create_directories(names);
        Touch(names + "b12345.ev5", "TEST|literal");
        CFile file = Locator();
        EXPECT_THAT([&] { file.SetPath(folder); }, ThrowsMessage<std::logic_error>("Invalid Directory: " + folder));
        EXPECT_FALSE(file.IsDirectory());
        // The path text isn't empty here, so "Invalid path" comes from the folder not being
        // accepted, not from a missing text.
        EXPECT_THAT([&] { file.FindByExtension("ev5"); }, ThrowsMessage<std::logic_error>("Invalid path"));
        file.SetFileName("b12345.ev5");
        file.MakeFullPath();
        EXPECT_FALSE(file.FileExists());
        EXPECT_EQ(file.GetLocalPath(), std::nullopt);
        const std::string missing = "Failure to open file: " + folder + "b12345.ev5 for reading.";
        EXPECT_THAT([&] { file.ReadText(); }, ThrowsMessage<std::logic_error>(missing));
        EXPECT_THAT([&] { file.OpenToRead(); }, ThrowsMessage<std::logic_error>(missing));
        EXPECT_EQ(file.GetText(), "");
    }
}

TEST_F(FileTest, LinksOutOfTheDrivesFolderNameNothing)
{
    // Drive C holds links to a file and to a folder beside it; links that stay on the drive work.
    const platform::test::STempDir beside("beside");
    Touch(beside.path / "b12345.ev5", "TEST|outside");
    Touch(m_dir.path / "a" / "b12345.ev5", "TEST|inside");
    fs::create_symlink(beside.path / "b12345.ev5", m_dir.path / "data" / "b12345.ev5");
    fs::create_symlink(beside.path, m_dir.path / "out");
    // This link has an absolute target and the next a relative one; both end inside the drive's
    // folder, so what counts is where a link leads, not how it is written.
    fs::create_symlink(m_dir.path / "a" / "b12345.ev5", m_dir.path / "data" / "b00001.ev5");
    fs::create_symlink("a", m_dir.path / "in");
    for (const std::string path : {"C:\\data\\b12345.ev5", "C:\\DATA\\B12345.EV5"}) {
        SCOPED_TRACE(path);
        CFile file = Locator();
        // SetFullPath checks the folder but not the file, so a link in a good folder is accepted
        // here and refused only when the file is looked up or read. A linked folder, as in
        // "C:\out" below, already fails in SetPath.
        file.SetFullPath(path);
        EXPECT_FALSE(file.FileExists());
        EXPECT_THAT([&] { file.ReadText(); },
                    ThrowsMessage<std::logic_error>("Failure to open file: " + path + " for reading."));
    }
    CFile folder = Locator();
    EXPECT_THAT([&] { folder.SetPath("C:\\out"); }, ThrowsMessage<std::logic_error>("Invalid Directory: C:\\out\\"));
    EXPECT_THAT([&] { folder.SetFullPath("C:\\out\\b12345.ev5"); },
                ThrowsMessage<std::logic_error>("Invalid Directory: C:\\out\\"));

    for (const std::string path : {"C:\\data\\b00001.ev5", "C:\\in\\b12345.ev5", "C:\\IN\\B12345.EV5"}) {
        SCOPED_TRACE(path);
        CFile file = Locator();
        file.SetFullPath(path);
        EXPECT_TRUE(file.FileExists());
        file.ReadText();
        EXPECT_EQ(file.GetText(), "TEST|inside");
    }
    CFile inside = Locator();
    inside.SetPath("C:\\in");
    EXPECT_EQ(inside.FindByExtension("ev5"), "b12345.ev5");
}

TEST_F(FileTest, ALinkSwappedInAfterTheLookUpLeadsNowhere)
{
    // The folder data and a link beside it to a folder outside the drive change places all the time; a read
    // of the file in data either finds the file of the drive or nothing, never the file outside.
    const platform::test::STempDir beside("beside");
    Touch(beside.path / "b12345.ev5", "TEST|outside");
    Touch(m_dir.path / "data" / "b12345.ev5", "TEST|inside");
    fs::create_symlink(beside.path, m_dir.path / "swap");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        // RENAME_EXCHANGE swaps the two names in one step, so data always names something: either
        // the real folder or the link to the outside. A pair of plain renames would leave moments
        // with no data at all and make the test weaker.
        while (!stop)
            ::renameat2(AT_FDCWD, (m_dir.path / "data").c_str(), AT_FDCWD, (m_dir.path / "swap").c_str(),
                        RENAME_EXCHANGE);
    });
    // Each read through a drive map of its own, which looks the folder up anew; and all through one, which holds
    // the folder it found.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "a drive map for each read" : "one drive map");
        int inside = 0;
        // Counts each text that isn't exactly the inside one, so an empty or mixed text fails the
        // test as well. The first such read ends the loop.
        int outside = 0;
        for (int i = 0; i < 3000 && outside == 0; ++i) {
            platform::CDriveMap drives;
            drives.SetFolder('C', m_dir.path);
            CFile file;
            file.SetDriveMap(own ? drives : m_drives);
            try {
                file.SetFullPath("C:\\data\\b12345.ev5");
                file.ReadText();
            } catch (const std::logic_error&) {
                // A refusal is a valid outcome, since data may be the link at that moment; it
                // counts for neither side.
                continue;
            }
            (file.GetText() == "TEST|inside" ? inside : outside) += 1;
        }
        EXPECT_EQ(outside, 0);
        // Without this check the test would also pass if every read were refused.
        EXPECT_GT(inside, 0);
    }
    // The thread must be stopped and joined before it is destroyed, or the program terminates, and
    // it uses m_dir, which belongs to the fixture. The checks above are EXPECT, not ASSERT, so a
    // failure still reaches these lines.
    stop = true;
    swapper.join();
}

// Where neither openat2 nor /proc is there no path on a drive can be checked, and the messages say so.
TEST_F(FileTest, WithoutOpenat2AndProcTheMessagesSayWhyNothingOnADriveOpens)
{
    Touch(m_dir.path / "data" / "b12345.ev5", "TEST|inside");
    // The steps return their messages as one text, and the comparison is made here on that text. A
    // text that begins with kCannotHere means the setup wasn't possible and the test is skipped,
    // not failed.
    const std::string said = platform::test::InChild([&] {
        if (!platform::test::WithoutProc() || !platform::test::WithoutOpenat2())
            return std::string(platform::test::kCannotHere) + "no private mount namespace without /proc";
        std::string messages;
        CFile file = Locator();
        // Each step has its own try, so the throw from SetPath doesn't keep the read from running.
        // The second step relies on the folder text that the failed SetPath leaves in the locator.
        for (const auto& step : std::vector<std::function<void()>>{
                 [&] { file.SetPath("C:\\data"); },
                 [&] {
                     file.SetFileName("b12345.ev5");
                     file.MakeFullPath();
                     file.ReadText();
                 }}) {
            try {
                step();
            } catch (const std::logic_error& e) {
                messages += std::string(e.what()) + "\n";
            }
        }
        return messages;
    });
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    if (said.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << said;
    const std::string why = " (no path on a drive can be checked here: the kernel offers no openat2 and /proc is not "
                            "mounted)\n";
    EXPECT_EQ(said, "Invalid Directory: C:\\data\\" + why + "Failure to open file: C:\\data\\b12345.ev5 for reading." + why);
}

TEST_F(FileTest, MessagesShowAFolderOfThisMachineInItsOwnForm)
{
    // A folder of this machine gets the "\" of the folder texts, which its messages never show.
    const std::string local = (m_dir.path / "data").string() + "/";
    // The given text ends with "/", which doesn't count as the closing "\", so GetPath ends with
    // "/\". The shown form has a single "/" there.
    CFile file = Locator();
    file.SetPath(local);
    EXPECT_EQ(file.GetPath(), local + "\\");
    file.SetFileName("b12345.ev5");
    file.MakeFullPath();
    EXPECT_EQ(file.GetShownPath(), local + "b12345.ev5");
    EXPECT_THAT([&] { file.ReadText(); },
                ThrowsMessage<std::logic_error>("Failure to open file: " + local + "b12345.ev5 for reading."));
    Touch(m_dir.path / "data" / "b12345.ev5");
    fs::resize_file(m_dir.path / "data" / "b12345.ev5", CFile::kMaxTextBytes + 1);
    EXPECT_THAT([&] { file.ReadText(); },
                ThrowsMessage<std::logic_error>("Failure to read file: " + local + "b12345.ev5 is larger than " +
                                                std::to_string(CFile::kMaxTextBytes) + " bytes."));
    const std::string missing = (m_dir.path / "missing").string();
    EXPECT_THAT([&] { file.SetPath(missing); }, ThrowsMessage<std::logic_error>("Invalid Directory: " + missing + "/"));
    // Inner backslashes are shown as "/" too: the text ending in "missing\sub/" is stored with a
    // further "\" and shown as "missing/sub/".
    EXPECT_THAT([&] { file.SetPath(missing + "\\sub/"); },
                ThrowsMessage<std::logic_error>("Invalid Directory: " + missing + "/sub/"));
}

TEST_F(FileTest, UdsFilesMatchTheWholeNameOfTheTestsChannel)
{
    // The near misses each break one part of the name: no letters after the curve number, another
    // extension, a digit right after the curve number, or a digit in place of the first letter.
    // The entry that starts with "a" has a fitting name but is a folder.
    CFile file = InFolder({"b11111_003ANM.uds", "b12345_003.uds", "b12345_003ANM.dat", "b12345_003anm.uds",
                           "B12345_003ANM.UDS", "b12345_004AA0.uds", "x12345_0033NM.uds", "912345_003ANM.uds"},
                          "a12345_003ANM.uds");
    EXPECT_EQ(file.FindUdsFile(3, 12345), "B12345_003ANM.UDS");
    EXPECT_EQ(file.GetFileName(), "B12345_003ANM.UDS");
    // A search sets only the file name; the full path stays empty until MakeFullPath is called.
    EXPECT_EQ(file.GetFullPath(), "");
    EXPECT_EQ(file.FindUdsFile(3, 11111), "b11111_003ANM.uds");
    EXPECT_EQ(file.FindUdsFile(4, 12345), "b12345_004AA0.uds");
    EXPECT_THAT([&] { file.FindUdsFile(5, 12345); },
                ThrowsMessage<std::logic_error>("A UDS file was not found for Curve Number: 5"));
    EXPECT_THAT([&] { file.FindUdsFile(3, 22222); },
                ThrowsMessage<std::logic_error>("A UDS file was not found for Curve Number: 3"));
    // The name is still that of curve 4, the last search that succeeded, as the two failed ones
    // leave it alone.
    EXPECT_EQ(file.GetFileName(), "b12345_004AA0.uds");
}

TEST_F(FileTest, NumberedTextFilesMatchTheCurveNumberInOneToThreeDigits)
{
    // With kEv5Type, three digits may be followed by more: "c12345.0012" answers to curve 1 by its
    // "001". For curve 42, "c12345.0042" begins with "004" and is passed over, and "042" is taken
    // before "42". With kUdsType the two digits in "07x" don't count, as something follows them. A
    // bare dot matches no number, not even 0.
    const struct {
        std::vector<std::string> files;
        int type;
        int curve;
        std::optional<std::string> found;
    } cases[] = {
        {{"c12345.7"}, CFile::kEv5Type, 7, "c12345.7"},
        {{"c12345.07"}, CFile::kEv5Type, 7, "c12345.07"},
        {{"c12345.7", "c12345.007"}, CFile::kEv5Type, 7, "c12345.007"},
        {{"c12345.0012"}, CFile::kEv5Type, 1, "c12345.0012"},
        {{"c12345.42", "c12345.042", "c12345.0042"}, CFile::kEv5Type, 42, "c12345.042"},
        {{"c12345.7", "c12345"}, CFile::kEv5Type, 17, std::nullopt},
        {{"c12345.007"}, CFile::kUdsType, 7, "c12345.007"},
        {{"c12345.07"}, CFile::kUdsType, 7, "c12345.07"},
        {{"c12345.07x", "c12345"}, CFile::kUdsType, 7, std::nullopt},
        {{"b12345_123ANM.uds"}, CFile::kUdsType, 123, "b12345_123ANM.uds"},
        {{"c12345.", "c1234"}, CFile::kEv5Type, 0, std::nullopt},
        {{"c12345."}, CFile::kUdsType, 1000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.front() + " for " + std::to_string(c.curve));
        char folder[32];
        // The folder carries the three-digit form of the curve, "a12345.007" for 7, so each case
        // also offers a folder that fits by name. Curve 1000 simply takes four digits and still
        // fits the buffer.
        std::snprintf(folder, sizeof folder, "a12345.%03d", c.curve);
        CFile file = InFolder(c.files, folder);
        file.SetExtensionMode(c.type);
        if (c.found) {
            EXPECT_EQ(file.FindByCurveNumberExtension(c.curve), *c.found);
            EXPECT_EQ(file.GetFileName(), *c.found);
        } else {
            EXPECT_THAT([&] { file.FindByCurveNumberExtension(c.curve); },
                        ThrowsMessage<std::logic_error>("Curve Number Extension: " + std::to_string(c.curve) +
                                                        " was not found."));
            EXPECT_EQ(file.GetFileName(), "");
        }
    }
}

TEST_F(FileTest, ExtensionsMatchAfterTheDotAndKeepTheRealName)
{
    // The argument is the extension without its dot, in either case. "notev5" has no dot,
    // "b12345.ev5.bak" has another extension after its last dot, and "a.ev5" is a folder, which
    // leaves B12345.EV5.
    CFile file = InFolder({"README", "notev5", "B12345.EV5", "b12345.e5x", "b12345.ev5.bak"}, "a.ev5");
    EXPECT_EQ(file.FindByExtension("ev5"), "B12345.EV5");
    EXPECT_EQ(file.GetFileName(), "B12345.EV5");
    EXPECT_EQ(file.FindByExtension("E5X"), "b12345.e5x");
    EXPECT_THAT([&] { file.FindByExtension("ip5"); },
                ThrowsMessage<std::logic_error>("A file with the extension: ip5 was not found."));
    EXPECT_THAT([&] { file.FindByExtension(""); }, ThrowsMessage<std::logic_error>("Extension is empty"));
    EXPECT_EQ(file.GetFileName(), "b12345.e5x");

    CFile none = Locator();
    EXPECT_THAT([&] { none.FindByExtension("ev5"); }, ThrowsMessage<std::logic_error>("Invalid path"));
    EXPECT_THAT([&] { none.FindUdsFile(3, 12345); }, ThrowsMessage<std::logic_error>("Invalid path"));
    EXPECT_THAT([&] { none.FindByCurveNumberExtension(3); }, ThrowsMessage<std::logic_error>("Invalid path"));
}

TEST_F(FileTest, AFolderOfFoldersHoldsNoFileToFind)
{
    CFile file = InFolder({}, "b12345_003ANM.uds");
    // The name f1 holds because InFolder has been called exactly once in this test. With the
    // folder made by that call, each of the three searches now meets a folder whose name would fit
    // it.
    fs::create_directory(m_dir.path / "f1" / "c12345.003");
    fs::create_directory(m_dir.path / "f1" / "b12345.ev5");
    file.SetExtensionMode(CFile::kEv5Type);
    EXPECT_THAT([&] { file.FindUdsFile(3, 12345); },
                ThrowsMessage<std::logic_error>("A UDS file was not found for Curve Number: 3"));
    EXPECT_THAT([&] { file.FindByCurveNumberExtension(3); },
                ThrowsMessage<std::logic_error>("Curve Number Extension: 3 was not found."));
    EXPECT_THAT([&] { file.FindByExtension("ev5"); },
                ThrowsMessage<std::logic_error>("A file with the extension: ev5 was not found."));
}

TEST_F(FileTest, TheTestFileIsTheOneOfTheAskedTest)
{
    struct SCase {
        const char* name;
        std::vector<std::string> files;
        int testNumber;
        const char* found; // empty: the message
        const char* message;
    };
    // The rows below keep pointers into this string, so it has to stay alive and unchanged for as
    // long as the table is used.
    const std::string none = "The folder holds no file with the extension: ev5 for test number: 123.";
    // A name fits test 123 if its digits give 123, at most five of them, after the asked letter or
    // none. If no name fits, a single file is still taken when its name isn't that of a test, like
    // "crash test.ev5", but refused when it names another test or letter. Test number 0 means none
    // was asked: then a single file is taken whatever its name, and several are an error.
    const SCase cases[] = {
        {"named in either case", {"a.ev5", "V00123.EV5", "v00124.ev5"}, 123, "V00123.EV5", ""},
        {"short number, no letter", {"122.ev5", "123.ev5"}, 123, "123.ev5", ""},
        {"another database's letter", {"b00123.ev5", "v00123.ev5"}, 123, "v00123.ev5", ""},
        {"the only file, not named for a test", {"crash test.ev5", "x.e5x"}, 123, "crash test.ev5", ""},
        {"the only file, no number asked", {"v00124.ev5"}, 0, "v00124.ev5", ""},
        {"the only file, of another test", {"v00124.ev5"}, 123, "", none.c_str()},
        {"the only file, of another database", {"b00123.ev5"}, 123, "", none.c_str()},
        {"several, none of the test", {"a.ev5", "v00124.ev5"}, 123, "", none.c_str()},
        {"six digits are no test number", {"a.ev5", "v000123.ev5"}, 123, "", none.c_str()},
        {"several, no number asked", {"a.ev5", "b.ev5"}, 0, "",
         "The folder holds several files with the extension: ev5 and no test number chooses one."},
        {"none", {"v00123.e5x"}, 123, "", "A file with the extension: ev5 was not found."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFile file = InFolder(c.files);
        // A name set beforehand shows that a failed search leaves it as it was, which an empty
        // start could not tell from a cleared name.
        file.SetFileName("before");
        if (*c.found) {
            EXPECT_EQ(file.FindTestFile("ev5", c.testNumber, 'v'), c.found);
            EXPECT_EQ(file.GetFileName(), c.found);
        } else {
            EXPECT_THAT([&] { file.FindTestFile("ev5", c.testNumber, 'v'); },
                        ThrowsMessage<std::logic_error>(c.message));
            EXPECT_EQ(file.GetFileName(), "before");
        }
    }
}

} // namespace
