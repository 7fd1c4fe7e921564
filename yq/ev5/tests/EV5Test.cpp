// The field conversions of EV5 texts: integers, doubles and dates read and written, and the header dates.
#include "yq/ev5/EV5.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(EV5Test, ToIntTakesWholeNumbersOnly)
{
    const struct {
        std::string text;
        std::optional<int> value;
    } cases[] = {
        {"", 0},
        {" \t ", 0},
        {" 12 ", 12},
        {"+8", 8},
        {"-7", -7},
        {"12.", 12},
        {"12.0", 12},
        {"1.000", 1},
        {"-3.00", -3},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {".", std::nullopt},
        {".0", std::nullopt},
        {"1.0.0", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value)
            EXPECT_EQ(yq::CEV5::ToInt(c.text), *c.value);
        else
            EXPECT_THAT([&] { yq::CEV5::ToInt(c.text); },
                        ThrowsMessage<std::logic_error>("Failure to convert the value: " + c.text));
    }
    EXPECT_THAT([] { yq::CEV5::ToInt(" 1.5 "); }, ThrowsMessage<std::logic_error>("Failure to convert the value: 1.5"));
    EXPECT_THAT([] { yq::CEV5::ToIntColumn("x", "STATUR"); },
                ThrowsMessage<std::logic_error>("Failure to convert the value: x Column: STATUR"));
    EXPECT_EQ(yq::CEV5::ToIntColumn("4", "STATUR"), 4);
}

TEST(EV5Test, ToDoubleTakesDecimalNumbersAndTheWords)
{
    EXPECT_EQ(yq::CEV5::ToDouble(""), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble("  "), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble("12."), 12.0);
    EXPECT_EQ(yq::CEV5::ToDouble("."), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble(" 48.5\t"), 48.5);
    EXPECT_EQ(yq::CEV5::ToDouble("+1e-05"), 1e-05);
    EXPECT_TRUE(std::isinf(yq::CEV5::ToDouble("-INF")));
    EXPECT_TRUE(std::isnan(yq::CEV5::ToDouble("nan")));
    for (const char* bad : {"1,5", "1.5x", "x", "--1", "1e"})
        EXPECT_THAT([&] { yq::CEV5::ToDouble(bad); },
                    ThrowsMessage<std::logic_error>("Failure to convert the value: " + std::string(bad)));
}

TEST(EV5Test, CheckDateReadsDayMonthAndYear)
{
    const struct {
        const char* text;
        int day, month, year;
    } cases[] = {
        {"05/JAN/2001", 5, 0, 101}, {"05-JAN-2001", 5, 0, 101}, {" 17/DEC/1999 ", 17, 11, 99},
        {"05/JAN/01", 5, 0, 101},   {"05/JAN/60", 5, 0, 60},    {"05/JAN/59", 5, 0, 159},
        {"01/JLY/2010", 1, 6, 110}, {"01/JUL/2010", 1, 6, 110}, {"45/FEB/2010", 45, 1, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::tm date = yq::CEV5::CheckDate(c.text);
        EXPECT_EQ(date.tm_mday, c.day);
        EXPECT_EQ(date.tm_mon, c.month);
        EXPECT_EQ(date.tm_year, c.year);
        EXPECT_EQ(date.tm_hour + date.tm_min + date.tm_sec + date.tm_wday + date.tm_yday + date.tm_isdst, 0);
    }
    const std::tm unset = yq::CEV5::CheckDate("  ");
    EXPECT_EQ(unset.tm_mday + unset.tm_mon + unset.tm_year, 0);

    for (const char* bad : {"05/jan/2001", "5/JAN/2001", "05/JANUARY/2001", "05/XYZ/01"})
        EXPECT_THAT([&] { yq::CEV5::CheckDate(bad); },
                    ThrowsMessage<std::logic_error>("Invalid Date: " + std::string(bad) +
                                                    " Valid EV5 Date Format is \"DD/MMM/CCYY\""));
    EXPECT_THAT([] { yq::CEV5::CheckDate("ab/JAN/2001"); },
                ThrowsMessage<std::logic_error>("Failure to convert the value: ab"));
    EXPECT_THAT([] { yq::CEV5::CheckDate("05/JAN/20x1"); },
                ThrowsMessage<std::logic_error>("Failure to convert the value: 20x1"));
}

TEST(EV5Test, FormatDateWritesWhatCheckDateReads)
{
    EXPECT_EQ(yq::CEV5::FormatDate(nullptr), "");
    const std::tm unset{};
    EXPECT_EQ(yq::CEV5::FormatDate(&unset), "");
    std::tm date{};
    date.tm_mday = 5;
    date.tm_mon = 2;
    date.tm_year = 110;
    EXPECT_EQ(yq::CEV5::FormatDate(&date), "05/MAR/2010");
    date.tm_mon = 12;
    EXPECT_EQ(yq::CEV5::FormatDate(&date), "");
    for (const char* text :
         {"05/JAN/2001", "31/DEC/1899", "01/JUL/2059", "45/FEB/2010", "05/JAN/0999", "05/JAN/0000", "-5/FEB/-099"}) {
        const std::tm read = yq::CEV5::CheckDate(text);
        EXPECT_EQ(yq::CEV5::FormatDate(&read), text);
    }
}

TEST(EV5Test, HeaderDatesAreToday)
{
    EXPECT_THAT(yq::CEV5::GetDateText(), MatchesRegex("[01][0-9]/[0-3][0-9]/[0-9]{4}"));
    EXPECT_THAT(yq::CEV5::GetExtensionDateText(),
                MatchesRegex("[0-3][0-9]/(JANUARY|FEBRUARY|MARCH|APRIL|MAY|JUNE|JULY|AUGUST|SEPTEMBER|OCTOBER|"
                             "NOVEMBER|DECEMBER)/[0-9]{4}"));
}

TEST(EV5Test, TestNumberAndLineHelpers)
{
    yq::CEV5 ev5;
    EXPECT_EQ(ev5.GetTestNumber(), 0);
    EXPECT_FALSE(ev5.IsExtension());
    EXPECT_EQ(ev5.GetFileExtension(), "ev5");
    ev5.SetTestNumber(99999);
    EXPECT_THROW(ev5.SetTestNumber(100000), std::out_of_range);
    EXPECT_THROW(ev5.SetTestNumber(0), std::out_of_range);
    EXPECT_EQ(ev5.GetTestNumber(), 99999);

    EXPECT_TRUE(yq::CEV5::IsSectionEnd('-'));
    EXPECT_TRUE(yq::CEV5::IsSectionEnd('#'));
    EXPECT_FALSE(yq::CEV5::IsSectionEnd('1'));
    std::string text = " \t\r\n 1 ";
    EXPECT_EQ(yq::TrimLeft(text), "\n 1 ");
    EXPECT_EQ(text, "\n 1 ");
}

} // namespace
