// The print preview driven by the modal hook: it takes the main window's place and gives it back, pages by the view's own print calls, its toolbar, a preview the program opens itself, printing from it, rich text previewed.
#include "platform/print/tests/PrintView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/RichEditView.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

namespace {

using namespace platform::print;
using namespace platform::print::test;
namespace ui = platform::ui;

// Runs print previews without a user. A test first pushes callbacks to the driver, then opens the
// preview, whose modal loop hands its run to the next callback; that callback presses toolbar
// buttons and checks the result before it closes the loop. The preview subclasses publish
// themselves in g_preview when activated, because the test gives up ownership of the view on
// opening it. Once the call returns, the tests check the main window, the view's log of print
// calls or the PDF written.
bool Enabled(CPreviewView& preview, int id)
{
    return preview.GetToolBarButton(id)->IsWindowEnabled();
}

// The preview of the running modal loop (the driver's run is the preview's).
CPreviewView* g_preview = nullptr;

// DoPrintPreview takes the view as a unique_ptr, so this subclass is how a callback reaches the
// live object. Behaviour is otherwise that of the base class.
class CRecordingPreview : public CPreviewView {
protected:
    void OnActivateView(bool activate, ui::CView* a, ui::CView* d) override
    {
        g_preview = this;
        CPreviewView::OnActivateView(activate, a, d);
    }
};

TEST_F(PrintViewTest, ThePreviewTakesTheMainWindowsPlaceAndGivesItBack)
{
    ui::CWinApp& app = ui::test::Application();
    ASSERT_EQ(app.m_pMainWnd, m_frame);
    ASSERT_TRUE(m_frame->IsWindowVisible());
    // The body runs inside DoPrintPreview below, not here. Capturing by reference works because
    // the test's locals outlive that call.
    m_driver.Push([&](ui::CModalRun& run) {
        CPreviewView& preview = *g_preview;
        EXPECT_EQ(app.m_pMainWnd, preview.GetWindow());
        EXPECT_FALSE(m_frame->IsWindowVisible());
        EXPECT_EQ(preview.GetStatusText(), "Page 1");
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_PREV));
        EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NEXT));
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
        ui::test::SavePicture(run.GetWindow(), "print-preview");
        run.Press(AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(preview.GetStatusText(), "Page 2");
        run.Press(AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(preview.GetStatusText(), "Page 3");
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NEXT));
        EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_PREV));
        // Stepping back to page 2 first makes the two-page display start there and show pages 2
        // and 3.
        run.Press(AFX_ID_PREVIEW_PREV);
        run.Press(AFX_ID_PREVIEW_NUMPAGE);
        EXPECT_EQ(preview.GetStatusText(), "Pages 2-3");
        // The button names the display it would switch to, not the current one.
        EXPECT_EQ(preview.GetToolBarButton(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "&One Page");
        ui::test::SavePicture(run.GetWindow(), "print-preview-two-pages");
        run.Press(AFX_ID_PREVIEW_NUMPAGE);
        run.Press(AFX_ID_PREVIEW_ZOOMIN);
        EXPECT_EQ(preview.GetZoomLevel(), 1);
        EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
        run.Press(AFX_ID_PREVIEW_ZOOMIN);
        // Zoom has levels 0 to 2: the second step in reaches the top and disables the button, and
        // two steps out return to 0.
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMIN));
        run.Press(AFX_ID_PREVIEW_ZOOMOUT);
        run.Press(AFX_ID_PREVIEW_ZOOMOUT);
        EXPECT_EQ(preview.GetZoomLevel(), 0);
        run.Press(AFX_ID_PREVIEW_CLOSE);
        EXPECT_FALSE(run.IsRunning());
    });
    g_preview = nullptr;
    EXPECT_TRUE(DoPrintPreview(m_view, std::make_unique<CRecordingPreview>()));
    // If the callback had never run, its expectations would have been skipped silently. An empty
    // queue shows that it did.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    EXPECT_EQ(app.m_pMainWnd, m_frame);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    // Begun once, pages drawn by the view's OnPrint as shown, ended when the preview closed.
    const std::vector<std::string>& log = m_view->m_log;
    // This has to stop the test on a short log, since the checks below index from both ends.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "prepare preview");
    EXPECT_EQ(log[1], "begin");
    EXPECT_EQ(log[2], "print 1");
    // Searched for rather than indexed, because a page is printed again whenever it is redrawn and
    // its place in the log is not fixed.
    EXPECT_NE(std::find(log.begin(), log.end(), "print 3"), log.end());
    EXPECT_EQ(log[log.size() - 2], "end preview");
    EXPECT_EQ(log.back(), "end");
}

TEST_F(PrintViewTest, ThePreviewCommandAndAPreviewOfUnknownLength)
{
    // With the page count at 0 the preview cannot know the length in advance. The view stops after
    // page 2, so the second Next must not bring up a third page.
    m_view->m_pages = 0;
    m_view->m_endAfter = 2;
    m_driver.Push([&](ui::CModalRun& run) {
        run.Press(AFX_ID_PREVIEW_NEXT);
        run.Press(AFX_ID_PREVIEW_NEXT); // there is no third page
        // Pressing an id that has no button throws and leaves the loop running, so End is still
        // needed to leave it.
        EXPECT_THROW(run.Press(4242), std::logic_error);
        run.End();
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    std::vector<std::string> printed;
    // Redrawing logs a page more than once, so only the first entry for each is kept, in order.
    // The trailing space in the prefix limits the match to page entries.
    for (const std::string& entry : m_view->m_log)
        if (entry.rfind("print ", 0) == 0 && std::find(printed.begin(), printed.end(), entry) == printed.end())
            printed.push_back(entry);
    EXPECT_EQ(printed, (std::vector<std::string>{"print 1", "print 2"}));
}

// A preview the program opens itself with a preview view of its own: the
// preview cannot print, Prev Page and Next Page follow the page shown.
class CReportPreview : public CPreviewView {
protected:
    void OnActivateView(bool activate, ui::CView*, ui::CView*) override
    {
        g_preview = this;
        // Toolbar changes belong to activation only; the call made on deactivation records the
        // view and leaves the buttons alone.
        if (!activate)
            return;
        GetToolBarButton(AFX_ID_PREVIEW_PRINT)->ShowWindow(ui::SW_HIDE);
        GetToolBarButton(AFX_ID_PREVIEW_PREV)->EnableWindow(true);
        GetToolBarButton(AFX_ID_PREVIEW_NEXT)->SetFocus();
    }
    void OnDisplayPageNumber(unsigned page, unsigned pages) override
    {
        // The base runs first so that the two button states set after it have the last word. With
        // two pages, page 1 enables only Next and page 2 only Prev. This also overrides the Prev
        // button enabled on activation.
        CPreviewView::OnDisplayPageNumber(page, pages);
        GetToolBarButton(AFX_ID_PREVIEW_PREV)->EnableWindow(page != 1);
        GetToolBarButton(AFX_ID_PREVIEW_NEXT)->EnableWindow(page != GetPrintInfo()->GetMaxPage());
    }
};

TEST_F(PrintViewTest, APreviewTheProgramOpensItselfWithItsOwnToolbarState)
{
    m_view->m_pages = 2;
    m_driver.Push([&](ui::CModalRun& run) {
        CPreviewView& preview = *g_preview;
        EXPECT_FALSE(preview.GetToolBarButton(AFX_ID_PREVIEW_PRINT)->IsWindowVisible());
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_PREV));
        run.Press(AFX_ID_PREVIEW_NEXT);
        EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_PREV));
        EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NEXT));
        ui::test::SavePicture(run.GetWindow(), "print-preview-own");
        run.Press(AFX_ID_PREVIEW_CLOSE);
    });
    ASSERT_TRUE(DoPrintPreview(m_view, std::make_unique<CReportPreview>(), AFX_IDD_PREVIEW_TOOLBAR));
    EXPECT_EQ(m_view->m_log.back(), "end");
}

TEST_F(PrintViewTest, PrintFromThePreviewAndAPreviewThatCannotStart)
{
    // Two modal loops follow one another, and callbacks are used in the order they were pushed:
    // this one leaves the preview through Print, the next one answers the print dialog. Both must
    // be queued before the command, which returns only after both loops are over.
    m_driver.Push([](ui::CModalRun& run) { run.Press(AFX_ID_PREVIEW_PRINT); });
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Print");
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, (m_dir.path / "from-preview.pdf").string());
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_EQ(ReadPdfPages(m_dir.path / "from-preview.pdf").size(), 3u);
    EXPECT_EQ(ui::CWinApp::Get()->m_pMainWnd, m_frame);

    m_view->m_refuse = true;
    // Stays empty if no message box appears, so the comparison below fails in that case too.
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(told, "Command failed.");
    EXPECT_EQ(ui::CWinApp::Get()->m_pMainWnd, m_frame);

    // A view that fails on its first page: no preview, and the main window is back.
    m_view->m_refuse = false;
    // The refusal is cleared first; otherwise the preview would be turned down before the view
    // reached the page on which it throws.
    m_view->m_throw = true;
    EXPECT_THROW(DoPrintPreview(m_view), std::logic_error);
    EXPECT_EQ(ui::CWinApp::Get()->m_pMainWnd, m_frame);
    EXPECT_TRUE(m_frame->IsWindowVisible());
}

// Rich text with half-inch margins, previewed and printed the same.
class CReportView : public ui::CRichEditView {
public:
    CReportView()
    {
        SetMargins(platform::CRect(720, 720, 720, 720));
        AddCommand(ui::ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(*this, true); });
    }
    // No page count is set here, unlike a view that knows its length; the number of pages comes
    // from laying out the text.
    bool OnPreparePrinting(ui::CPrintInfo* pInfo) override { return DoPreparePrinting(pInfo); }
    void OnInitialUpdate() override
    {
        ui::CRichEditView::OnInitialUpdate();
        ui::CHARFORMAT format;
        format.szFaceName = "COURIER NEW";
        // Heights are in twips, 20 to a point, so this is 10 points. The format is set before the
        // text goes in so that the inserted lines take it.
        format.yHeight = 200;
        GetRichEditCtrl().SetSelectionCharFormat(format);
        std::string text;
        // At 10 points or more a line, the 10 inches between the margins of a letter page hold at
        // most 72 lines, so 150 lines need at least three pages.
        for (int i = 1; i <= 150; ++i)
            text += "Rule " + std::to_string(i) + ": VEHDB.VEHICLE VEHNO 1 MAKED is empty.\n";
        GetRichEditCtrl().ReplaceSel(text);
    }
};

TEST_F(PrintViewTest, RichTextIsPreviewedAndPrintedInTheSamePages)
{
    ui::CSingleDocTemplate reports(IDR_PRINTFRAME, ui::RuntimeClass<CPrintDoc>(), ui::RuntimeClass<CPrintFrame>(),
                                   ui::RuntimeClass<CReportView>());
    ui::CWinApp::Get()->m_pMainWnd = nullptr;
    ui::CDocument* document = reports.OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<CReportView*>(document->GetFrames().front()->GetActiveView());
    ASSERT_NE(view, nullptr);

    unsigned previewed = 0;
    m_driver.Push([&](ui::CModalRun& run) {
        ui::test::SavePicture(run.GetWindow(), "print-preview-rich-text");
        // Presses Next more often than there are pages. Next has no effect on the last page, so
        // the current page ends up equal to the page count. This holds for up to 11 pages; a
        // longer text needs more presses.
        for (int i = 0; i < 10; ++i)
            run.Press(AFX_ID_PREVIEW_NEXT);
        previewed = g_preview != nullptr ? g_preview->GetCurrentPage() : 0;
        run.Press(AFX_ID_PREVIEW_CLOSE);
    });
    g_preview = nullptr;
    ASSERT_TRUE(DoPrintPreview(view, std::make_unique<CRecordingPreview>()));
    EXPECT_GE(previewed, 3u);

    PrintTo("rich.pdf");
    ASSERT_TRUE(OnFilePrint(*view, true));
    // The last page reached in the preview is compared with the pages in the PDF, so a layout that
    // differs between screen and printer shows up as a different count.
    EXPECT_EQ(ReadPdfPages(m_dir.path / "rich.pdf").size(), previewed);
}

} // namespace
