// Dremholt's main frame: the toolbars and dialog bars in one rebar, the status bar, the animation tooltips, the
// specification commands and the messages between the bars and the chart view.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolTip.h"

#include <array>

namespace dremholt {

class CDremholtDoc;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    platform::ui::CReBar& GetReBar() { return m_reBar; }
    platform::ui::CToolBar& GetToolBar() { return m_toolBar; }
    platform::ui::CToolBar& GetAnimationBar() { return m_animationBar; }
    // The dialog bars of bands 1, 3, 4, 5 and 6, in that order.
    platform::ui::CDialogBar& GetDialogBar(int index) { return m_dialogBars[static_cast<std::size_t>(index)]; }
    platform::ui::CPPToolTip& GetToolTip() { return m_toolTip; }
    // The usage-tracking call was made when the frame closed.
    bool WasUsageTracked() const { return m_usageTracked; }

    void OnUdsSpecification();
    void OnTestSpecification();

    // From the view: the plot list filled from the document's catalogue and
    // current kind (the first entry when the kind is not in it); a band shown
    // or hidden; the sensor list filled from the document's accelerometers.
    platform::ui::LRESULT OnPlotList(platform::ui::WPARAM, platform::ui::LPARAM);
    platform::ui::LRESULT OnShowBand(platform::ui::WPARAM band, platform::ui::LPARAM);
    platform::ui::LRESULT OnHideBand(platform::ui::WPARAM band, platform::ui::LPARAM);
    platform::ui::LRESULT OnFillSensors(platform::ui::WPARAM, platform::ui::LPARAM curveNumber);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    // Closing the main window ends the program: on a data-entry workstation
    // (its marker in the working folder) the usage is tracked first.
    void OnClose() override;

private:
    CDremholtDoc* Document();
    void PostToView(platform::ui::UINT message, platform::ui::WPARAM wParam = 0);
    void OnPlotTypeChange();
    void OnSensorChange();
    // One tooltip per animation button, on the button's place in the bar.
    void AddAnimationTips();

    platform::ui::CPPToolTip m_toolTip;
    platform::ui::CStatusBar m_statusBar;
    platform::ui::CToolBar m_toolBar;
    platform::ui::CReBar m_reBar;
    std::array<platform::ui::CDialogBar, 5> m_dialogBars;
    platform::ui::CToolBar m_animationBar;
    bool m_usageTracked{false};
};

} // namespace dremholt
