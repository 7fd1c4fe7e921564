// The window operations over Qt widgets, the map from widgets to their windows, messages, timers and notifications.
#include "platform/ui/Wnd.h"

#include "platform/ui/Colour.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace platform::ui {

namespace {

// Puts window operations in the Win32 style onto Qt widgets. A dynamic property on the widget
// holds the address of the CWnd that handles it: Attach writes it, FromHandle reads it, and child
// lookup, parent search, subclassing and notifications rest on it. Sent, posted and timer messages
// meet in WindowProc, where a registered handler comes before the built-in dispatch. Notifications
// climb the widget tree until a window takes them. The control classes use qobject_cast to find
// the Qt type whose text, check state or selection they work on.
constexpr const char* kOwnerProperty = "yq.wnd";

void SetOwner(QWidget* widget, CWnd* owner)
{
    // The address is stored as a number; a null owner becomes 0, which FromHandle reads back as
    // nullptr.
    widget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(owner)));
}

CRect FromQRect(const QRect& rect)
{
    // Right and bottom lie one past the last pixel, unlike QRect::right(): left 10 and width 20
    // give 30 here, where QRect::right() says 29.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void SetColour(QWidget* widget, QPalette::ColorRole role, COLORREF colour)
{
    QPalette palette = widget->palette();
    // CLR_DEFAULT copies the application's colour for this kind of widget into the role; the other
    // roles keep what they have.
    palette.setColor(role, colour == CLR_DEFAULT ? QApplication::palette(widget).color(role) : ToQColor(colour));
    widget->setPalette(palette);
}

} // namespace

void RunGuarded(CWnd* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        MessageBox(owner, error.what(), {}, MB_OK | MB_ICONSTOP);
    }
}

CWnd::CWnd(QWidget* widget, int id) : m_id(id)
{
    Attach(widget);
}

CWnd::~CWnd()
{
    // The entry is put back only while it still names this object; if another CWnd has subclassed
    // the widget since, that one stays. Without an earlier owner the entry becomes null.
    if (m_widget != nullptr && FromHandle(m_widget) == this)
        SetOwner(m_widget, m_previousOwner);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (QCoreApplication::instance() == nullptr)
        return false;
    // m_alive dies with the window, so an expired weak pointer tells the queued call that "this"
    // is gone. The check must come before any use of "this".
    const std::weak_ptr<int> alive = m_alive;
    // Queued calls are delivered in the order they were posted, by every event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, message, wParam, lParam] {
            if (!alive.expired())
                RunGuarded(this, [&] { SendMessage(message, wParam, lParam); });
        },
        Qt::QueuedConnection);
    return true;
}

std::uintptr_t CWnd::SetTimer(std::uintptr_t id, UINT elapse)
{
    // An unknown id gets an empty slot here and a timer below. A known id keeps its timer and its
    // one connection, so a restart changes the interval without doubling WM_TIMER.
    auto& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { RunGuarded(this, [&] { SendMessage(WM_TIMER, id); }); });
    }
    timer->start(static_cast<int>(elapse));
    return id;
}

bool CWnd::KillTimer(std::uintptr_t id)
{
    // Erasing the entry destroys the QTimer and so ends its ticks; an id without a timer answers
    // false.
    return m_timers.erase(id) != 0;
}

void CWnd::AddMessage(UINT message, MessageHandler handler)
{
    // A second registration for the same number replaces the first.
    m_messages[message] = std::move(handler);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registered handlers are looked up first, so one for WM_COMMAND, WM_TIMER or WM_CLOSE runs
    // instead of OnCommand, OnTimer or OnClose.
    const auto it = m_messages.find(message);
    if (it != m_messages.end()) {
        const MessageHandler handler = it->second; // the handler may replace itself
        return handler(wParam, lParam);
    }
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam) ? 1 : 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The mask drops whatever the high word carries: 0x00010065 is routed as command 0x65 (101).
    return OnCmdMsg(static_cast<int>(wParam & 0xFFFF), CmdMsg::Command);
}

void CWnd::OnTimer(std::uintptr_t)
{
}

void CWnd::OnClose()
{
}

CWnd* CWnd::FromHandle(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // A widget that never had an owner has no such property; the empty QVariant converts to 0 and
    // so to nullptr.
    return reinterpret_cast<CWnd*>(widget->property(kOwnerProperty).value<quintptr>());
}

void CWnd::Attach(QWidget* widget)
{
    // The old widget goes back to its earlier owner before m_previousOwner is cleared; the other
    // way round that owner would be lost.
    if (m_widget != nullptr && FromHandle(m_widget) == this)
        SetOwner(m_widget, m_previousOwner);
    m_previousOwner = nullptr;
    m_widget = widget;
    if (widget != nullptr)
        SetOwner(widget, this);
}

QWidget* CWnd::Widget() const
{
    // m_widget is a QPointer and turns null when Qt destroys the widget, so operations that go
    // through here throw instead of reaching a dead widget.
    if (m_widget == nullptr)
        throw std::logic_error("Window " + std::to_string(m_id) + " does not exist");
    return m_widget;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (m_widget == nullptr)
        return nullptr;
    // findChildren descends through all levels, so a control inside a nested container is found
    // too. The first match wins when an id occurs twice, and widgets without a CWnd are passed
    // over.
    for (QWidget* child : m_widget->findChildren<QWidget*>()) {
        CWnd* window = FromHandle(child);
        if (window != nullptr && window->GetDlgCtrlID() == id && window != this)
            return window;
    }
    return nullptr;
}

CWnd* CWnd::GetParent() const
{
    // Plain Qt containers without a CWnd are skipped. The walk does not stop at a top-level
    // widget: a dialog with a parent widget leads on to that one.
    for (QWidget* widget = Widget()->parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (CWnd* window = FromHandle(widget))
            return window;
    }
    return nullptr;
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent)
{
    CWnd* control = parent != nullptr ? parent->GetDlgItem(id) : nullptr;
    // A control this object already handles counts as success, but PreSubclassWindow does not run
    // a second time.
    if (control == nullptr || control == this)
        return control == this;
    Attach(control->GetWidget());
    // Set after Attach, which clears it. The destructor or a later Attach uses it to hand the
    // widget back to the control.
    m_previousOwner = control;
    m_id = id;
    PreSubclassWindow();
    return true;
}

void CWnd::EnableWindow(bool enable)
{
    Widget()->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    return Widget()->isEnabled();
}

void CWnd::ShowWindow(int cmdShow)
{
    QWidget* widget = Widget();
    // For a child widget any command but SW_HIDE just shows it. SW_SHOW on a top-level window
    // takes this way too, so a maximised window is not restored by it.
    if (!widget->isWindow() || cmdShow == SW_HIDE || cmdShow == SW_SHOW) {
        widget->setVisible(cmdShow != SW_HIDE);
        return;
    }
    if (cmdShow == SW_SHOWMAXIMIZED)
        widget->showMaximized();
    else if (cmdShow == SW_SHOWMINIMIZED)
        widget->showMinimized();
    else
        widget->showNormal();
}

bool CWnd::IsWindowVisible() const
{
    // isVisible() would be false as long as an enclosing window is not shown; isHidden() asks only
    // for the widget's own state.
    return !Widget()->isHidden();
}

void CWnd::SetFocus()
{
    Widget()->setFocus(Qt::OtherFocusReason);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    Widget()->setGeometry(x, y, width, height);
    if (repaint)
        Widget()->update();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    // Goes through the virtual overload, so a class that overrides that one also sees moves given
    // as a rectangle.
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = FromQRect(Widget()->rect());
}

CRect CWnd::GetClientRect() const
{
    return FromQRect(Widget()->rect());
}

void CWnd::GetWindowRect(CRect* rect) const
{
    const QWidget* widget = Widget();
    *rect = FromQRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

void CWnd::ScreenToClient(CPoint* point) const
{
    const QPoint local = Widget()->mapFromGlobal(QPoint(point->x, point->y));
    *point = {local.x(), local.y()};
}

void CWnd::ScreenToClient(CRect* rect) const
{
    // The screen's origin in client coordinates is the shift for the whole rectangle. With the
    // client area at screen (100, 50) it is (-100, -50), and a left edge of 120 becomes 20.
    const QPoint origin = Widget()->mapFromGlobal(QPoint(0, 0));
    rect->OffsetRect(origin.x(), origin.y());
}

void CWnd::ClientToScreen(CPoint* point) const
{
    const QPoint global = Widget()->mapToGlobal(QPoint(point->x, point->y));
    *point = {global.x(), global.y()};
}

void CWnd::ClientToScreen(CRect* rect) const
{
    const QPoint origin = Widget()->mapToGlobal(QPoint(0, 0));
    rect->OffsetRect(origin.x(), origin.y());
}

void CWnd::Invalidate(bool)
{
    Widget()->update();
}

void CWnd::UpdateWindow()
{
    // repaint() draws before it returns, whereas the update() in Invalidate only queues a paint
    // that Qt may merge with others.
    Widget()->repaint();
}

void CWnd::SetRedraw(bool redraw)
{
    Widget()->setUpdatesEnabled(redraw);
}

void CWnd::SetWindowText(const std::string& text)
{
    Widget()->setWindowTitle(ToQString(text));
}

std::string CWnd::GetWindowText() const
{
    return FromQString(Widget()->windowTitle());
}

bool CWnd::NotifyParent(CNotification& notification)
{
    // Id and control are filled in here, over whatever the caller put there. The notification
    // travels by reference, so what a handler writes into it, such as text or result, is there for
    // the caller afterwards.
    notification.id = m_id;
    notification.control = this;
    if (OnChildNotify(notification))
        return true;
    for (QWidget* widget = Widget()->parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        CWnd* window = FromHandle(widget);
        if (window != nullptr && window->OnNotify(notification))
            return true;
    }
    return false;
}

bool CWnd::NotifyParent(Notification code)
{
    CNotification notification;
    notification.code = code;
    // The notification is local: the caller learns whether it was handled, but not what a handler
    // wrote into it.
    return NotifyParent(notification);
}

bool CWnd::OnChildNotify(CNotification&)
{
    return false;
}

bool CWnd::OnNotify(CNotification&)
{
    return false;
}

int CButton::GetCheck() const
{
    // A QCheckBox is a QAbstractButton as well, so it is tried first: only the check box can tell
    // the third state.
    const auto* box = qobject_cast<const QCheckBox*>(Widget());
    if (box != nullptr)
        return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : (box->isChecked() ? BST_CHECKED : BST_UNCHECKED);
    const auto* button = qobject_cast<const QAbstractButton*>(Widget());
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int state)
{
    if (auto* box = qobject_cast<QCheckBox*>(Widget())) {
        // Tristate is not switched off again by a later SetCheck, so the user's clicks then pass
        // through the third state too.
        if (state == BST_INDETERMINATE)
            box->setTristate(true);
        box->setCheckState(state == BST_INDETERMINATE ? Qt::PartiallyChecked : (state != 0 ? Qt::Checked : Qt::Unchecked));
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(Widget());
    if (button == nullptr || !button->isCheckable())
        return;
    // An exclusive group refuses to clear its checked button; windows allow it.
    QButtonGroup* group = button->group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive && state == 0)
        group->setExclusive(false);
    button->setChecked(state != 0);
    // Exclusive again once the button is cleared; the group may now have no checked button until
    // one is set or clicked.
    if (exclusive && state == 0)
        group->setExclusive(true);
}

void CButton::Click()
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget()))
        button->click();
}

void CButton::SetWindowText(const std::string& text)
{
    // A QGroupBox is no QAbstractButton and keeps its text as a title, so it needs its own branch.
    if (auto* box = qobject_cast<QGroupBox*>(Widget()))
        box->setTitle(ToQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(Widget()))
        button->setText(ToQString(text));
}

std::string CButton::GetWindowText() const
{
    if (const auto* box = qobject_cast<const QGroupBox*>(Widget()))
        return FromQString(box->title());
    if (const auto* button = qobject_cast<const QAbstractButton*>(Widget()))
        return FromQString(button->text());
    return {};
}

void CEdit::SetReadOnly(bool readOnly)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->setReadOnly(readOnly);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(Widget()))
        text->setReadOnly(readOnly);
}

void CEdit::SetSel(int start, int end)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
        detail::SelectText(*edit, start, end);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(Widget())) {
        QTextCursor cursor = text->textCursor();
        const int length = static_cast<int>(text->toPlainText().size());
        // A negative or too large end means the end of the text. This also keeps end at 0 or more,
        // which the clamp of start needs. With 10 characters, (4, -1) selects 4 to 10, and (8, 3)
        // leaves the cursor at 3 with nothing selected.
        if (end < 0 || end > length)
            end = length;
        cursor.setPosition(std::clamp(start, 0, end));
        // KeepAnchor leaves the anchor at start and moves only the cursor, which makes the
        // selection.
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (const auto* edit = qobject_cast<const QLineEdit*>(Widget())) {
        // Without a selection QLineEdit reports a start of -1, so both values take the cursor
        // position first. A QTextCursor gives its position by itself in that case.
        start = end = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            end = edit->selectionEnd();
        }
    } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(Widget())) {
        start = text->textCursor().selectionStart();
        end = text->textCursor().selectionEnd();
    }
}

void CEdit::ReplaceSel(const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->insert(ToQString(text));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(Widget()))
        plain->insertPlainText(ToQString(text));
}

void CEdit::LimitText(int maxChars)
{
    // 32767 is QLineEdit's own default limit. Text already longer than a new limit is cut by Qt;
    // multi-line edits are not limited here.
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void CEdit::SetTextColor(COLORREF colour)
{
    SetColour(Widget(), QPalette::Text, colour);
}

void CEdit::SetBkColor(COLORREF colour)
{
    SetColour(Widget(), QPalette::Base, colour);
}

void CEdit::SetWindowText(const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->setText(ToQString(text));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(Widget()))
        // Windows edits break lines at CR LF; Qt at LF.
        plain->setPlainText(ToQString(text).replace("\r\n", "\n"));
}

std::string CEdit::GetWindowText() const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(Widget()))
        return FromQString(edit->text());
    // The reverse of SetWindowText: "a\r\nb" is held as "a\nb" and comes back as "a\r\nb".
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(Widget()))
        return FromQString(plain->toPlainText().replace("\n", "\r\n"));
    return {};
}

void CStatic::SetTextColor(COLORREF colour)
{
    SetColour(Widget(), QPalette::WindowText, colour);
}

void CStatic::SetBkColor(COLORREF colour)
{
    // A label normally lets its parent's background show through, so the Window colour appears
    // only with auto-fill on; CLR_DEFAULT switches the fill off again.
    Widget()->setAutoFillBackground(colour != CLR_DEFAULT);
    SetColour(Widget(), QPalette::Window, colour);
}

void CStatic::SetWindowText(const std::string& text)
{
    if (auto* label = qobject_cast<QLabel*>(Widget()))
        label->setText(ToQString(text));
}

std::string CStatic::GetWindowText() const
{
    // A static that is not a QLabel, such as a plain frame, has no text here and answers an empty
    // string.
    if (const auto* label = qobject_cast<const QLabel*>(Widget()))
        return FromQString(label->text());
    return {};
}

} // namespace platform::ui
