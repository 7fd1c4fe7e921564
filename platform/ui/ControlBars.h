// Control bars of a frame: toolbars, the status bar, rebars with bands shown or hidden by index, and dialog bars from templates.
#pragma once

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Wnd.h"

#include <QLabel>
#include <QPointer>
#include <QToolBar>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace platform::ui {

class CFrameWnd;
struct DialogTemplate;

// A bar stands in its frame's top area (toolbars, dialog bars) or at its
// bottom (the status bar), in the order the bars were made. Docking styles are
// accepted; bars stay where they are made.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    CFrameWnd* GetParentFrame() const { return m_frame; }
    unsigned long GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(unsigned long style) { m_barStyle = style; }
    void EnableDocking(unsigned long) {}
    // The Qt bar the bar stands in (a rebar band holds it).
    QToolBar* GetHost() const { return m_host; }
    bool IsVisible() const;
    void SetVisible(bool visible);
    // The idle update of the bar's buttons along the target's route.
    virtual void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler);

protected:
    // Joins the bar to the frame (which must be a CFrameWnd), in a host of its own unless it is the status bar.
    bool Attach(CWnd* parent, int id, unsigned long style, QWidget* content);

    CFrameWnd* m_frame{nullptr};
    QPointer<QToolBar> m_host;
    unsigned long m_barStyle{0};
};

// Buttons of a toolbar resource. Each button shares its command's action with
// the frame's menu; its picture comes from the toolbar's bitmap strip, or a
// standard picture for the standard commands, or else its tooltip as text.
class CToolBar : public CControlBar {
public:
    bool CreateEx(CWnd* parent, unsigned long ctrlStyle = TBSTYLE_FLAT,
                  unsigned long style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = {},
                  int id = AFX_IDW_TOOLBAR);
    bool Create(CWnd* parent, unsigned long style = WS_CHILD | WS_VISIBLE | CBRS_TOP, int id = AFX_IDW_TOOLBAR);
    // False when the resource does not exist.
    bool LoadToolBar(int resourceId);
    // The usual main-frame toolbar: flat, at the top, with the buttons of the resource.
    bool CreateFlat(CWnd* parent, int resourceId);
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The command of the button (0 a separator).
    int GetItemID(int index) const;
    void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) override;

private:
    std::vector<int> m_buttons;
};

// Panes in order: pane 0 (id 0) shows messages and prompts, the others
// indicators whose text is the string of their id ("CAP", "NUM", "SCRL").
class CStatusBar : public CControlBar {
public:
    bool Create(CWnd* parent, unsigned long style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, int id = AFX_IDW_STATUS_BAR);
    bool SetIndicators(const int* ids, int count);
    bool SetIndicators(std::initializer_list<int> ids) { return SetIndicators(ids.begin(), static_cast<int>(ids.size())); }
    // The usual main-frame status bar: the message pane, then CAP, NUM and SCRL.
    bool CreateStandard(CWnd* parent);
    int GetCount() const { return static_cast<int>(m_ids.size()); }
    int CommandToIndex(int id) const;
    int GetItemID(int index) const;
    bool SetPaneText(int index, const std::string& text);
    std::string GetPaneText(int index) const;
    void SetWindowText(const std::string& text) override { SetPaneText(0, text); }
    std::string GetWindowText() const override { return GetPaneText(0); }

private:
    std::vector<int> m_ids;
    std::vector<QPointer<QLabel>> m_panes;
};

// Bands in the order they were added; RB_SHOWBAND (0x423) with the band's
// index in wParam shows it (lParam 1) or hides it (lParam 0).
class CReBar : public CControlBar {
public:
    bool Create(CWnd* parent, unsigned long ctrlStyle = RBS_BANDBORDERS,
                unsigned long style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                int id = AFX_IDW_REBAR);
    // A toolbar or dialog bar of the same frame becomes the next band. A
    // bitmap is the band's background, tiled from the band's corner (it stays
    // in place when the band is resized).
    bool AddBar(CWnd* bar, const char* text = nullptr, const QImage* bitmap = nullptr,
                unsigned long bandStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    int GetBandCount() const { return static_cast<int>(m_bands.size()); }
    bool ShowBand(int index, bool show = true);
    bool IsBandVisible(int index) const;
    // The band control is the rebar itself here.
    CReBar& GetReBarCtrl() { return *this; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<CControlBar*> m_bands;
    int m_rowWidth{0};
};

// The controls of a dialog template in a bar of the frame, made as a child
// dialog inside the bar. Their notifications go to the frame as commands (a
// click: the control's id as a command; other notifications by their code)
// along the frame's route. At idle, push buttons without a handler on the
// route are disabled; a bar that wants none of that overrides OnUpdateCmdUI
// with an empty one.
class CDialogBar : public CControlBar {
public:
    CDialogBar();
    ~CDialogBar() override;

    // The template from the resources by its id; false when there is none.
    bool Create(CWnd* parent, int templateId, unsigned long style, int id);
    bool Create(CWnd* parent, const DialogTemplate& dialogTemplate, unsigned long style, int id);
    CWnd* GetDlgItem(int id) const override;
    template <class Control>
    Control* GetDlgItemAs(int id) const
    {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) override;

protected:
    bool OnNotify(CNotification& notification) override;

private:
    class CForm;
    std::unique_ptr<CForm> m_form;
};

} // namespace platform::ui
