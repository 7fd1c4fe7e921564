// Morvatch's main frame: the toolbar and the Select Plot and setting bars in a rebar, the status bar, saves, copies and chart commands.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <string>

namespace yqres {
struct CCurveExportRules;
}

namespace morvatch {

class CMorvatchDoc;

// Band 1 (Select Plot, its combo box sorted by text) always shows; bands 2
// to 5 (Select Displacements, Select Force(s), Set Vehicle Weight, Critical
// Displacement) show while the current plot uses them. The chart commands
// and the saves and copies of the plotted curves are enabled while a chart
// exists, and do nothing without one.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CReBar& GetReBar() { return m_reBar; }
    platform::ui::CDialogBar& GetBar(int band) { return m_bars[static_cast<std::size_t>(band - 1)]; }
    platform::ui::CStatusBar& GetStatusBar() { return m_statusBar; }
    bool WasUsageTracked() const { return m_usageTracked; }

    // ---- from the view
    platform::ui::LRESULT OnPlotListReady(platform::ui::WPARAM, platform::ui::LPARAM kind);
    platform::ui::LRESULT OnShowBand(platform::ui::WPARAM band, platform::ui::LPARAM);
    platform::ui::LRESULT OnHideBand(platform::ui::WPARAM band, platform::ui::LPARAM);

    // ---- the bands' controls
    void OnPlotComboChanged();

    // ---- commands
    void OnSaveAscii();
    void OnSaveUds();
    void OnCopyData();
    void OnSaveGraph();
    void OnPrintChart();
    void OnCopyPlot();
    void OnCustomizeGraph();
    void OnUdsSpecification();
    void OnTestSpecification();
    void OnErrorMessages();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CMorvatchDoc* Document();
    bool HasChart();
    void PostToView(platform::ui::UINT message, platform::ui::WPARAM wParam = 0);

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_bars[5];
    bool m_usageTracked{false};
};

// Morvatch's names of saved curves: the X-Y file's is the curve's file name
// without any ".uds", every other "." made "_", with ".txt" added; the UDS
// file's is the file name; a curve without a file name proposes its legend.
// Each name is asked with "Please enter a file name."; Cancel ends the save.
yqres::CCurveExportRules MorvatchExportRules();

} // namespace morvatch
