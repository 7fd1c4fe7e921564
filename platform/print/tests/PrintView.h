// What the printing and preview tests share: a program with one document and a view that prints numbered test pages and tells what it was asked.
#pragma once

#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/TestPage.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Resources.h"
#include "platform/ui/View.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace platform::print::test {

// Gives print and preview tests a small document-view program whose print steps can be watched.
// The fixture builds the frame, document and view from one template before each test and points
// the printer settings at a temporary folder. A print command reaches the view's overrides, which
// write to its log in call order, and a test steers them by setting the view's public fields
// before it prints. The printer defaults and the print folder are shared by the whole process, so
// teardown puts the defaults back and clears the folder.
inline constexpr int IDR_PRINTFRAME = 710;

inline void AddPrintResources()
{
    static bool added = false;
    if (added)
        return;
    // The resource table outlives a single test while SetUp runs for each one, so this flag keeps
    // the string and menu from being added again.
    added = true;
    ui::CResources& r = ui::CResources::Get();
    // Seven fields parted by newlines; the empty ones hold the places of those after them.
    r.AddString(IDR_PRINTFRAME, "Printrel\n\nPrintrel\n\n\nPrintrel.Document\nPrintrel.Document");
    r.AddMenu(IDR_PRINTFRAME, {ui::MenuPopup("&File", {{ui::ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                                       {ui::ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                                       {ui::ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                                       ui::MenuSeparator(),
                                                       {ui::ID_APP_EXIT, "E&xit"}})});
}

class CPrintDoc : public ui::CDocument {
public:
    CPrintDoc() { SetTitle("Test Report"); }
};

// A view of `pages` test pages (0: of unknown length, ending after `endAfter`
// pages by its OnPrepareDC), that logs each print call with the page it draws.
class CPrintView : public ui::CView {
public:
    CPrintView()
    {
        AddCommand(ui::ID_FILE_PRINT, [this] { OnFilePrint(*this); });
        AddCommand(ui::ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(*this, true); });
        AddCommand(ui::ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(*this); });
    }

    unsigned m_pages{3};
    // Has effect only while m_pages is 0.
    unsigned m_endAfter{0};
    bool m_refuse{false};
    bool m_landscape{false};
    bool m_throw{false};
    std::vector<std::string> m_log;

    bool OnPreparePrinting(ui::CPrintInfo* pInfo) override
    {
        // Logged before the refusal is checked, so a refused job still leaves its entry. Preview
        // is tested first and wins if both flags are set.
        m_log.push_back(pInfo->m_bPreview ? "prepare preview" : pInfo->m_bDirect ? "prepare direct" : "prepare");
        if (m_refuse)
            return false;
        // With 0 pages the maximum stays as it was, and OnPrepareDC ends the job instead.
        if (m_pages > 0)
            pInfo->SetMaxPage(m_pages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, ui::CPrintInfo* pInfo) override
    {
        m_log.push_back("begin");
        if (m_landscape && pDC->IsPrinting()) {
            // This job across the paper; the application's printer stays as it is.
            pInfo->m_devMode.dmOrientation = DMORIENT_LANDSCAPE;
            pDC->ResetDC(pInfo->m_devMode);
        }
    }
    void OnPrepareDC(CDC*, ui::CPrintInfo* pInfo) override
    {
        // With m_endAfter at 2, pages 1 and 2 keep the job going and page 3 stops it. A call
        // without print info changes nothing.
        if (pInfo != nullptr && m_pages == 0 && m_endAfter > 0)
            pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= m_endAfter;
    }
    void OnPrint(CDC* pDC, ui::CPrintInfo* pInfo) override
    {
        // The entry comes before the throw, so the log names the page that failed though nothing
        // was drawn on it.
        m_log.push_back("print " + std::to_string(pInfo->m_nCurPage));
        if (m_throw)
            throw std::logic_error("Out of ink");
        DrawTestPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
    }
    void OnEndPrinting(CDC*, ui::CPrintInfo*) override { m_log.push_back("end"); }
    void OnEndPrintPreview(CDC* pDC, ui::CPrintInfo* pInfo, CPoint point, CPreviewView* pView) override
    {
        m_log.push_back("end preview");
        ui::CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    }
};

class CPrintFrame : public ui::CFrameWnd {
protected:
    bool PreCreateWindow(ui::CREATESTRUCT& cs) override
    {
        cs.cx = 640;
        cs.cy = 480;
        return ui::CFrameWnd::PreCreateWindow(cs);
    }
};

// A program with the view in its main frame, and its printing going to the test's folder.
class PrintViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::test::Application();
        AddPrintResources();
        // Saved before anything is changed, because TearDown restores from this copy.
        GetPrinterDeviceDefaults(m_defaults);
        DEVMODE mode = m_defaults;
        mode.output.clear();
        SetPrinterDeviceDefaults(mode);
        SetPrintFolder(m_dir.path);
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_PRINTFRAME, ui::RuntimeClass<CPrintDoc>(),
                                                              ui::RuntimeClass<CPrintFrame>(),
                                                              ui::RuntimeClass<CPrintView>());
        m_document = m_template->OpenDocumentFile({});
        // A fatal check, as the next lines go through this pointer.
        ASSERT_NE(m_document, nullptr);
        m_frame = m_document->GetFrames().front();
        m_view = static_cast<CPrintView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // GoogleTest calls this even when an ASSERT ended SetUp early, so it has to cope with
        // members still null.
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
        SetPrinterDeviceDefaults(m_defaults);
        SetPrintFolder({});
    }

    // The application's printer writes the PDF file `name` in the test's folder.
    void PrintTo(const std::string& name)
    {
        // Starts from the current settings so that only the output changes; it holds for later
        // jobs of the same test too.
        DEVMODE mode;
        GetPrinterDeviceDefaults(mode);
        mode.output = m_dir.path / name;
        SetPrinterDeviceDefaults(mode);
    }

    // Declared first and so destroyed last, after the template and the driver.
    platform::test::STempDir m_dir{"yq-print"};
    DEVMODE m_defaults;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    ui::CDocument* m_document{nullptr};
    ui::CFrameWnd* m_frame{nullptr};
    CPrintView* m_view{nullptr};
    ui::CModalDriver m_driver;
};

} // namespace platform::print::test
