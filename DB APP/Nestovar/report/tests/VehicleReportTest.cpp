// The vehicle test report: its section list, its page count and the content and geometry of its pages.
#include "DB APP/Nestovar/report/VehicleReport.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include <gmock/gmock.h>

using nestovar::CVehicleReport;
using nestovar::test::CRecordingPage;
using nestovar::test::ReportFixture;
using nestovar::test::SText;
using testing::ElementsAreArray;

namespace {

// A vehicle test of so many vehicles, restraints and curves, with or without its test record.
std::shared_ptr<yq::CVehicleTest> MakeTest(bool record, int vehicles, int restraints, int curves)
{
    // The lists are filled whatever the record flag says, so a test without its record can still
    // have vehicle, restraint and curve pages.
    auto test = std::make_shared<yq::CVehicleTest>();
    if (record) {
        auto t = std::make_shared<yq::veh::CTest>();
        t->SetTestNumber(123);
        t->SetTITLE("FRONTAL NCAP TEST");
        t->SetTSTREF("ZR-15-0007");
        t->SetCONNO("DTNH22-99");
        t->SetTSTPRF("TRC");
        // The performer has a code but an empty description, while the configuration below has
        // both. One page can then show the two outcomes: the performer prints as the code "TRC",
        // the configuration as its description and not as "VTB".
        t->SetTSTPRFD("");
        t->SetTSTCFN("VTB");
        t->SetTSTCFND("VEHICLE INTO BARRIER");
        // std::tm counts months from 0 and years from 1900, so day 7, month 0 and year 115 stand
        // for 07-JAN-2015, the text TestInformationPage expects. The braces zero the fields that
        // are not set.
        t->SetTSTDAT([] {
            std::tm d{};
            d.tm_mday = 7;
            d.tm_mon = 0;
            d.tm_year = 115;
            return d;
        }());
        // A speed with one decimal shows the padding to two: it must print as "56.30", while the
        // angle, point, offset and temperature below print as whole numbers.
        t->SetCLSSPD(56.3);
        t->SetIMPANG(30);
        t->SetIMPPNT(1450);
        t->SetOFFSET(-12);
        t->SetTEMP(21);
        t->SetTSTCOM("NONE");
        test->SetTest(t);
    }
    // Numbers start at 1 and list places at 0, so the vehicle at place 0 has VEHNO 1 and the VIN
    // "VIN1".
    for (int i = 0; i < vehicles; ++i) {
        auto v = std::make_shared<yq::veh::CVehicle>();
        v->SetVEHNO(i + 1);
        v->SetVIN("VIN" + std::to_string(i + 1));
        v->SetMAKE("71");
        // The first vehicle has no make description and must print its code "71"; the later ones
        // print "ALDERA".
        v->SetMAKED(i == 0 ? "" : "ALDERA");
        v->SetYEAR(2015);
        v->SetENGDSP(2.5);
        // Each damage point that is set has its own value, so a value printed beside the wrong
        // label shows up in VehiclePage.
        v->SetDPD1(11);
        v->SetDPD2(22);
        v->SetDPD6(66);
        test->AddVehicle(v);
    }
    // RSTNO runs from 1 across the whole list. RestraintNumbers reads it back from a page to tell
    // which records landed there.
    for (int i = 0; i < restraints; ++i) {
        auto r = std::make_shared<yq::veh::CRestraint>();
        r->SetVEHNO(1);
        r->SetRSTNO(i + 1);
        r->SetOCCLOC("01");
        r->SetRSTTYPD("THREE POINT BELT");
        test->AddRestraint(r);
    }
    for (int i = 0; i < curves; ++i) {
        auto c = std::make_shared<yq::veh::CInstrumentation>();
        c->SetCURNO(i + 1);
        c->SetVEHNO(1);
        c->SetSENTYP("AC");
        // As with the make, only the first curve lacks the description, so its row shows "AC" and
        // the rows after it "ACCELEROMETER".
        c->SetSENTYPD(i == 0 ? "" : "ACCELEROMETER");
        c->SetSENLOC("01");
        c->SetSENATT("HDCG");
        c->SetXUNITS("SEC");
        c->SetAXIS("XG");
        c->SetINSCOM("CURVE " + std::to_string(i + 1));
        test->AddInstrumentation(c);
    }
    return test;
}

// Gives a report ready to print. BuildSectionList runs last, once the test is in place, because
// the codes depend on the record and on the lengths of its lists. The default number equals the
// one in MakeTest's record; the number is also set apart from the record, so a test without one
// still has a number to print.
std::unique_ptr<CVehicleReport> Loaded(const std::shared_ptr<yq::CVehicleTest>& test, int number = 123)
{
    auto report = std::make_unique<CVehicleReport>();
    auto n = std::make_shared<yq::CTestNumber>();
    n->SetTestNumber(number);
    report->SetTestNumber(n);
    report->SetVehicleTest(test);
    report->AddFixedPages();
    report->BuildSectionList();
    return report;
}

// Print takes a page number counted from 1, and PrintCode finds that number from a section code,
// so most tests need not know where a section falls in the list.
class VehicleReport : public ReportFixture {
protected:
    // Page p of the report, printed on a recording page.
    std::shared_ptr<CRecordingPage> Print(CVehicleReport& report, int p)
    {
        // A page of its own for each call keeps the recorded texts, lines and boxes to a single
        // section, which the index and size checks rely on.
        auto page = NewPage();
        report.AddSection(page, p);
        return page;
    }
    // The page of the code.
    std::shared_ptr<CRecordingPage> PrintCode(CVehicleReport& report, const std::string& code)
    {
        // The place of a code in the list gives its page: in 100, 500, 700 the code 500 is at
        // place 1 and so on page 2.
        const auto& codes = report.GetSectionCodes();
        const auto it = std::find(codes.begin(), codes.end(), code);
        // An ASSERT would not compile here, as it returns without a value from a function that has
        // one. A missing code is therefore recorded as a failure, and printing goes on with the
        // number after the last page.
        EXPECT_NE(it, codes.end()) << code;
        return Print(report, static_cast<int>(it - codes.begin()) + 1);
    }
};

// Code 100 opens and 700 closes every list. 200 and 300 need the test record, and the 400s, 500s
// and 600s hold one vehicle, up to four restraints and up to twenty curves a page. Five restraints
// thus need 500 and 501, and 21 curves need 600 and 601.
TEST_F(VehicleReport, SectionListsAndPageCounts)
{
    // The counts sit at the page limits: 4 restraints and 20 curves just fill one page each, 40
    // curves fill two and 41 open a third. Eleven vehicles take the suffix past one digit, from
    // 409 to 410.
    struct {
        bool record;
        int vehicles, restraints, curves;
        std::vector<std::string> codes;
    } const cases[] = {
        {true, 2, 5, 21, {"100", "200", "300", "400", "401", "500", "501", "600", "601", "700"}},
        {true, 0, 0, 0, {"100", "200", "300", "700"}},
        {false, 2, 5, 21, {"100", "400", "401", "500", "501", "600", "601", "700"}},
        {true, 11, 0, 0, {"100", "200", "300", "400", "401", "402", "403", "404", "405", "406", "407", "408", "409",
                          "410", "700"}},
        {false, 0, 4, 20, {"100", "500", "600", "700"}},
        {false, 0, 9, 40, {"100", "500", "501", "502", "600", "601", "700"}},
        {false, 0, 13, 41, {"100", "500", "501", "502", "503", "600", "601", "602", "700"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << " " << c.vehicles << " " << c.restraints << " " << c.curves);
        const auto report = Loaded(MakeTest(c.record, c.vehicles, c.restraints, c.curves));
        EXPECT_THAT(report->GetSectionCodes(), ElementsAreArray(c.codes));
        // Each code stands for exactly one page, so the count must agree with the list.
        EXPECT_EQ(report->GetPageCount(), static_cast<int>(c.codes.size()));
        EXPECT_EQ(report->HasCoverPage(), c.record);
        // The reference comes from the test record and is empty without it, just as the cover page
        // is then missing.
        EXPECT_EQ(report->GetTestReference(), c.record ? "ZR-15-0007" : "");
    }
}

TEST_F(VehicleReport, EveryListedPageEndsWithItsFooter)
{
    // These counts give ten pages with each kind of section among them, and two pages each for
    // vehicles, restraints and curves.
    const auto report = Loaded(MakeTest(true, 2, 5, 21));
    for (int p = 1; p <= report->GetPageCount(); ++p) {
        // Pages count from 1 and the vector from 0, hence the minus one; the trace names the
        // section that failed.
        SCOPED_TRACE(report->GetSectionCodes()[static_cast<std::size_t>(p - 1)]);
        const auto page = Print(*report, p);
        // Calling back() on an empty vector is undefined, so an empty page has to end the test
        // here.
        ASSERT_FALSE(page->texts.empty());
        // The footer must be the last text recorded. A section that prints anything after it fails
        // here.
        EXPECT_EQ(page->texts.back().text, "PAGE: " + std::to_string(p));
        // Pages other than the title, cover and end pages name the test.
        if (p >= 3 && p < report->GetPageCount()) {
            // The test number is padded with zeros to five digits, so 123 becomes 00123.
            EXPECT_NE(page->Find("FOR TEST NUMBER: 00123"), nullptr);
        }
    }
}

TEST_F(VehicleReport, WithoutATestRecordTheTestLineNamesTheNumberAlone)
{
    // With no record in the test, the number can come only from the one handed to Loaded. 77
    // differs from the default 123, so a number taken from elsewhere would show.
    const auto report = Loaded(MakeTest(false, 1, 0, 0), 77);
    const auto page = PrintCode(*report, "400");
    EXPECT_NE(page->Find("FOR TEST NUMBER: 00077"), nullptr);
}

TEST_F(VehicleReport, TestInformationPage)
{
    // Empty lists leave the codes 100, 200, 300 and 700. That puts this section on page 3, as the
    // footer check at the end expects, and makes the total of curves 0.
    const auto report = Loaded(MakeTest(true, 0, 0, 0));
    const auto page = PrintCode(*report, "300");
    const auto& t = page->texts;
    // Guards the fixed indices used on the heading texts below.
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[1].text, "TEST INFORMATION");
    // Rows are checked against the next row answered by an earlier text and not against fixed
    // numbers, so the expectations hold whatever height the font gives a line.
    EXPECT_DOUBLE_EQ(t[1].row, t[0].next + 0.15);
    EXPECT_EQ(t[1].flags, 129u);
    EXPECT_EQ(t[1].size, 14);
    EXPECT_EQ(t[2].text, "FOR TEST NUMBER: 00123");
    EXPECT_DOUBLE_EQ(t[2].row, t[1].next);
    ASSERT_EQ(page->lines.size(), 2u);
    EXPECT_DOUBLE_EQ(page->lines[0].y1, t[2].next + 0.5);

    struct {
        const char* label;
        double column;
        const char* value;
    } const pairs[] = {
        {"Test Title:", 0, "FRONTAL NCAP TEST"},
        {"Test Date:", 0, "07-JAN-2015"},
        {"Test Reference Number:", 4, "ZR-15-0007"},
        {"Test Number:", 0, "00123"},
        {"Contract Number:", 4, "DTNH22-99"},
        {"Test Performer:", 0, "TRC"}, // no description: the code
        {"Test Configuration:", 0, "VEHICLE INTO BARRIER"},
        {"Closing Speed:", 0, "56.30"},
        {"Impact Angle:", 4, "30"},
        {"Impact Point:", 0, "1450"},
        {"Offset Distance:", 4, "-12"},
        {"Ambient Temperature:", 0, "21"},
        {"Total Curves:", 0, "0"},
        {"Test Comments:", 0, "NONE"},
    };
    // A value stands two units right of its label on the same row: labels in column 0 have their
    // values at 2, and labels in column 4 at 6.
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.label);
        const SText* label = page->Find(p.label);
        const SText* value = page->After(p.label);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text, p.value);
        EXPECT_DOUBLE_EQ(label->column, p.column);
        EXPECT_DOUBLE_EQ(value->column, p.column + 2);
        EXPECT_DOUBLE_EQ(value->row, label->row);
        EXPECT_EQ(label->flags, 1u);
        EXPECT_EQ(value->flags, 4u);
        EXPECT_EQ(label->size, 12);
        EXPECT_EQ(value->size, 12);
    }
    // Rows: the first 0.25 below the rule, each next 0.25 below the row the last value answered.
    EXPECT_DOUBLE_EQ(page->Find("Test Title:")->row, page->lines[0].y1 + 0.25);
    // The date shares its row with the reference number in column 4. The row after it therefore
    // hangs from the reference number's value, the last one printed on that row.
    EXPECT_DOUBLE_EQ(page->Find("Test Date:")->row, page->After("Test Title:")->next + 0.25);
    EXPECT_DOUBLE_EQ(page->Find("Test Number:")->row, page->After("Test Reference Number:")->next + 0.25);
    // Empty values print nothing, with flags 0, and keep their place.
    const SText* objectives = page->After("Test Objectives:");
    EXPECT_EQ(objectives->text, "");
    EXPECT_EQ(objectives->flags, 0u);
    // An empty value still uses up its row. Were it skipped, the closing speed would move up
    // beside or onto the objectives.
    EXPECT_GT(page->Find("Closing Speed:")->row, page->Find("Test Objectives:")->next + 0.2);
    EXPECT_DOUBLE_EQ(page->lines[1].y1, page->After("Test Comments:")->next + 0.25);
    EXPECT_EQ(t.back().text, "PAGE: 3");
}

TEST_F(VehicleReport, VehiclePage)
{
    // Two vehicles give the codes 400 and 401, one page each, in list order.
    const auto report = Loaded(MakeTest(true, 2, 0, 0));
    const auto first = PrintCode(*report, "400");
    EXPECT_EQ(first->texts[1].text, "VEHICLE INFORMATION");
    ASSERT_EQ(first->lines.size(), 2u);
    // The first rule is the origin of the page body; the rows below are measured from it or from
    // one another.
    const double rule = first->lines[0].y1;
    EXPECT_DOUBLE_EQ(rule, first->texts[2].next + 0.15);
    const SText* vin = first->Find("Vehicle Identificaiton Number:");
    ASSERT_NE(vin, nullptr);
    EXPECT_DOUBLE_EQ(vin->row, rule + 0.07);
    EXPECT_DOUBLE_EQ(vin->column, 0.0);
    EXPECT_EQ(first->After("Vehicle Identificaiton Number:")->text, "VIN1");
    EXPECT_DOUBLE_EQ(first->After("Vehicle Identificaiton Number:")->column, 4.0);
    EXPECT_DOUBLE_EQ(first->Find("Make:")->row, first->After("Vehicle Identificaiton Number:")->next + 0.07);
    EXPECT_EQ(first->After("Make:")->text, "71"); // MAKED empty: MAKE
    EXPECT_EQ(first->After("Year:")->text, "2015");
    EXPECT_EQ(first->After("Engine Displacement:")->text, "2.50");
    // MakeTest sets neither the speed nor the pillar engagement, so these two lines fix what an
    // untouched field prints.
    EXPECT_EQ(first->After("Vehicle Speed:")->text, "0.00");
    EXPECT_EQ(first->After("A-Pillar Engagement")->text, "UN");
    // The two-line label holds its value on its second line.
    const SText* second = first->Find("Center of Gravity Axis:");
    ASSERT_NE(second, nullptr);
    // The first line of the label has no value of its own, and the second starts directly on the
    // row that the first one answered.
    EXPECT_DOUBLE_EQ(second->row, first->Find("Distance Between Center of Damage Area and")->next);
    EXPECT_DOUBLE_EQ(first->After("Center of Gravity Axis:")->column, 4.0);
    // Damage points: 1, 3, 5 on a row, 2, 4, 6 below, each value just right of its label.
    const SText* p1 = first->Find("Point Number 1:");
    const SText* p2 = first->Find("Point Number 2:");
    const SText* p5 = first->Find("Point Number 5:");
    // These pointers are read right away, so a missing label must stop the test before that.
    ASSERT_TRUE(p1 && p2 && p5);
    EXPECT_DOUBLE_EQ(p1->row, first->Find("Damage Profile Distances:")->next + 0.05);
    EXPECT_DOUBLE_EQ(p5->row, p1->row);
    EXPECT_DOUBLE_EQ(p5->column, 5.5);
    // The lower row of points hangs from the value of point 5, the last one printed on the upper
    // row.
    EXPECT_DOUBLE_EQ(p2->row, first->After("Point Number 5:")->next + 0.05);
    EXPECT_DOUBLE_EQ(first->Find("Point Number 4:")->column, 3.5);
    EXPECT_EQ(first->After("Point Number 1:")->text, "11");
    EXPECT_EQ(first->After("Point Number 2:")->text, "22");
    EXPECT_EQ(first->After("Point Number 6:")->text, "66");
    // The value follows the printed width of its label, which depends on the font, so the column
    // is held to a range, 1.5 to 2.1, and not to one number.
    const double valueColumn = first->After("Point Number 1:")->column;
    EXPECT_GT(valueColumn, 0.5 + 1.0);
    EXPECT_LT(valueColumn, 0.5 + 1.6);
    EXPECT_DOUBLE_EQ(first->Find("Angle of Moving Test Cart:")->row, first->After("Point Number 6:")->next + 0.07);
    EXPECT_DOUBLE_EQ(first->lines[1].y1, first->After("Vehicle Orientation on Moving Cart:")->next + 0.07);
    // The page stays above its footer.
    EXPECT_LT(first->lines[1].y1, 10.0);

    const auto other = PrintCode(*report, "401");
    EXPECT_EQ(other->After("Make:")->text, "ALDERA");
    EXPECT_EQ(other->After("Vehicle Identificaiton Number:")->text, "VIN2");
    // An index outside the list prints the labels with empty values.
    auto none = NewPage();
    // No section code leads to a vehicle that is not in the list, so the print method is called
    // directly, with index 5 for a list of two.
    report->PrintVehicleInformation(none, 5);
    EXPECT_EQ(none->After("Make:")->text, "");
    EXPECT_EQ(none->After("Make:")->flags, 0u);
    EXPECT_NE(none->Find("Vehicle Orientation on Moving Cart:"), nullptr);

    // A description of blanks only is not empty: it prints as a value of blanks
    // (nothing, flags 0), not as the code.
    auto blanks = MakeTest(true, 2, 0, 0);
    // Place 1 is the second vehicle, whose page is 401. Only its make changes, from "ALDERA" to
    // three blanks.
    blanks->GetVehicles()[1]->SetMAKED("   ");
    const auto blank = PrintCode(*Loaded(blanks), "401");
    EXPECT_EQ(blank->After("Make:")->text, "");
    EXPECT_EQ(blank->After("Make:")->flags, 0u);
}

// The restraint numbers a restraint page shows, in the order printed ("" for an empty place).
std::vector<std::string> RestraintNumbers(const CRecordingPage& page)
{
    // A number is the text recorded straight after its label, so the function relies on each value
    // being printed right behind its label, even an empty one.
    std::vector<std::string> numbers;
    // The bound is written as i + 1 < size because the body reads the following text. With size()
    // - 1 an unsigned zero would wrap on an empty page.
    for (std::size_t i = 0; i + 1 < page.texts.size(); ++i)
        if (page.texts[i].text == "Restraint Number:")
            numbers.push_back(page.texts[i + 1].text);
    return numbers;
}

TEST_F(VehicleReport, RestraintPagesOfFourInTwoFramedBlocks)
{
    {
        // Three restraints fill the first block and half of the second; the open place still
        // prints its labels, with an empty number.
        const auto report = Loaded(MakeTest(false, 0, 3, 0));
        const auto page = PrintCode(*report, "500");
        EXPECT_THAT(RestraintNumbers(*page), ElementsAreArray({"1", "2", "3", ""}));
        const double top = page->Find("FOR TEST NUMBER: 00123")->next + 0.15;
        // Each block adds one box and one divider line, so three restraints give two of each.
        ASSERT_EQ(page->boxes.size(), 2u);
        ASSERT_EQ(page->lines.size(), 2u);
        EXPECT_DOUBLE_EQ(page->boxes[0].top, top);
        EXPECT_DOUBLE_EQ(page->boxes[0].left, 0.0);
        EXPECT_DOUBLE_EQ(page->boxes[0].right, 8.0);
        EXPECT_DOUBLE_EQ(page->boxes[0].bottom, top + 4.0);
        // The second box starts at the same top as the first and not below it: it frames both
        // blocks, from top to top + 8.
        EXPECT_DOUBLE_EQ(page->boxes[1].top, top);
        EXPECT_DOUBLE_EQ(page->boxes[1].bottom, top + 8.0);
        EXPECT_EQ(page->boxes[0].fill, 0u);
        EXPECT_DOUBLE_EQ(page->lines[1].x1, 3.96);
        EXPECT_DOUBLE_EQ(page->lines[1].y1, top);
        EXPECT_DOUBLE_EQ(page->lines[1].y2, top + 8.0);
        // Rows half an inch apart; the left restraint at 0.04, the right at 4.
        const SText* vehicle = page->Find("Vehicle Containing Restraint:");
        // Seven rows lie at multiples of half an inch, from top + 0.5 to the comments at top +
        // 3.5, which leaves half an inch before the block's edge at top + 4.
        EXPECT_DOUBLE_EQ(vehicle->row, top + 0.5);
        EXPECT_DOUBLE_EQ(vehicle->column, 0.04);
        EXPECT_DOUBLE_EQ(page->Find("Occupant Seating Postion:")->row, top + 1.0);
        EXPECT_DOUBLE_EQ(page->Find("Restraint Comments:")->row, top + 3.5);
        const SText* value = page->After("Vehicle Containing Restraint:");
        EXPECT_EQ(value->text, "1");
        EXPECT_EQ(value->flags, 4u);
        // The column depends on the measured label width, hence the wide tolerance.
        EXPECT_NEAR(value->column, 0.04 + 2.4, 0.5);
        EXPECT_EQ(page->texts.back().text, "PAGE: 2");
    }
    {
        // Two restraints fit one block, so the second box and its divider must not appear and no
        // empty places are listed.
        const auto report = Loaded(MakeTest(false, 0, 2, 0));
        const auto page = PrintCode(*report, "500");
        EXPECT_THAT(RestraintNumbers(*page), ElementsAreArray({"1", "2"}));
        EXPECT_EQ(page->boxes.size(), 1u);
        EXPECT_EQ(page->lines.size(), 1u);
    }
    {
        // Nine restraints split into 4, 4 and 1. An empty place only completes a pair already
        // begun: the last page lists "9" and one blank, not three.
        const auto report = Loaded(MakeTest(false, 0, 9, 0));
        EXPECT_THAT(RestraintNumbers(*PrintCode(*report, "500")), ElementsAreArray({"1", "2", "3", "4"}));
        EXPECT_THAT(RestraintNumbers(*PrintCode(*report, "501")), ElementsAreArray({"5", "6", "7", "8"}));
        EXPECT_THAT(RestraintNumbers(*PrintCode(*report, "502")), ElementsAreArray({"9", ""}));
    }
}

TEST_F(VehicleReport, RestraintPagesAfterTheThirdPrintTheirRestraints)
{
    // Page n of the restraints, counted from 0, starts with record 4n + 1, so 503 starts with 13
    // and 504 holds the last two, 17 and 18. After page 100 and the pages 500 to 503, 504 is the
    // sixth page.
    const auto report = Loaded(MakeTest(false, 0, 18, 0));
    EXPECT_THAT(RestraintNumbers(*PrintCode(*report, "503")), ElementsAreArray({"13", "14", "15", "16"}));
    const auto last = PrintCode(*report, "504");
    EXPECT_THAT(RestraintNumbers(*last), ElementsAreArray({"17", "18"}));
    EXPECT_EQ(last->texts.back().text, "PAGE: 6");
}

TEST_F(VehicleReport, RecordsPastTheHundredthPrintTheirPages)
{
    // Four fixed sections and 101 vehicles make 105 codes. The vehicle codes start at place 3, so
    // place 102 holds vehicle index 99 as 499 and place 103 index 100 as 4100: the suffix grows a
    // digit and does not run into the 500s. Place 103 is page 104.
    const auto report = Loaded(MakeTest(true, 101, 0, 0));
    const auto& codes = report->GetSectionCodes();
    ASSERT_EQ(codes.size(), 105u);
    EXPECT_EQ(codes[102], "499");
    EXPECT_EQ(codes[103], "4100");
    const auto page = Print(*report, 104);
    EXPECT_EQ(page->After("Vehicle Identificaiton Number:")->text, "VIN101");
    EXPECT_EQ(page->texts.back().text, "PAGE: 104");
}

// The curve numbers of an instrumentation page, in order.
std::vector<std::string> CurveNumbers(const CRecordingPage& page)
{
    std::vector<std::string> numbers;
    // A curve number is known only by its column, 0.2, compared with a small tolerance because
    // columns are doubles. Any other text printed in that column would be counted as a curve.
    for (const SText& t : page.texts)
        if (std::abs(t.column - 0.2) < 1e-9)
            numbers.push_back(t.text);
    return numbers;
}

TEST_F(VehicleReport, InstrumentationTablesOfTwentyFramedRows)
{
    auto test = MakeTest(false, 0, 0, 21);
    // Place 3 holds curve 4. The empty entry still counts towards the twenty of its page, so the
    // first page has 19 rows and curve 21 stays alone on the second.
    test->GetInstrumentationList()[3].reset(); // an empty entry takes no row
    const auto report = Loaded(test);
    const auto page = PrintCode(*report, "600");
    EXPECT_EQ(page->texts[1].text, "INSTRUMENTATION INFORMATION");
    std::vector<std::string> want;
    // Expected numbers are padded to three digits: 7 becomes 007 and 12 becomes 012.
    for (int i = 1; i <= 20; ++i)
        if (i != 4)
            want.push_back((i < 10 ? "00" : "0") + std::to_string(i));
    EXPECT_EQ(CurveNumbers(*page), want);
    ASSERT_EQ(page->boxes.size(), 19u);
    const double top = page->Find("Comments")->next + 0.15;
    EXPECT_DOUBLE_EQ(page->Find("Comments")->row, page->Find("Instrumentation")->next);
    EXPECT_DOUBLE_EQ(page->Find("Curve")->row, page->lines[0].y1 + 0.25);
    EXPECT_DOUBLE_EQ(page->Find("Loaction")->column, 3.4);
    EXPECT_DOUBLE_EQ(page->Find("UNITS")->column, 4.7);
    EXPECT_DOUBLE_EQ(page->boxes[0].top, top);
    // Neighbouring frames share an edge, so a row that grows pushes down all rows below it.
    for (std::size_t i = 1; i < page->boxes.size(); ++i)
        EXPECT_DOUBLE_EQ(page->boxes[i].top, page->boxes[i - 1].bottom);
    EXPECT_LT(page->boxes.back().bottom, 10.0);
    // The row of curve 001 serves as the key for its other cells, which are looked up by column on
    // that same row.
    const SText* curve = page->Find("001");
    EXPECT_DOUBLE_EQ(curve->row, top + 0.1);
    EXPECT_EQ(curve->flags, 4u);
    EXPECT_EQ(curve->size, 10);
    EXPECT_EQ(page->At(curve->row, 1.2)->text, "AC"); // SENTYPD empty: SENTYP
    EXPECT_EQ(page->At(curve->row, 0.8)->text, "1");
    EXPECT_EQ(page->At(curve->row, 3.4)->text, "01");
    EXPECT_EQ(page->At(curve->row, 4.0)->text, "HDCG");
    EXPECT_EQ(page->At(curve->row, 4.8)->text, "SEC");
    EXPECT_EQ(page->At(curve->row, 5.2)->text, "XG");
    const SText* comment = page->At(curve->row, 5.5);
    EXPECT_EQ(comment->text, "CURVE 1");
    EXPECT_EQ(comment->flags, 516u);
    // The frame keeps 0.1 free above the text and 0.1 below it.
    EXPECT_DOUBLE_EQ(page->boxes[0].bottom, comment->next + 0.1);
    EXPECT_EQ(page->At(page->Find("002")->row, 1.2)->text, "ACCELEROMETER");

    const auto second = PrintCode(*report, "601");
    EXPECT_THAT(CurveNumbers(*second), ElementsAreArray({"021"}));
    EXPECT_EQ(second->boxes.size(), 1u);
}

// Long texts wrap inside their columns, and each frame holds the tallest cell
// of its row, so that texts of neighbouring cells and rows never run into each
// other; a description of blanks prints nothing, not the code.
TEST_F(VehicleReport, LongTextsWrapInsideTheirColumnsAndFramesHoldTheTallestCell)
{
    const std::string sensor = "TRIAXIAL ANGULAR RATE SENSOR OF THE HEAD, MOUNTED IN THE SKULL CAP";
    const std::string comment = "THE BELT WEBBING WAS FOUND TWISTED AT THE D-RING BEFORE THE TEST AND WAS LEFT SO ON "
                                "PURPOSE; THE RETRACTOR LOCKED AT 12 MS AND THE WEBBING PAID OUT 40 MM AFTER THAT";
    // Two restraints keep the page to one block, and the third curve gives a row below the tall
    // one, to show that it moves down.
    auto test = MakeTest(false, 0, 2, 3);
    test->GetInstrumentationList()[1]->SetSENTYPD(sensor);
    test->GetInstrumentationList()[2]->SetSENTYPD("   ");
    test->GetRestraints()[0]->SetRSTCOM(comment);
    const auto report = Loaded(test);

    const auto table = PrintCode(*report, "600");
    ASSERT_EQ(table->boxes.size(), 3u);
    const SText* one = table->At(table->Find("001")->row, 1.2);
    const SText* two = table->At(table->Find("002")->row, 1.2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(two->text, sensor);
    // The first row's "AC" takes a single line, so its height is the measure for the wrapped text.
    const double line = one->next - one->row;
    EXPECT_GT(two->next - two->row, 2.5 * line) << "three lines or more";
    // The next column starts at 3.4, and the wrapped text must leave a gap of at least 0.05 before
    // it.
    EXPECT_LE(two->right, 3.4 - 0.05) << "inside its column, left of the next one";
    EXPECT_DOUBLE_EQ(table->boxes[1].bottom, two->next + 0.1);
    EXPECT_DOUBLE_EQ(table->boxes[2].top, table->boxes[1].bottom);
    EXPECT_DOUBLE_EQ(table->Find("003")->row, table->boxes[2].top + 0.1);
    const SText* blank = table->At(table->Find("003")->row, 1.2);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->text, "");
    EXPECT_EQ(blank->flags, 0u);

    const auto restraints = PrintCode(*report, "500");
    const SText* left = restraints->After("Restraint Comments:");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text, comment);
    EXPECT_LE(left->right, 3.9) << "wrapped before the divider";
    const double top = restraints->boxes[0].top;
    // The block is normally 4 high. A longer comment moves its lower edge to the end of the text,
    // and the divider must reach down just as far.
    EXPECT_GT(left->next, top + 4.0) << "taller than the block's rows";
    EXPECT_DOUBLE_EQ(restraints->boxes[0].bottom, left->next);
    EXPECT_DOUBLE_EQ(restraints->lines.back().y2, left->next); // the divider
}

} // namespace
