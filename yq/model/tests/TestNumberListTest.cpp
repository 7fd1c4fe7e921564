// Test-number list files: the grammar on a table of texts, and files written and read back.
#include "yq/model/TestNumberList.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct SGrammarCase {
    const char* name;
    std::string text;
    std::vector<int> numbers;
    std::size_t stop; // where reading stops
};

// An entry is one to five digits followed at once by CR, LF, CR LF or the end of the text. The
// stop is the byte offset where the first failing entry begins: 100 and 200 with LF take 4 bytes
// each, so the empty line after them stops at 8. Literals are split after \xBF because a hex
// escape would swallow the digits that follow, and the explicit length 7 keeps the NUL inside the
// string.
const SGrammarCase kGrammarCases[] = {
    {"empty text", "", {}, 0},
    {"CR LF lines", "100\r\n200\r\n", {100, 200}, 10},
    {"LF and CR lines", "1\n22\r333\n", {1, 22, 333}, 9},
    {"last line without its end", "100\r\n200", {100, 200}, 8},
    {"leading zeros, zero, five digits", "00042\n0\n99999\n", {42, 0, 99999}, 14},
    {"an empty line stops it", "100\n200\n\n300\n", {100, 200}, 8},
    {"CR CR LF is an empty line", "100\r\r\n200\n", {100}, 4},
    {"a blank after the digits", "123 \n456\n", {}, 0},
    {"a blank before the digits", "100\n 200\n", {100}, 4},
    {"six digits", "123456\n", {}, 0},
    {"a sign", "+5\n", {}, 0},
    {"a byte-order mark", "\xEF\xBB\xBF" "100\n", {}, 0},
    {"a letter after the digits", "12a\n", {}, 0},
    {"the text ends at its first NUL", std::string("7\n8\n\0" "9\n", 7), {7, 8}, 4},
};

TEST(TestNumberListTest, GrammarReadsUpToTheFirstEntryThatDoesNotMatch)
{
    for (const SGrammarCase& c : kGrammarCases) {
        SCOPED_TRACE(c.name);
        // The -1 shows that numbers are appended. If the list were replaced, the erase below would
        // take away the first number read and the comparison would fail.
        std::vector<int> numbers{-1};
        EXPECT_EQ(yq::parse_test_numbers(c.text, numbers), c.stop);
        numbers.erase(numbers.begin()); // what was there before stays
        EXPECT_THAT(numbers, ElementsAreArray(c.numbers));
    }
}

TEST(TestNumberListTest, WrittenFilesHaveCrLfLinesAndReadBackWhole)
{
    platform::test::STempDir dir;
    const auto file = dir.path / "batch.txt";
    yq::WriteTestNumberFile(file, {123, 456, 99999, 1});
    EXPECT_EQ(platform::ReadFileText(file), "123\r\n456\r\n99999\r\n1\r\n");
    const yq::STestNumberFile list = yq::ReadTestNumberFile(file);
    EXPECT_THAT(list.numbers, ElementsAre(123, 456, 99999, 1));
    // Lines count from 1, so 0 is free to mean that the whole file was read.
    EXPECT_EQ(list.firstLineNotRead, 0u);

    // An empty list still writes the file, replacing the four numbers from before with no bytes at
    // all.
    yq::WriteTestNumberFile(file, {});
    EXPECT_EQ(platform::ReadFileText(file), "");
    EXPECT_TRUE(yq::ReadTestNumberFile(file).numbers.empty());
}

TEST(TestNumberListTest, AFileReadOnlyInPartSaysItsFirstLineNotRead)
{
    platform::test::STempDir dir;
    const auto file = dir.path / "batch.txt";
    platform::WriteFileAtomic(file, std::string_view("100\r\n200\r\n\r\n300\r\n"));
    const yq::STestNumberFile list = yq::ReadTestNumberFile(file);
    EXPECT_THAT(list.numbers, ElementsAre(100, 200));
    // The empty third line ends the reading, so 300 is not in the list although it is well formed.
    // The numbers before the stop are kept.
    EXPECT_EQ(list.firstLineNotRead, 3u);

    platform::WriteFileAtomic(file, std::string_view("\xEF\xBB\xBF" "100\r\n"));
    EXPECT_EQ(yq::ReadTestNumberFile(file).firstLineNotRead, 1u);

    // A file that cannot be opened throws instead of giving an empty list, and writing does not
    // create a folder that is not there.
    EXPECT_THROW(yq::ReadTestNumberFile(dir.path / "missing.txt"), platform::CFileError);
    EXPECT_THROW(yq::WriteTestNumberFile(dir.path / "no-folder" / "batch.txt", {1}), platform::CFileError);
}

} // namespace
