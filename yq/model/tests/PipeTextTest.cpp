// Whole integers from texts, and lines and fields of pipe-separated texts.
#include "yq/model/PipeText.h"
#include "yq/signal/StringToInt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PipeTextTest, StringToIntTakesWholeDecimalIntegersOnly)
{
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
    const std::string text = "a|b\r\nc\rd";
    std::vector<std::string> lines;
    std::string line = "stale";
    for (auto pos = text.begin(); pos != text.end();) {
        pos = yq::GetLine(pos, text.end(), line);
        lines.push_back(line);
        if (pos != text.end())
            ++pos;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a|b", "", "c", "d"}));
    EXPECT_EQ(yq::GetLine(text.begin(), text.begin(), line), text.begin());
    EXPECT_EQ(line, "");
    EXPECT_EQ(yq::GetLine(text.begin(), text.begin() + 2, line), text.begin() + 2);
    EXPECT_EQ(line, "a|");
}

TEST(PipeTextTest, SplitPipeFieldsKeepsEmptyFields)
{
    const struct {
        const char* line;
        int bars;
        std::vector<std::string> fields;
    } cases[] = {
        {"", 0, {}},
        {"abc", 0, {"abc"}},
        {"|", 1, {"", ""}},
        {"1|two||", 3, {"1", "two", "", ""}},
        {"|x", 1, {"", "x"}},
        {" a | b ", 1, {" a ", " b "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> fields = {"kept"};
        EXPECT_EQ(yq::SplitPipeFields(c.line, fields), c.bars);
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields.front(), "kept");
        EXPECT_EQ(std::vector<std::string>(fields.begin() + 1, fields.end()), c.fields);
    }
}

} // namespace
