// Reports of the sample archive's vehicle, component and biomechanics tests, loaded through the file agent and printed to PDF and to PNG pictures.
#include "DB APP/Nestovar/report/BioReports.h"
#include "DB APP/Nestovar/report/CompReport.h"
#include "DB APP/Nestovar/report/VehicleReport.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include "platform/base/tests/TempDir.h"
#include "platform/print/PrinterDC.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"

#include <gmock/gmock.h>

#include <QImage>

using namespace platform::print;
using nestovar::CBioReports;
using nestovar::CCompReport;
using nestovar::CVehicleReport;
using nestovar::test::CRecordingPage;
using nestovar::test::SText;
using platform::print::test::PictureFolder;
using testing::ElementsAre;

namespace {

// Three reports are printed from the sample archive and checked as a reader would see them. The
// archive is written once for the suite, and Load reads one numbered test back from it. Each test
// gives its report the number and the record, adds the fixed pages and builds the section list,
// then hands the report to PrintJob. That prints it as PDF and again as PNG, and returns recording
// pages whose texts and shapes are compared with the record or with literal values.
class PrintedReports : public testing::Test {
protected:
    // The folder has to exist first, because the archive is written beneath its path. The tests
    // share the result, so writing the archive is paid for once.
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir("nestovar-report");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path / "archive"));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }
    void SetUp() override { platform::print::test::GuiApplication(); }

    // The sample test of that number, loaded through the file agent from its folders.
    static std::unique_ptr<yq::CDataAgentFile> Load(int testNumber)
    {
        // A linear search by number, so the order in which the archive lists its tests doesn't
        // matter.
        for (const auto& test : *s_tests) {
            if (test.testNumber != testNumber)
                continue;
            auto agent = std::make_unique<yq::CDataAgentFile>();
            // The Extension file, which carries the descriptions of the codes.
            EXPECT_TRUE(agent->SetInputFolder(test.evdataFolder.string(), 24));
            // Folders and number go in before the load, since LoadDatabaseTest itself is told no
            // more than the database.
            EXPECT_TRUE(agent->SetOutputFolder(test.udsFolder.string(), 21));
            EXPECT_TRUE(agent->SetTestNumber(testNumber));
            EXPECT_TRUE(agent->LoadDatabaseTest(test.database)) << agent->GetErrorText();
            // Failed expectations above don't end the function, so an agent whose load failed is
            // still returned and the failure shows in the test's result. The caller's ASSERT_TRUE
            // catches just the null of an unlisted number.
            return agent;
        }
        // ADD_FAILURE rather than a fatal assertion, because those need a function returning void.
        // The null then stops the caller.
        ADD_FAILURE() << "no sample test " << testNumber;
        return nullptr;
    }
    static std::shared_ptr<yq::CTestNumber> Number(int n)
    {
        auto number = std::make_shared<yq::CTestNumber>();
        number->SetTestNumber(n);
        return number;
    }

    // Prints every page of the report as a job of that format; answers the
    // pages as recorded and the job's files.
    template <class Report>
    std::vector<std::shared_ptr<CRecordingPage>> PrintJob(Report& report, EPrintFormat format,
                                                          const std::filesystem::path& output,
                                                          std::vector<std::filesystem::path>& files)
    {
        DEVMODE mode;
        mode.format = format;
        // PNG pages get 100 dots an inch so that inches turn into pixels by a factor of 100; the
        // ink rectangle in the vehicle test depends on it.
        mode.dmPrintQuality = format == EPrintFormat::Png ? 100 : 300;
        mode.output = output;
        CPrinterDC printer(mode);
        EXPECT_GT(printer.StartDoc("Report"), 0);
        std::vector<std::shared_ptr<CRecordingPage>> pages;
        // Report pages count from 1 while the returned vector counts from 0, so page p ends up at
        // pages[p - 1].
        for (int p = 1; p <= report.GetPageCount(); ++p) {
            printer.StartPage();
            // The page spans the device's printable area in pixels and draws through the local
            // printer. That printer is gone once PrintJob returns, so callers may read what a page
            // recorded but must not draw on it again.
            auto page = std::make_shared<CRecordingPage>(
                platform::CRect(0, 0, printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES)), &printer,
                MM_TEXT);
            report.AddSection(page, p);
            pages.push_back(page);
            printer.EndPage();
        }
        EXPECT_GT(printer.EndDoc(), 0) << printer.GetPrintError();
        // Asked for after EndDoc, when the job is complete. The caller's list is replaced, which
        // lets a test pass the same vector for its PDF job and then its PNG job.
        files = printer.GetOutputFiles();
        return pages;
    }

    // Every page numbered in its footer, and every other text above the footer and inside the paper.
    static void ExpectWholePages(const std::vector<std::shared_ptr<CRecordingPage>>& pages)
    {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const auto& texts = pages[p]->texts;
            // Guards texts.back() below, which is undefined on an empty vector. A fatal failure
            // here leaves this helper but not the test that called it.
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back().text, "PAGE: " + std::to_string(p + 1));
            // The last text is left out because it is the footer, printed at row 10.0 and so past
            // the limit of 9.95. Writing i + 1 < size also avoids subtracting from an unsigned
            // size.
            for (std::size_t i = 0; i + 1 < texts.size(); ++i)
                EXPECT_LT(texts[i].next, 9.95) << texts[i].text;
            for (const auto& box : pages[p]->boxes)
                EXPECT_LT(box.bottom, 9.95);
            // A line may be given with either end lower, so the larger of the two rows is
            // compared.
            for (const auto& line : pages[p]->lines)
                EXPECT_LT(std::max(line.y1, line.y2), 9.95);
        }
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
};

platform::test::STempDir* PrintedReports::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* PrintedReports::s_tests = nullptr;

TEST_F(PrintedReports, VehicleTestOfTheSampleArchive)
{
    const auto agent = Load(101);
    ASSERT_TRUE(agent);
    const auto test = agent->GetVehicleTest();
    CVehicleReport report;
    report.SetTestNumber(Number(101));
    report.SetVehicleTest(test);
    report.AddFixedPages();
    report.BuildSectionList();
    // Adding 19 before dividing rounds up to whole pages of 20 curves: 20 curves give 39 / 20 = 1
    // page, 21 give 40 / 20 = 2.
    const int curvePages = static_cast<int>((test->GetInstrumentationList().size() + 19) / 20);
    // The same rounding for four restraints a page: 4 give 7 / 4 = 1 page, 5 give 8 / 4 = 2.
    const int restraintPages = static_cast<int>((test->GetRestraints().size() + 3) / 4);
    // The constant 4 stands for the title, cover, test information and end pages; each vehicle
    // adds a page of its own.
    EXPECT_EQ(report.GetPageCount(),
              4 + static_cast<int>(test->GetVehicles().size()) + restraintPages + curvePages);
    EXPECT_EQ(report.GetPageCount(), static_cast<int>(report.GetSectionCodes().size()));

    std::vector<std::filesystem::path> files;
    const auto pages = PrintJob(report, EPrintFormat::Pdf, s_dir->path / "vehicle.pdf", files);
    ASSERT_EQ(files.size(), 1u);
    // Counts the pages in the written file, which shows that the printer kept what the report
    // sent.
    EXPECT_EQ(platform::print::test::ReadPdfPages(files[0]).size(), static_cast<std::size_t>(report.GetPageCount()));
    ExpectWholePages(pages);

    EXPECT_THAT(pages[0]->Texts(),
                ElementsAre("ZORVA", "VEHICLE DATABASE", "REPORT", "FOR TEST NUMBER: 00101", "PAGE: 1"));
    const auto& record = *test->GetTest();
    EXPECT_NE(pages[1]->Find("VEHDB"), nullptr);
    EXPECT_NE(pages[1]->Find(record.GetTSTREF()), nullptr);
    EXPECT_NE(pages[1]->Find(record.GetTITLE()), nullptr);
    // After matches the whole label and answers the text recorded next, so this also requires the
    // value to be printed directly after its label.
    EXPECT_EQ(pages[2]->After("Test Title:")->text, record.GetTITLE());
    EXPECT_EQ(pages[2]->After("Test Date:")->text, nestovar::CReports::FormatDate(record.GetTSTDAT()));
    EXPECT_EQ(pages[3]->After("Vehicle Identificaiton Number:")->text, test->GetVehicles()[0]->GetVIN());
    const auto& first = *test->GetInstrumentationList()[0];
    // Skips title, cover and test pages, then the vehicles and restraints. With two vehicles and
    // one restraint page the index is 3 + 2 + 1 = 6. The sample test must have at least one curve,
    // or this index would be the end page.
    const auto& table = *pages[3 + test->GetVehicles().size() + restraintPages];
    EXPECT_NE(table.Find("INSTRUMENTATION INFORMATION"), nullptr);
    // The curve number locates the table row; the text in that row at column 4.0 must then belong
    // to the same curve.
    EXPECT_EQ(table.At(table.Find(first.GetCurveNumberPadded())->row, 4.0)->text, first.GetSENATT());
    EXPECT_THAT(pages.back()->Texts(), ElementsAre("END", "of", "ZORVA", "VEHICLE DATABASE", "REPORT",
                                                   "PAGE: " + std::to_string(report.GetPageCount())));

    // Pictures to look at, and ink on each: its footer ten inches below the printable top, a quarter inch below the paper's edge.
    const auto pictures = PrintJob(report, EPrintFormat::Png, PictureFolder() / "nestovar-vehicle-report.png", files);
    // A PNG job writes one file for each page, where the PDF job wrote a single file.
    ASSERT_EQ(files.size(), static_cast<std::size_t>(report.GetPageCount()));
    for (const auto& file : files) {
        const QImage image(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull()) << file;
        // The footer's row is 10.25 inches from the paper's top, pixel 1025, inside the
        // rectangle's 1000 to 1049. Its centre is 4.25 inches from the left, pixel 425, the middle
        // of 250 to 599.
        EXPECT_FALSE(platform::print::test::FindInk(image, QRect(250, 1000, 350, 50)).Empty()) << file;
    }
}

TEST_F(PrintedReports, ComponentTestOfTheSampleArchive)
{
    const auto agent = Load(301);
    ASSERT_TRUE(agent);
    const auto test = agent->GetComTest();
    CCompReport report;
    report.SetTestNumber(Number(301));
    report.SetComponentTest(test);
    report.AddFixedPages();
    report.BuildSectionList();
    // One vehicle, one component, one configuration, one table page.
    EXPECT_THAT(report.GetSectionCodes(), ElementsAre("100", "200", "300", "400", "500", "600", "700", "800"));

    std::vector<std::filesystem::path> files;
    const auto pages = PrintJob(report, EPrintFormat::Pdf, s_dir->path / "component.pdf", files);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(platform::print::test::ReadPdfPages(files[0]).size(), 8u);
    ExpectWholePages(pages);
    EXPECT_EQ(pages[0]->Find("COMPONENT DATABASE")->flags, 129u);
    EXPECT_NE(pages[1]->Find("COMDB"), nullptr);
    EXPECT_NE(pages[1]->Find("ZORVA TEST CENTRE"), nullptr);
    // From here on the expected values are literals taken from sample test 301, so a change to
    // that sample needs the same change here.
    EXPECT_EQ(pages[2]->After("Test Date:")->text, "28-MAR-2023");
    EXPECT_EQ(pages[2]->After("Test Type")->text, "HEADFORM IMPACT");
    EXPECT_EQ(pages[3]->After("Make:")->text, "ALDERA");
    EXPECT_EQ(pages[4]->After("Component Tested:")->text, "INSTRUMENT PANEL");
    EXPECT_EQ(pages[4]->After("Component Weight:")->text, "6.80");
    EXPECT_EQ(pages[5]->After("Test Device:")->text, "FREE MOTION HEADFORM");
    EXPECT_EQ(pages[5]->After("Component Speed:")->text, "24");
    // One box for each curve, all on the seventh page, which holds section 700.
    EXPECT_EQ(pages[6]->boxes.size(), test->GetInstrumentationList().size());

    PrintJob(report, EPrintFormat::Png, PictureFolder() / "nestovar-component-report.png", files);
    EXPECT_EQ(files.size(), 8u);
}

TEST_F(PrintedReports, BiomechanicsTestOfTheSampleArchiveWithExtraComments)
{
    const auto agent = Load(201);
    ASSERT_TRUE(agent);
    const auto test = agent->GetBioTest();
    CBioReports report;
    // Set before the section list is built, because the comments add a page to it and move the end
    // page from 800 to 900.
    report.SetExtraComments("HEAD CONTACT WITH THE STEERING WHEEL SEEN ON FILM 2.\r\nCHEST BAND NOT FITTED.");
    report.SetTestNumber(Number(201));
    report.SetBioTest(test);
    report.AddFixedPages();
    report.BuildSectionList();
    const auto& codes = report.GetSectionCodes();
    // Keeps codes.size() - 2 below from wrapping round on a short list.
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes[codes.size() - 2], "800");
    EXPECT_EQ(codes.back(), "900");
    EXPECT_EQ(report.GetPageCount(), static_cast<int>(codes.size()));

    std::vector<std::filesystem::path> files;
    const auto pages = PrintJob(report, EPrintFormat::Pdf, s_dir->path / "biomechanics.pdf", files);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(platform::print::test::ReadPdfPages(files[0]).size(), codes.size());
    ExpectWholePages(pages);
    EXPECT_NE(pages[0]->Find("BIOMECHANICS DATABASE"), nullptr);
    EXPECT_NE(pages[1]->Find("BIODB"), nullptr);
    const auto& dummy = *test->GetDummyOccupant();
    // Codes and pages run in the same order, so a code's position is also its page's index.
    // Searching for it keeps the check right when the number of sections before 500 changes.
    const auto it = std::find(codes.begin(), codes.end(), "500");
    ASSERT_NE(it, codes.end());
    EXPECT_EQ(pages[static_cast<std::size_t>(it - codes.begin())]->After("Head Injury Criterion:")->text,
              std::to_string(dummy.GetHIC()));
    EXPECT_NE(pages[codes.size() - 2]->Find("EXTRA COMMENTS"), nullptr);

    PrintJob(report, EPrintFormat::Png, PictureFolder() / "nestovar-biomechanics-report.png", files);
    EXPECT_EQ(files.size(), codes.size());
}

} // namespace
