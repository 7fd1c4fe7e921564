// Tests of the typed date field: the date grammar, named months, the calendar test and the layouts.
#include "DB APP/Quorlex/signalbuffer/WDate.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorlex;

namespace {

// The numbers and the text are checked separately because the class keeps both, and they can
// disagree, for instance after a refused text.
void ExpectDate(const CWDate& d, int day, int month, int year, const std::string& text)
{
    EXPECT_EQ(d.GetDay(), day);
    EXPECT_EQ(d.GetMonth(), month);
    EXPECT_EQ(d.GetYear(), year);
    EXPECT_EQ(d.GetText(), text);
}

} // namespace

TEST(WDate, AssignedTextsInEveryLayout)
{
    // With digits alone the month comes first, so 3/4/2017 is 4 March, while a named month follows
    // the day. A two-digit year is widened in the text but not in the number: 85 stays 85 beside
    // 1985. February 29 needs a leap year, which 2000 is and 1900 and 2100 are not.
    const struct {
        const char* text;
        int day, month, year;
        const char* result;
    } cases[] = {
        {"5-May-2017", 5, 5, 2017, "05/MAY/2017"},   {"05/may/2017", 5, 5, 2017, "05/MAY/2017"},
        {"2017-05-05", 5, 5, 2017, "05/MAY/2017"},   {"05/05/2017", 5, 5, 2017, "05/MAY/2017"},
        {"2017 May 5", 5, 5, 2017, "05/MAY/2017"},   {"3/4/2017", 4, 3, 2017, "04/MAR/2017"},
        {"03-APR-2017", 3, 4, 2017, "03/APR/2017"},  {"05-JAN-17", 5, 1, 17, "05/JAN/2017"},
        {"05-JAN-85", 5, 1, 85, "05/JAN/1985"},      {"29/FEB/2016", 29, 2, 2016, "29/FEB/2016"},
        {"30/APR/2017", 30, 4, 2017, "30/APR/2017"}, {"  2017   jan 5 ", 5, 1, 2017, "05/JAN/2017"},
        {"29-FEB-2000", 29, 2, 2000, "29/FEB/2000"}, {"1-Sep-2017", 1, 9, 2017, "01/SEP/2017"},
        // Refused: the text stays as received, the numbers 0.
        {"29/FEB/2017", 0, 0, 0, "29/FEB/2017"},     {"31/APR/2017", 0, 0, 0, "31/APR/2017"},
        {"29/FEB/1900", 0, 0, 0, "29/FEB/1900"},     {"29/FEB/2100", 0, 0, 0, "29/FEB/2100"},
        {"05 January 2017", 0, 0, 0, "05 January 2017"}, {"2017-JAN-05", 0, 0, 0, "2017-JAN-05"},
        {"no date", 0, 0, 0, "no date"},             {"1/2", 0, 0, 0, "1/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new object for each case, because a refused text leaves the old numbers in place and
        // they would leak into the next row.
        CWDate d;
        d = std::string(c.text);
        ExpectDate(d, c.day, c.month, c.year, c.result);
    }
    CWDate kept(5, 1, 2017);
    // An empty text replaces the text but does not clear the day, month and year.
    kept = std::string();
    ExpectDate(kept, 5, 1, 2017, "");
}

TEST(WDate, LayoutsAndTheirKeys)
{
    CWDate d;
    d = std::string("5-JAN-2017");
    EXPECT_EQ(d.Reformat("DD Month YYYY").GetText(), "05 January 2017");
    // The layout is a key, not a pattern: this one and the one with slashes both give the year
    // first, with a numeric month.
    EXPECT_EQ(d.Reformat("DD-MMM-YYYY").GetText(), "2017/01/05");
    EXPECT_EQ(d.Reformat("DD/MMM/YYYY").GetText(), "2017/01/05");
    // Unknown keys, and the empty one, fall back to the form that an assigned text gets.
    EXPECT_EQ(d.Reformat("MM-DD-YYYY").GetText(), "05/JAN/2017");
    EXPECT_EQ(d.Reformat("YYYY").GetText(), "05/JAN/2017");
    EXPECT_EQ(d.Reformat("").GetText(), "05/JAN/2017");
    CWDate empty;
    EXPECT_EQ(empty.Format("DD Month YYYY"), "");
}

TEST(WDate, SetAndParts)
{
    CWDate a(5, 1, 2017);
    // A date built from numbers has a compact text without leading zero or separators, unlike
    // 05/JAN/2017 from an assigned text.
    ExpectDate(a, 5, 1, 2017, "5JAN2017");
    // In the time record element 4 counts months from 0 and element 5 has the full year, not the
    // years since 1900 as in the C struct tm.
    EXPECT_EQ(a.GetTimeRecord()[4], 0);
    EXPECT_EQ(a.GetTimeRecord()[5], 2017);
    CWDate b("5", "jan", "2017");
    ExpectDate(b, 5, 1, 2017, "5JAN2017");
    CWDate c("5", "01", "2017");
    ExpectDate(c, 5, 1, 2017, "5JAN2017");
    // The constructor keeps impossible numbers, and it is up to the caller to call Check. Month 13
    // has no abbreviation, so the text is just 0 followed by 2017, which gives the 02017 in the
    // message.
    CWDate impossible(0, 13, 2017);
    EXPECT_EQ(impossible.GetMonth(), 13);
    EXPECT_EQ(impossible.Check(), "02017 is not a correct expression of a date.");
    EXPECT_EQ(CWDate().Check(), " is not a correct expression of a date.");
    EXPECT_EQ(a.Check(), "");
    CWDate::STimeRecord time{};
    // Month 11 counted from 0 is December, so GetMonth answers 12. No text is made from a time
    // record.
    time[3] = 9;
    time[4] = 11;
    time[5] = 2020;
    CWDate fromTime(time);
    ExpectDate(fromTime, 9, 12, 2020, "");
    // The date record lists year, month and day, with the month counted from 1, so 7 is July.
    CWDate fromRecord(CWDate::SDateRecord{2019, 7, 4});
    ExpectDate(fromRecord, 4, 7, 2019, "4JUL2019");
    const CWDate::STimestamp* stamp = fromRecord.AsTimestamp();
    EXPECT_EQ(stamp->year, 2019);
    EXPECT_EQ(stamp->day, 4);
    // A date has no time of day, so the hour in the timestamp is 0.
    EXPECT_EQ(stamp->hour, 0);
    CWDate named(3, std::string("Sept"), 2001);
    EXPECT_EQ(named.GetMonth(), 9);
}

TEST(WDate, ComparisonAndCopies)
{
    CWDate a(5, 1, 2017), b;
    b = std::string("05/JAN/2017");
    EXPECT_TRUE(a == b); // the numbers, not the texts
    CWDate later(6, 1, 2017);
    EXPECT_TRUE(later > a);
    EXPECT_TRUE(a < later);
    EXPECT_TRUE(a != later);
    // The year counts first: 1 January 2018 is later than 31 December 2017 although its day and
    // month are smaller.
    EXPECT_EQ(CWDate::Compare(1, 1, 2018, 31, 12, 2017), 1);
    CWDate copy(b);
    ExpectDate(copy, 5, 1, 2017, "05/JAN/2017");
    CWDate target(1, 2, 2003);
    target = b;
    ExpectDate(target, 5, 1, 2017, "05/JAN/2017");
    CWDate odd;
    odd = std::string("no date");
    CWDate held(1, 2, 2003);
    held = odd; // the text comes, the numbers stay when it does not split
    ExpectDate(held, 1, 2, 2003, "no date");
    CWDate stale(3, 4, 2001);
    stale = CWDate(); // the empty date leaves no old day, month and year behind
    EXPECT_TRUE(stale.IsEmpty());
    // ParseText reports whether the text split into a date, so a caller can tell a refusal from
    // stale numbers; here it replaces the ones `held` had kept.
    EXPECT_TRUE(held.ParseText("2001-2-3"));
    EXPECT_EQ(held.GetDay(), 3);
    EXPECT_FALSE(held.ParseText(""));
}

TEST(WDate, MonthsAndNumbers)
{
    // Case, surrounding blanks and a final dot don't matter, but two letters are too few. A number
    // is passed on without a range check, so 13 stays 13.
    const std::pair<const char*, int> months[] = {{"January", 1}, {"jan", 1}, {" Sep. ", 9}, {"DECEMBER", 12},
                                                  {"Sept", 9},    {"Ja", 0},  {"13", 13},    {" 7. ", 7}};
    for (const auto& [text, number] : months)
        EXPECT_EQ(CWDate::MonthNumberOf(text), number) << text;
    EXPECT_EQ(CWDate::MonthAbbrevOf("jan"), "JAN");
    EXPECT_EQ(CWDate::MonthAbbrevOf("12"), "DEC");
    EXPECT_EQ(CWDate::MonthAbbrevOf("13"), "");
    // Unlike MonthNumberOf, this one does not trim: a leading blank gives an empty answer.
    EXPECT_EQ(CWDate::MonthAbbrevOf(" jan"), "");
    EXPECT_EQ(CWDate::MonthDigitsOf("APR"), "04");
    // MonthDigitsOf wants the abbreviation in capitals, so Jan gives 00. Texts of digits come back
    // unchanged, as 007 shows.
    EXPECT_EQ(CWDate::MonthDigitsOf("Jan"), "00");
    EXPECT_EQ(CWDate::MonthDigitsOf("JUN"), "06");
    EXPECT_EQ(CWDate::MonthDigitsOf("007"), "007");
    EXPECT_EQ(CWDate::MonthDigitsOf(""), "");
    EXPECT_EQ(CWDate::DayText(20), "20");
    EXPECT_EQ(CWDate::DayText(5), "05");
    // A day out of range gives an empty text rather than a number.
    EXPECT_EQ(CWDate::DayText(32), "");
    EXPECT_EQ(CWDate::MonthDigits(9), "09");
    EXPECT_EQ(CWDate::MonthName(2), "February");
    EXPECT_EQ(CWDate::MonthAbbrev(0), "");
    // Two-digit years turn at 70: 69 becomes 2069 and 70 becomes 1970. The vehicle's year setter
    // turns at 50, so the two are not interchangeable.
    EXPECT_EQ(CWDate::YearText(69), "2069");
    EXPECT_EQ(CWDate::YearText(70), "1970");
    EXPECT_EQ(CWDate::YearText(99), "1999");
    EXPECT_EQ(CWDate::YearText(100), "100");
    // 2400 is divisible by 400 and hence a leap year; 1900 is divisible by 100 but not by 400. The
    // number 16 is tested as it stands, without widening.
    EXPECT_TRUE(CWDate::IsValidDate(29, 2, 2400));
    EXPECT_TRUE(CWDate::IsValidDate(29, 2, 16)); // a two-digit year as read
    EXPECT_FALSE(CWDate::IsValidDate(29, 2, 1900));
    // The year itself is not limited, even a negative one passes.
    EXPECT_TRUE(CWDate::IsValidDate(31, 12, -5));
    EXPECT_FALSE(CWDate::IsValidDate(0, 1, 2000));
    const std::string today = CWDate::Today();
    // The value changes daily, so just the shape is checked: two slashes between three parts.
    EXPECT_EQ(std::count(today.begin(), today.end(), '/'), 2);
}
