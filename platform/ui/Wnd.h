// Windows as the calling code knows them: a handle on a Qt widget with the window operations, messages, timers, notifications, and the basic controls.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WinDefs.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QTimer;

namespace platform::ui {

class CWnd;

// What PreCreateWindow may change before a frame's or view's window is made:
// its style (WS_MAXIMIZE, FWS_ADDTOTITLE, ES_READONLY, ...) and its place in
// pixels (a size of 0: the framework's choice).
struct CREATESTRUCT {
    unsigned long style{0};
    int x{0};
    int y{0};
    int cx{0};
    int cy{0};
};

// A tree control's item; nullptr is no item.
struct TreeItemTag;
using HTREEITEM = TreeItemTag*;

// What a control tells its parent (MFC's WM_COMMAND and WM_NOTIFY in one):
// the notification, the control, and what the notification carries. Fields a
// notification does not use keep their defaults.
struct CNotification {
    Notification code{Notification::Clicked};
    int id{0};              // the control's id
    CWnd* control{nullptr}; // the control
    CPoint point{-1, -1};   // clicks: where, in the control's client coordinates
    int button{0};          // clicks: MK_LBUTTON, MK_RBUTTON or MK_MBUTTON
    int item{-1};           // list box, combo box and list control: the item (row); -1 for none
    int subItem{-1};        // list control: the column
    HTREEITEM treeItem{nullptr};
    bool expanding{false};  // ItemExpanding: opening (true) or closing
    int pos{0};             // spin and slider: the position; DeltaPos: the position before the move
    int delta{0};           // DeltaPos: the proposed change
    DWORD_PTR itemData{0};  // list control: the item data of the row
    std::string text{};     // GetDispInfo: the text the handler gives (Windows-1252)
    COLORREF textColor{CLR_DEFAULT}; // CustomDraw: the handler may set the cell's colours
    COLORREF backColor{CLR_DEFAULT};
    LRESULT result{0};      // the handler's answer where the notification has one
};

// A window: a frame, view, bar, dialog, a control of one, or any other window
// of the layer. It does not own its widget (Qt parents do); when the widget is
// destroyed the object stays and has no window. Texts are Windows-1252.
// Operations on a window that does not exist throw std::logic_error. Each
// widget is handled by one CWnd at a time: the one that made it, or the one
// that subclassed it later (SubclassDlgItem), as MFC's permanent window map does.
//
// Messages: SendMessage runs the handler at once and answers its result;
// PostMessage queues the message behind those posted before it (the queue
// runs in every event loop, modal ones too) and drops it when the window is
// gone by then. A handler is registered per message number (AddMessage);
// WM_COMMAND goes to OnCommand (the command route), WM_TIMER to OnTimer,
// WM_CLOSE to OnClose. A handler run from the queue or a timer that throws has
// its text shown in a message box.
//
// Notifications of controls (NotifyParent) travel up the windows around the
// control; a window that routes commands (a dialog bar) passes them on to its
// command route with their code.
class CWnd : public CCmdTarget {
public:
    explicit CWnd(QWidget* widget = nullptr, int id = 0);
    ~CWnd() override;

    QWidget* GetWidget() const { return m_widget; }
    bool IsWindow() const { return m_widget != nullptr; }
    int GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(int id) { m_id = id; }
    // The object that handles the widget; nullptr when none does.
    static CWnd* FromHandle(const QWidget* widget);

    // The child window with that id, nullptr when there is none.
    virtual CWnd* GetDlgItem(int id) const;
    // The nearest enclosing window that has a CWnd; nullptr for none.
    CWnd* GetParent() const;
    // Takes over the parent's control with that id: from now on this object
    // handles its widget (its notifications reflect here first) and
    // GetDlgItem answers this object. false when the parent has no such control.
    bool SubclassDlgItem(int id, CWnd* parent);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Starts (or restarts) timer id; every elapse milliseconds the window gets
    // WM_TIMER with the id. Answers the id.
    std::uintptr_t SetTimer(std::uintptr_t id, UINT elapse);
    bool KillTimer(std::uintptr_t id);

    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // SW_SHOW or SW_HIDE; a top-level window also SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, or SW_SHOWNORMAL, which
    // restores it from either.
    void ShowWindow(int cmdShow);
    // Whether the window itself is shown (not hidden), also before its dialog is on screen.
    bool IsWindowVisible() const;
    void SetFocus();
    // Pixels of the parent's client area (of the screen for a window of its own).
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // The client area: left and top 0.
    void GetClientRect(CRect* rect) const;
    CRect GetClientRect() const;
    // The window's rectangle in screen coordinates (the windows of this layer
    // have no frame of their own, so it covers the client area).
    void GetWindowRect(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void Invalidate(bool erase = true);
    void UpdateWindow();
    // Switches drawing off (false) while many items change, and back on.
    void SetRedraw(bool redraw = true);

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;

    // Passes a notification of this control on: first to the control itself
    // (OnChildNotify, MFC's reflection), then to the enclosing windows from the
    // nearest outwards until one handles it (OnNotify). Answers whether one did.
    bool NotifyParent(CNotification& notification);
    // A notification with nothing but its code, from this control.
    bool NotifyParent(Notification code);

protected:
    QWidget* Widget() const; // throws when there is none
    void Attach(QWidget* widget);

    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void AddMessage(UINT message, MessageHandler handler);
    template <class T>
    void AddMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
    {
        AddMessage(message, [this, handler](WPARAM w, LPARAM l) { return (static_cast<T*>(this)->*handler)(w, l); });
    }

    // The registered handler of the message, or else the window's own handling below.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Messages without a handler; answers 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: the command id in the low 16 bits of wParam, routed through
    // OnCmdMsg; answers whether a handler took it.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnTimer(std::uintptr_t id);
    // Default: nothing.
    virtual void OnClose();
    // A notification of this control, before its parent sees it; true keeps it from the parent.
    virtual bool OnChildNotify(CNotification& notification);
    // A notification of a child; true when handled.
    virtual bool OnNotify(CNotification& notification);
    // Called by SubclassDlgItem once this object handles the control's widget.
    virtual void PreSubclassWindow() {}

private:
    QPointer<QWidget> m_widget;
    int m_id;
    CWnd* m_previousOwner{nullptr}; // who handled the widget before this object subclassed it
    std::map<UINT, MessageHandler> m_messages;
    std::map<std::uintptr_t, std::unique_ptr<QTimer>> m_timers;
    std::shared_ptr<int> m_alive{std::make_shared<int>(0)}; // posted messages hold it weakly
};

// Runs a handler that the event loop calls (a posted message, a timer, a menu
// command): an exception shows its text in a message box, never reaches Qt.
void RunGuarded(CWnd* owner, const std::function<void()>& handler);

// Push buttons, check boxes, radio buttons and group boxes.
class CButton : public CWnd {
public:
    using CWnd::CWnd;

    // BST_UNCHECKED, BST_CHECKED (or BST_INDETERMINATE); 0 for push buttons and group boxes.
    int GetCheck() const;
    // Sets the state without a notification, as code does; a radio button may be
    // cleared even when it is the checked one of its group.
    void SetCheck(int state);
    // Clicks the button as the user does: an automatic box toggles, a radio
    // button checks, and the dialog's handler runs. A disabled button does nothing.
    void Click();

    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

// One-line and multi-line edits. Colours of one's own make a coloured edit;
// CLR_DEFAULT gives back the system's.
class CEdit : public CWnd {
public:
    using CWnd::CWnd;

    void SetReadOnly(bool readOnly = true);
    void SetSel(int start, int end); // end -1: to the end
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text);
    // The most characters the user may type; 0 for no limit.
    void LimitText(int maxChars = 0);
    void SetTextColor(COLORREF colour);
    void SetBkColor(COLORREF colour);
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

// Labels and frames. Colours of one's own make a coloured static.
class CStatic : public CWnd {
public:
    using CWnd::CWnd;

    void SetTextColor(COLORREF colour);
    void SetBkColor(COLORREF colour);
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

} // namespace platform::ui
