// Whole-file reads and atomic writes: contents, failures, and no leftovers.
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using TempDir = platform::test::STempDir;

TEST(FileIO, WritesAndReplacesWithoutLeftovers)
{
    TempDir dir;
    const fs::path file = dir.path / "a.bin";
    platform::WriteFileAtomic(file, std::string("first\0x", 7));
    EXPECT_EQ(platform::ReadFileBytes(file).size(), 7u);
    platform::WriteFileAtomic(file, "second");
    EXPECT_EQ(platform::ReadFileText(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(FileIO, TextFilesGetCrLfLineEnds)
{
    TempDir dir;
    const fs::path file = dir.path / "a.txt";
    platform::WriteTextFileAtomic(file, "one\ntwo\n\nend");
    EXPECT_EQ(platform::ReadFileText(file), "one\r\ntwo\r\n\r\nend");
}

TEST(FileIO, FailuresAreErrorsAndLeaveTargetUnchanged)
{
    TempDir dir;
    EXPECT_THAT([&] { platform::WriteFileAtomic(dir.path / "missing" / "a.bin", "x"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot write")));
    EXPECT_THAT([&] { platform::ReadFileBytes(dir.path / "none"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot open")));

    const fs::path file = dir.path / "big.bin";
    platform::WriteFileAtomic(file, "0123456789");
    EXPECT_THAT([&] { platform::ReadFileBytes(file, 9); },
                ThrowsMessage<platform::CFileError>(HasSubstr("larger than 9 bytes")));

    if (::geteuid() != 0) {
        fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(platform::WriteFileAtomic(file, "changed"), platform::CFileError);
        fs::permissions(dir.path, fs::perms::owner_all);
        EXPECT_EQ(platform::ReadFileText(file), "0123456789");
    }
}

// A new file gets what the umask leaves of rw-rw-rw-; a replaced one keeps its own mode.
TEST(FileIO, NewFilesTakeTheirModeFromTheUmask)
{
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{022, 0644}, {002, 0664}, {027, 0640}, {077, 0600}, {0, 0666}, {0777, 0}};
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        const fs::path file = dir.path / ("new" + std::to_string(c.umask));
        const mode_t old = ::umask(c.umask);
        platform::WriteFileAtomic(file, "new");
        ::umask(old);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    const fs::path kept = dir.path / "kept";
    platform::WriteFileAtomic(kept, "old");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t old = ::umask(0);
    platform::WriteFileAtomic(kept, "replaced");
    ::umask(old);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FileIO, PiecewiseWriterShowsNothingUntilCommitted)
{
    TempDir dir;
    const fs::path file = dir.path / "out.txt";
    platform::WriteFileAtomic(file, "old");
    {
        platform::CAtomicFileWriter writer(file);
        writer.Write("new ", 4);
        EXPECT_EQ(platform::ReadFileText(file), "old");
        // Abandoned: the target keeps its content and the temporary file goes.
    }
    EXPECT_EQ(platform::ReadFileText(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

    platform::CAtomicFileWriter writer(file);
    writer.Write("new ", 4);
    writer.Write("text", 4);
    writer.Commit();
    EXPECT_EQ(platform::ReadFileText(file), "new text");
    EXPECT_THROW(writer.Write("x", 1), platform::CFileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

} // namespace
