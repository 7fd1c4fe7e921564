// The framework's printing of a view: the print commands and their loop over the view's print calls, and the print dialog for worker jobs.
#pragma once

#include "platform/print/PrintThread.h"

#include <memory>

namespace platform::ui {
class CListCtrl;
class CPrintDialog;
class CPrintInfo;
class CView;
class CWnd;
} // namespace platform::ui

namespace platform::print {

class CDC;
class CListPrinter;
class CPrinterDC;

// Print (57607), and Print without the dialog (57608, direct): the view's
// OnPreparePrinting (whose DoPreparePrinting shows the print dialog unless the
// job is direct), a printer device of the chosen printer, OnBeginPrinting, the
// document named after the view's document, then for each page of the range
// OnPrepareDC, StartPage, OnPrint, EndPage, and OnEndPrinting; EndDoc, or
// AbortDoc when a page failed. A job of unknown length (maximum page 0xFFFF)
// prints its first page only, unless the view's OnPrepareDC keeps
// m_bContinuePrinting set; OnPrepareDC may also clear it to stop. Answers
// whether a job printed; a job that fails is told to the user, a cancelled
// dialog ends it without a word. (Print Setup, 57606, is the application's:
// CWinApp::OnFilePrintSetup.)
bool OnFilePrint(ui::CView& view, bool direct = false);

// The print loop of OnFilePrint on a device of the caller's, after the view's
// OnPreparePrinting: OnBeginPrinting, the job, the pages of the info's range
// and OnEndPrinting; a job that fails is told to the user. Answers whether it printed.
bool PrintViewPages(ui::CView& view, CDC& dc, ui::CPrintInfo& info);

// The printer device of a print dialog's choice.
std::unique_ptr<CPrinterDC> CreatePrinterDC(const ui::CPrintDialog& dialog);

// The columns (headings, widths, alignment) and the lines of a report list control, for its printer.
void SetListPrinterContents(CListPrinter& printer, const ui::CListCtrl& list);

// For CPrintThread::Start: the print dialog (with these flags, over the main
// window) on the user-interface thread; its choice goes to the worker's printer.
CPrintThread::Chooser PrintDialogChooser(unsigned flags = 0);

} // namespace platform::print
