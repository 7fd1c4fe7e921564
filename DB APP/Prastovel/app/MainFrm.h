// Prastovel's main frame: toolbar and the selector bar in a rebar, the status bar, the file, chart and copy commands.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <filesystem>
#include <functional>
#include <string>

namespace prastovel {

class CPrastovelDoc;

// The selectors (plot type, vehicle, side) stay hidden until a test is open;
// the side selector shows only for the polygon plots. Every command works on
// the active document and does nothing without one.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CDialogBar& GetDialogBar() { return m_dialogBar; }
    platform::ui::CReBar& GetReBar() { return m_reBar; }
    bool WasUsageTracked() const { return m_usageTracked; }

    platform::ui::LRESULT OnFillSelectors(platform::ui::WPARAM, platform::ui::LPARAM);
    void OnSelChangePlotType();
    void OnSelChangeVehicle();
    void OnSelChangeSide();
    void OnShowIntrusionPoints();
    void OnCopyData();
    void OnSaveIp5File();
    void OnSaveDynaFile();
    void OnTestSpecification();

    // The save dialog's choice for a file of that kind (a new name is taken, an
    // existing one is asked about); empty when cancelled.
    static std::filesystem::path ChooseSaveFile(const std::string& extension, const std::string& filter);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CPrastovelDoc* Document();
    void ShowSideSelector(bool show);
    // The selectors and their band hidden, as while no test is shown.
    void HideSelectors();
    // Plot types 1 to 3: the side selector shown and the plot rebuilt; 4: the
    // IIHS values, or the message when the chart is not available (false).
    bool ApplyPlotType(bool updateViews);
    // How the text that a save makes ends its lines: with LF, written as CR LF, or already with CR LF.
    enum class ELineEnds { Lf, CrLf };
    // Writes the text made by write into the file through a temporary file; a failure is told with the file and
    // why, once: "Cannot write "<file>": No space left on device", or "Cannot write <file>: There is nothing to
    // write.".
    void SaveText(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& write,
                  ELineEnds lineEnds);

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_dialogBar;
    bool m_usageTracked{false};
};

} // namespace prastovel
