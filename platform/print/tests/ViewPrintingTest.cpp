// A view printed through the framework's commands: the print dialog driven by the modal hook, page ranges, jobs of unknown length, direct print to the PDF file, landscape for one job, the application's print setup, a worker's dialog on this thread.
#include "platform/print/ListPrinter.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintView.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PrintDialog.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace platform::print;
using namespace platform::print::test;
namespace ui = platform::ui;

// The print window answered with a PDF file and, when given, a page range.
ui::CModalDriver::Hook PrintWindow(const std::filesystem::path& pdf, int from = 0, int to = 0)
{
    return [pdf, from, to](ui::CModalRun& run) {
        ui::CDialog* dialog = run.GetDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(run.GetCaption(), "Print");
        dialog->SetDlgItemText(ui::IDC_PRINT_PDFFILE, pdf.string());
        if (from > 0) {
            dialog->CheckRadioButton(ui::IDC_PRINT_ALL, ui::IDC_PRINT_PAGES, ui::IDC_PRINT_PAGES);
            dialog->SetDlgItemText(ui::IDC_PRINT_FROM, std::to_string(from));
            dialog->SetDlgItemText(ui::IDC_PRINT_TO, std::to_string(to));
        }
        run.Press(ui::IDOK);
    };
}

TEST_F(PrintViewTest, PrintGoesThroughTheDialogAndTheViewsPrintCalls)
{
    // No printer of the system here: the print window offers the PDF file alone.
    EXPECT_TRUE(ui::GetPrinterNames().empty());
    m_driver.Push(PrintWindow(m_dir.path / "all.pdf"));
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    EXPECT_EQ(m_view->m_log, (std::vector<std::string>{"prepare", "begin", "print 1", "print 2", "print 3", "end"}));
    const auto pages = ReadPdfPages(m_dir.path / "all.pdf");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NEAR(pages[0].width, 612, 1);

    // Pages 2 to 3 of the range print with their own numbers.
    m_view->m_log.clear();
    m_driver.Push(PrintWindow(m_dir.path / "range.pdf", 2, 3));
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT);
    EXPECT_EQ(m_view->m_log, (std::vector<std::string>{"prepare", "begin", "print 2", "print 3", "end"}));
    EXPECT_EQ(ReadPdfPages(m_dir.path / "range.pdf").size(), 2u);

    // Cancelled: no job, no file.
    m_view->m_log.clear();
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT);
    EXPECT_EQ(m_view->m_log, std::vector<std::string>{"prepare"});
    EXPECT_FALSE(std::filesystem::exists(m_dir.path / "cancelled.pdf"));
}

// Without a printer and without a dialog the job writes the PDF file: the application's own, or one named after the document.
TEST_F(PrintViewTest, PrintingWithNoPrinterWritesThePdf)
{
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty()) << "no dialog for a direct print";
    EXPECT_EQ(m_view->m_log.front(), "prepare direct");
    const std::filesystem::path named = m_dir.path / (m_document->GetTitle() + ".pdf");
    EXPECT_EQ(ReadPdfPages(named).size(), 3u);

    PrintTo("chosen.pdf");
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(ReadPdfPages(m_dir.path / "chosen.pdf").size(), 3u);
}

TEST_F(PrintViewTest, AJobOfUnknownLengthPrintsWhatOnPrepareDCAllows)
{
    PrintTo("unknown.pdf");
    m_view->m_pages = 0; // no last page: one page, as the framework prints a document of unknown length
    EXPECT_TRUE(OnFilePrint(*m_view, true));
    EXPECT_EQ(ReadPdfPages(m_dir.path / "unknown.pdf").size(), 1u);

    m_view->m_endAfter = 4; // the view says when to stop
    m_view->m_log.clear();
    EXPECT_TRUE(OnFilePrint(*m_view, true));
    EXPECT_EQ(m_view->m_log, (std::vector<std::string>{"prepare direct", "begin", "print 1", "print 2", "print 3",
                                                       "print 4", "end"}));
    EXPECT_EQ(ReadPdfPages(m_dir.path / "unknown.pdf").size(), 4u);

    // A view that refuses to prepare prints nothing.
    m_view->m_refuse = true;
    EXPECT_FALSE(OnFilePrint(*m_view, true));
}

TEST_F(PrintViewTest, LandscapeForOneJob)
{
    PrintTo("across.pdf");
    m_view->m_landscape = true;
    ASSERT_TRUE(OnFilePrint(*m_view, true));
    for (const auto& page : ReadPdfPages(m_dir.path / "across.pdf"))
        EXPECT_GT(page.width, page.height);
    DEVMODE after;
    GetPrinterDeviceDefaults(after);
    EXPECT_EQ(after.dmOrientation, DMORIENT_PORTRAIT);
    m_view->m_landscape = false;
    ASSERT_TRUE(OnFilePrint(*m_view, true));
    for (const auto& page : ReadPdfPages(m_dir.path / "across.pdf"))
        EXPECT_LT(page.width, page.height);
}

TEST_F(PrintViewTest, PrintSetupChoosesTheApplicationsPrinter)
{
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Print Setup");
        run.GetDialog()->CheckRadioButton(ui::IDC_PRINT_PORTRAIT, ui::IDC_PRINT_LANDSCAPE, ui::IDC_PRINT_LANDSCAPE);
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, (m_dir.path / "setup.pdf").string());
        run.Press(ui::IDOK);
    });
    ui::AfxGetApp()->OnFilePrintSetup();
    DEVMODE chosen;
    GetPrinterDeviceDefaults(chosen);
    EXPECT_EQ(chosen.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(chosen.output, m_dir.path / "setup.pdf");
    EXPECT_EQ(chosen.format, EPrintFormat::Pdf);
    // The print window starts from it.
    EXPECT_TRUE(ui::GetDefaultPrinterSettings().landscape);
    ASSERT_TRUE(OnFilePrint(*m_view, true));
    for (const auto& page : ReadPdfPages(m_dir.path / "setup.pdf"))
        EXPECT_GT(page.width, page.height);
}

// A worker job asks the print dialog here, then prints on its own thread.
TEST_F(PrintViewTest, AWorkersDialogRunsOnThisThread)
{
    std::thread::id dialogThread;
    m_driver.Push([&](ui::CModalRun& run) {
        dialogThread = std::this_thread::get_id();
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, (m_dir.path / "worker.pdf").string());
        run.Press(ui::IDOK);
    });
    std::thread::id printThread;
    auto job = CPrintThread::Start(PrintDialogChooser(), [&](CDC& dc) {
        printThread = std::this_thread::get_id();
        dc.StartDoc("Worker");
        dc.StartPage();
        DrawTestPage(dc);
        dc.EndPage();
        return dc.EndDoc() > 0 ? 0 : 1;
    });
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Wait(), 0);
    EXPECT_EQ(dialogThread, std::this_thread::get_id());
    EXPECT_NE(printThread, std::this_thread::get_id());
    EXPECT_EQ(ReadPdfPages(m_dir.path / "worker.pdf").size(), 1u);

    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_EQ(CPrintThread::Start(PrintDialogChooser(), [](CDC&) { return 0; }), nullptr);
}

// A report list control's columns and lines, printed by pages under its headings.
TEST_F(PrintViewTest, AReportListPrintsItsColumnsAndLinesByPages)
{
    QWidget window;
    ui::CListCtrl list;
    ASSERT_TRUE(list.Create(0, platform::CRect(0, 0, 400, 300), &window, 1));
    list.InsertColumn(0, "Test", ui::LVCFMT_LEFT, 60);
    list.InsertColumn(1, "Fmin", ui::LVCFMT_RIGHT, 75);
    list.InsertColumn(2, "Status", ui::LVCFMT_CENTER, 100);
    for (int i = 0; i < 120; ++i) {
        list.InsertItem(i, std::to_string(4000 + i));
        list.SetItemText(i, 1, std::to_string(-1.5 * i));
        list.SetItemText(i, 2, i % 2 == 0 ? "OK" : "Questionable");
    }
    CListPrinter printer;
    printer.SetTitle("Lumbrisk");
    SetListPrinterContents(printer, list);
    ASSERT_EQ(printer.GetColumns().size(), 3u);
    EXPECT_EQ(printer.GetColumns()[1].heading, "Fmin");
    EXPECT_EQ(printer.GetColumns()[1].width, 75);
    EXPECT_EQ(printer.GetColumns()[1].align, CListPrinter::EAlign::Right);
    EXPECT_EQ(printer.GetColumns()[2].align, CListPrinter::EAlign::Centre);
    ASSERT_EQ(printer.GetLines().size(), 120u);
    EXPECT_EQ(printer.GetLines()[119], (std::vector<std::string>{"4119", list.GetItemText(119, 1), "Questionable"}));

    DEVMODE mode;
    mode.output = m_dir.path / "list.pdf";
    CPrinterDC dc(mode);
    const int pages = printer.Paginate(dc);
    EXPECT_EQ(pages, (120 + printer.GetLinesPerPage() - 1) / printer.GetLinesPerPage());
    ASSERT_GT(dc.StartDoc("Lumbrisk"), 0);
    for (int page = 1; page <= pages; ++page) {
        dc.StartPage();
        printer.PrintPage(dc, page);
        dc.EndPage();
    }
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(ReadPdfPages(m_dir.path / "list.pdf").size(), static_cast<std::size_t>(pages));
}

} // namespace
