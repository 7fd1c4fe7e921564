// Property sheets and pages: tabbed dialogs, run modally or as a child window inside another window, with page activation and sibling queries.
#pragma once

#include "platform/ui/Dialog.h"

#include <QPointer>
#include <QSize>

#include <string>
#include <vector>

class QTabWidget;

namespace platform::ui {

class CPropertySheet;

// Buttons of PressButton, and the id of the Apply button.
inline constexpr int PSBTN_OK = 3;
inline constexpr int PSBTN_APPLYNOW = 4;
inline constexpr int PSBTN_CANCEL = 5;
inline constexpr int ID_APPLY_NOW = 0x3021;

// A page of a property sheet: a dialog whose window the sheet makes, inside
// its tab, when the page is first activated. The sheet asks the active page
// OnKillActive before another becomes active or the sheet is confirmed, and
// the page just shown OnSetActive; OK (and Apply) call OnOK (OnApply) of
// every page that has a window, Cancel their OnCancel. A page run modally on
// its own (DoModal) is a dialog like any other.
class CPropertyPage : public CDialog {
public:
    // The tab shows the caption, or the template's caption when it is empty.
    explicit CPropertyPage(const DialogTemplate& dialogTemplate, const std::string& caption = {});
    ~CPropertyPage() override;

    const std::string& GetCaption() const { return m_caption; }
    // The sheet the page belongs to; nullptr for none.
    CPropertySheet* GetSheet() const { return m_sheet; }
    // Asks the sheet's pages, in order, until one answers other than 0 (OnQuerySiblings); 0 without a sheet.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    // Enables the sheet's Apply button (or disables it when no page is modified).
    void SetModified(bool changed = true);
    bool IsModified() const { return m_modified; }

protected:
    // Default: UpdateData(false) each time but the first (OnInitDialog did it). Answers true.
    virtual bool OnSetActive();
    // Default: UpdateData(true); false keeps the page active.
    virtual bool OnKillActive();
    // In a sheet: nothing (the data was taken by OnKillActive); on its own: CDialog::OnOK.
    void OnOK() override;
    // In a sheet: nothing; on its own: CDialog::OnCancel.
    void OnCancel() override;
    // Default: OnOK and true.
    virtual bool OnApply();
    // A sibling's query; default 0.
    virtual LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam);

private:
    friend class CPropertySheet;

    std::string m_caption;
    CPropertySheet* m_sheet{nullptr};
    bool m_firstSetActive{true};
    bool m_modified{false};
};

// A property sheet as MFC's CPropertySheet: the pages are the caller's
// objects, added in tab order before the sheet's window exists, and outlive it.
class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(const std::string& caption = {}, CWnd* parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Shows the page (making its window the first time), after the active page's
    // OnKillActive agreed; false when it did not or the index is out of range.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);
    // Several rows of tabs, or one row that scrolls (the only form here).
    void EnableStackedTabs(bool stacked);
    void SetTitle(const std::string& caption);

    // Runs the sheet modally with OK, Cancel and Apply; answers IDOK or IDCANCEL.
    int DoModal();
    // Makes the sheet a child window of the parent, without buttons; false when it exists already.
    bool Create(CWnd* parent);
    void DestroyWindow();
    // As if the button were pressed: PSBTN_OK, PSBTN_APPLYNOW or PSBTN_CANCEL.
    void PressButton(int button);
    // Asks each page that has a window, in order, until one answers other than 0.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    void EndDialog(int result);

private:
    class CWindow;
    class CRun;
    friend class CPropertyPage;

    void Build(QWidget* parent, bool child);
    void Destroy();
    bool Confirm(); // the active page's OnKillActive, then every page's OnOK
    void Apply();
    void CancelPages();
    void TabChanged(int index);
    void UpdateApply();

    std::string m_caption;
    CWnd* m_parent;
    int m_startPage;
    std::vector<CPropertyPage*> m_pages;
    QPointer<QWidget> m_window;
    QTabWidget* m_tabs{nullptr};
    QSize m_pageArea; // the largest page's size: every page window's
    int m_active{-1};
    bool m_changing{false};
    bool m_stacked{false};
};

} // namespace platform::ui
