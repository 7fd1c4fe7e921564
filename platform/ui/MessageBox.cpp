// Message boxes over QMessageBox, answering with the system's ids.
#include "platform/ui/MessageBox.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::ui {

namespace {

// Builds a QMessageBox from the MB_ flags, runs it modally and turns the clicked button back into
// an id. The flags are decoded into an ordered button list, from which the box creates its push
// buttons and picks the default and the escape button. RunModal then runs the loop with a run
// object through which a driver can press buttons by id. The answer is read from the box after the
// loop has ended, not from the loop's result.
struct BoxButton {
    int id;
    QMessageBox::StandardButton standard;
};

// The order matters: the default-button bits of type index into this list. A type that matches no
// case gets OK alone.
std::vector<BoxButton> ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    case MB_YESNOCANCEL:
        return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_YESNO:
        return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    default:
        return {{IDOK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A message box that, like the system's, cannot be escaped or closed without a
// Cancel button (or an OK button alone), and remembers the answer.
class CBox : public CCentredOnOwner<QMessageBox> {
public:
    CBox(QWidget* parent, unsigned type) : CCentredOnOwner<QMessageBox>(parent), m_buttons(ButtonsOf(type))
    {
        for (const BoxButton& button : m_buttons) {
            QPushButton* pushButton = addButton(button.standard);
            m_widgets.push_back(pushButton);
            // For MB_YESNO and MB_ABORTRETRYIGNORE no button qualifies, so m_escape stays null,
            // and that is what blocks Escape and closing below.
            if (button.id == IDCANCEL || m_buttons.size() == 1)
                m_escape = pushButton;
        }
        // The bits shifted down by eight are a zero-based index: MB_DEFBUTTON2 is 0x100 and gives
        // 1, which is No for MB_YESNO. An index past the last button falls back to the first.
        const std::size_t defaultIndex = ((type & MB_DEFMASK) >> 8) < m_buttons.size() ? (type & MB_DEFMASK) >> 8 : 0;
        setDefaultButton(m_widgets[defaultIndex]);
        if (m_escape != nullptr)
            setEscapeButton(m_escape);
    }

    int Answer() const
    {
        // QMessageBox records its escape button as clicked when the box is closed or escaped, so a
        // box with OK alone still answers IDOK here.
        for (std::size_t i = 0; i < m_widgets.size(); ++i) {
            if (clickedButton() == m_widgets[i])
                return m_buttons[i].id;
        }
        return m_escape != nullptr ? IDCANCEL : 0;
    }
    QAbstractButton* ButtonFor(int id) const
    {
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            if (m_buttons[i].id == id)
                return m_widgets[i];
        }
        return nullptr;
    }
    QAbstractButton* EscapeButton() const { return m_escape; }
    QAbstractButton* DefaultButton() const { return defaultButton(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && m_escape == nullptr)
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (m_escape == nullptr) {
            // Ignoring the event keeps the window open; the user has to choose one of the buttons.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    std::vector<BoxButton> m_buttons;
    // Runs parallel to m_buttons: the same index gives the id and its widget. The box owns the
    // widgets.
    std::vector<QPushButton*> m_widgets;
    QAbstractButton* m_escape{nullptr};
};

class CBoxRun : public CModalRun {
public:
    // Keeps a reference to the box, so the box must outlive the run.
    CBoxRun(CBox& box, std::string text, unsigned type) : m_box(box), m_text(std::move(text)), m_type(type) {}

    QWidget* GetWindow() const override { return &m_box; }
    std::string GetText() const override { return m_text; }
    unsigned GetType() const override { return m_type; }
    void Press(int id) override
    {
        // An id the box does not offer throws, such as IDCANCEL on an MB_YESNO box.
        QAbstractButton* button = m_box.ButtonFor(id);
        if (button == nullptr)
            throw std::logic_error("The message box \"" + m_text + "\" has no button " + std::to_string(id));
        button->click();
    }
    void End() override
    {
        // A box without an escape button is ended through its default button, so a plain MB_YESNO
        // box then answers IDYES.
        QAbstractButton* button = m_box.EscapeButton() != nullptr ? m_box.EscapeButton() : m_box.DefaultButton();
        button->click();
    }

private:
    CBox& m_box;
    std::string m_text;
    unsigned m_type;
};

} // namespace

int MessageBox(CWnd* parent, const std::string& text, const std::string& caption, unsigned type)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("A message box needs the application object");
    CBox box(ModalOwner(parent), type);
    const std::string title = !caption.empty()     ? caption
                              : CWinApp::Get() != nullptr ? CWinApp::Get()->GetProgramName()
                                                          : FromQString(QCoreApplication::applicationName());
    box.setWindowTitle(ToQString(title));
    // Keeps Qt from reading markup in the message: a text with <b> in it shows those characters.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setIcon(IconOf(type));
    CBoxRun run(box, text, type);
    RunModal(box, run);
    return box.Answer();
}

int AfxMessageBox(const std::string& text, unsigned type)
{
    return MessageBox(nullptr, text, {}, type);
}

} // namespace platform::ui
