// The component test report: its section list, its page count and the content and geometry of its pages.
#include "DB APP/Nestovar/report/CompReport.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include <gmock/gmock.h>

using nestovar::CCompReport;
using nestovar::test::CRecordingPage;
using nestovar::test::ReportFixture;
using nestovar::test::SText;
using testing::ElementsAreArray;

namespace {

// Fills each list with numbered records, so a count of n gives the numbers 1 to n. Without a
// record the test part stays unset and the pages "200" and "300" disappear. The values are picked
// to print in different forms and are compared literally below.
std::shared_ptr<yq::CComTest> MakeTest(bool record, int vehicles, int components, int configurations, int curves)
{
    auto test = std::make_shared<yq::CComTest>();
    if (record) {
        auto t = std::make_shared<yq::com::CTest>();
        t->SetTestNumber(301);
        t->SetTITLE("INSTRUMENT PANEL HEAD IMPACT");
        t->SetTSTREF("ZR-23-C301");
        t->SetCONNO("ZR-2023-07");
        t->SetTSTPRF("ZRV");
        t->SetTSTTYP("HDI");
        t->SetTSTTYPD("HEADFORM IMPACT");
        t->SetTEMP(22);
        // Follows the curve count, so a test without curves must print the total as "0".
        t->SetTOTCRV(curves);
        test->SetTest(t);
    }
    for (int i = 0; i < vehicles; ++i) {
        auto v = std::make_shared<yq::com::CVehicle>();
        v->SetVEHNO(i + 1);
        v->SetMAKE("71");
        v->SetMAKED("ALDERA");
        v->SetYEAR(2022);
        v->SetZORVANO("Z-1");
        test->AddVehicle(v);
    }
    for (int i = 0; i < components; ++i) {
        auto c = std::make_shared<yq::com::CComponent>();
        c->SetVEHNO(1);
        c->SetCMPNO(i + 1);
        c->SetCMPNT("IP");
        // Only the first component lacks a description and falls back to its code "IP"; the second
        // shows "INSTRUMENT PANEL".
        c->SetCMPNTD(i == 0 ? "" : "INSTRUMENT PANEL");
        c->SetCMPWGT(12.5);
        test->AddComponent(c);
    }
    for (int i = 0; i < configurations; ++i) {
        auto c = std::make_shared<yq::com::CConfiguration>();
        c->SetVEHNO(1);
        c->SetCMPNO(1);
        c->SetCNFNO(i + 1);
        c->SetDEVSPD(3);
        // The first configuration has the speed 3 twice, to show the two formats side by side: the
        // device speed prints as "3.00" and the component speed as "3". The second keeps all its
        // decimals as "24.125".
        c->SetCMPSPD(i == 0 ? 3 : 24.125);
        c->SetCONFIG("ITC");
        test->AddConfiguration(c);
    }
    for (int i = 0; i < curves; ++i) {
        auto c = std::make_shared<yq::com::CInstrumentation>();
        c->SetCURNO(i + 1);
        // Vehicle, component and configuration get the different numbers 1, 2 and 3, so that
        // swapped columns in the curve table would be noticed.
        c->SetVEHNO(1);
        c->SetCMPNO(2);
        c->SetCNFNO(3);
        c->SetSENTYP("AC");
        c->SetSENATT("HF");
        c->SetAXIS("XL");
        c->SetINSCOM("HEADFORM X");
        test->AddInstrumentation(c);
    }
    return test;
}

// The test number is set even when the test has no record. The section list is built last, because
// its codes follow from the records set before it.
std::unique_ptr<CCompReport> Loaded(const std::shared_ptr<yq::CComTest>& test)
{
    auto report = std::make_unique<CCompReport>();
    auto n = std::make_shared<yq::CTestNumber>();
    n->SetTestNumber(301);
    report->SetTestNumber(n);
    report->SetComponentTest(test);
    report->AddFixedPages();
    report->BuildSectionList();
    return report;
}

class CompReport : public ReportFixture {
protected:
    // The page number is the code's position plus one. An unknown code is reported as a failure
    // but does not end the test, because a fatal assertion needs a function without a return
    // value.
    std::shared_ptr<CRecordingPage> PrintCode(CCompReport& report, const std::string& code)
    {
        const auto& codes = report.GetSectionCodes();
        const auto it = std::find(codes.begin(), codes.end(), code);
        EXPECT_NE(it, codes.end()) << code;
        auto page = NewPage();
        report.AddSection(page, static_cast<int>(it - codes.begin()) + 1);
        return page;
    }
};

// Picks the curve numbers by their column, 0.2, in the order they were printed. It suits the
// instrumentation pages, where no heading stands in that column; the small tolerance allows for
// rounding in the position.
std::vector<std::string> CurveNumbers(const CRecordingPage& page)
{
    std::vector<std::string> numbers;
    for (const SText& t : page.texts)
        if (std::abs(t.column - 0.2) < 1e-9)
            numbers.push_back(t.text);
    return numbers;
}

// Vehicles, components and configurations take a page each, while curves share a page by twenty:
// 20 give one page, 21 two and 45 three. Eleven configurations check that the last two digits of
// the code count on from "609" to "610".
TEST_F(CompReport, SectionListsAndPageCounts)
{
    struct {
        bool record;
        int vehicles, components, configurations, curves;
        std::vector<std::string> codes;
    } const cases[] = {
        {true, 1, 2, 3, 45,
         {"100", "200", "300", "400", "500", "501", "600", "601", "602", "700", "701", "702", "800"}},
        {true, 0, 0, 0, 21, {"100", "200", "300", "700", "701", "800"}},
        {true, 0, 0, 0, 0, {"100", "200", "300", "800"}},
        {false, 1, 1, 1, 20, {"100", "400", "500", "600", "700", "800"}},
        {false, 0, 0, 11, 0, {"100", "600", "601", "602", "603", "604", "605", "606", "607", "608", "609", "610",
                              "800"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << " " << c.vehicles << " " << c.components << " "
                                        << c.configurations << " " << c.curves);
        const auto report = Loaded(MakeTest(c.record, c.vehicles, c.components, c.configurations, c.curves));
        EXPECT_THAT(report->GetSectionCodes(), ElementsAreArray(c.codes));
        EXPECT_EQ(report->GetPageCount(), static_cast<int>(c.codes.size()));
    }
}

TEST_F(CompReport, InstrumentationPagesSplitTheCurvesByTwenty)
{
    const auto report = Loaded(MakeTest(true, 1, 2, 3, 45));
    auto page = NewPage();
    // The page is addressed by number here to check the count itself: three fixed pages, one
    // vehicle, two components and three configurations make nine, so the curve pages are 10, 11
    // and 12. The third starts at curve 2 * 20 + 1 = 41.
    report->AddSection(page, 12); // "702"
    EXPECT_THAT(CurveNumbers(*page), ElementsAreArray({"041", "042", "043", "044", "045"}));
    EXPECT_EQ(page->boxes.size(), 5u);
    EXPECT_EQ(page->texts.back().text, "PAGE: 12");

    const auto first = PrintCode(*report, "700");
    EXPECT_EQ(CurveNumbers(*first).size(), 20u);
    ASSERT_EQ(first->boxes.size(), 20u);
    const double top = first->Find("Comments")->next + 0.15;
    EXPECT_DOUBLE_EQ(first->boxes[0].top, top);
    EXPECT_DOUBLE_EQ(first->boxes[0].right, 8.0);
    for (std::size_t i = 1; i < first->boxes.size(); ++i)
        EXPECT_DOUBLE_EQ(first->boxes[i].top, first->boxes[i - 1].bottom);
    // Twenty rows of one line each must end above 10.0 on the page.
    EXPECT_LT(first->boxes.back().bottom, 10.0);
    const SText* curve = first->Find("001");
    EXPECT_DOUBLE_EQ(curve->row, top + 0.1);
    struct {
        double column;
        const char* text;
    } const cells[] = {{0.8, "1"}, {1.4, "2"}, {2.0, "3"}, {2.4, "AC"}, {4.2, "HF"}, {5.1, "XL"}, {5.5, "HEADFORM X"}};
    for (const auto& c : cells) {
        const SText* cell = first->At(curve->row, c.column);
        ASSERT_NE(cell, nullptr) << c.column;
        EXPECT_EQ(cell->text, c.text);
        // Comparing the column with == is exact here, because both sides come from the same
        // literal 5.5. Only the comments cell has the other flags.
        EXPECT_EQ(cell->flags, c.column == 5.5 ? 516u : 4u);
        EXPECT_EQ(cell->size, 10);
    }
    // The heads: "Attachment" a tenth left of its "Sensor".
    EXPECT_DOUBLE_EQ(first->Find("Attachment")->column, 4.1);
    // The heads of the component and configuration columns start 0.2 left of their values, which
    // stand at 1.4 and 2.0.
    EXPECT_DOUBLE_EQ(first->Find("COMP")->column, 1.2);
    EXPECT_DOUBLE_EQ(first->Find("CONF")->column, 1.8);
    EXPECT_DOUBLE_EQ(first->Find("Curve")->row, first->lines[0].y1 + 0.25);

    const auto oneRow = Loaded(MakeTest(false, 0, 0, 0, 21));
    EXPECT_THAT(CurveNumbers(*PrintCode(*oneRow, "701")), ElementsAreArray({"021"}));

    // A long sensor type wraps inside its column and its row's frame holds it.
    auto test = MakeTest(false, 0, 0, 0, 2);
    // The description is set before loading and replaces the code "AC" in the first row only; the
    // second row stays one line high and shows where the next row begins.
    test->GetInstrumentationList()[0]->SetSENTYPD("UNIAXIAL ACCELEROMETER ON THE HEADFORM'S REAR PLATE");
    const auto wrapped = PrintCode(*Loaded(test), "700");
    const SText* type = wrapped->At(wrapped->Find("001")->row, 2.4);
    ASSERT_NE(type, nullptr);
    // The next column starts at 4.2, so the wrapped text has to end by 4.15.
    EXPECT_LE(type->right, 4.2 - 0.05);
    EXPECT_GT(type->next, wrapped->At(wrapped->Find("001")->row, 4.2)->next) << "more than one line";
    // The tallest cell sets the height of the row: the frame closes 0.1 below it, and the next row
    // starts another 0.1 further down.
    EXPECT_DOUBLE_EQ(wrapped->boxes[0].bottom, type->next + 0.1);
    EXPECT_DOUBLE_EQ(wrapped->Find("002")->row, wrapped->boxes[0].bottom + 0.1);
}

// The page has two label columns, at 0 and 3.5, each with its values 2 to the right. The
// temperature prints without decimals and the zero total as "0", while the unset date stays empty.
TEST_F(CompReport, TestInformationPage)
{
    const auto report = Loaded(MakeTest(true, 0, 0, 0, 0));
    const auto page = PrintCode(*report, "300");
    EXPECT_EQ(page->texts[1].text, "TEST INFORMATION");
    EXPECT_DOUBLE_EQ(page->lines[0].y1, page->texts[2].next + 0.5);
    struct {
        const char* label;
        double column, valueColumn;
        const char* value;
    } const pairs[] = {
        {"Test Title:", 0, 2, "INSTRUMENT PANEL HEAD IMPACT"},
        {"Test Reference Number:", 3.5, 5.5, "ZR-23-C301"},
        {"Test Number:", 0, 2, "00301"},
        {"Contract Number:", 3.5, 5.5, "ZR-2023-07"},
        {"Test Performer:", 0, 2, "ZRV"},
        {"Test Type", 0, 2, "HEADFORM IMPACT"},
        {"Ambient Temperature:", 0, 2, "22"},
        {"Total Curves:", 0, 2, "0"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.label);
        // Fatal, because the next line reads the column through the pointer.
        ASSERT_NE(page->Find(p.label), nullptr);
        EXPECT_DOUBLE_EQ(page->Find(p.label)->column, p.column);
        EXPECT_EQ(page->After(p.label)->text, p.value);
        EXPECT_DOUBLE_EQ(page->After(p.label)->column, p.valueColumn);
    }
    EXPECT_EQ(page->After("Test Date:")->text, ""); // unset
    // The row below starts from the end of the right-hand value, which was printed last in the row
    // above.
    EXPECT_DOUBLE_EQ(page->Find("Test Number:")->row, page->After("Test Reference Number:")->next + 0.25);
    EXPECT_DOUBLE_EQ(page->lines[1].y1, page->After("Test Comments:")->next + 0.25);
}

// One page of each record type is compared with its own layout: values start at 2.5 for a vehicle
// and at 3.5 for a component, and a configuration's labels start at 0.04. The steps between rows
// are measured from the end of the value above.
TEST_F(CompReport, RecordPages)
{
    const auto report = Loaded(MakeTest(true, 1, 2, 2, 0));
    const auto vehicle = PrintCode(*report, "400");
    EXPECT_EQ(vehicle->texts[1].text, "VEHICLE INFORMATION");
    const double rule = vehicle->lines[0].y1;
    EXPECT_DOUBLE_EQ(vehicle->Find("Vehicle Number:")->row, rule + 0.07);
    EXPECT_DOUBLE_EQ(vehicle->After("Vehicle Number:")->column, 2.5);
    EXPECT_EQ(vehicle->After("Make:")->text, "ALDERA");
    EXPECT_EQ(vehicle->After("ZORVA Number:")->text, "Z-1");
    EXPECT_DOUBLE_EQ(vehicle->Find("Make:")->row, vehicle->After("Vehicle Number:")->next + 0.07);
    EXPECT_DOUBLE_EQ(vehicle->lines[1].y1, vehicle->After("Vehicle Comments:")->next + 0.07);

    const auto component = PrintCode(*report, "500");
    EXPECT_EQ(component->texts[1].text, "COMPONENT INFORMATION");
    EXPECT_EQ(component->After("Component Tested:")->text, "IP"); // CMPNTD empty: CMPNT
    EXPECT_EQ(component->After("Component Weight:")->text, "12.50");
    EXPECT_DOUBLE_EQ(component->After("Component Weight:")->column, 3.5);
    EXPECT_EQ(PrintCode(*report, "501")->After("Component Tested:")->text, "INSTRUMENT PANEL");

    const auto configuration = PrintCode(*report, "600");
    EXPECT_EQ(configuration->texts[1].text, "CONFIGURATION INFORMATION");
    EXPECT_DOUBLE_EQ(configuration->Find("Vehicle Number:")->column, 0.04);
    EXPECT_EQ(configuration->After("Test Device Speed:")->text, "3.00");
    EXPECT_EQ(configuration->After("Component Speed:")->text, "3");
    EXPECT_EQ(configuration->After("Test Configuration:")->text, "ITC");
    // The component speed stands 0.2 below the configuration, a wider gap than the 0.07 between
    // the rows that follow it.
    EXPECT_DOUBLE_EQ(configuration->Find("Component Speed:")->row,
                     configuration->After("Test Configuration:")->next + 0.2);
    EXPECT_DOUBLE_EQ(configuration->Find("Contact Angle:")->row, configuration->After("Component Speed:")->next + 0.07);
    EXPECT_EQ(PrintCode(*report, "601")->After("Component Speed:")->text, "24.125");

    // Outside the list or an empty entry: labels with empty values.
    auto none = NewPage();
    // Calls the printing method directly, past the section list, with an index beyond the two
    // components. The footer therefore keeps the number of the last page printed through
    // AddSection, which is "601" at position 8. Printing another page in between would change the
    // expected label.
    report->PrintComponentInformation(none, 7);
    EXPECT_EQ(none->After("Component Weight:")->text, "");
    EXPECT_EQ(none->texts.back().text, "PAGE: 8"); // the label of the page printed last
}

} // namespace
