// Print jobs: the order of the print calls and their answers, PDF pages read back in number and size, landscape for one job, PNG pages, failed writes, a job on a worker thread.
#include "platform/print/ImageDC.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <QImage>

#include <thread>

namespace {

using namespace platform::print;
using platform::CRect;

class PrintJobTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }

    static DEVMODE Pdf(const std::filesystem::path& file)
    {
        DEVMODE mode;
        mode.output = file;
        return mode;
    }

    // A page with a framed title, so that a page is not empty.
    static void DrawPage(CDC& dc, int number)
    {
        CRect title(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(LOGPIXELSY));
        dc.Rectangle(title);
        dc.DrawText("Page " + std::to_string(number), &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

TEST_F(PrintJobTest, PagesOfAJobReachThePdfInNumberAndSize)
{
    const struct {
        const char* name;
        short paper, orientation;
        int pages;
        double width, height; // points
    } cases[] = {
        {"letter", DMPAPER_LETTER, DMORIENT_PORTRAIT, 3, 612, 792},
        {"letter across", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 2, 792, 612},
        {"A4", DMPAPER_A4, DMORIENT_PORTRAIT, 1, 595, 842},
        {"legal", DMPAPER_LEGAL, DMORIENT_PORTRAIT, 1, 612, 1008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::test::STempDir dir("yq-print");
        DEVMODE mode = Pdf(dir.path / "report.pdf");
        mode.dmPaperSize = c.paper;
        mode.dmOrientation = c.orientation;
        CPrinterDC dc(mode);
        ASSERT_GT(dc.StartDoc("UDS File Specification Report"), 0);
        for (int page = 1; page <= c.pages; ++page) {
            ASSERT_GT(dc.StartPage(), 0);
            DrawPage(dc, page);
            ASSERT_GT(dc.EndPage(), 0);
        }
        ASSERT_GT(dc.EndDoc(), 0) << dc.GetPrintError();
        ASSERT_EQ(dc.GetOutputFiles().size(), 1u);
        const auto pages = test::ReadPdfPages(dc.GetOutputFiles()[0]);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
        for (const auto& p : pages) {
            EXPECT_NEAR(p.width, c.width, 1.0);
            EXPECT_NEAR(p.height, c.height, 1.0);
        }
    }
}

TEST_F(PrintJobTest, CallsOutOfOrderFailAndChangeNothing)
{
    const platform::test::STempDir dir("yq-print");
    CPrinterDC dc(Pdf(dir.path / "order.pdf"));
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_EQ(dc.AbortDoc(), SP_ERROR);
    // Drawing outside a page draws nothing.
    EXPECT_FALSE(dc.Rectangle(0, 0, 10, 10));

    const int first = dc.StartDoc("First");
    EXPECT_GT(first, 0);
    EXPECT_EQ(dc.StartDoc("Again"), SP_ERROR);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    EXPECT_GT(dc.StartPage(), 0);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_TRUE(dc.Rectangle(0, 0, 10, 10));
    // Settings change only between pages.
    DEVMODE across = dc.GetDevMode();
    across.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_FALSE(dc.ResetDC(across));
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_FALSE(dc.Rectangle(0, 0, 10, 10));
    // An aborted job leaves no file.
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "order.pdf"));
    EXPECT_TRUE(dc.GetOutputFiles().empty());

    // The next job gets the next number; a job without pages writes nothing.
    EXPECT_GT(dc.StartDoc("Second"), first);
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "order.pdf"));
    // EndDoc ends a page still open.
    EXPECT_GT(dc.StartDoc("Third"), 0);
    EXPECT_GT(dc.StartPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(test::ReadPdfPages(dir.path / "order.pdf").size(), 1u);
    // A device destroyed in a job writes nothing.
    {
        CPrinterDC unfinished(Pdf(dir.path / "unfinished.pdf"));
        unfinished.StartDoc("Unfinished");
        unfinished.StartPage();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "unfinished.pdf"));
    // A picture in memory prints no jobs.
    CImageDC picture(10, 10);
    EXPECT_EQ(picture.StartDoc("Picture"), SP_ERROR);
    EXPECT_EQ(picture.StartPage(), SP_ERROR);
}

TEST_F(PrintJobTest, LandscapeForOneJobLeavesTheDefaultsAlone)
{
    const platform::test::STempDir dir("yq-print");
    DEVMODE defaults;
    ASSERT_TRUE(GetPrinterDeviceDefaults(defaults));
    EXPECT_EQ(defaults.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(defaults.dmDeviceName, kPdfPrinterName);

    // The job's copy of the settings turned across, and the device reset with it before the pages.
    DEVMODE job = defaults;
    job.output = dir.path / "across.pdf";
    CPrinterDC dc(job);
    ASSERT_GT(dc.StartDoc("Across"), 0);
    const int portraitWidth = dc.GetDeviceCaps(HORZRES);
    job.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_TRUE(dc.ResetDC(job));
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), portraitWidth);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 6300);
    dc.StartPage();
    dc.EndPage();
    dc.StartPage();
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    for (const auto& p : test::ReadPdfPages(dir.path / "across.pdf"))
        EXPECT_GT(p.width, p.height);

    DEVMODE after;
    GetPrinterDeviceDefaults(after);
    EXPECT_EQ(after.dmOrientation, DMORIENT_PORTRAIT);
    CPrinterDC next(Pdf(dir.path / "next.pdf"));
    next.StartDoc("Next");
    next.StartPage();
    next.EndDoc();
    const auto pages = test::ReadPdfPages(dir.path / "next.pdf");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
}

TEST_F(PrintJobTest, PngPagesShowThePaperWithItsMargins)
{
    const platform::test::STempDir dir("yq-print");
    DEVMODE mode;
    mode.format = EPrintFormat::Png;
    mode.dmPrintQuality = 100;
    mode.output = dir.path / "page.png";
    CPrinterDC dc(mode);
    ASSERT_GT(dc.StartDoc("Pages"), 0);
    for (int page = 1; page <= 2; ++page) {
        dc.StartPage();
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(0, 0, 100, 100);
        dc.EndPage();
    }
    ASSERT_GT(dc.EndDoc(), 0);
    ASSERT_EQ(dc.GetOutputFiles().size(), 2u);
    EXPECT_EQ(dc.GetOutputFiles()[0], dir.path / "page-1.png");
    EXPECT_EQ(dc.GetOutputFiles()[1], dir.path / "page-2.png");
    const QImage page(QString::fromStdString((dir.path / "page-2.png").string()));
    ASSERT_EQ(page.size(), QSize(850, 1100));
    // The printable area begins a quarter of an inch in.
    const test::Ink ink = test::FindInk(page);
    EXPECT_EQ(ink.left, 25);
    EXPECT_EQ(ink.top, 25);
    EXPECT_EQ(ink.right, 125);
}

TEST_F(PrintJobTest, AFailedWriteIsAnError)
{
    const platform::test::STempDir dir("yq-print");
    // A folder that is not there is not made: the job cannot start.
    CPrinterDC missing(Pdf(dir.path / "no-such-folder" / "report.pdf"));
    EXPECT_EQ(missing.StartDoc("Missing"), SP_ERROR);
    EXPECT_NE(missing.GetPrintError().find("does not exist"), std::string::npos) << missing.GetPrintError();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "no-such-folder"));
    // A printer of the system that is not there.
    DEVMODE absent;
    absent.format = EPrintFormat::Printer;
    absent.dmDeviceName = "No Such Printer";
    CPrinterDC nowhere(absent);
    EXPECT_EQ(nowhere.StartDoc("Nowhere"), SP_ERROR);
    EXPECT_NE(nowhere.GetPrintError().find("No Such Printer is not there"), std::string::npos) << nowhere.GetPrintError();
    // The job's folder is a file: the job cannot start.
    platform::WriteFileAtomic(dir.path / "taken", "x");
    CPrinterDC blocked(Pdf(dir.path / "taken" / "report.pdf"));
    EXPECT_EQ(blocked.StartDoc("Blocked"), SP_ERROR);
    EXPECT_FALSE(blocked.GetPrintError().empty());

    // The file's place is a folder: the job ends in an error and nothing is replaced.
    std::filesystem::create_directories(dir.path / "report.pdf");
    CPrinterDC dc(Pdf(dir.path / "report.pdf"));
    ASSERT_GT(dc.StartDoc("Report"), 0);
    dc.StartPage();
    DrawPage(dc, 1);
    dc.EndPage();
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_NE(dc.GetPrintError().find("report.pdf"), std::string::npos) << dc.GetPrintError();
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "report.pdf"));
    EXPECT_TRUE(dc.GetOutputFiles().empty());
}

TEST_F(PrintJobTest, AJobWithoutAFileGoesToThePrintFolderByItsName)
{
    const platform::test::STempDir dir("yq-print");
    SetPrintFolder(dir.path / "Documents");
    DEVMODE mode;
    EXPECT_EQ(PrintOutputFile(mode, "Full UDS File Report"), dir.path / "Documents" / "Full UDS File Report.pdf");
    EXPECT_EQ(PrintOutputFile(mode, "../a/b:c"), dir.path / "Documents" / "_a_b_c.pdf");
    EXPECT_EQ(PrintOutputFile(mode, ""), dir.path / "Documents" / "Document.pdf");
    EXPECT_EQ(PrintOutputFile(mode, "Caf\xE9"), dir.path / "Documents" / "Caf\u00E9.pdf");
    CPrinterDC dc(mode);
    ASSERT_GT(dc.StartDoc("Hostrel"), 0);
    dc.StartPage();
    DrawPage(dc, 1);
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(test::ReadPdfPages(dir.path / "Documents" / "Hostrel.pdf").size(), 1u);
    SetPrintFolder({});
}

// A worker thread prints on a device of its own while this thread goes on.
TEST_F(PrintJobTest, AWorkerPrintsOnItsOwnDevice)
{
    const platform::test::STempDir dir("yq-print");
    std::vector<std::thread> workers;
    for (int w = 0; w < 2; ++w)
        workers.emplace_back([&, w] {
            CPrinterDC dc(Pdf(dir.path / ("worker" + std::to_string(w) + ".pdf")));
            dc.StartDoc("Worker");
            for (int page = 1; page <= 3; ++page) {
                dc.StartPage();
                DrawPage(dc, page);
                dc.EndPage();
            }
            dc.EndDoc();
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(test::ReadPdfPages(dir.path / "worker0.pdf").size(), 3u);
    EXPECT_EQ(test::ReadPdfPages(dir.path / "worker1.pdf").size(), 3u);
}

} // namespace
