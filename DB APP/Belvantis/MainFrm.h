// The Belvantis main frame: toolbar and criterion bar in a rebar, the status bar, the information commands and the criterion combo.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

namespace belvantis {

class CBelvantisDoc;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CDialogBar& GetCriteriaBar() { return m_criteriaBar; }
    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    platform::ui::CStatusBar& GetStatusBar() { return m_statusBar; }

    void OnFileInformation();
    void OnInjuryInformation();
    void OnUpdateResultsCommand(platform::ui::CCmdUI* pCmdUI);
    // WM_APP: the combo filled from the catalogue with the document's criterion selected, and shown.
    platform::ui::LRESULT OnFillCriteriaList(platform::ui::WPARAM, platform::ui::LPARAM);
    // A new entry of the combo: the batch computed again for that criterion type.
    void OnCriterionChanged();
    // A new document has no criterion yet: the criteria controls wait for its first batch.
    void InitialUpdateFrame(platform::ui::CDocument* document, bool makeVisible) override;

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    void OnClose() override;

private:
    CBelvantisDoc* Document();
    void ShowCriteriaControls(bool show);

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_criteriaBar;
    bool m_tracked{false};
};

} // namespace belvantis
