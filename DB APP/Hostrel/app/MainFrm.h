// Hostrel's main frame: menu, toolbar in a rebar, status bar, the specification commands, usage tracking at close.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

namespace hostrel {

class CHostrelDoc;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    void OnTestSpecification();
    void OnUpdateTestSpecification(platform::ui::CCmdUI* pCmdUI);
    void OnUpdateUdsSpecification(platform::ui::CCmdUI* pCmdUI);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // On a data-entry workstation (its marker in the working folder) the usage is tracked when the program ends.
    void OnClose() override;

private:
    CHostrelDoc* ActiveDocument();

    platform::ui::CToolBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
    platform::ui::CStatusBar m_wndStatusBar;
    bool m_usageTracked{false};
};

} // namespace hostrel
