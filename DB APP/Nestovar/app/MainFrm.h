// Nestovar's main frame: menu, toolbar in a rebar, status bar, the comments and specification commands, usage tracking at close.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

namespace nestovar {

class CNestovarDoc;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    void OnAddComments();
    void OnUpdateAddComments(platform::ui::CCmdUI* pCmdUI);
    void OnUdsSpecification() {}
    void OnUpdateUdsSpecification(platform::ui::CCmdUI* pCmdUI);
    void OnTestSpecification();
    void OnUpdateTestSpecification(platform::ui::CCmdUI* pCmdUI);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CNestovarDoc* ActiveDocument();

    platform::ui::CToolBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
    platform::ui::CStatusBar m_wndStatusBar;
    bool m_usageTracked{false};
};

} // namespace nestovar
