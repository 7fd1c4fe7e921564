// The Opralind main frame: toolbar in a rebar, status bar, the grid above the chart in a static splitter, the
// frame's commands and the usage tracking at close.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"

#include <cstdint>

namespace opralind {

class COpralindDoc;
class COpralindView;
class CPlotView;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    COpralindView* GetGridView() const { return m_gridView; }
    CPlotView* GetPlotView() const { return m_plotView; }
    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    platform::ui::CStatusBar& GetStatusBar() { return m_statusBar; }

    void OnTestSpecification();
    void OnErrorMessages();
    void OnSaveGraph();
    void OnCustomizeGraph();
    void OnPrintGraph();
    void OnCopyPlot();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    bool OnCreateClient(platform::ui::CREATESTRUCT* cs, platform::ui::CCreateContext* context) override;
    void OnClose() override;

private:
    COpralindDoc* Document();
    std::uint64_t Chart();

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CSplitterWnd m_splitter;
    COpralindView* m_gridView{nullptr};
    CPlotView* m_plotView{nullptr};
    bool m_tracked{false};
};

} // namespace opralind
