// The page tools, section codes and paging, and the title, cover and end pages every report shares.
#include "DB APP/Nestovar/report/CompReport.h"
#include "DB APP/Nestovar/report/VehicleReport.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include <gmock/gmock.h>

#include <ctime>

using nestovar::CCompReport;
using nestovar::CReports;
using nestovar::CVehicleReport;
using nestovar::test::ReportFixture;
using testing::ElementsAre;

namespace {

// Checks the pieces from which reports are put together: trimmed lines, dates, the test line,
// footers, section codes and page counts, then the title, end and cover pages made of them. Each
// case draws on a recording page and compares the recorded row, column, flags and size with values
// worked out by hand. Printing calls answer the row where the next text may start, and the layout
// checks follow that chain from text to text. Concrete vehicle and component reports stand in for
// the shared behaviour.
std::shared_ptr<yq::CTestNumber> Number(int n)
{
    auto number = std::make_shared<yq::CTestNumber>();
    // Zero leaves the object without a number, which is a different case from a report that was
    // given no number object.
    if (n != 0)
        number->SetTestNumber(n);
    return number;
}

// A vehicle test with only a test record of this reference and performer.
std::shared_ptr<yq::CVehicleTest> TestWithRecord(const std::string& reference, const std::string& performerd = "")
{
    // The record carries test number 123 and the performer code TRC in each case; the performer's
    // description stays empty unless the caller gives one.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(123);
    record->SetTSTREF(reference);
    record->SetCONNO("DTNH22-99");
    record->SetTSTPRF("TRC");
    record->SetTSTPRFD(performerd);
    record->SetTITLE("FRONTAL NCAP");
    test->SetTest(record);
    return test;
}

// Follows std::tm, where months count from 0 and years from 1900: Date(7, 0, 115) is 7 January
// 2015.
std::tm Date(int day, int month0, int year1900)
{
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month0;
    date.tm_year = year1900;
    return date;
}

using PageTools = ReportFixture;

TEST_F(PageTools, LinesAreTrimmedAndBlankLinesLoseTheirFlags)
{
    // Spaces, tabs and line ends are trimmed at both ends while the case of letters stays. The
    // last entry shows that percent signs are printed as text and not read as a format.
    struct {
        const char* text;
        unsigned flags;
        const char* printed;
        unsigned printedFlags;
    } const cases[] = {
        {"  ALDERA  ", 4, "ALDERA", 4},
        {"\tMixed Case Text\r\n", 129, "Mixed Case Text", 129},
        {"   ", 4, "", 0},
        {"", 129, "", 0},
        {"100% of %s", 1, "100% of %s", 1},
    };
    CVehicleReport report;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto page = NewPage();
        const double next = report.PrintLine(page, 1.0, 2.0, c.flags, 12, c.text);
        // A blank line is still handed to the page as one empty text, so the count is 1 in each
        // case.
        ASSERT_EQ(page->texts.size(), 1u);
        EXPECT_EQ(page->texts[0].text, c.printed);
        EXPECT_EQ(page->texts[0].flags, c.printedFlags);
        EXPECT_DOUBLE_EQ(page->texts[0].row, 1.0);
        EXPECT_DOUBLE_EQ(page->texts[0].column, 2.0);
        EXPECT_EQ(page->texts[0].size, 12);
        EXPECT_DOUBLE_EQ(next, page->texts[0].next);
        if (*c.printed != '\0') {
            // Twelve points are 12 / 72 = 0.167 inch, so from row 1.0 the next row lies beyond
            // 1.1.
            EXPECT_GT(next, 1.1); // a 12-point line is about a sixth of an inch
        } else {
            // An empty text moves the row by less than a hundredth of an inch, so a blank value
            // takes up no line.
            EXPECT_LT(next, 1.01);
        }
    }
}

TEST_F(PageTools, RecordDatesInUpperCaseEnglishAndUnsetDatesEmpty)
{
    // Day 0 marks an unset date, so 1 January 1900 prints although its month and year fields are
    // both zero. Months 12 and -1 and day 32 are out of range and give an empty text.
    struct {
        std::tm date;
        const char* text;
    } const cases[] = {
        {Date(7, 0, 115), "07-JAN-2015"},  {Date(31, 11, 99), "31-DEC-1999"}, {Date(28, 2, 123), "28-MAR-2023"},
        {Date(1, 0, 0), "01-JAN-1900"},    {Date(0, 0, 0), ""},               {Date(5, 12, 100), ""},
        {Date(5, -1, 100), ""},            {Date(32, 4, 100), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CReports::FormatDate(c.date), c.text);
    }
    // The pointer form takes a missing date as an empty text.
    EXPECT_EQ(CReports::FormatDate(nullptr), "");
}

TEST_F(PageTools, DateStampInTheUpperRightCornerInMixedCase)
{
    CVehicleReport report;
    auto page = NewPage();
    const double next = report.PrintDateStamp(page);
    ASSERT_EQ(page->texts.size(), 1u);
    const auto& stamp = page->texts[0];
    EXPECT_DOUBLE_EQ(stamp.row, 0.25);
    EXPECT_DOUBLE_EQ(stamp.column, 6.5);
    EXPECT_EQ(stamp.flags, 1u);
    EXPECT_EQ(stamp.size, 10);
    EXPECT_DOUBLE_EQ(next, stamp.next);
    // Today, by hand.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Fixed English month names, so the expected stamp doesn't vary with the locale. They are in
    // mixed case, unlike the upper case of record dates.
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char today[32];
    // The day is padded to two digits and tm_year counts from 1900, so 5 March 2024 would read
    // "DATE: 05-Mar-2024".
    std::snprintf(today, sizeof today, "DATE: %02d-%s-%d", local.tm_mday, months[local.tm_mon], local.tm_year + 1900);
    EXPECT_EQ(stamp.text, today);
}

TEST_F(PageTools, TestLineByNumberElseReferenceElseNone)
{
    // The number wins when there is one, padded to five digits. Number 0 and a missing object both
    // fall back to the reference, and an empty reference to the fixed text.
    struct {
        int number; // -1: no number object at all
        const char* reference;
        const char* line;
    } const cases[] = {
        {123, "ZR-15-0007", "FOR TEST NUMBER: 00123"},
        {99999, "", "FOR TEST NUMBER: 99999"},
        {0, "ZR-15-0007", "FOR TEST REFERENCE: ZR-15-0007"},
        {-1, "ZR-15-0007", "FOR TEST REFERENCE: ZR-15-0007"},
        {0, "", "FOR TEST - NO TEST NUMBER"},
        {-1, "", "FOR TEST - NO TEST NUMBER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CVehicleReport report;
        if (c.number >= 0)
            report.SetTestNumber(Number(c.number));
        // This record has a test number of its own, 123, yet the cases without a report number
        // don't print it: the line goes by SetTestNumber alone.
        report.SetVehicleTest(TestWithRecord(c.reference));
        auto page = NewPage();
        report.PrintTestLine(page, 1.5, 0, 14);
        ASSERT_EQ(page->texts.size(), 1u);
        EXPECT_EQ(page->texts[0].text, c.line);
        EXPECT_EQ(page->texts[0].flags, 129u);
        EXPECT_EQ(page->texts[0].size, 14);
        EXPECT_DOUBLE_EQ(page->texts[0].row, 1.5);
    }
}

TEST_F(PageTools, FooterCarriesThePageLabel)
{
    CCompReport report;
    // The label is set as a number but kept as text, and the footer prints whatever was set last.
    report.SetPageLabel(12);
    EXPECT_EQ(report.GetPageLabel(), "12");
    auto page = NewPage();
    report.PrintPageFooter(page);
    ASSERT_EQ(page->texts.size(), 1u);
    EXPECT_EQ(page->texts[0].text, "PAGE: 12");
    EXPECT_DOUBLE_EQ(page->texts[0].row, 10.0);
    EXPECT_DOUBLE_EQ(page->texts[0].column, 0.0);
    EXPECT_EQ(page->texts[0].flags, 129u);
    EXPECT_EQ(page->texts[0].size, 10);
    // Centred on the printable width: ink around the middle, at ten inches.
    const auto ink = platform::print::test::FindInk(Dc().GetImage());
    ASSERT_FALSE(ink.Empty());
    // The printable area is 800 pixels wide, so its middle is 400. Column 0.0 is no left edge
    // here, because the flags centre the text.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 400, 6);
    // Row 10.0 at 100 pixels an inch is pixel 1000; the tolerance leaves room for the space above
    // the letters.
    EXPECT_NEAR(ink.top, 1000, 8);
}

TEST_F(PageTools, AReportWithNothingLoadedHasTheTitleAndEndPages)
{
    CVehicleReport vehicle;
    vehicle.SetVehicleTest(nullptr);
    // Setting a test adds no pages; the count stays at 0 until AddFixedPages, which answers the
    // new count.
    EXPECT_EQ(vehicle.GetPageCount(), 0);
    EXPECT_EQ(vehicle.AddFixedPages(), 2);
    vehicle.BuildSectionList();
    // The end page's code depends on the kind of report: 700 for vehicle and 800 for component.
    EXPECT_THAT(vehicle.GetSectionCodes(), ElementsAre("100", "700"));
    EXPECT_EQ(vehicle.GetDatabase()->GetDatabase(), 256);

    CCompReport component;
    component.SetComponentTest(nullptr);
    EXPECT_EQ(component.AddFixedPages(), 2);
    component.BuildSectionList();
    EXPECT_THAT(component.GetSectionCodes(), ElementsAre("100", "800"));
    EXPECT_EQ(component.GetDatabase()->GetDatabase(), 16);
    // Pages outside the list print nothing.
    for (int p : {0, 3, -1}) {
        auto page = NewPage();
        // The list holds two pages, so 3 is just past its end, while 0 and -1 come before the
        // first.
        component.AddSection(page, p);
        EXPECT_TRUE(page->texts.empty()) << p;
    }
}

TEST_F(PageTools, SectionCodesAndPageCountsByHand)
{
    // The index is appended to the digit with at least two places, not added to a hundred: '4'
    // with 100 gives "4100", where a sum would give 500.
    struct {
        char digit;
        int index;
        const char* code;
    } const codes[] = {{'4', 0, "400"}, {'4', 9, "409"}, {'4', 10, "410"}, {'6', 10, "610"},
                       {'7', 99, "799"}, {'5', 2, "502"}, {'4', 100, "4100"}};
    for (const auto& c : codes)
        EXPECT_EQ(CReports::SectionCode(c.digit, c.index), c.code);
    // A started page counts as a whole one: 21 entries at 20 a page need 2 pages, 40 still need 2,
    // and none need 0.
    struct {
        int n, perPage, pages;
    } const pages[] = {{0, 20, 0}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {39, 20, 2}, {40, 20, 2},
                       {41, 20, 3}, {0, 4, 0}, {3, 4, 1},   {4, 4, 1},   {5, 4, 2},   {13, 4, 4}};
    for (const auto& c : pages)
        EXPECT_EQ(CReports::PagesFor(c.n, c.perPage), c.pages) << c.n << " at " << c.perPage;
    // The first argument is the description and the second the code, which is used when the
    // description is empty.
    EXPECT_EQ(CReports::Coded("", "AB"), "AB");
    EXPECT_EQ(CReports::Coded("  ", "AB"), "  ") << "blanks are not empty";
    EXPECT_EQ(CReports::Coded("ALDERA", "71"), "ALDERA");
    EXPECT_EQ(CReports::Real(12.5), "12.50");
    EXPECT_EQ(CReports::Real(3), "3.00");
    // Rounding to two places gives zero but keeps the minus sign.
    EXPECT_EQ(CReports::Real(-0.004), "-0.00");
    EXPECT_EQ(CReports::Whole(-5), "-5");
}

// The texts of a page and each one's row against the row its predecessor answered.
void ExpectChained(const nestovar::test::CRecordingPage& page, std::size_t from, std::size_t to)
{
    // Starts one past from, since the first text has no predecessor in the range, and stops before
    // to. With 0 and 4 the texts 1, 2 and 3 are compared.
    for (std::size_t i = from + 1; i < to; ++i)
        EXPECT_DOUBLE_EQ(page.texts[i].row, page.texts[i - 1].next) << page.texts[i].text;
}

TEST_F(PageTools, TitleAndEndPagesNameTheDatabaseAndTheTest)
{
    CVehicleReport vehicle;
    vehicle.SetTestNumber(Number(101));
    vehicle.SetVehicleTest(TestWithRecord("ZR-23-V101"));
    auto title = NewPage();
    // Set before printing, because the page prints its own footer and the label is read there.
    vehicle.SetPageLabel(1);
    vehicle.PrintTitlePage(title);
    EXPECT_THAT(title->Texts(),
                ElementsAre("ZORVA", "VEHICLE DATABASE", "REPORT", "FOR TEST NUMBER: 00101", "PAGE: 1"));
    EXPECT_DOUBLE_EQ(title->texts[0].row, 2.0);
    // The range ends at 4 to leave out the footer, which has its fixed row instead of following
    // the text above.
    ExpectChained(*title, 0, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(title->texts[i].flags, 129u);
        EXPECT_EQ(title->texts[i].size, 16);
        EXPECT_DOUBLE_EQ(title->texts[i].column, 0.0);
    }

    // Given neither a test nor a number: the end page needs just the database name and the label.
    CCompReport component;
    component.SetPageLabel(9);
    auto end = NewPage();
    component.PrintEndPage(end);
    EXPECT_THAT(end->Texts(), ElementsAre("END", "of", "ZORVA", "COMPONENT DATABASE", "REPORT", "PAGE: 9"));
    EXPECT_DOUBLE_EQ(end->texts[0].row, 2.0);
    ExpectChained(*end, 0, 5);
    EXPECT_EQ(end->texts[1].flags, 129u);
    EXPECT_EQ(end->texts[1].size, 16);
}

TEST_F(PageTools, CoverPageWithItsTableOfContents)
{
    // The cover is laid out with and without a record line; without one the table keeps its
    // headings and both rules.
    for (const bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord);
        CVehicleReport report;
        report.SetTestNumber(Number(123));
        report.SetVehicleTest(withRecord ? TestWithRecord("ZR-15-0007") : std::make_shared<yq::CVehicleTest>());
        report.SetPageLabel(2);
        auto page = NewPage();
        const CReports::SCoverLine line{"ZR-15-0007", "DTNH22-99", "TRC", "FRONTAL NCAP"};
        report.PrintCoverPage(page, withRecord ? &line : nullptr);

        // The date is copied from the page after the six characters of "DATE: ", so this
        // comparison checks the prefix and the order of texts. The date itself is checked in the
        // date stamp test.
        std::vector<std::string> want = {"DATE: " + page->texts[0].text.substr(6),
                                         "U.S. VUX",
                                         "ZORVA",
                                         "HALVERN",
                                         "QUENDRAL",
                                         "SELECTION CRITERION",
                                         "VEHDB",
                                         "VERSION 4 DATA",
                                         "TABLE OF CONTENTS",
                                         "REFERENCE NUMBER",
                                         "CONTRACT NUMBER",
                                         "TEST PERFORMER",
                                         "TEST TITLE"};
        if (withRecord)
            want.insert(want.end(), {"ZR-15-0007", "DTNH22-99", "TRC", "FRONTAL NCAP"});
        want.push_back("PAGE: 2");
        EXPECT_EQ(page->Texts(), want);

        const auto& t = page->texts;
        // Texts 1 to 8 are the centred block, each placed from the row its predecessor answered
        // plus a gap. Texts 9 to 12 are the column headings and 13 to 16 the record's values, when
        // there are any.
        EXPECT_DOUBLE_EQ(t[1].row, t[0].next + 0.15);
        ExpectChained(*page, 1, 5);
        EXPECT_DOUBLE_EQ(t[5].row, t[4].next + 0.5);
        EXPECT_DOUBLE_EQ(t[6].row, t[5].next);
        EXPECT_DOUBLE_EQ(t[7].row, t[6].next + 0.5);
        EXPECT_DOUBLE_EQ(t[8].row, t[7].next + 0.75);
        for (std::size_t i = 1; i <= 8; ++i) {
            EXPECT_EQ(t[i].flags, 129u) << t[i].text;
            EXPECT_EQ(t[i].size, i == 8 ? 12 : 14) << t[i].text;
        }
        ASSERT_EQ(page->lines.size(), 2u);
        const double rule = t[8].next + 0.15;
        EXPECT_DOUBLE_EQ(page->lines[0].y1, rule);
        EXPECT_DOUBLE_EQ(page->lines[0].y2, rule);
        EXPECT_DOUBLE_EQ(page->lines[0].x1, 0.0);
        // The rule is drawn to 8.5 inches, the width of letter paper, while the printable area is
        // 8 inches wide.
        EXPECT_DOUBLE_EQ(page->lines[0].x2, 8.5);
        EXPECT_EQ(page->lines[0].pen, 1);
        EXPECT_EQ(page->lines[0].flags, 0u);
        const double columns[] = {0, 2, 4, 6};
        for (std::size_t i = 0; i < 4; ++i) {
            // The four headings share one row instead of following one another, and differ just in
            // their column.
            EXPECT_DOUBLE_EQ(t[9 + i].row, rule + 0.15);
            EXPECT_DOUBLE_EQ(t[9 + i].column, columns[i]);
            EXPECT_EQ(t[9 + i].flags, 1u);
            EXPECT_EQ(t[9 + i].size, 10);
        }
        // The closing rule lies 0.15 inch below the last table row. Without a record that is the
        // headings; otherwise the value row starts here and the position is taken again from text
        // 16.
        double last = t[12].next + 0.15;
        if (withRecord) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_DOUBLE_EQ(t[13 + i].row, last);
                EXPECT_DOUBLE_EQ(t[13 + i].column, columns[i]);
                EXPECT_EQ(t[13 + i].flags, 4u);
                EXPECT_EQ(t[13 + i].size, 10);
            }
            last = t[16].next + 0.15;
        }
        EXPECT_DOUBLE_EQ(page->lines[1].y1, last);
        // No test line on the cover.
        EXPECT_EQ(page->Find("FOR TEST NUMBER: 00123"), nullptr);
    }
}

TEST_F(PageTools, CoverLineTakesThePerformerCodeWithoutItsDescription)
{
    auto test = TestWithRecord("ZR-1", "");
    // The performer is the description when there is one and the code otherwise, as the next case
    // shows with the same code.
    EXPECT_EQ(CReports::CoverLineOf(*test->GetTest()).performer, "TRC");
    test = TestWithRecord("ZR-1", "TRANSPORTATION RESEARCH CENTER");
    EXPECT_EQ(CReports::CoverLineOf(*test->GetTest()).performer, "TRANSPORTATION RESEARCH CENTER");
    EXPECT_EQ(CReports::CoverLineOf(*test->GetTest()).reference, "ZR-1");
    EXPECT_EQ(CReports::CoverLineOf(*test->GetTest()).contract, "DTNH22-99");
    EXPECT_EQ(CReports::CoverLineOf(*test->GetTest()).title, "FRONTAL NCAP");
}

} // namespace
