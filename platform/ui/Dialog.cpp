// Dialogs from templates: the modal run, notifications to handlers, control operations by id.
#include "platform/ui/Dialog.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <stdexcept>

namespace platform::ui {

// The Qt window of a running dialog: Escape, the close box and reject() are the
// IDCANCEL command, as they are for the system's dialogs.
class CDialog::CWindow : public QDialog {
public:
    CWindow(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    void reject() override { m_owner.Notify(Notification::Clicked, IDCANCEL); }

private:
    CDialog& m_owner;
};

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
        m_dialog.m_window->reject();
        if (m_dialog.m_window->isVisible())
            m_dialog.EndDialog(IDCANCEL);
    }

private:
    CDialog& m_dialog;
};

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : CWnd(nullptr, dialogTemplate.id), m_template(dialogTemplate), m_parent(parent)
{
}

CDialog::~CDialog()
{
    Destroy();
}

int CDialog::DoModal()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("A dialog needs the application object");
    if (m_window != nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " is running already");

    struct CDestroyAtEnd {
        CDialog& dialog;
        ~CDestroyAtEnd() { dialog.Destroy(); }
    } destroyAtEnd{*this};

    QWidget* parent = m_parent != nullptr && m_parent->GetWidget() != nullptr ? m_parent->GetWidget()
                                                                             : QApplication::activeWindow();
    m_window = new CWindow(*this, parent);
    Attach(m_window);
    m_window->setWindowTitle(ToQString(m_template.caption));
    m_window->setFont(DialogQFont(m_template.font));
    m_controls = BuildControls(*m_window, m_template);
    ConnectNotifications(m_controls, m_template, m_window, [this](Notification code, int id) { Notify(code, id); });
    OnInitDialog();
    CRun run(*this);
    return RunModal(*m_window, run);
}

void CDialog::Destroy()
{
    m_controls.clear();
    Attach(nullptr);
    delete m_window;
    m_window = nullptr;
}

void CDialog::EndDialog(int result)
{
    if (m_window == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " is not running");
    m_window->done(result);
}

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
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::SetHandler(Notification notification, int id, Handler handler)
{
    m_handlers[{notification, id}] = std::move(handler);
}

void CDialog::Notify(Notification notification, int id)
{
    try {
        const auto it = m_handlers.find({notification, id});
        if (it != m_handlers.end()) {
            const Handler handler = it->second; // the handler may replace itself
            handler();
        } else if (notification == Notification::Clicked && id == IDOK) {
            OnOK();
        } else if (notification == Notification::Clicked && id == IDCANCEL) {
            OnCancel();
        }
    } catch (const std::exception& error) {
        MessageBox(this, error.what(), {}, MB_OK | MB_ICONSTOP);
    }
}

CWnd* CDialog::GetDlgItem(int id) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_template.controls[i].id == id)
            return m_controls[i].get();
    }
    return nullptr;
}

CWnd& CDialog::Control(int id) const
{
    CWnd* control = GetDlgItem(id);
    if (control == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_template.id) + " has no control " + std::to_string(id));
    return *control;
}

std::vector<CButton*> CDialog::GetRadioGroup(int firstId) const
{
    std::vector<CButton*> group;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_template.controls[i].id != firstId)
            continue;
        for (std::size_t k = i; k < m_controls.size(); ++k) {
            const ControlTemplate& spec = m_template.controls[k];
            if (k > i && (spec.style & style::Group) != 0)
                break;
            if (spec.kind == ControlKind::RadioButton)
                group.push_back(static_cast<CButton*>(m_controls[k].get()));
        }
        break;
    }
    return group;
}

void CDialog::CheckDlgButton(int id, int state)
{
    auto* button = dynamic_cast<CButton*>(&Control(id));
    if (button != nullptr)
        button->SetCheck(state);
}

int CDialog::IsDlgButtonChecked(int id) const
{
    const auto* button = dynamic_cast<const CButton*>(&Control(id));
    return button != nullptr ? button->GetCheck() : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& spec = m_template.controls[i];
        if (spec.kind == ControlKind::RadioButton && spec.id >= firstId && spec.id <= lastId && spec.id != checkId)
            static_cast<CButton*>(m_controls[i].get())->SetCheck(BST_UNCHECKED);
    }
    CheckDlgButton(checkId, BST_CHECKED);
}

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

DialogRect CDialog::MapDialogRect(const DialogRect& rect) const
{
    const QRect pixels = DialogUnitsToPixels(rect, DialogBaseUnits(DialogQFont(m_template.font)));
    return {pixels.x(), pixels.y(), pixels.width(), pixels.height()};
}

} // namespace platform::ui
