// Dialogs from templates: the modal run, modeless and child windows, notifications to handlers, control operations by id, resizing.
#include "platform/ui/Dialog.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WinApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSizeGrip>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace platform::ui {

// The Qt window of a running dialog: Escape, the close box and reject() are the
// IDCANCEL command, as they are for the system's dialogs. A child window leaves
// Escape, and Enter when it has no default button, to the window around it.
class CDialog::CWindow : public CCentredOnOwner<QDialog> {
public:
    CWindow(CDialog& owner, QWidget* parent, bool child)
        : CCentredOnOwner<QDialog>(parent), m_owner(owner), m_child(child)
    {
        // QDialog makes itself a window whatever its flags say; a child is none.
        if (child)
            setWindowFlags(Qt::Widget);
    }

    // QDialog::reject is not called, so the window closes only if the handler for IDCANCEL, or
    // OnCancel without one, ends the dialog. A handler can thus keep it open.
    void reject() override
    {
        if (m_child)
            return;
        CNotification notification;
        notification.code = Notification::Clicked;
        notification.id = IDCANCEL;
        notification.control = &m_owner;
        m_owner.Notify(notification);
    }

    // Until CreateWindowIn sets this, Resized ignores size changes, so building the controls and
    // OnInitDialog cause no OnSize.
    bool m_initialised{false};
    bool m_running{false};             // in the modal loop
    std::optional<int> m_earlyEnd;     // EndDialog before the modal loop started
    std::optional<QRect> m_requested;  // the geometry MoveWindow asked for
    bool m_stateChanged{false};        // maximised, minimised or restored since the last size change
    bool m_ownWindow{false};           // a program's own window (dialog_style::AppWindow)
    // What Resized compares the new geometry with to tell which borders moved.
    QRect m_lastGeometry;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_child) {
            const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
            if (event->key() == Qt::Key_Escape || (enter && !HasDefaultButton())) {
                event->ignore();
                return;
            }
        }
        QDialog::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        m_owner.Resized();
    }
    // A move alone is no size change. A drag of the left or top border moves
    // and resizes; its move may come before its resize or after it.
    void moveEvent(QMoveEvent* event) override
    {
        QDialog::moveEvent(event);
        // With a changed size the old geometry must stay: storing the new left edge here would
        // hide from Resized that the left border was dragged.
        if (geometry().size() == m_lastGeometry.size())
            m_lastGeometry = geometry();
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            // Resized reads and clears this, so the size change that follows is not taken for a
            // drag of a border.
            m_stateChanged = true;
            // A program's own window has neither a minimise nor a maximise box: one that the window manager
            // minimises or maximises all the same comes back as it stood.
            if (m_ownWindow && !StandsNormally(*this))
                QTimer::singleShot(0, this, [this] {
                    // Asked again, since the window may have come back by itself before the timer
                    // ran.
                    if (!StandsNormally(*this))
                        showNormal();
                });
        }
        QDialog::changeEvent(event);
    }

private:
    bool HasDefaultButton() const
    {
        // The search includes buttons of windows nested in this one; a hidden default button does
        // not count, as Enter could not press it.
        for (const QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible())
                return true;
        }
        return false;
    }

    CDialog& m_owner;
    bool m_child;
};

// What RunModal is given to reach the running dialog: its window, its buttons by id, and a way to
// end it.
class CDialog::CRun : public CModalRun {
public:
    explicit CRun(CDialog& dialog) : m_dialog(dialog) {}

    QWidget* GetWindow() const override { return m_dialog.m_window; }
    CDialog* GetDialog() const override { return &m_dialog; }
    void Press(int id) override
    {
        auto* button = m_dialog.GetDlgItemAs<CButton>(id);
        if (button == nullptr)
            throw std::logic_error("Dialog " + std::to_string(m_dialog.m_template.id) + " has no button " + std::to_string(id));
        button->Click();
    }
    void End() override
    {
        // Cancels first as the user would, so that the IDCANCEL handler runs; if that leaves the
        // window open, EndDialog closes it all the same.
        m_dialog.m_window->reject();
        if (m_dialog.m_window->isVisible())
            m_dialog.EndDialog(IDCANCEL);
    }

private:
    CDialog& m_dialog;
};

// Makes no window yet; CreateWindowIn does so when DoModal or Create is called.
CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : CWnd(nullptr, dialogTemplate.id), m_template(dialogTemplate), m_parent(parent)
{
}

CDialog::~CDialog()
{
    // The Qt window refers back to this object through m_owner, so it must not outlive it.
    Destroy();
}

// Builds the window and its controls, then runs OnInitDialog. It returns false only when a window
// exists already; true does not promise that one still stands, because OnInitDialog may have
// destroyed it, so callers look at m_window.
bool CDialog::CreateWindowIn(QWidget* parent, bool child, QSize childSize)
{
    if (m_window != nullptr)
        return false;
    m_window = new CWindow(*this, parent, child);
    Attach(m_window);
    m_window->setWindowTitle(ToQString(m_template.caption));
    m_window->setFont(DialogQFont(m_template.font));
    if ((m_template.style & dialog_style::AppWindow) != 0 && !child) {
        m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        m_window->m_ownWindow = true;
    }
    if ((m_template.style & dialog_style::TopMost) != 0 && !child)
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_controls = BuildControls(*m_window, m_template);
    const bool resizable = (m_template.style & dialog_style::ThickFrame) != 0;
    if (resizable || child) {
        // The template's size is where the window starts; the user (or the parent) may change it.
        const QSize size = m_window->size();
        // The limits are opened before the resize, which Qt would otherwise clamp to them. A child
        // takes childSize only when it is valid and not empty, else it keeps the template's size.
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(child && childSize.isValid() && !childSize.isEmpty() ? childSize : size);
    }
    // A child stands at its parent's origin until moved; a dialog shown
    // unmoved would centre itself over its parent, a child too.
    if (child)
        m_window->move(0, 0);
    m_window->m_lastGeometry = m_window->geometry();
    // A false result leaves the focus where OnInitDialog put it.
    const bool focusFirstField = OnInitDialog();
    if (m_window == nullptr)
        return true; // OnInitDialog destroyed it
    // The window takes the focus it is given here once it is shown; a child's
    // fields are its parent's to give the keyboard.
    if (focusFirstField && !child) {
        if (QWidget* field = FirstField())
            field->setFocus(Qt::TabFocusReason);
    }
    m_window->m_initialised = true;
    // Taken again, since OnInitDialog may have moved or resized the window; the first resize that
    // counts is compared with this.
    m_window->m_lastGeometry = m_window->geometry();
    // Asked only after OnInitDialog, so that an override of OnGetMinMaxInfo can use what was set
    // up there.
    if (resizable)
        ApplyMinMaxInfo();
    return true;
}

QDialog* CDialog::GetDialogWindow() const
{
    return m_window;
}

int CDialog::DoModal()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("A dialog needs the application object");
    if (m_window != nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " is running already");

    // Destroys the window on each way out, early returns and exceptions included, so the same
    // object can run again. The result is copied before the guard acts.
    struct CDestroyAtEnd {
        CDialog& dialog;
        ~CDestroyAtEnd() { dialog.Destroy(); }
    } destroyAtEnd{*this};

    CreateWindowIn(ModalOwner(m_parent), false);
    // OnInitDialog destroyed the window, which counts as cancelled.
    if (m_window == nullptr)
        return IDCANCEL;
    // OnInitDialog called EndDialog: its result is returned and the dialog never shows.
    if (m_window->m_earlyEnd)
        return *m_window->m_earlyEnd;
    CRun run(*this);
    // From here EndDialog ends the loop and no longer records an early end, even if the window is
    // not visible yet.
    m_window->m_running = true;
    return RunModal(*m_window, run);
}

bool CDialog::Create(CWnd* parent)
{
    if (m_window != nullptr)
        return false;
    const bool child = (m_template.style & dialog_style::Child) != 0;
    QWidget* parentWidget = parent != nullptr ? parent->GetWidget() : nullptr;
    if (child && parentWidget == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " needs a parent window");
    CreateWindowIn(parentWidget, child);
    // After an EndDialog in OnInitDialog the window stays hidden but exists, so Create still
    // returns true.
    if (m_window != nullptr && !m_window->m_earlyEnd)
        m_window->show();
    return m_window != nullptr;
}

void CDialog::DestroyWindow()
{
    Destroy();
}

// The control objects go first, then the dialog lets go of its window, and last the window is
// deleted with the widgets still in it. A second call, such as the destructor's after DoModal,
// finds empty lists and a null window.
void CDialog::Destroy()
{
    m_controls.clear();
    m_extraControls.clear();
    Attach(nullptr);
    delete m_window;
    m_window = nullptr;
}

void CDialog::EndDialog(int result)
{
    if (m_window == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " is not running");
    // Neither running nor visible means that OnInitDialog is still at work. done() alone would be
    // lost there, because the modal loop starts only afterwards; DoModal and Create look at this
    // value instead.
    if (!m_window->m_running && !m_window->isVisible())
        m_window->m_earlyEnd = result;
    m_window->done(result);
}

// False means that the user has been told of an invalid entry. Other exceptions, such as the
// std::logic_error for a missing control, pass to the caller. Members exchanged before the refused
// entry keep their new values.
bool CDialog::UpdateData(bool saveAndValidate)
{
    if (m_window == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " is not running");
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

// An override that does not call this one must call UpdateData(false) itself, or the controls will
// not show the members.
bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    // A refused entry leaves the dialog open, with the focus on the control that Fail chose.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnSizing(UINT, CRect*)
{
}

void CDialog::OnSize(UINT, int, int)
{
}

void CDialog::OnGetMinMaxInfo(MINMAXINFO*)
{
}

void CDialog::SetHandler(Notification notification, int id, Handler handler)
{
    // Wrapped to take the notification it does not need, so that one map serves both kinds of
    // handler. A later call for the same code and id replaces the earlier one.
    m_handlers[{notification, id}] = [handler = std::move(handler)](CNotification&) { handler(); };
}

void CDialog::SetNotifyHandler(Notification notification, int id, NotifyHandler handler)
{
    m_handlers[{notification, id}] = std::move(handler);
}

bool CDialog::OnNotify(CNotification& notification)
{
    // Only this dialog's own controls; those of windows inside it (pages, bars) are theirs.
    bool own = notification.control == this;
    for (const auto* list : {&m_controls, &m_extraControls}) {
        for (const auto& control : *list) {
            // Widgets are compared, not CWnd objects: a control bound by DDX_Control is a second
            // object for the same widget.
            if (!own && notification.control != nullptr && control->GetWidget() != nullptr &&
                control->GetWidget() == notification.control->GetWidget())
                own = true;
        }
    }
    if (!own)
        return false;
    const auto it = m_handlers.find({notification.code, notification.id});
    // Clicks on OK and Cancel are taken even without a handler, since Notify passes them to OnOK
    // and OnCancel.
    const bool standard = notification.code == Notification::Clicked &&
                          (notification.id == IDOK || notification.id == IDCANCEL);
    if (it == m_handlers.end() && !standard)
        return false;
    Notify(notification);
    return true;
}

// A registered handler comes before OnOK and OnCancel, which then run only if it calls them.
// Exceptions derived from std::exception end here in a message box, because Qt does not support
// exceptions passing through its event handling.
void CDialog::Notify(CNotification& notification)
{
    try {
        const auto it = m_handlers.find({notification.code, notification.id});
        if (it != m_handlers.end()) {
            const NotifyHandler handler = it->second; // the handler may replace itself
            handler(notification);
        } else if (notification.code == Notification::Clicked && notification.id == IDOK) {
            OnOK();
        } else if (notification.code == Notification::Clicked && notification.id == IDCANCEL) {
            OnCancel();
        }
    } catch (const std::exception& error) {
        MessageBox(this, error.what(), {}, MB_OK | MB_ICONSTOP);
    }
}

void CDialog::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    // Marks the resize as the program's while the call lasts, so Resized reports OnSize without
    // OnSizing.
    if (m_window != nullptr)
        m_window->m_requested = QRect(x, y, width, height);
    CWnd::MoveWindow(x, y, width, height, repaint);
    // Tested again, because a handler that ran during the move may have destroyed the window.
    if (m_window != nullptr)
        m_window->m_requested.reset();
}

// Reports a size change in the system's order: OnSizing with the dragged side, only for a drag by
// the user, then OnSize, and last the size limits.
void CDialog::Resized()
{
    if (m_window == nullptr || !m_window->m_initialised)
        return;
    const QRect now = m_window->geometry();
    const QRect last = m_window->m_lastGeometry;
    const Qt::WindowStates state = m_window->windowState();
    const bool byProgram = m_window->m_requested.has_value() || m_window->m_stateChanged ||
                           (state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) != 0;
    // Both are updated before the handlers run, since a handler may resize the window and so enter
    // this method again.
    m_window->m_stateChanged = false;
    m_window->m_lastGeometry = now;
    UINT side = 0;
    if (!byProgram) {
        // A drag moves one border across, one down, or the two of a corner.
        const bool left = now.left() != last.left();
        const bool right = now.right() != last.right();
        const bool top = now.top() != last.top();
        const bool bottom = now.bottom() != last.bottom();
        // When opposite borders both moved it was no drag of one border or corner; side stays 0
        // and OnSizing is skipped.
        if (!(left && right) && !(top && bottom)) {
            static const UINT kSides[3][3] = {
                // across: none, left, right; down: none, top, bottom
                {0, WMSZ_TOP, WMSZ_BOTTOM},
                {WMSZ_LEFT, WMSZ_TOPLEFT, WMSZ_BOTTOMLEFT},
                {WMSZ_RIGHT, WMSZ_TOPRIGHT, WMSZ_BOTTOMRIGHT},
            };
            // Example: x 100 and width 200 become x 90 and width 210. The left edge changed and
            // the right stays at 299, so the entry is [1][0], WMSZ_LEFT.
            side = kSides[left ? 1 : right ? 2 : 0][top ? 1 : bottom ? 2 : 0];
        }
    }
    if (side != 0) {
        // A child's geometry is relative to its parent, while OnSizing gets screen coordinates.
        const QPoint origin = m_window->isWindow() ? now.topLeft() : m_window->mapToGlobal(QPoint(0, 0));
        // Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(), so
        // they are built from width and height.
        CRect rect{origin.x(), origin.y(), origin.x() + now.width(), origin.y() + now.height()};
        OnSizing(side, &rect);
    }
    const UINT type = (state & Qt::WindowMaximized) != 0   ? SIZE_MAXIMIZED
                      : (state & Qt::WindowMinimized) != 0 ? SIZE_MINIMIZED
                                                           : SIZE_RESTORED;
    OnSize(type, now.width(), now.height());
    if ((m_template.style & dialog_style::ThickFrame) != 0)
        ApplyMinMaxInfo();
}

// Offers the window's present limits as defaults, so an OnGetMinMaxInfo that changes nothing
// leaves them as they are.
void CDialog::ApplyMinMaxInfo()
{
    MINMAXINFO info;
    info.ptMinTrackSize = {m_window->minimumWidth(), m_window->minimumHeight()};
    info.ptMaxTrackSize = {m_window->maximumWidth(), m_window->maximumHeight()};
    OnGetMinMaxInfo(&info);
    // OnGetMinMaxInfo may have destroyed the window.
    if (m_window == nullptr)
        return;
    // Kept within what Qt accepts: a minimum of -5 becomes 0, a maximum of 0 becomes 1, and larger
    // ones stop at QWIDGETSIZE_MAX.
    m_window->setMinimumSize(std::max(0, info.ptMinTrackSize.x), std::max(0, info.ptMinTrackSize.y));
    m_window->setMaximumSize(std::min(QWIDGETSIZE_MAX, std::max(1, info.ptMaxTrackSize.x)),
                             std::min(QWIDGETSIZE_MAX, std::max(1, info.ptMaxTrackSize.y)));
}

CWnd* CDialog::GetDlgItem(int id) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // m_controls runs parallel to the template's controls, so index i must mean the same
        // control in both. With duplicate ids the first one wins.
        if (m_template.controls[i].id == id) {
            // Prefers the object bound to the widget, for instance by DDX_Control, to the one
            // built from the template.
            CWnd* owner = FromHandle(m_controls[i]->GetWidget());
            return owner != nullptr ? owner : m_controls[i].get();
        }
    }
    for (const auto& control : m_extraControls) {
        if (control->GetDlgCtrlID() == id) {
            CWnd* owner = FromHandle(control->GetWidget());
            return owner != nullptr ? owner : control.get();
        }
    }
    return nullptr;
}

QWidget* CDialog::FirstField() const
{
    const auto takesKeyboard = [this](const QWidget* widget) {
        // CreateWindowIn asks before the window is shown, when isVisible() would be false for each
        // control; isVisibleTo tells whether it will show along with the window.
        return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(m_window) &&
               (widget->focusPolicy() & Qt::TabFocus) != 0;
    };
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        QWidget* widget = m_controls[i]->GetWidget();
        if (!takesKeyboard(widget))
            continue;
        if (m_template.controls[i].kind != ControlKind::RadioButton)
            return widget;
        // A radio group is entered at its checked button.
        std::size_t first = i;
        // The button found may not be the group's first, which can be disabled, so the search goes
        // back to the control with the Group style.
        while (first > 0 && (m_template.controls[first].style & style::Group) == 0)
            --first;
        for (const CButton* button : RadioGroupAt(first))
            if (button->GetCheck() != BST_UNCHECKED && takesKeyboard(button->GetWidget()))
                return button->GetWidget();
        // No button that can take the focus is checked, so the first usable one is entered.
        return widget;
    }
    return nullptr;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control == nullptr)
        return;
    control->SetFocus();
    // 0 to -1 selects the whole text, so that typing replaces the refused entry.
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
    else if (auto* combo = dynamic_cast<CComboBox*>(control))
        combo->SetEditSel(0, -1);
}

// For the operations by id: a missing control throws here, where GetDlgItem returns null.
CWnd& CDialog::Control(int id) const
{
    CWnd* control = GetDlgItem(id);
    if (control == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " has no control " + std::to_string(id));
    return *control;
}

std::vector<CButton*> CDialog::GetRadioGroup(int firstId) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_template.controls[i].id == firstId)
            return RadioGroupAt(i);
    // An id that the template does not have gives an empty group, not an exception.
    return {};
}

std::vector<CButton*> CDialog::RadioGroupAt(std::size_t first) const
{
    std::vector<CButton*> group;
    for (std::size_t k = first; k < m_controls.size(); ++k) {
        const ControlTemplate& spec = m_template.controls[k];
        // The Group style on the first control starts the group; on a later one it starts the next
        // group and ends this one.
        if (k > first && (spec.style & style::Group) != 0)
            break;
        // Controls of other kinds between the buttons are passed over and do not end the group.
        if (spec.kind == ControlKind::RadioButton)
            group.push_back(static_cast<CButton*>(m_controls[k].get()));
    }
    return group;
}

void CDialog::CheckDlgButton(int id, int state)
{
    // A missing id throws, but a control that is no button is left alone.
    auto* button = dynamic_cast<CButton*>(&Control(id));
    if (button != nullptr)
        button->SetCheck(state);
}

int CDialog::IsDlgButtonChecked(int id) const
{
    const auto* button = dynamic_cast<const CButton*>(&Control(id));
    return button != nullptr ? button->GetCheck() : BST_UNCHECKED;
}

// Goes by the id range, both ends included, and not by the Group style. The others are cleared
// before checkId is checked.
void CDialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& spec = m_template.controls[i];
        if (spec.kind == ControlKind::RadioButton && spec.id >= firstId && spec.id <= lastId && spec.id != checkId)
            static_cast<CButton*>(m_controls[i].get())->SetCheck(BST_UNCHECKED);
    }
    CheckDlgButton(checkId, BST_CHECKED);
}

// Returns the first checked button in template order, or 0 when none in the range is checked.
int CDialog::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& spec = m_template.controls[i];
        if (spec.kind == ControlKind::RadioButton && spec.id >= firstId && spec.id <= lastId &&
            static_cast<CButton*>(m_controls[i].get())->GetCheck() != BST_UNCHECKED)
            return spec.id;
    }
    return 0;
}

void CDialog::SetDlgItemText(int id, const std::string& text)
{
    Control(id).SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) const
{
    return Control(id).GetWindowText();
}

void CDialog::SetDlgItemInt(int id, int value, bool isSigned)
{
    // Unsigned shows the same bits as a positive number: with a 32-bit int, -1 becomes 4294967295.
    SetDlgItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

// Takes dialog units and returns pixels in the same type, measured with the template's font that
// the window uses too.
DialogRect CDialog::MapDialogRect(const DialogRect& rect) const
{
    const QRect pixels = DialogUnitsToPixels(rect, DialogBaseUnits(DialogQFont(m_template.font)));
    return {pixels.x(), pixels.y(), pixels.width(), pixels.height()};
}

void CDialog::CenterWindow()
{
    CentreOnOwner(*Widget());
}

CWnd* CDialog::CreateSizeGrip(int id)
{
    auto* grip = new QSizeGrip(Widget());
    const QSize size = grip->sizeHint();
    // Bottom right corner for the present size: in a 300 by 200 window, a 16 by 16 grip stands at
    // 284, 184.
    grip->setGeometry(Widget()->width() - size.width(), Widget()->height() - size.height(), size.width(), size.height());
    grip->raise();
    grip->show();
    // Kept apart from m_controls, whose indices must match the template; GetDlgItem and OnNotify
    // search both lists.
    m_extraControls.push_back(std::make_unique<CWnd>(grip, id));
    return m_extraControls.back().get();
}

} // namespace platform::ui
