// The biomechanics test report: its section list with and without extra comments, and the content and geometry of its pages.
#include "DB APP/Nestovar/report/BioReports.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include <gmock/gmock.h>

using nestovar::CBioReports;
using nestovar::test::CRecordingPage;
using nestovar::test::ReportFixture;
using nestovar::test::SText;
using testing::ElementsAreArray;

namespace {

// Describes which records MakeTest puts into a test and how many. The defaults give a test record
// and both occupants but no restraints or curves, so MakeTest({}) yields the pages 100 to 500 and
// an end page. The members are filled by position in the tests: {false, false, false, 8, 41} is
// eight restraints and forty-one curves with nothing else.
struct SShape {
    bool record{true};
    bool biological{true};
    bool dummy{true};
    int restraints{0};
    int curves{0};
};

// Sets only the parts the shape asks for, so a false flag leaves that record unset instead of
// adding an empty one. The section lists rely on this, because a missing record has to remove its
// page. The values are chosen for how they print, and the tests below compare the printed text
// literally.
std::shared_ptr<yq::CBioTest> MakeTest(const SShape& shape)
{
    auto test = std::make_shared<yq::CBioTest>();
    if (shape.record) {
        auto t = std::make_shared<yq::bio::CTest>();
        t->SetTestNumber(201);
        t->SetTITLE("FRONTAL SLED TEST");
        t->SetTSTREF("ZB-23-0201");
        t->SetCONNO("DTNH22-01");
        t->SetTSTPRF("TRC");
        // An empty description beside a filled code makes the page show the code "TRC". The
        // configuration below has both, and there the description "SLED" is shown instead of
        // "SLD".
        t->SetTSTPRFD("");
        t->SetTSTCFN("SLD");
        t->SetTSTCFND("SLED");
        t->SetCLSSPD(5);
        t->SetIMPANG(15);
        t->SetOCCTYP("H3");
        t->SetOCCTYPD("HYBRID III");
        test->SetTest(t);
    }
    if (shape.biological) {
        auto b = std::make_shared<yq::bio::CBiologicalOccupant>();
        b->SetBOCCLOC("01");
        b->SetBOCCLOCD("LEFT FRONT SEAT");
        b->SetBOCCSEX("M");
        b->SetBOCCOM("BIOLOGICAL");
        test->SetBiologicalOccupant(b);
    }
    if (shape.dummy) {
        auto d = std::make_shared<yq::bio::CDummyOccupant>();
        d->SetDOCCLOC("01");
        // Zero is a real value here and must print as "0", not as an empty field. The next values
        // cover the other number formats: 12.5 prints as "12.50", 4200 as "4200" and 48 as
        // "48.00".
        d->SetHIC(0);
        d->SetT1(12.5);
        d->SetLFEM(4200);
        d->SetPELVG(48);
        d->SetDUMSIZ("50");
        d->SetDUMSIZD("50TH PERCENTILE MALE");
        test->SetDummyOccupant(d);
    }
    for (int i = 0; i < shape.restraints; ++i) {
        auto r = std::make_shared<yq::bio::CRestraint>();
        r->SetRSTNO(i + 1);
        r->SetRSTTYP("3P");
        // Only the first restraint lacks a description, so one page shows both cases: the code
        // "3P" for restraint 1 and the description for the others. The curves below do the same
        // with "AC" and "ACCELEROMETER".
        r->SetRSTTYPD(i == 0 ? "" : "THREE POINT BELT");
        test->AddRestraint(r);
    }
    for (int i = 0; i < shape.curves; ++i) {
        auto c = std::make_shared<yq::bio::CInstrumentation>();
        c->SetCURNO(i + 1);
        c->SetSENTYP("AC");
        c->SetSENTYPD(i == 0 ? "" : "ACCELEROMETER");
        c->SetSENLOC("HDCG");
        c->SetSENATT("HEAD");
        c->SetXUNITS("SEC");
        c->SetAXIS("XL");
        c->SetINSCOM("CURVE " + std::to_string(i + 1));
        test->AddInstrumentation(c);
    }
    return test;
}

// Loaded in the order the document loads a report.
std::unique_ptr<CBioReports> Loaded(const std::shared_ptr<yq::CBioTest>& test, const std::string& comments = "",
                                    int number = 201)
{
    auto report = std::make_unique<CBioReports>();
    report->SetExtraComments(comments);
    auto n = std::make_shared<yq::CTestNumber>();
    // Zero leaves the test number object unset while the test record still holds 201. This shows
    // that the information page takes its number from this object and not from the record.
    if (number != 0)
        n->SetTestNumber(number);
    report->SetTestNumber(n);
    report->SetBioTest(test);
    report->AddFixedPages();
    // Comes last because the list depends on the test and on the comments set above; with comments
    // the end page moves from "800" to "900".
    report->BuildSectionList();
    return report;
}

// Prints single pages by section code, so that a test need not know at which page number a section
// falls when the shape changes.
class BioReport : public ReportFixture {
protected:
    // Turns the code's position in the list into a page number counted from 1: in a list starting
    // "100", "200", "300", the code "300" is page 3. An unknown code only records a failure, since
    // a fatal assertion cannot be used in a function that returns a value.
    std::shared_ptr<CRecordingPage> PrintCode(CBioReports& report, const std::string& code)
    {
        const auto& codes = report.GetSectionCodes();
        const auto it = std::find(codes.begin(), codes.end(), code);
        EXPECT_NE(it, codes.end()) << code;
        auto page = NewPage();
        report.AddSection(page, static_cast<int>(it - codes.begin()) + 1);
        return page;
    }
    // The values after "Restraint Number:" in print order: upper left, upper right, lower left, lower right.
    static std::vector<std::string> RestraintNumbers(const CRecordingPage& page)
    {
        std::vector<std::string> numbers;
        // The bound is written as i + 1 < size because the value is read from the next entry.
        // Subtracting 1 from the unsigned size would wrap round on a page without texts.
        for (std::size_t i = 0; i + 1 < page.texts.size(); ++i)
            if (page.texts[i].text == "Restraint Number:")
                numbers.push_back(page.texts[i + 1].text);
        return numbers;
    }
};

// The cases sit on the page limits: 4 restraints fill one page and 5 need two, 20 curves fill one
// page, 21 need two and 41 need three. A missing record, occupant or list drops its codes without
// renumbering the other sections. Comments of blanks alone still count as comments, which is why
// the last case ends in "900".
TEST_F(BioReport, SectionListsAndPageCounts)
{
    struct {
        SShape shape;
        const char* comments;
        std::vector<std::string> codes;
    } const cases[] = {
        {{true, true, true, 5, 21}, "", {"100", "200", "300", "400", "500", "600", "601", "700", "701", "800"}},
        {{true, true, true, 5, 21},
         "SEE FILM",
         {"100", "200", "300", "400", "500", "600", "601", "700", "701", "800", "900"}},
        {{true, false, true, 0, 20}, "", {"100", "200", "300", "500", "700", "800"}},
        {{false, true, false, 4, 40}, "", {"100", "400", "600", "700", "701", "800"}},
        {{false, false, false, 8, 41}, "   ", {"100", "600", "601", "700", "701", "702", "800", "900"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codes.size() << " '" << c.comments << "'");
        const auto report = Loaded(MakeTest(c.shape), c.comments);
        EXPECT_THAT(report->GetSectionCodes(), ElementsAreArray(c.codes));
        EXPECT_EQ(report->GetPageCount(), static_cast<int>(c.codes.size()));
        // The reference comes from the test record, so it is empty when the shape has none,
        // although the test number is set.
        EXPECT_EQ(report->GetTestReference(), c.shape.record ? "ZB-23-0201" : "");
    }
    // No test at all: the title, the comments and the end page.
    EXPECT_THAT(Loaded(nullptr)->GetSectionCodes(), ElementsAreArray({"100", "800"}));
    const auto none = Loaded(nullptr, "SEE FILM");
    EXPECT_THAT(none->GetSectionCodes(), ElementsAreArray({"100", "800", "900"}));
    EXPECT_EQ(none->GetPageCount(), 3);
    EXPECT_EQ(none->GetDatabase()->GetDatabase(), 4);
}

// Walks through the whole list, with 17 restraints giving the five pages "600" to "604" and 21
// curves giving two. The footer has to be the last text on the page and carry the page's position
// in the list, not its section code.
TEST_F(BioReport, EveryListedPageEndsWithItsFooter)
{
    for (const char* comments : {"", "SEE FILM"}) {
        SCOPED_TRACE(comments);
        const auto report = Loaded(MakeTest({true, true, true, 17, 21}), comments);
        const auto& codes = report->GetSectionCodes();
        for (int p = 1; p <= report->GetPageCount(); ++p) {
            SCOPED_TRACE(codes[static_cast<std::size_t>(p - 1)]);
            auto page = NewPage();
            report->AddSection(page, p);
            // Fatal, because back() on an empty vector is undefined and a page that printed
            // nothing must stop the test here.
            ASSERT_FALSE(page->texts.empty());
            EXPECT_EQ(page->texts.back().text, "PAGE: " + std::to_string(p));
        }
        // The closing pages: comments then end, or the end page alone.
        const auto end = PrintCode(*report, codes.back());
        EXPECT_EQ(end->texts.front().text, "END");
        EXPECT_NE(end->Find("BIOMECHANICS DATABASE"), nullptr);
    }
}

TEST_F(BioReport, TestInformationPage)
{
    const auto report = Loaded(MakeTest({}));
    const auto page = PrintCode(*report, "300");
    EXPECT_EQ(page->texts[1].text, "TEST INFORMATION");
    // The first line drawn is the rule under the heading, and the second, checked at the end,
    // closes the page. Both are measured from the text before them, so the checks hold whatever
    // height the font gives a row.
    const double rule = page->lines[0].y1;
    EXPECT_DOUBLE_EQ(rule, page->Find("FOR TEST NUMBER: 00201")->next + 0.5);
    EXPECT_DOUBLE_EQ(page->Find("Test Title:")->row, rule + 0.25);
    EXPECT_EQ(page->After("Test Performer:")->text, "TRC"); // TSTPRFD empty
    EXPECT_EQ(page->After("Test Configuration:")->text, "SLED");
    EXPECT_EQ(page->After("Closing Speed:")->text, "5.00");
    const SText* angle = page->Find("Impact Angle:");
    EXPECT_DOUBLE_EQ(angle->column, 3.5);
    EXPECT_EQ(page->After("Impact Angle:")->text, "15");
    EXPECT_DOUBLE_EQ(page->After("Impact Angle:")->column, 5.5);
    EXPECT_EQ(page->After("Test Number:")->text, "00201");
    EXPECT_EQ(page->After("Test Date:")->text, ""); // unset
    // Each of these rows starts a quarter inch below the end of the value above it, so a taller
    // value pushes down what follows.
    EXPECT_DOUBLE_EQ(page->Find("Recorder Type:")->row, page->After("Impact Angle:")->next + 0.25);
    EXPECT_DOUBLE_EQ(page->lines[1].y1, page->After("Test Comments:")->next + 0.25);
    // Without a test number the value is empty.
    EXPECT_EQ(PrintCode(*Loaded(MakeTest({}), "", 0), "300")->After("Test Number:")->text, "");
}

TEST_F(BioReport, OccupantPages)
{
    const auto report = Loaded(MakeTest({}));
    const auto biological = PrintCode(*report, "400");
    EXPECT_EQ(biological->texts[1].text, "BIOLOGICAL OCCUPANT INFORMATION");
    const double rule = biological->lines[0].y1;
    // The occupant pages are set closer than the test information page: the rule is 0.15 below the
    // heading instead of 0.5, and the rows are 0.07 apart instead of 0.25.
    EXPECT_DOUBLE_EQ(rule, biological->Find("FOR TEST NUMBER: 00201")->next + 0.15);
    EXPECT_DOUBLE_EQ(biological->Find("Test Number:")->row, rule + 0.07);
    EXPECT_DOUBLE_EQ(biological->After("Test Number:")->column, 2.0);
    EXPECT_EQ(biological->After("Occupant Location:")->text, "LEFT FRONT SEAT");
    EXPECT_EQ(biological->After("Occupant Type:")->text, "HYBRID III"); // of the test record
    EXPECT_EQ(biological->After("Occupant Sex:")->text, "M");
    EXPECT_DOUBLE_EQ(biological->lines[1].y1, biological->After("Occupant Commentary:")->next + 0.07);

    const auto dummy = PrintCode(*report, "500");
    EXPECT_EQ(dummy->texts[1].text, "DUMMY OCCUPANT INFORMATION");
    // The dummy page starts its values at 3.0, an inch further right than the biological page.
    EXPECT_DOUBLE_EQ(dummy->After("Test Number:")->column, 3.0);
    EXPECT_EQ(dummy->After("Head Injury Criterion:")->text, "0");
    EXPECT_EQ(dummy->After("Lower Boundary of HIC Time Interval::")->text, "12.50");
    EXPECT_EQ(dummy->After("Left Femur Peak Load:")->text, "4200");
    EXPECT_EQ(dummy->After("Pelvic G's:")->text, "48.00");
    EXPECT_EQ(dummy->After("Dummy Size Percentile:")->text, "50TH PERCENTILE MALE");
    EXPECT_DOUBLE_EQ(dummy->Find("Occupant Location:")->row, dummy->After("Test Number:")->next + 0.07);
    EXPECT_DOUBLE_EQ(dummy->lines[1].y1, dummy->After("Occupant Commentary:")->next + 0.07);

    // Without a test record the occupant type is empty; labels keep their places.
    const auto bare = Loaded(MakeTest({false, true, true, 0, 0}));
    EXPECT_EQ(PrintCode(*bare, "400")->After("Occupant Type:")->text, "");
}

// Page n, counted from 0, starts at restraint 4n + 1, so "603" starts at 13. A second block is
// framed only if its first restraint exists: 2 restraints give one frame and 3 give two. A block
// with a single restraint still prints the labels of its right half, which is where the empty
// number in {"5", ""} comes from.
TEST_F(BioReport, RestraintPagesOfFourInTwoFramedBlocks)
{
    struct {
        int restraints;
        const char* code;
        std::vector<std::string> numbers;
        std::size_t frames;
    } const cases[] = {
        {2, "600", {"1", "2"}, 1},
        {3, "600", {"1", "2", "3", ""}, 2},
        {5, "601", {"5", ""}, 1},
        {7, "600", {"1", "2", "3", "4"}, 2},
        {7, "601", {"5", "6", "7", ""}, 2},
        {18, "603", {"13", "14", "15", "16"}, 2}, // past the third page
        {18, "604", {"17", "18"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restraints << " " << c.code);
        const auto report = Loaded(MakeTest({false, false, false, c.restraints, 0}));
        const auto page = PrintCode(*report, c.code);
        EXPECT_THAT(RestraintNumbers(*page), ElementsAreArray(c.numbers));
        EXPECT_EQ(page->boxes.size(), c.frames);
        // rfind with position 0 matches only at the start of the text, so this checks the prefix
        // and leaves the page number open.
        EXPECT_EQ(page->texts.back().text.rfind("PAGE: ", 0), 0u);
    }
    // Three restraints are the fewest that draw both blocks, so the frames and the dividers can be
    // measured on one page.
    const auto report = Loaded(MakeTest({false, false, false, 3, 0}));
    const auto page = PrintCode(*report, "600");
    const double top = page->Find("FOR TEST NUMBER: 00201")->next + 0.15;
    ASSERT_EQ(page->boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(page->boxes[0].top, top);
    EXPECT_DOUBLE_EQ(page->boxes[0].bottom, top + 3.0); // five rows half an inch apart, and half an inch below
    EXPECT_DOUBLE_EQ(page->boxes[1].bottom, top + 6.0);
    EXPECT_DOUBLE_EQ(page->boxes[1].right, 8.0);
    ASSERT_EQ(page->lines.size(), 2u); // the dividers, no rule
    EXPECT_DOUBLE_EQ(page->lines[1].x1, 3.96);
    EXPECT_DOUBLE_EQ(page->lines[1].y2, top + 6.0);
    const SText* number = page->Find("Restraint Number:");
    // The first row lies half an inch inside the frame and the fifth, the comments, at 2.5, which
    // with the half inch below gives the frame height of 3.0.
    EXPECT_DOUBLE_EQ(number->row, top + 0.5);
    EXPECT_DOUBLE_EQ(number->column, 0.04);
    EXPECT_EQ(page->After("Restraint Type:")->text, "3P"); // RSTTYPD empty: RSTTYP
    EXPECT_DOUBLE_EQ(page->Find("Restraint Comments:")->row, top + 2.5);
    // Each value 0.1 right of its label's end, in the label's row.
    const SText* value = page->After("Restraint Number:");
    EXPECT_DOUBLE_EQ(value->row, number->row);
    // The value starts after the measured width of its label, so only bounds are checked: the
    // label is over an inch wide, yet the value stays in the left half.
    EXPECT_GT(value->column, 0.04 + 1.0);
    EXPECT_LT(value->column, 3.0);
}

// A long value of the left restraint wraps before the divider and the frame
// holds it; a description of blanks prints nothing, not the code.
TEST_F(BioReport, LongRestraintValuesWrapBeforeTheDividerAndBlankDescriptionsPrintNothing)
{
    const std::string comment = "THE LAP BELT WAS ROUTED OVER THE ILIAC CRESTS BY HAND BEFORE THE RUN AND CHECKED "
                                "AGAIN AFTER THE SLED WAS BROUGHT TO ITS START POSITION";
    auto test = MakeTest({false, false, false, 2, 0});
    test->GetRestraints()[0]->SetRSTCOM(comment);
    test->GetRestraints()[1]->SetRSTTYPD("  ");
    const auto page = PrintCode(*Loaded(test), "600");
    std::vector<const SText*> types;
    // Collects the value after each "Restraint Type:" label, since the page prints that label once
    // for each of the two restraints. The pointers refer into page->texts and stay valid because
    // nothing more is printed on this page.
    for (std::size_t i = 0; i + 1 < page->texts.size(); ++i)
        if (page->texts[i].text == "Restraint Type:")
            types.push_back(&page->texts[i + 1]);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->text, "3P"); // RSTTYPD empty: RSTTYP
    EXPECT_EQ(types[1]->text, "");   // RSTTYPD blank: blanks
    EXPECT_EQ(types[1]->flags, 0u);
    const SText* left = page->After("Restraint Comments:");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text, comment);
    // The divider stands at 3.96, so the wrapped text keeps at least 0.16 clear of it.
    EXPECT_LE(left->right, 3.8);
    ASSERT_EQ(page->boxes.size(), 1u);
    // The comments start 2.5 below the frame's top, so they must take more than half an inch to
    // pass the usual height of 3.0. From there on the frame ends where the text ends.
    EXPECT_GT(left->next, page->boxes[0].top + 3.0) << "taller than the block's rows";
    EXPECT_DOUBLE_EQ(page->boxes[0].bottom, left->next);
}

// With 21 curves the first page is full and the second holds a single row, curve 21. The cells are
// found by the row of "001" and their column, so a moved column shows up as a missing cell.
TEST_F(BioReport, InstrumentationTablesOfTwentyFramedRows)
{
    const auto report = Loaded(MakeTest({false, false, false, 0, 21}));
    const auto first = PrintCode(*report, "700");
    EXPECT_EQ(first->boxes.size(), 20u);
    const SText* curve = first->Find("001");
    ASSERT_NE(curve, nullptr);
    EXPECT_DOUBLE_EQ(curve->column, 0.2);
    EXPECT_EQ(curve->size, 8);
    EXPECT_EQ(curve->flags, 4u);
    EXPECT_DOUBLE_EQ(curve->row, first->boxes[0].top + 0.1);
    EXPECT_EQ(first->At(curve->row, 0.6)->text, "AC"); // SENTYPD empty: SENTYP
    EXPECT_EQ(first->At(curve->row, 2.8)->text, "HDCG");
    EXPECT_EQ(first->At(curve->row, 4.4)->text, "SEC");
    EXPECT_EQ(first->At(curve->row, 5.0)->text, "XL");
    // The comments cell is printed with other flags than the curve number, which has 4.
    EXPECT_EQ(first->At(curve->row, 5.5)->flags, 516u);
    EXPECT_EQ(first->Find("Curve")->size, 10);
    EXPECT_DOUBLE_EQ(first->Find("UNITS")->column, 4.3);
    EXPECT_DOUBLE_EQ(first->Find("Loaction")->row, first->Find("Instrumentation")->next);
    EXPECT_DOUBLE_EQ(first->boxes[0].top, first->Find("Comments")->next + 0.15);
    // Each frame starts where the one above ends, so the rows leave no gap and a taller row moves
    // the following ones down.
    EXPECT_DOUBLE_EQ(first->boxes[1].top, first->boxes[0].bottom);
    const auto second = PrintCode(*report, "701");
    ASSERT_EQ(second->boxes.size(), 1u);
    EXPECT_NE(second->Find("021"), nullptr);
}

// The comments page takes the code "800" and the end page moves to "900". The text is printed as
// one piece with its line break kept, and the closing rule follows its actual end.
TEST_F(BioReport, ExtraCommentsPage)
{
    const auto report = Loaded(MakeTest({}), "FILM 3 LOST.\nSEE LAB NOTES.");
    const auto page = PrintCode(*report, "800");
    EXPECT_EQ(page->texts[1].text, "EXTRA COMMENTS");
    const double rule = page->lines[0].y1;
    EXPECT_DOUBLE_EQ(rule, page->Find("FOR TEST NUMBER: 00201")->next + 0.15);
    const SText* text = page->Find("FILM 3 LOST.\nSEE LAB NOTES.");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->row, rule + 0.25);
    EXPECT_EQ(text->flags, 1u);
    EXPECT_EQ(text->size, 10);
    // A height above a quarter inch shows that the line break gave a second line.
    EXPECT_GT(text->next, rule + 0.25 + 0.25); // two lines
    EXPECT_DOUBLE_EQ(page->lines[1].y1, text->next + 0.25);
    // Blanks only: still a page, whose text prints as nothing.
    const auto blank = PrintCode(*Loaded(MakeTest({}), "   "), "800");
    EXPECT_EQ(blank->texts[1].text, "EXTRA COMMENTS");
    EXPECT_EQ(blank->Find("")->flags, 0u);
}

} // namespace
