// Whole integers from texts, and lines and fields of pipe-separated texts.
#include "yq/model/PipeText.h"
#include "yq/signal/StringToInt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the three steps of reading pipe-separated text: cutting a text into lines, cutting a line
// into fields and turning a field into an integer. Lines and fields are views into the caller's
// text, so that text must outlive them. Bad input is not reported by exceptions: the integer
// becomes 0, and a line with too many pipes adds no fields but still returns its pipe count.
TEST(PipeTextTest, StringToIntTakesWholeDecimalIntegersOnly)
{
    // A result of 0 is ambiguous: it stands for "0" and for refused text such as "17a" or
    // 2147483648. Leading zeros do not count as overflow.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"017", 17},         {"-5", -5},          {"+5", 5},          {"0", 0},
        {"2147483647", 2147483647},               {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},   {"-2147483649", 0},  {"12345678901", 0}, {"00000000000000000042", 42},
        {"17a", 0},          {" 17", 0},          {"17 ", 0},         {"", 0},
        {"+", 0},            {"-", 0},            {"+-5", 0},         {"1.5", 0},
        {"0x1A", 0},         {"\xb9", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yq::StringToInt(c.text), c.value);
    }
}

TEST(PipeTextTest, GetLineStopsAtEachTerminator)
{
    // Each terminator ends a line by itself, so the pair \r\n yields an empty line between "a|b"
    // and "c".
    const std::string text = "a|b\r\nc\rd";
    std::vector<std::string_view> lines;
    std::string_view line = "stale";
    for (auto pos = text.begin(); pos != text.end();) {
        pos = yq::GetLine(pos, text.end(), line);
        lines.push_back(line);
        // GetLine returns the terminator's position, not the one after it. The caller steps over
        // it, but must not step past the end.
        if (pos != text.end())
            ++pos;
    }
    EXPECT_EQ(lines, (std::vector<std::string_view>{"a|b", "", "c", "d"}));
    // The lines are the text's own characters, not copies.
    EXPECT_EQ(lines.front().data(), text.data());
    EXPECT_EQ(lines.back().data(), text.data() + 7);
    // An empty range must overwrite the line left from the loop.
    EXPECT_EQ(yq::GetLine(text.begin(), text.begin(), line), text.begin());
    EXPECT_EQ(line, "");
    EXPECT_EQ(yq::GetLine(text.begin(), text.begin() + 2, line), text.begin() + 2);
    EXPECT_EQ(line, "a|");
}

TEST(PipeTextTest, SplitPipeFieldsKeepsEmptyFieldsUpToTheMostPipesAsked)
{
    constexpr std::size_t kAny = std::string_view::npos;
    const struct {
        const char* name;
        std::string line;
        std::size_t maxPipes;
        std::size_t pipes;
        std::vector<std::string_view> fields;
    } cases[] = {
        {"empty", "", kAny, 0, {}},
        {"no pipe", "abc", kAny, 0, {"abc"}},
        {"no pipe, none asked", "abc", 0, 0, {"abc"}},
        {"one pipe", "|", kAny, 1, {"", ""}},
        {"empty last fields", "1|two||", kAny, 3, {"1", "two", "", ""}},
        {"empty first field", "|x", kAny, 1, {"", "x"}},
        {"blanks kept", " a | b ", kAny, 1, {" a ", " b "}},
        {"as many pipes as asked", "1|2|3", 2, 2, {"1", "2", "3"}},
        {"one pipe more than asked", "1|2|3|4", 2, 3, {}},
        {"only pipes, more than asked", std::string(1000, '|'), 16, 1000, {}},
        {"pipes after a long field", std::string(1000, 'x') + "||", 1, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fields are appended, so an earlier element has to survive.
        std::vector<std::string_view> fields = {"kept"};
        EXPECT_EQ(yq::SplitPipeFields(c.line, fields, c.maxPipes), c.pipes);
        // Guards front() and begin() + 1 below against an empty vector.
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields.front(), "kept");
        EXPECT_EQ(std::vector<std::string_view>(fields.begin() + 1, fields.end()), c.fields);
        for (auto field = fields.begin() + 1; field != fields.end(); ++field) {
            EXPECT_GE(field->data(), c.line.data());
            EXPECT_LE(field->data() + field->size(), c.line.data() + c.line.size());
        }
    }
}

} // namespace
