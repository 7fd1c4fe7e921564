// What the batch dialogs tell of a test-number list file that cannot be read or written: the file as the user named
// it and why, for each shape of file, folder and disk in the way.
#include "yqres/selection/BatchSource.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "yq/model/TestNumberList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the user is told of reading the list file; empty when it was read.
std::string ToldOfReading(const fs::path& file)
{
    try {
        yq::ReadTestNumberFile(file);
    } catch (const platform::CFileError& error) {
        return yqres::ListFileFailureText(file, error);
    }
    return {};
}

// What the user is told of writing the list file; empty when it was written.
std::string ToldOfWriting(const fs::path& file)
{
    try {
        yq::WriteTestNumberFile(file, {101, 102});
    } catch (const platform::CFileError& error) {
        return yqres::ListFileFailureText(file, error);
    }
    return {};
}

// "Failure to open file: <file>", a line feed, and the file's step, the file again and why.
std::string Failure(const std::string& shown, const char* step, const char* why)
{
    return "Failure to open file: " + shown + "\n" + step + " \"" + shown + "\": " + why;
}

TEST(ListFileMessagesTest, AListFileThatCannotBeReadOrWrittenIsToldWithTheFileAndWhy)
{
    const platform::test::STempDir dir("list-file");
    const fs::path plain = dir.path / "plain.txt";
    platform::WriteFileAtomic(plain, std::string("101\r\n"));
    fs::create_directories(dir.path / "folder.txt");
    fs::create_symlink(dir.path / "gone.txt", dir.path / "dangling.txt");
    ::mkfifo((dir.path / "pipe.txt").c_str(), 0600);
    platform::WriteFileAtomic(dir.path / "large.txt", std::string());
    fs::resize_file(dir.path / "large.txt", (16u << 20) + 1);
    const std::string at = dir.path.string() + "/";
    // A name the user typed in the code page: the file system holds it in UTF-8, the message in the code page.
    const fs::path accented = dir.path / "r\xc3\xa9sum\xc3\xa9" / "list.txt";
    const std::string accentedShown = at + "r\xe9sum\xe9/list.txt";
    const std::string tooLong(252, 'n');
    const struct {
        const char* name;
        bool write;
        fs::path file;
        std::string told;
    } cases[] = {
        {"read: no such file", false, dir.path / "none.txt",
         Failure(at + "none.txt", "Cannot open", "No such file or directory")},
        {"read: no such folder", false, dir.path / "none" / "list.txt",
         Failure(at + "none/list.txt", "Cannot open", "No such file or directory")},
        {"read: a folder in the file's place", false, dir.path / "folder.txt",
         Failure(at + "folder.txt", "Cannot read", "Is a directory")},
        {"read: a file in the folder's place", false, plain / "list.txt",
         Failure(at + "plain.txt/list.txt", "Cannot open", "Not a directory")},
        {"read: a link to nothing", false, dir.path / "dangling.txt",
         Failure(at + "dangling.txt", "Cannot open", "No such file or directory")},
        {"read: a named pipe, opened without waiting", false, dir.path / "pipe.txt",
         Failure(at + "pipe.txt", "Cannot open", "not a regular file")},
        {"read: too large for a list", false, dir.path / "large.txt",
         "Failure to open file: " + at + "large.txt\nFile \"" + at + "large.txt\" is larger than 16777216 bytes"},
        {"read: a name typed in the code page", false, accented,
         Failure(accentedShown, "Cannot open", "No such file or directory")},
        {"read: a file", false, plain, ""},
        {"write: no such folder", true, dir.path / "none" / "list.txt",
         Failure(at + "none/list.txt", "Cannot write", "No such file or directory")},
        {"write: a folder in the file's place", true, dir.path / "folder.txt",
         Failure(at + "folder.txt", "Cannot replace", "Is a directory")},
        {"write: a file in the folder's place", true, plain / "list.txt",
         Failure(at + "plain.txt/list.txt", "Cannot write", "Not a directory")},
        {"write: a name longer than a folder takes", true, dir.path / (tooLong + ".txt"),
         Failure(at + tooLong + ".txt", "Cannot write", "File name too long")},
        {"write: a name typed in the code page", true, accented,
         Failure(accentedShown, "Cannot write", "No such file or directory")},
        {"write: a file", true, plain, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write ? ToldOfWriting(c.file) : ToldOfReading(c.file), c.told);
    }
    EXPECT_TRUE(fs::is_empty(dir.path / "folder.txt"));
    EXPECT_EQ(platform::ReadFileText(plain), "101\r\n102\r\n");
    // The warning of a list whose reading stopped names its file in the code page too.
    EXPECT_EQ(yqres::ListFileStopText(accented, 3),
              "Line 3 of " + accentedShown + " is not a test number of 1 to 5 digits on a line of its own.\r\n"
                                             "The test numbers from that line on were not read.");
}

// A disk that takes nothing (read-only), no more bytes or no new file, mounted by root in a mount namespace of the
// test's own: the list is told unwritten, and no file is left.
TEST(ListFileMessagesTest, ADiskThatTakesNoListIsToldWithTheFileAndWhy)
{
    using platform::test::CRefusingDisk;
    if (const std::string why = platform::test::NoRefusingDisk(); !why.empty())
        GTEST_SKIP() << why;
    const platform::test::STempDir dir("list-file-disk");
    const fs::path disk = dir.path / "disk";
    const fs::path file = disk / "list.txt";
    for (const auto& c : platform::test::kRefusingDisks) {
        SCOPED_TRACE(c.name);
        const CRefusingDisk refusing(disk, c.shape);
        EXPECT_EQ(ToldOfWriting(file), Failure(file.string(), "Cannot write", CRefusingDisk::Cause(c.shape)));
        EXPECT_FALSE(fs::exists(file));
    }
}

// A list file that its owner keeps to himself and a folder he alone may write: another user is told that he may
// not. Root runs it as the user nobody.
TEST(ListFileMessagesTest, AFileOrFolderKeptFromTheUserIsToldSo)
{
    const platform::test::STempDir dir("list-file-kept");
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const fs::path kept = dir.path / "kept.txt";
    platform::WriteFileAtomic(kept, std::string("101\r\n"));
    const fs::path folder = dir.path / "folder";
    fs::create_directories(folder);
    const auto told = [&] { return ToldOfReading(kept) + "|" + ToldOfWriting(folder / "list.txt"); };
    std::string said;
    if (::geteuid() == 0) {
        if (const std::string why = platform::test::NoOtherUser(); !why.empty())
            GTEST_SKIP() << "root reads and writes whatever the modes say, and " << why;
        fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
        said = platform::test::InChild([&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(platform::test::NobodyGroup()) != 0 ||
                ::setuid(platform::test::NobodyUser()) != 0)
                return std::string("not the user nobody");
            return told();
        });
    } else {
        fs::permissions(kept, fs::perms::none);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        said = told();
        fs::permissions(folder, fs::perms::owner_all);
    }
    EXPECT_EQ(said, Failure(kept.string(), "Cannot open", "Permission denied") + "|" +
                        Failure((folder / "list.txt").string(), "Cannot write", "Permission denied"));
}

} // namespace
