// The print loop of a view, and the print dialog as the chooser of worker jobs.
#include "platform/print/ViewPrinting.h"

#include "platform/print/ListPrinter.h"
#include "platform/print/PrinterDC.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Document.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

namespace platform::print {

namespace {

// The job's name: the view's document, else the application's title.
std::string JobName(ui::CView& view)
{
    // An untitled document counts as none, so the job falls back to the application's title, and
    // to a fixed word where there is no application object.
    if (ui::CDocument* document = view.GetDocument(); document != nullptr && !document->GetTitle().empty())
        return document->GetTitle();
    ui::CWinApp* app = ui::AfxGetApp();
    return app != nullptr ? app->GetAppTitle() : std::string("Document");
}

// The printable area in the device's logical units, as the loop hands it to the view.
CRect DrawRect(const CDC& dc)
{
    // The result depends on the mapping in force at the time of the call, so it has to be taken
    // again whenever the view may have changed that mapping.
    CRect r(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&r);
    return r;
}

} // namespace

bool OnFilePrint(ui::CView& view, bool direct)
{
    ui::CPrintInfo info;
    info.m_bDirect = direct;
    // The defaults and the full page range go in before OnPreparePrinting, which can change both;
    // the device is therefore created only after it, from the settings it leaves.
    GetPrinterDeviceDefaults(info.m_devMode);
    info.SetPageRange(info.GetMinPage(), info.GetMaxPage());
    if (!view.OnPreparePrinting(&info))
        return false;
    CPrinterDC dc(info.m_devMode);
    return PrintViewPages(view, dc, info);
}

bool PrintViewPages(ui::CView& view, CDC& dc, ui::CPrintInfo& info)
{
    info.m_rectDraw = DrawRect(dc);
    view.OnBeginPrinting(&dc, &info);
    DOCINFO job;
    job.lpszDocName = JobName(view);
    if (dc.StartDoc(&job) <= 0) {
        // OnBeginPrinting has already run, so its counterpart must run here too. There is no job
        // to abort yet.
        view.OnEndPrinting(&dc, &info);
        ui::AfxMessageBox("Could not start print job.\n" + dc.GetPrintError(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }

    // Read after OnBeginPrinting, so a page range the view sets there counts. A request for pages
    // 2 to 9 of a document with pages 1 to 5 prints 2 to 5.
    const unsigned from = std::max(info.GetFromPage(), info.GetMinPage());
    const unsigned to = std::min(info.GetToPage(), info.GetMaxPage());
    bool failed = false;
    for (unsigned page = from; page <= to; ++page) {
        info.m_nCurPage = page;
        // With a maximum of 0xFFFF the flag starts true for page 1 and false for every later page,
        // so OnPrepareDC must set it again to go on.
        info.m_bContinuePrinting = info.GetMaxPage() != 0xFFFF || page == 1;
        view.OnPrepareDC(&dc, &info);
        // Stopping here is a normal end: no page is open, failed stays false, and EndDoc finishes
        // the pages printed so far.
        if (!info.m_bContinuePrinting)
            break;
        // OnPrepareDC may have changed the mapping, so the rectangle is worked out anew for this
        // page.
        info.m_rectDraw = DrawRect(dc);
        if (dc.StartPage() <= 0) {
            failed = true;
            break;
        }
        view.OnPrint(&dc, &info);
        if (dc.EndPage() <= 0) {
            failed = true;
            break;
        }
    }
    view.OnEndPrinting(&dc, &info);
    if (failed) {
        // Copied before AbortDoc, so that the message tells why the page failed whatever the abort
        // does to the device's error text.
        const std::string error = dc.GetPrintError();
        dc.AbortDoc();
        ui::AfxMessageBox("The print job failed.\n" + error, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    // A CPrinterDC writes its file only now, so a job can still fail after every page succeeded.
    if (dc.EndDoc() <= 0) {
        ui::AfxMessageBox("The print job failed.\n" + dc.GetPrintError(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

std::unique_ptr<CPrinterDC> CreatePrinterDC(const ui::CPrintDialog& dialog)
{
    return std::make_unique<CPrinterDC>(dialog.GetDevMode());
}

void SetListPrinterContents(CListPrinter& printer, const ui::CListCtrl& list)
{
    std::vector<CListPrinter::Column> columns;
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        // Only the alignment bits are kept, so other flags in the format cannot spoil the
        // comparisons below; a format matching neither becomes left.
        const int format = list.GetColumnFormat(c) & (ui::LVCFMT_RIGHT | ui::LVCFMT_CENTER);
        columns.push_back({list.GetColumnHeading(c), list.GetColumnWidth(c),
                           format == ui::LVCFMT_CENTER  ? CListPrinter::EAlign::Centre
                           : format == ui::LVCFMT_RIGHT ? CListPrinter::EAlign::Right
                                                        : CListPrinter::EAlign::Left});
    }
    std::vector<std::vector<std::string>> lines;
    for (int item = 0; item < list.GetItemCount(); ++item) {
        std::vector<std::string> line;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            line.push_back(list.GetItemText(item, c));
        // Each line has one text per column in the same order as the columns above, hidden ones
        // included, so the indices agree.
        lines.push_back(std::move(line));
    }
    printer.SetColumns(std::move(columns));
    printer.SetLines(std::move(lines));
}

CPrintThread::Chooser PrintDialogChooser(unsigned flags)
{
    // The flags are captured by value because the chooser runs after this function has returned. A
    // cancelled dialog leaves the settings untouched.
    return [flags](DEVMODE& settings) {
        ui::CPrintDialog dialog(false, flags, ui::AfxGetMainWnd());
        if (dialog.DoModal() != ui::IDOK)
            return false;
        settings = dialog.GetDevMode();
        return true;
    };
}

} // namespace platform::print
