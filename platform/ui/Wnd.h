// Windows as the calling code knows them: a handle on a Qt widget with the window operations, and the control kinds.
#pragma once

#include <string>

class QWidget;

namespace platform::ui {

// A window: a dialog, or a control of one. It does not own its widget (Qt
// parents do). Texts are Windows-1252. Operations on a window that does not
// exist (a dialog that is not running) throw std::logic_error.
class CWnd {
public:
    explicit CWnd(QWidget* widget = nullptr, int id = 0) : m_widget(widget), m_id(id) {}
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    QWidget* GetWidget() const { return m_widget; }
    int GetDlgCtrlID() const { return m_id; }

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

private:
    QWidget* m_widget;
    int m_id;
};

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
