// The preview of a UDS report: the hidden view whose print calls draw the report's pages, and the preview view without a Print button.
#pragma once

#include "yqres/print/UdsReport.h"

#include "platform/print/PreviewView.h"
#include "platform/ui/View.h"

#include <memory>

namespace yqres {

// The view the preview prints from. It shows nothing of its own; it owns the
// job it previews, and draws each page with the job's DrawPage, as the
// printed pages are drawn.
class CViewPrintPreview : public platform::ui::CView {
public:
    explicit CViewPrintPreview(std::unique_ptr<CUdsReportJob> job);
    ~CViewPrintPreview() override;

    const CUdsReportJob& GetJob() const { return *m_job; }
    // Runs the preview until it is closed; "Command failed." and false when it cannot start.
    bool StartPreview();

    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnPrepareDC(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo = nullptr) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;

private:
    std::unique_ptr<CUdsReportJob> m_job;
};

// The report's preview view: the caption "UDSDialog Print Preview", no Print button (the report prints through the
// page's own buttons), Prev Page and Next Page enabled off the first and the
// last page.
class CYQPreviewView : public platform::print::CPreviewView {
protected:
    void OnActivateView(bool activate, platform::ui::CView* activateView,
                        platform::ui::CView* deactiveView) override;
    void OnDisplayPageNumber(unsigned page, unsigned pagesDisplayed) override;
};

} // namespace yqres
