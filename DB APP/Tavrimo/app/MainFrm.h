// Tavrimo's main frame: toolbar and the occupant bar in a rebar, the status bar, the specification commands, the pickers.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

namespace tavrimo {

class CTavrimoDoc;

// The dialog bar's "Vehicle Number:" and "Occupant Number:" pickers and its
// "Process" button show for a vehicle test and hide for a biomechanics test;
// "Process" evaluates the chosen occupant of the loaded test again.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CDialogBar& GetDialogBar() { return m_dialogBar; }
    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    void OnUdsSpecification();
    void OnTestSpecification();
    // WM_FILL_PICKERS: both pickers filled from the loaded vehicle test with the document's occupant selected.
    platform::ui::LRESULT OnFillPickers(platform::ui::WPARAM, platform::ui::LPARAM);
    // The occupant picker refilled with the locations of the chosen vehicle.
    void OnOccupantDropDown();
    void OnProcess();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CTavrimoDoc* Document();
    void ShowPickers(bool show);

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_dialogBar;
    bool m_usageTracked{false};
};

} // namespace tavrimo
