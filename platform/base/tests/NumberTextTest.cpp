// Numbers in texts: integers at their start as the C library reads them but without overflow, whole decimal
// numbers, and the shortest %g text that reads back.
#include "platform/base/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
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

TEST(NumberText, ParseDecimal)
{
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"12", 12.0}, {"12.", 12.0}, {".5", 0.5}, {"-1.5e3", -1500.0}, {"+2E-2", 0.02}, {"1e+05", 1e5},
        {"-0", -0.0}, {"", std::nullopt}, {".", std::nullopt}, {"+", std::nullopt}, {"+-1", std::nullopt},
        {"++1", std::nullopt}, {"1,5", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"1e", std::nullopt}, {"0x10", std::nullopt}, {"1e400", std::nullopt}, {"1e-400", std::nullopt},
        {"nan(1)", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(platform::ParseDecimal(text), value) << text;
    for (const char* word : {"inf", "+INF", "Infinity", "-infinity"})
        EXPECT_TRUE(std::isinf(platform::ParseDecimal(word).value_or(0.0))) << word;
    for (const char* word : {"nan", "-NaN", "+NAN"})
        EXPECT_TRUE(std::isnan(platform::ParseDecimal(word).value_or(0.0))) << word;
}

TEST(NumberText, FormatRoundTrip)
{
    // Up to six significant digits the text is that of %g.
    const std::pair<double, std::string> cases[] = {
        {0.0, "0"}, {1.5, "1.5"}, {56.0, "56"}, {-0.0, "-0"}, {0.0001, "0.0001"}, {1e-05, "1e-05"},
        {100000.0, "100000"}, {1e6, "1e+06"}, {123456.0, "123456"}, {1234567.0, "1234567"},
        {123456.7, "123456.7"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(platform::FormatRoundTrip(value), text) << text;
    for (double value : {0.1, 2.0 / 3.0, 1e-300, 48.25, 9.87654321e7, -5e-324})
        EXPECT_EQ(platform::ParseDecimal(platform::FormatRoundTrip(value)), value);
}

TEST(NumberText, FixedAndGeneralTextsAreThoseOfPrintf)
{
    struct SCase {
        double value;
        const char* fixed1; // %.1f
        const char* general; // %g
    };
    const SCase cases[] = {
        {0.0, "0.0", "0"},           {2.0, "2.0", "2"},          {-0.25, "-0.2", "-0.25"},
        {0.05, "0.1", "0.05"},       {0.0001, "0.0", "0.0001"},  {5e-05, "0.0", "5e-05"},
        {123456.7, "123456.7", "123457"}, {1e6, "1000000.0", "1e+06"}, {9.99999974737875e-05, "0.0", "0.0001"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(platform::FormatFixed(c.value, 1), c.fixed1) << c.general;
        EXPECT_EQ(platform::FormatGeneral(c.value), c.general) << c.general;
    }
    EXPECT_EQ(platform::FormatFixed(1.0 / 3.0, 6), "0.333333");
    EXPECT_EQ(platform::FormatFixed(2.5, 0), "2");
    EXPECT_EQ(platform::FormatFixed(std::numeric_limits<double>::max(), 1).size(), 311u);
}

} // namespace
