// Property sheets over QTabWidget: page windows made when first shown, the pages' consent to leaving, OK, Apply and Cancel over every page.
#include "platform/ui/PropertySheet.h"

#include "platform/ui/DialogBuilder.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform::ui {

// Runs caller-owned pages as the tabs of one window, either a modal dialog with OK, Cancel and
// Apply or a child widget without buttons. Build makes the window and an empty container per page;
// SetActivePage fills a container when its page is first shown, and serves tab clicks and calls
// alike. PressButton calls the pages' hooks before it closes anything. Sheet and pages point at
// each other, so the destructor of either clears the other's pointer. Destroy keeps the page list,
// so that a sheet can run again.
CPropertyPage::CPropertyPage(const DialogTemplate& dialogTemplate, const std::string& caption)
    : CDialog(dialogTemplate), m_caption(caption.empty() ? dialogTemplate.caption : caption)
{
}

CPropertyPage::~CPropertyPage()
{
    if (m_sheet != nullptr) {
        auto& pages = m_sheet->m_pages;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
    }
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    // The sheet asks the calling page as well, so its own OnQuerySiblings may be the one that
    // answers.
    return m_sheet != nullptr ? m_sheet->QuerySiblings(wParam, lParam) : 0;
}

void CPropertyPage::SetModified(bool changed)
{
    // Kept without a sheet too; Build reads the marks when it sets the Apply button.
    m_modified = changed;
    if (m_sheet != nullptr)
        m_sheet->UpdateApply();
}

bool CPropertyPage::OnSetActive()
{
    // The flag is raised again whenever the sheet makes the page's window, so a second run also
    // starts without the extra UpdateData.
    if (m_firstSetActive)
        m_firstSetActive = false;
    else
        UpdateData(false);
    return true;
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void CPropertyPage::OnOK()
{
    // Within a sheet the closing is the sheet's affair, so the page must not end itself as a
    // dialog would.
    if (m_sheet == nullptr)
        CDialog::OnOK();
}

void CPropertyPage::OnCancel()
{
    if (m_sheet == nullptr)
        CDialog::OnCancel();
}

bool CPropertyPage::OnApply()
{
    // Goes through the virtual OnOK, so a page that saves its data there does so on Apply as well.
    OnOK();
    return true;
}

LRESULT CPropertyPage::OnQuerySiblings(WPARAM, LPARAM)
{
    return 0;
}

// The sheet's window: a dialog of its own with the buttons, or a child window without them.
class CPropertySheet::CWindow : public CCentredOnOwner<QDialog> {
public:
    CWindow(CPropertySheet& owner, QWidget* parent, bool child)
        : CCentredOnOwner<QDialog>(parent), m_owner(owner), m_child(child)
    {
        // QDialog makes itself a window whatever its flags say; a child is none.
        if (child)
            setWindowFlags(Qt::Widget);
    }

    // Escape and the close box arrive here and take the same path as the Cancel button. A child
    // sheet ignores them, as QDialog's reject would hide it inside its parent.
    void reject() override
    {
        if (!m_child)
            m_owner.PressButton(PSBTN_CANCEL);
    }

    // Wrappers around the QPushButtons. As members they are destroyed before the QDialog base
    // deletes the buttons themselves. Empty in a child sheet.
    std::vector<std::unique_ptr<CButton>> m_buttons;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // QDialog would take these keys for itself; ignored, they pass on to the parent widget.
        if (m_child && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->ignore();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    CPropertySheet& m_owner;
    bool m_child;
};

class CPropertySheet::CRun : public CModalRun {
public:
    CRun(CPropertySheet& sheet, CWindow& window) : m_sheet(sheet), m_window(window) {}

    QWidget* GetWindow() const override { return &m_window; }
    CDialog* GetDialog() const override { return m_sheet.GetActivePage(); }
    void Press(int id) override
    {
        // The sheet's own buttons come first, so an id such as IDOK means the sheet's OK even if
        // the active page has a button with that id.
        for (const auto& button : m_window.m_buttons) {
            if (button->GetDlgCtrlID() == id) {
                button->Click();
                return;
            }
        }
        CPropertyPage* page = m_sheet.GetActivePage();
        auto* button = page != nullptr ? page->GetDlgItemAs<CButton>(id) : nullptr;
        if (button == nullptr)
            throw std::logic_error("The property sheet has no button " + std::to_string(id));
        button->Click();
    }
    void End() override { m_sheet.PressButton(PSBTN_CANCEL); }

private:
    CPropertySheet& m_sheet;
    CWindow& m_window;
};

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, int selectPage)
    : m_caption(caption), m_parent(parent), m_startPage(selectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    // The windows go first, while the pages are still linked to the sheet. The pages outlive it,
    // so their pointers to it are then cleared.
    Destroy();
    for (CPropertyPage* page : m_pages)
        page->m_sheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (page == nullptr)
        return;
    // Build makes one tab per page in list order, and tab index and page index are used
    // interchangeably; a page added later would have no tab.
    if (m_window != nullptr)
        throw std::logic_error("Pages are added before the property sheet has its window");
    page->m_sheet = this;
    m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it != m_pages.end() ? static_cast<int>(it - m_pages.begin()) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

int CPropertySheet::GetActiveIndex() const
{
    // Before the window exists this answers the page that would open first: with 3 pages a start
    // page of 7 gives 2. With no pages it gives 0, for which GetPage answers nullptr.
    return m_window != nullptr ? m_active : std::clamp(m_startPage, 0, std::max(0, GetPageCount() - 1));
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    // Without a window the choice is just remembered for Build, and no page is asked.
    if (m_window == nullptr) {
        m_startPage = index;
        return true;
    }
    if (index == m_active)
        return true;
    // Asked before anything changes, so a refusal leaves the active page and its data as they
    // were. m_active is -1 during Build, when there is no page to leave.
    if (m_active >= 0 && !m_pages[static_cast<std::size_t>(m_active)]->OnKillActive())
        return false;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
    QWidget* container = m_tabs->widget(index);
    if (!page->IsWindow()) {
        // A page has the size of the sheet's page area from the start, as
        // OnInitDialog sees it, and keeps it, as the system's pages do.
        page->m_firstSetActive = true;
        page->CreateWindowIn(container, true, m_pageArea);
        if (page->IsWindow())
            page->GetWidget()->show();
    }
    // setCurrentIndex emits currentChanged, which would bring TabChanged back in here; the flag
    // makes it return at once.
    m_changing = true;
    m_tabs->setCurrentIndex(index);
    m_changing = false;
    // Set before OnSetActive, so that GetActivePage already answers the new page inside that hook.
    // During the page's OnInitDialog it still answers the old one.
    m_active = index;
    page->OnSetActive();
    return true;
}

bool CPropertySheet::SetActivePage(CPropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::TabChanged(int index)
{
    if (m_changing)
        return;
    // On a click Qt has already moved to the new tab, while m_active still names the page being
    // left.
    const int previous = m_active;
    if (!SetActivePage(index)) {
        // The page being left refused: its tab stays in front.
        m_changing = true;
        m_tabs->setCurrentIndex(previous);
        m_changing = false;
    }
}

void CPropertySheet::EnableStackedTabs(bool stacked)
{
    m_stacked = stacked;
    if (m_tabs != nullptr)
        m_tabs->setUsesScrollButtons(true);
}

void CPropertySheet::SetTitle(const std::string& caption)
{
    m_caption = caption;
    if (m_window != nullptr)
        m_window->setWindowTitle(ToQString(caption));
}

void CPropertySheet::Build(QWidget* parent, bool child)
{
    auto* window = new CWindow(*this, parent, child);
    m_window = window;
    Attach(window);
    if (child)
        window->move(0, 0); // else it centres itself over its parent when shown
    window->setWindowTitle(ToQString(m_caption));
    auto* layout = new QVBoxLayout(window);
    if (child)
        layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(window);
    m_tabs->setUsesScrollButtons(true);
    QSize pageArea(0, 0);
    for (CPropertyPage* page : m_pages) {
        auto* container = new QWidget(m_tabs);
        m_tabs->addTab(container, ToQString(page->GetCaption()));
        const DialogTemplate& pageTemplate = page->GetTemplate();
        if (pageTemplate.size) {
            // Each page is measured in the dialog units of its own font, and the area grows to the
            // largest width and height: 300 by 200 and 250 by 240 pixels give 300 by 240.
            // Templates without a size add nothing.
            const QRect pixels = DialogUnitsToPixels({0, 0, pageTemplate.size->width, pageTemplate.size->height},
                                                     DialogBaseUnits(DialogQFont(pageTemplate.font)));
            pageArea = pageArea.expandedTo(pixels.size());
        }
    }
    m_pageArea = pageArea;
    // The containers are still empty, so without this minimum the dialog would be laid out with no
    // room for pages that are made later.
    if (!child) {
        for (int i = 0; i < m_tabs->count(); ++i)
            m_tabs->widget(i)->setMinimumSize(pageArea);
    }
    layout->addWidget(m_tabs, 1);
    if (!child) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        const struct {
            int id;
            const char* caption;
            int button;
        } buttons[] = {{IDOK, "OK", PSBTN_OK}, {IDCANCEL, "Cancel", PSBTN_CANCEL}, {ID_APPLY_NOW, "&Apply", PSBTN_APPLYNOW}};
        for (const auto& spec : buttons) {
            auto* button = new QPushButton(spec.caption, window);
            button->setDefault(spec.id == IDOK);
            // Otherwise Cancel or Apply would become the default button on getting the focus, and
            // Enter would no longer mean OK.
            button->setAutoDefault(false);
            row->addWidget(button);
            const int pressed = spec.button;
            QObject::connect(button, &QPushButton::clicked, window, [this, pressed] { PressButton(pressed); });
            window->m_buttons.push_back(std::make_unique<CButton>(button, spec.id));
        }
        layout->addLayout(row);
    }
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged, before any page may be activated.
    QObject::connect(m_tabs, &QTabWidget::currentChanged, window, [this](int index) { TabChanged(index); });
    m_active = -1;
    if (!m_pages.empty())
        SetActivePage(std::clamp(m_startPage, 0, GetPageCount() - 1));
    UpdateApply();
}

int CPropertySheet::DoModal()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("A property sheet needs the application object");
    if (m_window != nullptr)
        throw std::logic_error("The property sheet is running already");
    QWidget* parent = ModalOwner(m_parent);
    // Armed before Build, so the windows go even when Build or a page throws. The run object is
    // declared later and thus destroyed earlier, while the window it refers to still exists.
    struct CDestroyAtEnd {
        CPropertySheet& sheet;
        ~CDestroyAtEnd() { sheet.Destroy(); }
    } destroyAtEnd{*this};
    Build(parent, false);
    auto* window = static_cast<CWindow*>(m_window.data());
    CRun run(*this, *window);
    return RunModal(*window, run);
}

bool CPropertySheet::Create(CWnd* parent)
{
    if (m_window != nullptr)
        return false;
    if (parent == nullptr || parent->GetWidget() == nullptr)
        throw std::logic_error("A child property sheet needs a parent window");
    Build(parent->GetWidget(), true);
    // Qt does not show a child widget by itself when its parent is already visible.
    m_window->show();
    return true;
}

void CPropertySheet::DestroyWindow()
{
    Destroy();
}

void CPropertySheet::Destroy()
{
    // The pages' windows lie inside the tab containers, so they are taken down through their own
    // objects before the delete below removes the containers.
    for (CPropertyPage* page : m_pages) {
        if (page->IsWindow())
            page->DestroyWindow();
        page->m_firstSetActive = true;
    }
    Attach(nullptr);
    // The QPointer is null when there is no window, and deleting null does nothing, so Destroy may
    // be called repeatedly. m_startPage is kept: the next run opens there, not on the page last
    // active.
    delete m_window;
    m_window = nullptr;
    m_tabs = nullptr;
    m_active = -1;
}

bool CPropertySheet::Confirm()
{
    CPropertyPage* active = GetActivePage();
    // Only the active page is asked: the others with a window agreed when they were left.
    if (m_window != nullptr && active != nullptr && !active->OnKillActive())
        return false;
    // Pages that were never shown have no window and hold no input, so their OnOK is not called.
    for (CPropertyPage* page : m_pages) {
        if (page->IsWindow())
            page->OnOK();
    }
    return true;
}

void CPropertySheet::Apply()
{
    CPropertyPage* active = GetActivePage();
    if (m_window != nullptr && active != nullptr && !active->OnKillActive())
        return;
    for (CPropertyPage* page : m_pages) {
        // The first refusal ends the round: if the second of three pages refuses, the first has
        // applied, the third is not asked, and all marks stay, so Apply remains enabled.
        if (page->IsWindow() && !page->OnApply())
            return;
    }
    for (CPropertyPage* page : m_pages)
        page->m_modified = false;
    UpdateApply();
}

void CPropertySheet::CancelPages()
{
    for (CPropertyPage* page : m_pages) {
        if (page->IsWindow())
            page->OnCancel();
    }
}

void CPropertySheet::PressButton(int button)
{
    auto* window = static_cast<CWindow*>(m_window.data());
    // A child sheet was given plain widget flags, so isWindow is false: its pages' hooks run, but
    // the window stays.
    const bool modal = window != nullptr && window->isWindow();
    switch (button) {
    case PSBTN_OK:
        if (Confirm() && modal)
            window->done(IDOK);
        break;
    case PSBTN_APPLYNOW:
        Apply();
        break;
    case PSBTN_CANCEL:
        CancelPages();
        if (modal)
            window->done(IDCANCEL);
        break;
    default:
        break;
    }
}

LRESULT CPropertySheet::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    for (CPropertyPage* page : m_pages) {
        if (!page->IsWindow())
            continue;
        // An answer of 0 means no answer, so a page cannot report 0 as a result. Pages not yet
        // shown are passed over, so the reply can depend on which tabs have been opened.
        if (const LRESULT answer = page->OnQuerySiblings(wParam, lParam); answer != 0)
            return answer;
    }
    return 0;
}

void CPropertySheet::EndDialog(int result)
{
    // Closes a modal sheet with the given result without calling the pages' OnOK or OnCancel; a
    // child sheet is left alone.
    if (auto* window = static_cast<CWindow*>(m_window.data()); window != nullptr && window->isWindow())
        window->done(result);
}

void CPropertySheet::UpdateApply()
{
    auto* window = static_cast<CWindow*>(m_window.data());
    if (window == nullptr)
        return;
    // One modified page is enough, so clearing the mark of one page leaves Apply enabled while
    // another still has its own.
    const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* page) { return page->m_modified; });
    for (const auto& button : window->m_buttons) {
        if (button->GetDlgCtrlID() == ID_APPLY_NOW)
            button->EnableWindow(modified);
    }
}

} // namespace platform::ui
