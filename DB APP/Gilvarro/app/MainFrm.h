// Gilvarro's main frame: the grid of signal kinds above the chart pane, the menu, toolbar and status bar.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"

namespace yqres {
class CPlotView;
}

namespace gilvarro {

class CGilvarroDoc;
class CGilvarroView;

// A static splitter of two rows: the grid view on top (the active view,
// first as high as a third of the client area's width) and the chart pane
// below. The frame answers the commands on the document as a whole.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    CGilvarroView* GetGridView() const { return m_pGridView; }
    yqres::CPlotView* GetPlotView() const { return m_pPlotView; }
    platform::ui::CSplitterWnd& GetSplitter() { return m_wndSplitter; }
    platform::ui::CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    bool WasUsageTracked() const { return m_usageTracked; }

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    bool OnCreateClient(platform::ui::CREATESTRUCT* cs, platform::ui::CCreateContext* context) override;
    void OnClose() override;

private:
    CGilvarroDoc* ActiveDocument();

    platform::ui::CSplitterWnd m_wndSplitter;
    CGilvarroView* m_pGridView{nullptr};
    yqres::CPlotView* m_pPlotView{nullptr};
    platform::ui::CStatusBar m_wndStatusBar;
    platform::ui::CToolBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
    bool m_usageTracked{false};
};

} // namespace gilvarro
