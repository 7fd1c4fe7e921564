// The list pane of a Ruvenza child window: the query state, the channel columns, the status line and the tooltips of the query bar.
#pragma once

#include "DB APP/Ruvenza/ListViewExt.h"

#include <string>
#include <vector>

namespace ruvenza {

class CChildFrame;
class CMainFrame;
class CRuvenzaDoc;

class CRuvenzaView : public CListViewExt {
public:
    CRuvenzaView();

    CRuvenzaDoc* GetDocument() const;
    // The query bar of the view's child window and one of its controls (nullptr when none).
    CChildFrame* GetChildFrame() const;
    platform::ui::CWnd* GetBarControl(int id) const;

    void OnInitialUpdate() override;
    // Hint 100 closes the child window; hint 1 lists the loaded web test.
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;

    // Replaces every row and column by the channel columns of the database
    // chosen in the bar, empties the document's file names and writes
    // "SubDbName".
    void SetupBarInstColumns();
    // The bar's status line: the text, " from " and the database of the log-on.
    void SetStatusText(const std::string& text);
    // The tooltip of a bar control; empty for controls without one.
    static std::string ToolTipText(int id);
    // The headings of the channel columns for a combo index (-1: none chosen).
    static std::vector<std::string> InstColumnHeadings(int databaseIndex);

    std::string TestNumberText;
    std::string InstCondition;
    std::string TestCondition;
    std::string LastListedTest{"0"};
    std::vector<int> TestList;
    std::vector<int> AllTestNumbers;
    int RangeDialogThreshold{220};
    bool AllTestsMode{false};
    bool QueryErrorShown{false};

protected:
    // The channels of the web test the document has loaded. Default: nothing.
    virtual void ListWebTest() {}

    CRuvenzaDoc* m_pDocument{nullptr};
    CMainFrame* m_pMainFrame{nullptr};
};

} // namespace ruvenza
