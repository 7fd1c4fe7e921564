// Nestovar's view: no drawing of its own; it previews and prints the pages of the document's report.
#pragma once

#include "platform/ui/View.h"

namespace nestovar {

class CNestovarDoc;

// On HINT_NEW_REPORT the view opens the print preview by itself. Every page
// printed or previewed is laid out afresh on a page object of its own by the
// report of the document's database kind.
class CNestovarView : public platform::ui::CView {
public:
    CNestovarView();

    CNestovarDoc* GetNestovarDoc() const;

    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnDraw(platform::ui::CDC* pDC) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
};

} // namespace nestovar
