// Farzenko's main frame: the toolbar and the five bands of the plot inputs in a rebar, the status bar, the saves, copies and chart commands.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

namespace farzenko {

class CFarzenkoDoc;

// Band 1 (Plot Type) always shows; bands 2 to 5 (displacement sensor,
// displacement region, time shift, accelerometers) show when the view asks
// for the current plot. The frame passes the user's choices to the view as
// posted messages of values.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CReBar& GetReBar() { return m_reBar; }
    platform::ui::CDialogBar& GetBar(int band) { return m_bars[static_cast<std::size_t>(band - 1)]; }
    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    platform::ui::CStatusBar& GetStatusBar() { return m_statusBar; }
    double GetTimeShift() const { return m_TimeShift; }
    bool WasUsageTracked() const { return m_usageTracked; }

    // ---- from the view
    platform::ui::LRESULT OnFillPlotTypes(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnShowBand(platform::ui::WPARAM band, platform::ui::LPARAM);
    platform::ui::LRESULT OnHideBand(platform::ui::WPARAM band, platform::ui::LPARAM);
    platform::ui::LRESULT OnFillDisplacementSensors(platform::ui::WPARAM, platform::ui::LPARAM curve);
    platform::ui::LRESULT OnSetTimeShift(platform::ui::WPARAM shiftBits, platform::ui::LPARAM);
    platform::ui::LRESULT OnShowTimeShift(platform::ui::WPARAM shiftBits, platform::ui::LPARAM);

    // ---- the bands' controls
    void OnPlotTypeChanged();
    void OnDisplacementSensorChanged();
    void OnChangeDisplacement();
    void OnApplyTimeShift();
    void OnSelectAccelerometers();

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
    CFarzenkoDoc* Document();
    bool HasChart();
    bool HasCurves();
    void PostToView(platform::ui::UINT message, platform::ui::WPARAM wParam = 0);

    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    platform::ui::CDialogBar m_bars[5];
    double m_TimeShift{0.0}; // s
    bool m_usageTracked{false};
};

} // namespace farzenko
