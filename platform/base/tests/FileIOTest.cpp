// Whole-file reads and atomic writes: contents, failures, and no leftovers.
#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using TempDir = platform::test::STempDir;

// The folder's entries are counted after each stage: a count of one means that only the target is
// there, so a temporary file left behind by a write, also by a failed one, would show as a second
// entry.
TEST(FileIO, WritesAndReplacesWithoutLeftovers)
{
    TempDir dir;
    const fs::path file = dir.path / "a.bin";
    // The length is given because the text holds a null byte: built from the literal alone, the
    // string would end after "first" with 5 bytes instead of 7, and the test would not show that
    // bytes after a null are written.
    platform::WriteFileAtomic(file, std::string("first\0x", 7));
    EXPECT_EQ(platform::ReadFileBytes(file).size(), 7u);
    platform::WriteFileAtomic(file, "second");
    EXPECT_EQ(platform::ReadFileText(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    // A name as long as the folder takes: its temporary file's name fits too.
    for (const std::size_t length : {NAME_MAX - 8, NAME_MAX - 7, NAME_MAX}) {
        SCOPED_TRACE(length);
        // With NAME_MAX at 255, as on Linux, the names are 247, 248 and 255 bytes long, so a
        // suffix simply appended for a temporary name would soon pass the limit.
        const fs::path longest = dir.path / std::string(length, 'n');
        platform::WriteFileAtomic(longest, "long");
        EXPECT_EQ(platform::ReadFileText(longest), "long");
        // Removed in each round, so that the count after the loop is again that of a.bin alone.
        fs::remove(longest);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    // A longer one fails before anything is written.
    const fs::path longer = dir.path / std::string(NAME_MAX + 1, 'n');
    EXPECT_THROW(platform::WriteFileAtomic(longer, "long"), platform::CFileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(FileIO, TextFilesGetCrLfLineEnds)
{
    TempDir dir;
    const fs::path file = dir.path / "a.txt";
    platform::WriteTextFileAtomic(file, "one\ntwo\n\nend");
    // ReadFileText gives the bytes as they are on disk, so the added carriage returns show. The
    // empty line gets its own, and no line end is added after "end".
    EXPECT_EQ(platform::ReadFileText(file), "one\r\ntwo\r\n\r\nend");
}

TEST(FileIO, FailuresAreErrorsAndLeaveTargetUnchanged)
{
    TempDir dir;
    // The folder "missing" is not made by the write; its absence is an error.
    EXPECT_THAT([&] { platform::WriteFileAtomic(dir.path / "missing" / "a.bin", "x"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot write")));
    EXPECT_THAT([&] { platform::ReadFileBytes(dir.path / "none"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot open")));

    const fs::path file = dir.path / "big.bin";
    platform::WriteFileAtomic(file, "0123456789");
    // The file holds 10 bytes, one more than the limit of 9.
    EXPECT_THAT([&] { platform::ReadFileBytes(file, 9); },
                ThrowsMessage<platform::CFileError>(HasSubstr("larger than 9 bytes")));

    // A folder that cannot be written: without write permission, or for root (who writes without it) read-only.
    std::optional<platform::test::CTmpfs> readOnly;
    // Permission bits do not stop root from writing, so the two kinds of user need different means
    // to get a folder that refuses writes.
    if (::geteuid() == 0) {
        if (const std::string why = platform::test::PrivateMounts(); !why.empty())
            GTEST_SKIP() << "root writes into a folder without write permission, and " << why;
        // The mount hides the big.bin written above, so the file is written again into the mount
        // before that turns read-only. Being declared after dir, the mount is also destroyed
        // before it.
        readOnly.emplace(dir.path);
        platform::WriteFileAtomic(file, "0123456789");
        readOnly->MakeReadOnly();
    } else {
        // Read and search permission stay, so the file can still be read below, while no new entry
        // can be made in the folder.
        fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_THROW(platform::WriteFileAtomic(file, "changed"), platform::CFileError);
    // Without write permission nothing could be removed from the folder, so the permission comes
    // back before dir is destroyed.
    if (!readOnly)
        fs::permissions(dir.path, fs::perms::owner_all);
    EXPECT_EQ(platform::ReadFileText(file), "0123456789");
}

TEST(FileIO, FilesAboveTheLimitAreRefusedByTheirSize)
{
    TempDir dir;
    const fs::path small = dir.path / "small.txt";
    platform::WriteFileAtomic(small, "0123456789");
    // Sparse: 8 GiB that take no room; a read of it would take the memory of its size.
    const fs::path huge = dir.path / "huge.bin";
    platform::WriteFileAtomic(huge, "");
    // Growing an empty file leaves a hole of 2^33 bytes, which reads as zeros without being
    // stored.
    fs::resize_file(huge, std::uint64_t{1} << 33);
    // Each reader is wrapped to answer just the size of what it read, so that functions with
    // different results fit one table and meet the same checks.
    const struct {
        const char* name;
        std::function<std::size_t(const fs::path&, std::uint64_t)> read;
    } readers[] = {
        {"bytes", [](const fs::path& f, std::uint64_t max) { return platform::ReadFileBytes(f, max).size(); }},
        {"text", [](const fs::path& f, std::uint64_t max) { return platform::ReadFileText(f, max).size(); }},
        {"text file", [](const fs::path& f, std::uint64_t max) { return platform::ReadTextFile(f, max).size(); }},
        {"regular file", [](const fs::path& f, std::uint64_t max) { return platform::ReadRegularFile(f, max).size(); }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.name);
        // The limit is inclusive: 10 bytes pass with a limit of 10, and the loop below has them
        // refused with 9.
        EXPECT_EQ(r.read(small, 10), 10u);
        // The small file is one byte over its limit; the huge one has 8 GiB against a limit of 1
        // GiB.
        for (const auto& [file, max] : {std::pair{small, std::uint64_t{9}}, std::pair{huge, std::uint64_t{1} << 30}}) {
            try {
                r.read(file, max);
                ADD_FAILURE() << "read " << file;
            } catch (const platform::CFileError& e) {
                // The step tells a refusal for size from a failure to open or to read, which throw
                // the same type.
                EXPECT_EQ(e.GetStep(), platform::CFileError::EStep::Size);
                EXPECT_EQ(std::string(e.what()),
                          "File \"" + file.string() + "\" is larger than " + std::to_string(max) + " bytes");
            }
        }
    }
}

// A named pipe without a writer, a device that never ends, and a link to such a pipe (the link followed,
// as the user's naming of the file) are refused at once, naming the file; a link to a file reads it. Each
// read runs in a child that an alarm ends, so that a read that waits fails the test rather than hanging it.
TEST(FileIO, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
    TempDir dir;
    const fs::path fifo = dir.path / "pipe";
    // Without the pipe the cases below would prove nothing, so the test stops here if it cannot be
    // made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir.path / "to-pipe");
    platform::WriteFileAtomic(dir.path / "file", "text");
    fs::create_symlink(dir.path / "file", dir.path / "to-file");
    const struct {
        const char* name;
        fs::path file;
        std::string says; // empty: it reads "text"
    } cases[] = {
        {"a pipe without a writer", fifo, "Cannot open \"" + fifo.string() + "\": not a regular file"},
        {"a device that never ends", "/dev/zero", "Cannot open \"/dev/zero\": not a regular file"},
        {"a link to the pipe", dir.path / "to-pipe", "Cannot open \"" + (dir.path / "to-pipe").string() + "\": not a regular file"},
        {"a link to a file", dir.path / "to-file", ""},
    };
    for (const auto& c : cases) {
        for (const bool text : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (text ? ", as text" : ", as bytes"));
            // The child answers with an empty text when the case went as expected, else with what
            // happened instead, which the parent then shows in the failed comparison.
            const std::string said = platform::test::InChild([&]() -> std::string {
                ::alarm(5);
                try {
                    const std::size_t size = text ? platform::ReadFileText(c.file).size() : platform::ReadFileBytes(c.file).size();
                    // A read that succeeds is right only for a row without a message, and only
                    // with the 4 bytes of "text"; a pipe read as empty would answer "read 0
                    // bytes".
                    return c.says.empty() && size == 4 ? "" : "read " + std::to_string(size) + " bytes";
                } catch (const platform::CFileError& e) {
                    // Both the whole message and the step must fit. For a row that should read,
                    // says is empty, so an exception's message comes back and fails the test.
                    return e.what() == c.says && e.GetStep() == platform::CFileError::EStep::Open ? "" : e.what();
                }
            });
            EXPECT_EQ(said, "");
        }
    }
}

// A file opened to be read as a whole tells its step and its cause without the file, for messages that name the file
// in their own words.
TEST(FileIO, AnInputFileTellsTheCauseApartFromTheFile)
{
    TempDir dir;
    platform::WriteFileAtomic(dir.path / "short.bin", "abc");
    using EStep = platform::CFileError::EStep;
    const struct {
        const char* name;
        std::function<void()> read;
        // Opening covers the first three rows: a missing file, a folder and a path through a file
        // are all refused by the constructor, before a read.
        EStep step;
        std::string cause;
        std::string text;
    } cases[] = {
        {"missing", [&] { platform::CInputFile(dir.path / "none"); }, EStep::Open, "No such file or directory",
         "Cannot open \"" + (dir.path / "none").string() + "\": No such file or directory"},
        {"a folder", [&] { platform::CInputFile(dir.path); }, EStep::Open, "not a regular file",
         "Cannot open \"" + dir.path.string() + "\": not a regular file"},
        {"below a file", [&] { platform::CInputFile(dir.path / "short.bin" / "x"); }, EStep::Open, "Not a directory",
         "Cannot open \"" + (dir.path / "short.bin" / "x").string() + "\": Not a directory"},
        {"ends early",
         [&] {
             platform::CInputFile file(dir.path / "short.bin");
             char bytes[4];
             // Four bytes are asked of a file of three: the opening succeeds, and the failure
             // belongs to the step Read.
             file.ReadExact(bytes, sizeof bytes);
         },
         EStep::Read, "the file ended early",
         "Cannot read \"" + (dir.path / "short.bin").string() + "\": the file ended early"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            ADD_FAILURE() << "read";
        } catch (const platform::CFileError& e) {
            EXPECT_EQ(e.GetStep(), c.step);
            // The cause is what follows the quoted file name in the whole text, without the step's
            // words or the path.
            EXPECT_EQ(e.GetCause(), c.cause);
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

// A new file gets what the umask leaves of rw-rw-rw-; a replaced one keeps its own mode.
TEST(FileIO, NewFilesTakeTheirModeFromTheUmask)
{
    // The mode expected is 0666 without the bits of the umask: 027 takes group write and all of
    // the others' bits, which leaves 0640, and 0777 leaves nothing.
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{022, 0644}, {002, 0664}, {027, 0640}, {077, 0600}, {0, 0666}, {0777, 0}};
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        // The number in the name is decimal (022 gives "new18"). It differs in each row, so each
        // write makes a new file rather than replacing one that would keep its mode.
        const fs::path file = dir.path / ("new" + std::to_string(c.umask));
        // The umask belongs to the whole process, so it is set for the one write and put back
        // before anything else is made.
        const mode_t old = ::umask(c.umask);
        platform::WriteFileAtomic(file, "new");
        ::umask(old);
        struct stat st {};
        // Asking for the mode needs no permission on the file itself, so this works for the row
        // with mode 0 too.
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // The mask drops the file type but keeps the set-id and sticky bits, so that one of these
        // set by mistake would show.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    const fs::path kept = dir.path / "kept";
    platform::WriteFileAtomic(kept, "old");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // With a umask of 0 a new file would get 0666, so the 0640 found below can only come from the
    // file that was replaced.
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
        // The block ends the writer's life without a Commit, which is what abandons the write.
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
    // Once committed, the writer takes no more: a further write throws rather than changing the
    // target.
    EXPECT_THROW(writer.Write("x", 1), platform::CFileError);
    // Counted while the writer still lives, so the temporary file is gone with the commit and not
    // just with the writer's end.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

} // namespace
