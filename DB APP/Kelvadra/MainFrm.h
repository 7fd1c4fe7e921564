// Kelvadra's main frame: toolbar and the "Plot Type" bar in a rebar, the status bar, the chart, save and copy commands.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <memory>
#include <string>

namespace yqres {
class CCurveExport;
class CSpawnPath;
} // namespace yqres

namespace kelvadra {

class CKelvadraDoc;

// The X-Y text file's name of a channel's file name: its first ".uds"
// removed, then its first "." made "_", and ".txt" added (A.B.uds gives
// A_B.txt); empty for a channel without a file name, which cannot be saved.
std::string AsciiFileName(const std::string& fileName);
// The saves and the copy of the plotted signals by Kelvadra's names; a
// signal without a file name fails with the text of the file-name check.
yqres::CCurveExport KelvadraExport();

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CDialogBar& GetPlotTypeBar() { return m_plotTypeBar; }
    const std::string& GetSpawnPath() const { return m_spawnPath; }
    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    // WM_APP: the list refilled from the document's plot choices, the kind of wParam selected and drawn.
    platform::ui::LRESULT OnFillPlotTypes(platform::ui::WPARAM kind, platform::ui::LPARAM);
    void OnPlotTypeChange();
    void OnSaveAscii();
    void OnSaveUds();
    void OnSaveGraph();
    void OnPrintGraph();
    void OnCopyPlot();
    void OnCopyData();
    void OnCustomizeGraph();
    void OnPathOptions();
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
    CKelvadraDoc* Document();
    bool HasChart();
    // Posts the kind of the selected entry to the active view.
    void PostSelectedKind();

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_plotTypeBar;
    std::unique_ptr<yqres::CSpawnPath> m_spawnPathDialog;
    std::string m_spawnPath;
    bool m_usageTracked{false};
};

} // namespace kelvadra
