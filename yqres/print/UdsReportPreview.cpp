// The UDS report on the user-interface thread: printed after the print dialog, and previewed.
#include "yqres/print/UdsReportPreview.h"

#include "yqres/print/Page.h"

#include "platform/print/DC.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

namespace yqres {

namespace ui = platform::ui;
namespace pp = platform::print;

// Takes a UDS report either to a printer or into a preview, and both paths draw from a job made by
// MakeJob. Printing runs that job on the device chosen in the dialog. Previewing gives it to a
// view that the preview calls back: once prepared with the page count, it has the device reset and
// then draws the requested page. The preview view itself changes only the caption and the toolbar
// buttons.
bool CUdsReport::Print(ui::CWnd* parent)
{
    ui::CPrintDialog dialog(false,
                            ui::PD_HIDEPRINTTOFILE | ui::PD_USEDEVMODECOPIES | ui::PD_NOPAGENUMS | ui::PD_NOSELECTION,
                            parent);
    // Cancelling returns false without a message, so the return value alone does not tell a caller
    // a cancelled dialog from a failed print.
    if (dialog.DoModal() != ui::IDOK)
        return false;
    const std::unique_ptr<pp::CPrinterDC> printer = pp::CreatePrinterDC(dialog);
    // An empty string means success; other text is the error, shown to the user as it stands.
    const std::string error = MakeJob()->Print(*printer, ReportDocumentName());
    if (error.empty())
        return true;
    ui::AfxMessageBox(error, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
}

bool CUdsReport::Preview()
{
    // StartPreview returns only when the preview closes, so a second call can arrive while the
    // first is still running. It counts as success and makes no second job.
    if (m_previewing) {
        // The preview is the main window while it is open.
        if (ui::CWnd* main = ui::AfxGetMainWnd())
            main->SetFocus();
        return true;
    }
    m_previewing = true;
    // Clears the flag on every way out, an exception from MakeJob included. It holds a reference
    // into this report, so the report must outlive the preview.
    struct SEnd {
        bool& previewing;
        ~SEnd() { previewing = false; }
    } end{m_previewing};
    CViewPrintPreview view(MakeJob());
    return view.StartPreview();
}

CViewPrintPreview::CViewPrintPreview(std::unique_ptr<CUdsReportJob> job) : m_job(std::move(job))
{
}

CViewPrintPreview::~CViewPrintPreview() = default;

bool CViewPrintPreview::StartPreview()
{
    return pp::OnFilePrintPreview(*this, std::make_unique<CYQPreviewView>());
}

bool CViewPrintPreview::OnPreparePrinting(ui::CPrintInfo* pInfo)
{
    // A negative count would turn into a huge unsigned one, so it becomes 0 first.
    pInfo->SetMaxPage(static_cast<unsigned>(std::max(0, m_job->GetPageCount())));
    return DoPreparePrinting(pInfo);
}

void CViewPrintPreview::OnPrepareDC(ui::CDC* pDC, ui::CPrintInfo*)
{
    // Each page starts in device units: the page before left its own mapping.
    pDC->SetMapMode(pp::MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
}

void CViewPrintPreview::OnPrint(ui::CDC* pDC, ui::CPrintInfo* pInfo)
{
    // A page is built for each call, so font, limits and saved states do not carry over from the
    // page drawn before.
    CPage page(pInfo, pDC, pp::MM_ANISOTROPIC);
    m_job->DrawPage(page, static_cast<int>(pInfo->m_nCurPage));
}

void CYQPreviewView::OnActivateView(bool activate, ui::CView*, ui::CView*)
{
    if (!activate)
        return;
    if (ui::CWnd* window = GetWindow())
        window->SetWindowText("UDSDialog Print Preview");
    ui::CWnd* print = GetToolBarButton(pp::AFX_ID_PREVIEW_PRINT);
    ui::CWnd* prev = GetToolBarButton(pp::AFX_ID_PREVIEW_PREV);
    ui::CWnd* next = GetToolBarButton(pp::AFX_ID_PREVIEW_NEXT);
    if (print != nullptr)
        print->ShowWindow(ui::SW_HIDE);
    if (prev != nullptr)
        prev->EnableWindow(true);
    if (next != nullptr)
        next->SetFocus();
}

void CYQPreviewView::OnDisplayPageNumber(unsigned page, unsigned pagesDisplayed)
{
    // The base class goes first, so the button states set below have the last word.
    CPreviewView::OnDisplayPageNumber(page, pagesDisplayed);
    if (ui::CWnd* prev = GetToolBarButton(pp::AFX_ID_PREVIEW_PREV))
        prev->EnableWindow(page != 1);
    // With three pages, page 1 leaves Next on and Prev off, and page 3 the reverse.
    if (ui::CWnd* next = GetToolBarButton(pp::AFX_ID_PREVIEW_NEXT))
        next->EnableWindow(page < GetPrintInfo()->GetMaxPage());
}

} // namespace yqres
