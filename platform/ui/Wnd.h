// Windows as the calling code knows them: a handle on a Qt widget with the window operations, and the control kinds.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WinDefs.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QTimer;
class QWidget;

namespace platform::ui {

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

// A window: a frame, view, bar, dialog, or a control of one. It does not own
// its widget (Qt parents do). Texts are Windows-1252. Operations on a window
// that does not exist (a dialog that is not running) throw std::logic_error.
//
// Messages: SendMessage runs the handler at once and answers its result;
// PostMessage queues the message behind those posted before it (the queue
// runs in every event loop, modal ones too) and drops it when the window is
// gone by then. A handler is registered per message number (AddMessage);
// WM_COMMAND goes to OnCommand (the command route), WM_TIMER to OnTimer,
// WM_CLOSE to OnClose. A handler run from the queue or a timer that throws has
// its text shown in a message box.
class CWnd : public CCmdTarget {
public:
    explicit CWnd(QWidget* widget = nullptr, int id = 0);
    ~CWnd() override;

    QWidget* GetWidget() const { return m_widget; }
    int GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(int id) { m_id = id; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Starts (or restarts) timer id; every elapse milliseconds the window gets
    // WM_TIMER with the id. Answers the id.
    std::uintptr_t SetTimer(std::uintptr_t id, UINT elapse);
    bool KillTimer(std::uintptr_t id);

    // The client area: (0, 0) to its width and height.
    CRect GetClientRect() const;
    void GetClientRect(CRect* rect) const { *rect = GetClientRect(); }
    void Invalidate(bool erase = true);
    void UpdateWindow();

    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // SW_SHOW or SW_HIDE.
    void ShowWindow(int cmdShow);
    // Whether the window itself is shown (not hidden), also before its dialog is on screen.
    bool IsWindowVisible() const;
    void SetFocus();
    // Pixels of the parent's client area.
    void MoveWindow(int x, int y, int width, int height);

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;

protected:
    QWidget* Widget() const; // throws when there is none
    void Attach(QWidget* widget) { m_widget = widget; }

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

private:
    QWidget* m_widget;
    int m_id;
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

class CEdit : public CWnd {
public:
    using CWnd::CWnd;

    void SetReadOnly(bool readOnly = true);
    void SetSel(int start, int end); // end -1: to the end
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

class CStatic : public CWnd {
public:
    using CWnd::CWnd;

    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

} // namespace platform::ui
