// The field conversions of EV5 texts: integers, doubles and dates read and written, and the header dates.
#include "yq/ev5/EV5.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/tests/RecordSample.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using testing::MatchesRegex;
using testing::ThrowsMessage;

// A point groups digits by threes or ends the number; any other point is
// refused, the text quoted without its points.
struct SWholeNumberCase {
    // The field as a line holds it, with the blanks and tabs around it.
    std::string text;
    // Empty where the conversion must refuse the text. A blank text is not refused: it reads as 0.
    std::optional<int> value;
    std::string quoted; // the failure's text
};
const SWholeNumberCase kWholeNumberCases[] = {
    {"", 0, {}},
    {" \t ", 0, {}},
    {" 12 ", 12, {}},
    {"+8", 8, {}},
    {"-7", -7, {}},
    {"12.", 12, {}},
    {"1.000", 1000, {}},
    {"-1.000", -1000, {}},
    {"12.345.678", 12345678, {}},
    {"123.456.", 123456, {}},
    {"2147483647", INT_MAX, {}},
    {"2.147.483.647", INT_MAX, {}},
    {"-2147483648", INT_MIN, {}},
    {"1.5", std::nullopt, "15"},
    {" 1.5 ", std::nullopt, "15"},
    {"12.0", std::nullopt, "120"},
    {"1.00", std::nullopt, "100"},
    {"-3.00", std::nullopt, "-300"},
    {"1.0000", std::nullopt, "10000"},
    {"1234.567", std::nullopt, "1234567"},
    {"1..000", std::nullopt, "1000"},
    {".000", std::nullopt, "000"},
    {"12..", std::nullopt, "12"},
    {".", std::nullopt, ""},
    {"12a", std::nullopt, "12a"},
    {"1.00a", std::nullopt, "100a"},
    {"1,5", std::nullopt, "1,5"},
    {"1 2", std::nullopt, "1 2"},
    {"2147483648", std::nullopt, "2147483648"},
    {"1e3", std::nullopt, "1e3"},
};

// One table drives three entry points that must agree on what a whole number is. They differ in
// how they refuse: TryToInt gives an empty optional, ToInt throws a logic_error, and ToIntColumn
// throws the same text with the column name after it.
TEST(EV5Test, ToIntTakesWholeNumbersWithGroupingPoints)
{
    for (const auto& c : kWholeNumberCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yq::CEV5::TryToInt(c.text), c.value);
        if (c.value) {
            EXPECT_EQ(yq::CEV5::ToInt(c.text), *c.value);
            EXPECT_EQ(yq::CEV5::ToIntColumn(c.text, "STATUR"), *c.value);
        } else {
            EXPECT_THAT([&] { yq::CEV5::ToInt(c.text); },
                        ThrowsMessage<std::logic_error>("Failure to convert the value: " + c.quoted));
            EXPECT_THAT([&] { yq::CEV5::ToIntColumn(c.text, "STATUR"); },
                        ThrowsMessage<std::logic_error>("Failure to convert the value: " + c.quoted + " Column: STATUR"));
        }
    }
}

// Every reader's int columns go through the same conversion: a vehicle
// restraint number, a biomechanics foot length, a component number.
TEST(EV5Test, EveryReaderReadsIntColumnsAlike)
{
    using yq::test::Lines;
    using yq::test::NumberedLine;
    // NumberedLine fills a line with fields that hold their own index as text. Field 3 of the
    // vehicle test line is the date, where a plain "3" would be refused, so it is emptied to let
    // the read get as far as the section under test.
    const std::string vehicleTest = "----- EV5 -----\n----- TEST -----\n" + NumberedLine(20, {{3, ""}}) + "\n";
    const std::string bioTest = "----- EV5 -----\n----- TEST -----\n" + NumberedLine(16, {{3, ""}}) + "\n";
    const std::string comTest = "----- EV5 -----\n----- TEST -----\n" + NumberedLine(11, {{3, ""}}) + "\n";
    for (const auto& c : kWholeNumberCases) {
        SCOPED_TRACE(c.text);
        // Compared with the end of the reader's message, so words put before it are left open.
        const std::string failure = "Failure to convert the value: " + c.quoted;
        {
            // A new reader and a new aggregate for every case: an error text or a record of the
            // case before cannot be mistaken for this one's.
            yq::CEV5Veh file;
            const auto test = std::make_shared<yq::CVehicleTest>();
            file.SetTest(test);
            // The third of the seven restraint fields is RSTNO; the last field is empty, so the
            // line ends in a pipe.
            const bool read = file.Read(vehicleTest + Lines("RESTRAINT", "1|01|" + c.text + "|3PT|BP|NA|") + "----- END -----\n");
            // ASSERT leaves the test here on a mismatch, because the lines below look into a
            // record that exists only after a successful read.
            ASSERT_EQ(read, c.value.has_value()) << file.GetErrorText();
            if (read)
                EXPECT_EQ(test->GetRestraints().at(0)->GetRSTNO(), *c.value);
            else
                EXPECT_THAT(file.GetErrorText(), testing::EndsWith(failure));
        }
        {
            yq::CEV5Bio file;
            const auto test = std::make_shared<yq::CBioTest>();
            file.SetTest(test);
            // Field 13 of the 38 is FOOTLN. The other fields keep their index, which their columns
            // accept, so the text of the case alone decides the result.
            const bool read =
                file.Read(bioTest + Lines("ANTHROPOMETRY", NumberedLine(38, {{13, c.text}})) + "----- END -----\n");
            ASSERT_EQ(read, c.value.has_value()) << file.GetErrorText();
            if (read)
                EXPECT_EQ(test->GetAnthropometric()->GetFOOTLN(), *c.value);
            else
                EXPECT_THAT(file.GetErrorText(), testing::EndsWith(failure));
        }
        {
            yq::CEV5Com file;
            const auto test = std::make_shared<yq::CComTest>();
            file.SetTest(test);
            const bool read = file.Read(comTest + Lines("COMPONENT", NumberedLine(11, {{1, c.text}})) + "----- END -----\n");
            ASSERT_EQ(read, c.value.has_value()) << file.GetErrorText();
            if (read)
                EXPECT_EQ(test->GetComponents().at(0)->GetCMPNO(), *c.value);
            else
                EXPECT_THAT(file.GetErrorText(), testing::EndsWith(failure));
        }
    }
}

// In doubles the point is the decimal point and does not group digits. A lone "." reads as 0 here,
// though ToInt refuses it.
TEST(EV5Test, ToDoubleTakesDecimalNumbersAndTheWords)
{
    EXPECT_EQ(yq::CEV5::ToDouble(""), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble("  "), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble("12."), 12.0);
    EXPECT_EQ(yq::CEV5::ToDouble("."), 0.0);
    EXPECT_EQ(yq::CEV5::ToDouble(" 48.5\t"), 48.5);
    EXPECT_EQ(yq::CEV5::ToDouble("+1e-05"), 1e-05);
    EXPECT_TRUE(std::isinf(yq::CEV5::ToDouble("-INF")));
    // NaN compares unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(yq::CEV5::ToDouble("nan")));
    // The whole text must be used up: "1.5x" does not read as 1.5, and "1e" lacks the digits of
    // its exponent.
    for (const char* bad : {"1,5", "1.5x", "x", "--1", "1e"})
        EXPECT_THAT([&] { yq::CEV5::ToDouble(bad); },
                    ThrowsMessage<std::logic_error>("Failure to convert the value: " + std::string(bad)));
}

// The expected values are in tm terms: months count from 0 and years from 1900. A two-digit year
// from 60 on belongs to the 1900s and one up to 59 to the 2000s: "60" gives 60 and "59" gives 159.
// JLY and JUL both mean July. The day is not checked against the month, so 45/FEB is kept as it
// is.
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
    // A blank date is no failure. It gives day 0, which FormatDate turns back into an empty text.
    const std::tm unset = yq::CEV5::CheckDate("  ");
    EXPECT_EQ(unset.tm_mday + unset.tm_mon + unset.tm_year, 0);

    // A text of the wrong shape or with an unknown month is quoted whole. Months must be three
    // capital letters and the day two characters.
    for (const char* bad : {"05/jan/2001", "5/JAN/2001", "05/JANUARY/2001", "05/XYZ/01"})
        EXPECT_THAT([&] { yq::CEV5::CheckDate(bad); },
                    ThrowsMessage<std::logic_error>("Invalid Date: " + std::string(bad) +
                                                    " Valid EV5 Date Format is \"DD/MMM/CCYY\""));
    // Here the shape is right but the day or year is no number, so the message comes from the
    // number conversion and quotes that part alone.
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
    // Months run from 0 to 11; 12 gives an empty text and no exception.
    date.tm_mon = 12;
    EXPECT_EQ(yq::CEV5::FormatDate(&date), "");
    for (const char* text :
         {"05/JAN/2001", "31/DEC/1899", "01/JUL/2059", "45/FEB/2010", "05/JAN/0999", "05/JAN/0000", "-5/FEB/-099"}) {
        // Reading and writing must give back the same text even for odd dates. A four-digit year
        // is taken literally, so "0999" becomes tm_year -901 and comes back with its leading zero.
        const std::tm read = yq::CEV5::CheckDate(text);
        EXPECT_EQ(yq::CEV5::FormatDate(&read), text);
    }
}

TEST(EV5Test, HeaderDatesAreToday)
{
    // Only the shape can be checked, as the day changes. The plain form puts the month first, in
    // digits; the Extension form puts the day first and spells the month out.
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
    // Valid numbers run from 1 to 99999. A refused number throws and leaves the earlier one in
    // place, as the last check of this group shows; 0 is the unset state and cannot be set.
    ev5.SetTestNumber(99999);
    EXPECT_THROW(ev5.SetTestNumber(100000), std::out_of_range);
    EXPECT_THROW(ev5.SetTestNumber(0), std::out_of_range);
    EXPECT_EQ(ev5.GetTestNumber(), 99999);

    EXPECT_TRUE(yq::CEV5::IsSectionEnd('-'));
    EXPECT_TRUE(yq::CEV5::IsSectionEnd('#'));
    EXPECT_FALSE(yq::CEV5::IsSectionEnd('1'));
    // A line feed is not trimmed, unlike blanks, tabs and carriage returns, so trimming cannot run
    // on into the next line.
    EXPECT_EQ(yq::TrimmedLeft(" \t\r\n 1 "), "\n 1 ");
    EXPECT_EQ(yq::TrimmedLeft(" \t\r"), "");
}

} // namespace
