// A property page that carries a property sheet of its own, so that one tab can itself hold a row of tabs.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <vector>

namespace yqres {

// The derived class (or its owner) holds the child pages and appends them to
// m_pages in tab order before the page's window is made; the array does not
// own them. OnInitDialog builds the child sheet over the page's client area
// less a strip of 40 pixels along the bottom, which stays free for the page's
// own controls. Validation, OK and sibling queries pass to the child sheet;
// Cancel destroys it and leaves the page's window.
class CChildPropertyPage : public platform::ui::CPropertyPage {
public:
    // The strip along the bottom that the child sheet leaves free.
    static constexpr int kBottomStrip = 40;

    CChildPropertyPage(const platform::ui::DialogTemplate& dialogTemplate, int startPage = 0);
    ~CChildPropertyPage() override;

    // Makes every child page active once, from the last to the first, so that
    // every child page has its window; the first is active afterwards.
    void ActivateAllPages();

    platform::ui::CPropertySheet& GetChildSheet() { return m_sheet; }
    const std::vector<platform::ui::CPropertyPage*>& GetChildPages() const { return m_pages; }

protected:
    // false without child pages (no child sheet is made).
    bool OnInitDialog() override;
    // Saving: the active child page must take its data, or the exchange fails.
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    // The child sheet confirms its pages, then the page's own OK.
    void OnOK() override;
    // Destroys the child sheet; the page's own cancel is not run.
    void OnCancel() override;
    // The child sheet's pages answer, through its active page.
    platform::ui::LRESULT OnQuerySiblings(platform::ui::WPARAM wParam, platform::ui::LPARAM lParam) override;

    std::vector<platform::ui::CPropertyPage*> m_pages;

private:
    platform::ui::CPropertySheet m_sheet;
    int m_startPage;
};

} // namespace yqres
