// Nestovar's view: the automatic preview of a new report, its page count, one page object per printed page.
#include "DB APP/Nestovar/app/NestovarView.h"

#include "DB APP/Nestovar/app/NestovarDoc.h"
#include "DB APP/Nestovar/app/Resource.h"

#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PrintInfo.h"
#include "yqres/print/Page.h"

#include <memory>

namespace nestovar {

using namespace platform::ui;

// Connects the print commands to the platform's printing and answers its callbacks. A new report's
// hint makes OnUpdate open the preview; OnPreparePrinting then takes the page count from the
// document, and OnPrint lays out one page per call through the document's report run. The view
// keeps no report or page state of its own, so what is previewed or printed is the report the
// document holds at that moment.
CNestovarView::CNestovarView()
{
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
}

CNestovarDoc* CNestovarView::GetNestovarDoc() const
{
    return dynamic_cast<CNestovarDoc*>(GetDocument());
}

void CNestovarView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (GetNestovarDoc() != nullptr && lHint == HINT_NEW_REPORT)
        platform::print::OnFilePrintPreview(*this);
}

void CNestovarView::OnDraw(CDC*) {}

bool CNestovarView::OnPreparePrinting(CPrintInfo* pInfo)
{
    const CNestovarDoc* document = GetNestovarDoc();
    if (document == nullptr)
        return false;
    pInfo->SetMaxPage(static_cast<unsigned>(document->GetPageCount()));
    return DoPreparePrinting(pInfo);
}

void CNestovarView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const CNestovarDoc* document = GetNestovarDoc();
    // Without a loaded database there is no report to lay out, so nothing is put on the page.
    if (document == nullptr || !document->GetDatabase())
        return;
    // The last page counts too: with 5 pages the flag is set for page 5 but not for page 6.
    if (pInfo->GetMaxPage() >= pInfo->m_nCurPage)
        pInfo->m_bContinuePrinting = true;
    const auto page = std::make_shared<CPage>(pInfo, pDC, platform::print::MM_TEXT);
    document->GetReportRun().PrintPage(page, static_cast<int>(pInfo->m_nCurPage));
}

} // namespace nestovar
