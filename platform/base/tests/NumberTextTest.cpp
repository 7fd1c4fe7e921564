// Integers at the start of texts, read as the C library reads them but without overflow.
#include "platform/base/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

namespace {

TEST(NumberText, LeadingInt)
{
    const std::pair<std::string, int> cases[] = {
        {"12345", 12345}, {"  \t-17abc", -17}, {"+8", 8}, {"0", 0}, {"", 0}, {"abc", 0}, {"- 5", 0},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
        {std::string("7\0" "9", 3), 7},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(platform::LeadingInt(text), value) << text;
}

} // namespace
