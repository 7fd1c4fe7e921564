// A property page with a child property sheet: building, sizing, validating, confirming, cancelling and querying it.
#include "yqres/uds/ChildPropertyPage.h"

#include "platform/ui/DataExchange.h"

namespace yqres {

using namespace platform::ui;

// Nests a property sheet inside a page and passes the page's events on to it. The child pages have
// to be in m_pages before OnInitDialog runs, because that is where they are added to the sheet and
// its window is made. Validation, OK and sibling queries test the same list first and skip the
// sheet when it is empty.
CChildPropertyPage::CChildPropertyPage(const DialogTemplate& dialogTemplate, int startPage)
    : CPropertyPage(dialogTemplate), m_startPage(startPage)
{
}

CChildPropertyPage::~CChildPropertyPage() = default;

bool CChildPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_pages.empty())
        return false;
    // Pages are added only to an empty sheet, so initialising the same object again does not
    // append them to a sheet that still holds them.
    if (m_sheet.GetPageCount() == 0)
        for (CPropertyPage* page : m_pages)
            m_sheet.AddPage(page);
    m_sheet.EnableStackedTabs(false);
    m_sheet.Create(this);
    m_sheet.SetActivePage(m_startPage);
    CRect client;
    GetClientRect(&client);
    // A client area 300 pixels high gives the sheet the top 260.
    client.bottom -= kBottomStrip;
    m_sheet.MoveWindow(client);
    return true;
}

void CChildPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_saveAndValidate || m_pages.empty())
        return;
    CPropertyPage* active = m_sheet.GetActivePage();
    if (active != nullptr && active->IsWindow() && !active->UpdateData(true))
        pDX->Fail();
}

void CChildPropertyPage::OnOK()
{
    if (!m_pages.empty() && m_sheet.IsWindow())
        m_sheet.PressButton(PSBTN_OK);
    CPropertyPage::OnOK();
}

void CChildPropertyPage::OnCancel()
{
    m_sheet.DestroyWindow();
}

LRESULT CChildPropertyPage::OnQuerySiblings(WPARAM wParam, LPARAM lParam)
{
    if (m_pages.empty())
        return 0;
    CPropertyPage* active = m_sheet.GetActivePage();
    return active != nullptr ? active->QuerySiblings(wParam, lParam) : 0;
}

void CChildPropertyPage::ActivateAllPages()
{
    // Counting down leaves index 0 active, not m_startPage. An empty sheet starts at -1 and skips
    // the loop.
    for (int index = m_sheet.GetPageCount() - 1; index >= 0; --index)
        m_sheet.SetActivePage(index);
}

} // namespace yqres
