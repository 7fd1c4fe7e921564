// The window operations over Qt widgets.
#include "platform/ui/Wnd.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinDefs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace platform::ui {

void RunGuarded(CWnd* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        MessageBox(owner, error.what(), {}, MB_OK | MB_ICONSTOP);
    }
}

CWnd::CWnd(QWidget* widget, int id) : m_widget(widget), m_id(id)
{
}

CWnd::~CWnd() = default;

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (QCoreApplication::instance() == nullptr)
        return false;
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
    return m_timers.erase(id) != 0;
}

CRect CWnd::GetClientRect() const
{
    const QWidget* widget = Widget();
    return {0, 0, widget->width(), widget->height()};
}

void CWnd::Invalidate(bool)
{
    Widget()->update();
}

void CWnd::UpdateWindow()
{
    Widget()->repaint();
}

void CWnd::AddMessage(UINT message, MessageHandler handler)
{
    m_messages[message] = std::move(handler);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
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
    return OnCmdMsg(static_cast<int>(wParam & 0xFFFF), CmdMsg::Command);
}

void CWnd::OnTimer(std::uintptr_t)
{
}

void CWnd::OnClose()
{
}

QWidget* CWnd::Widget() const
{
    if (m_widget == nullptr)
        throw std::logic_error("Window " + std::to_string(m_id) + " does not exist");
    return m_widget;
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
    Widget()->setVisible(cmdShow != SW_HIDE);
}

bool CWnd::IsWindowVisible() const
{
    return !Widget()->isHidden();
}

void CWnd::SetFocus()
{
    Widget()->setFocus(Qt::OtherFocusReason);
}

void CWnd::MoveWindow(int x, int y, int width, int height)
{
    Widget()->setGeometry(x, y, width, height);
}

void CWnd::SetWindowText(const std::string& text)
{
    Widget()->setWindowTitle(ToQString(text));
}

std::string CWnd::GetWindowText() const
{
    return FromQString(Widget()->windowTitle());
}

int CButton::GetCheck() const
{
    const auto* box = qobject_cast<const QCheckBox*>(Widget());
    if (box != nullptr)
        return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : (box->isChecked() ? BST_CHECKED : BST_UNCHECKED);
    const auto* button = qobject_cast<const QAbstractButton*>(Widget());
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int state)
{
    if (auto* box = qobject_cast<QCheckBox*>(Widget())) {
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
    static_cast<QLineEdit*>(Widget())->setReadOnly(readOnly);
}

void CEdit::SetSel(int start, int end)
{
    auto* edit = static_cast<QLineEdit*>(Widget());
    const int length = static_cast<int>(edit->text().size());
    if (end < 0 || end > length)
        end = length;
    edit->setSelection(start, end - start);
}

void CEdit::SetWindowText(const std::string& text)
{
    static_cast<QLineEdit*>(Widget())->setText(ToQString(text));
}

std::string CEdit::GetWindowText() const
{
    return FromQString(static_cast<const QLineEdit*>(Widget())->text());
}

void CStatic::SetWindowText(const std::string& text)
{
    static_cast<QLabel*>(Widget())->setText(ToQString(text));
}

std::string CStatic::GetWindowText() const
{
    return FromQString(static_cast<const QLabel*>(Widget())->text());
}

} // namespace platform::ui
