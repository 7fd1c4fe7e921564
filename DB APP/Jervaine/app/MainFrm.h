// Jervaine's main frame: toolbar, selection bar and axis bar in a rebar, tooltips, the status bar and the chart commands.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolTip.h"

namespace jervaine {

class CJervaineDoc;

// The selection bar chooses the vehicle, the occupant and the plot type; a
// new vehicle or occupant is evaluated at once. The axis bar (the rebar's
// band 2) shows only for the time histories and chooses the axes they draw.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CDialogBar& GetSelectionBar() { return m_selectionBar; }
    platform::ui::CDialogBar& GetAxisBar() { return m_axisBar; }
    platform::ui::CReBar& GetReBar() { return m_reBar; }
    platform::ui::CPPToolTip& GetToolTip() { return m_toolTip; }
    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    // WM_APP: the three lists refilled from the document, the plot kind of wParam selected.
    platform::ui::LRESULT OnRefillSelectionBar(platform::ui::WPARAM kind, platform::ui::LPARAM);
    void OnPlotTypeChange();
    void OnVehicleChange();
    void OnOccupantChange();
    void OnAxisX();
    void OnAxisY();
    void OnAxisZ();
    void OnSaveGraph();
    void OnPrintGraph();
    void OnUdsSpecification();
    void OnTestSpecification();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CJervaineDoc* Document();
    // After a failed evaluation the lists stay, "No Plot" is chosen and the axis bar hides.
    void ShowNoPlot();
    void OnAxis(int box, int firstSlot);
    void Redraw();

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_selectionBar;
    platform::ui::CDialogBar m_axisBar;
    platform::ui::CPPToolTip m_toolTip;
    bool m_usageTracked{false};
};

} // namespace jervaine
