// List files: their lines, files that cannot be opened, and the file too large to be read.
#include "yqres/files/ListFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using yqres::ListFileEntries;

TEST(ListFile, NonEmptyLinesAreTheEntries)
{
    const struct {
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {
        {"", {}},
        {"\n\r\n\n", {}},
        {"101\r\n102\n\n103", {"101", "102", "103"}},
        // One carriage return before the line feed goes; one anywhere else stays, as do blanks.
        {"a\r\r\n b \rc\n\r", {"a\r", " b \rc"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ListFileEntries(c.text), c.entries);
    }
}

TEST(ListFile, AFileTooLargeIsRefusedUnreadWithItsNameAndAMissingOneSilently)
{
    platform::test::STempDir dir("list-file");
    const auto list = dir.path / "tests.txt";
    platform::WriteFileAtomic(list, std::string_view("101\r\n102\n"));
    const yqres::SListFile read = yqres::LoadListFile(list);
    EXPECT_TRUE(read.read);
    EXPECT_THAT(read.entries, ElementsAre("101", "102"));
    EXPECT_TRUE(read.refusal.empty());

    for (const auto& missing : {dir.path / "none.txt", dir.path}) {
        const yqres::SListFile none = yqres::LoadListFile(missing);
        EXPECT_FALSE(none.read);
        EXPECT_TRUE(none.entries.empty());
        EXPECT_TRUE(none.refusal.empty()) << missing;
    }

    // One byte over the limit (a sparse file: nothing of it is read) is refused; the limit itself is read.
    const auto large = dir.path / "large.txt";
    platform::WriteFileAtomic(large, std::string_view("101\n"));
    std::filesystem::resize_file(large, yqres::kMaxListFileBytes + 1);
    const yqres::SListFile refused = yqres::LoadListFile(large);
    EXPECT_FALSE(refused.read);
    EXPECT_TRUE(refused.entries.empty());
    EXPECT_EQ(refused.refusal, "The list file \"" + large.string() + "\" is larger than 16777216 bytes; it is not read.");
    std::filesystem::resize_file(large, yqres::kMaxListFileBytes);
    const yqres::SListFile limit = yqres::LoadListFile(large);
    EXPECT_TRUE(limit.read);
    EXPECT_EQ(limit.entries.size(), 2u) << "101 and the line of NULs";
}

} // namespace
