// Folder listings in their fixed order, names matched without regard to case, and text files read with either line end.
#include "platform/base/Folder.h"
#include "platform/base/InputFile.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

using TempDir = platform::test::STempDir;

// Writes the bytes as given, without the line end conversion of WriteTextFileAtomic, so that the
// tests decide which line ends are on disk. A file already there is replaced.
void Touch(const fs::path& file, const std::string& bytes = "x")
{
    platform::WriteFileAtomic(file, bytes);
}

using Kind = platform::SFolderEntry::EKind;

TEST(FolderTest, ListsByNameWithoutRegardToCaseThenByExactName)
{
    TempDir dir;
    // "b.uds" and "B.UDS" are two files only where the file system tells case apart. The last name
    // is UTF-8, two bytes for the accented letter, which the listing gives as the single byte E9.
    for (const char* name : {"b.uds", "Z", "B.UDS", "_x", "a.txt", "caf\xc3\xa9"})
        Touch(dir.path / name);
    fs::create_directory(dir.path / "Sub");
    ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
    // A link to nothing: it is still listed, with the kind Unknown, since there is no target to
    // take a kind from.
    fs::create_symlink(dir.path / "nowhere", dir.path / "gone");

    const auto entries = platform::ListFolder(dir.path);
    std::vector<std::string> names;
    std::vector<Kind> kinds;
    for (const auto& e : entries) {
        names.push_back(e.name);
        kinds.push_back(e.kind);
        EXPECT_EQ(e.path.parent_path(), dir.path);
    }
    // Names are held in the program's code page; "_" sorts after the letters, as upper-case names do.
    EXPECT_THAT(names, testing::ElementsAre("a.txt", "B.UDS", "b.uds", "caf\xe9", "gone", "pipe", "Sub", "Z", "_x"));
    // In the order of the names above: "gone" is Unknown, "pipe" is Other, "Sub" is Folder. B.UDS
    // comes before b.uds because, equal but for case, they are ordered by their bytes, 42 before
    // 62 in hexadecimal.
    EXPECT_THAT(kinds, testing::ElementsAre(Kind::File, Kind::File, Kind::File, Kind::File, Kind::Unknown, Kind::Other,
                                            Kind::Folder, Kind::File, Kind::File));
    // An empty folder gives an empty list; only one that cannot be opened is an error.
    EXPECT_TRUE(platform::ListFolder(dir.path / "Sub").empty());
}

TEST(FolderTest, AFolderThatCannotBeListedIsAnError)
{
    TempDir dir;
    Touch(dir.path / "file");
    for (const fs::path& folder : {dir.path / "missing", dir.path / "file"}) {
        SCOPED_TRACE(folder);
        try {
            platform::ListFolder(folder);
            ADD_FAILURE() << "listed";
        } catch (const platform::CFileError& e) {
            EXPECT_EQ(e.GetStep(), platform::CFileError::EStep::Open);
            EXPECT_THAT(e.what(), HasSubstr(folder.string()));
        }
    }
}

TEST(FolderTest, FindsEveryNameWithoutRegardToCaseAndKeepsTheRealOne)
{
    TempDir dir;
    fs::create_directories(dir.path / "Data" / "Sub");
    // Two names that differ only in case: asked for exactly, each is itself; asked for as
    // "b12345.Ev5", which is neither, the answer is B12345.EV5, the first in the listing's order.
    Touch(dir.path / "Data" / "Sub" / "b12345.ev5");
    Touch(dir.path / "Data" / "Sub" / "B12345.EV5");

    const struct {
        fs::path asked;
        // Holds the path as spelled on disk, a trailing separator kept, or nothing where a part of
        // the path has no match or the path is empty.
        std::optional<fs::path> found;
    } cases[] = {
        {dir.path / "Data" / "Sub" / "b12345.ev5", dir.path / "Data" / "Sub" / "b12345.ev5"},
        {dir.path / "data" / "SUB" / "b12345.Ev5", dir.path / "Data" / "Sub" / "B12345.EV5"},
        {dir.path / "DATA" / "sub" / "", dir.path / "Data" / "Sub" / ""},
        {dir.path / "data" / "sub" / "b12345.ev6", std::nullopt},
        {dir.path / "data" / "other" / "b12345.ev5", std::nullopt},
        {fs::path(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(platform::FindPathNoCase(c.asked), c.found);
    }
}

TEST(FolderTest, TextFilesReadWithEitherLineEnd)
{
    TempDir dir;
    // Only a carriage return directly before a line feed goes: the one between b and c stays, and
    // of the two before the second line feed one is left.
    Touch(dir.path / "crlf.txt", "a\r\nb\rc\r\r\n\r\n");
    EXPECT_EQ(platform::ReadTextFile(dir.path / "crlf.txt"), "a\nb\rc\r\n\n");
    Touch(dir.path / "lf.txt", "a\nb\n");
    EXPECT_EQ(platform::ReadTextFile(dir.path / "lf.txt"), "a\nb\n");
    Touch(dir.path / "empty.txt", "");
    EXPECT_EQ(platform::ReadTextFile(dir.path / "empty.txt"), "");

    // A folder is refused like a missing file, when it is opened.
    for (const fs::path& file : {dir.path / "missing.txt", dir.path}) {
        SCOPED_TRACE(file);
        try {
            platform::ReadTextFile(file);
            ADD_FAILURE() << "read";
        } catch (const platform::CFileError& e) {
            EXPECT_EQ(e.GetStep(), platform::CFileError::EStep::Open);
        }
    }
    // The file's 4 bytes exceed the limit of 3.
    EXPECT_THROW(platform::ReadTextFile(dir.path / "lf.txt", 3), platform::CFileError);
}

} // namespace
