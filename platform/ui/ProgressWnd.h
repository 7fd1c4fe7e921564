// The progress window of a long operation: a text, a bar and Cancel, the events handled while the work goes on, and a guard against starting work again meanwhile.
#pragma once

#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>

namespace platform::ui {

// A progress window as the published CProgressWnd: made over the program's
// window, which takes no input while it stands (so that no command starts the
// work again), it shows a text and a bar. The work calls PeekAndPump between
// its steps: the events waiting are handled, so the windows stay drawn and
// Cancel (the button, the close box, and Escape when asked) can be pressed;
// Cancelled tells the work to stop. PeekAndPump called again while it runs (by
// a handler it ran) returns at once. The window goes with the object.
class CProgressWnd : public CWnd {
public:
    CProgressWnd();
    CProgressWnd(CWnd* parent, const std::string& title, bool smooth = false);
    ~CProgressWnd() override;

    // false when it exists already or there is no application object.
    bool Create(CWnd* parent, const std::string& title, bool smooth = false);
    // As Create over the active window, when there is no window yet.
    bool GoModal(const std::string& title = "Progress", bool smooth = false);
    void SetRange(int lower, int upper, int step = 1);
    int OffsetPos(int offset);
    int SetPos(int pos);
    int SetStep(int step);
    int StepIt();
    void SetText(const std::string& text);
    void Clear();
    void Hide();
    void Show();
    bool Cancelled() const { return m_cancelled; }
    // Room for that many lines of text and the width in pixels.
    void SetWindowSize(int textLines, int width = 390);
    void PeekAndPump(bool cancelOnEscape = true);

    // Whether a progress window stands now (commands that would start work may refuse).
    static bool IsActive();
    // The bar, while the window exists.
    CProgressCtrl& GetProgressCtrl() { return m_bar; }

private:
    class CWindow;
    void Destroy();

    CProgressCtrl m_bar;
    std::unique_ptr<CButton> m_cancel;
    std::unique_ptr<CStatic> m_text;
    QPointer<QWidget> m_disabled; // the window that takes no input meanwhile
    bool m_cancelled{false};
    bool m_cancelOnEscape{true};
};

} // namespace platform::ui
