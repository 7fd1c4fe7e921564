// The Lumbrisk main frame: toolbar in a rebar, the status bar, the save commands and the tracking call at close.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <filesystem>

namespace lumbrisk {

class CLumbriskDoc;
class CLumbriskView;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    void OnSaveAscii();
    void OnSaveUds();
    void OnSaveListView();
    // The list text written to the file through a temporary file; a failure is told with the path.
    bool SaveListText(const std::filesystem::path& file);

    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    bool WasUsageTracked() const { return m_tracked; }

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    void OnClose() override;

private:
    CLumbriskDoc* Document();
    CLumbriskView* ListView();

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    bool m_tracked{false};
};

} // namespace lumbrisk
