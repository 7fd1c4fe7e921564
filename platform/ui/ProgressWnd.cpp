// The progress window: a tool window over the program's own, which is disabled meanwhile, and the guarded handling of waiting events.
#include "platform/ui/ProgressWnd.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace platform::ui {

namespace {

// Keeps a progress window drawn and cancellable while the work runs on the same thread. Create
// builds the window and disables the owner's top-level window; the work then moves the bar and
// calls PeekAndPump, during which the button, the close box or Escape may set m_cancelled, a flag
// the work has to read itself. Destroy, run by the destructor, removes the window and enables the
// owner again. The count and the flag here are shared by all CProgressWnd objects.
int g_windows = 0;
bool g_pumping = false;

} // namespace

class CProgressWnd::CWindow : public CCentredOnOwner<QDialog> {
public:
    CWindow(CProgressWnd& owner, QWidget* parent) : CCentredOnOwner<QDialog>(parent, Qt::Tool), m_owner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape is kept from QDialog, whose handler would call reject and so cancel even when the
        // caller had turned Escape off.
        if (event->key() == Qt::Key_Escape) {
            if (m_owner.m_cancelOnEscape)
                m_owner.m_cancelled = true;
            return;
        }
        QDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // The close box cancels; the window stays until the work ends.
        m_owner.m_cancelled = true;
        event->ignore();
    }
    // QDialog's own reject would hide the window; this one just raises the flag.
    void reject() override { m_owner.m_cancelled = true; }

private:
    CProgressWnd& m_owner;
};

CProgressWnd::CProgressWnd() = default;

CProgressWnd::CProgressWnd(CWnd* parent, const std::string& title, bool smooth)
{
    Create(parent, title, smooth);
}

CProgressWnd::~CProgressWnd()
{
    Destroy();
}

bool CProgressWnd::Create(CWnd* parent, const std::string& title, bool smooth)
{
    if (IsWindow() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QWidget* owner = ModalOwner(parent);
    // The whole top-level window has to be disabled, not just a control inside it.
    if (owner != nullptr)
        owner = owner->window();
    auto* window = new CWindow(*this, owner);
    window->setWindowTitle(ToQString(title));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(window);
    auto* text = new QLabel(window);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * 2);
    m_text = std::make_unique<CStatic>(text);
    layout->addWidget(text);
    m_bar.Create(smooth ? style::Smooth : 0, {}, window, 1);
    layout->addWidget(m_bar.GetWidget());
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancel = new QPushButton("Cancel", window);
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { m_cancelled = true; });
    row->addWidget(cancel);
    layout->addLayout(row);
    m_cancel = std::make_unique<CButton>(cancel, IDCANCEL);
    Attach(window);
    window->resize(390, window->sizeHint().height());
    m_cancelled = false;
    // No input reaches the program's window while the work goes on.
    if (owner != nullptr && owner->isEnabled()) {
        // An owner that was disabled already is not noted in m_disabled, so Destroy does not
        // enable what this object did not disable.
        owner->setEnabled(false);
        m_disabled = owner;
        // Disabling the owner also disabled this window, its child; a window can be enabled again
        // on its own.
        window->setEnabled(true);
    }
    ++g_windows;
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool CProgressWnd::GoModal(const std::string& title, bool smooth)
{
    // No event loop runs here: the call returns at once. A window that stands already counts as
    // success and keeps its title.
    return IsWindow() || Create(nullptr, title, smooth);
}

void CProgressWnd::Destroy()
{
    if (!IsWindow())
        return;
    QWidget* window = GetWidget();
    Attach(nullptr);
    delete window;
    --g_windows;
    if (m_disabled != nullptr)
        m_disabled->setEnabled(true);
    m_disabled = nullptr;
}

void CProgressWnd::SetRange(int lower, int upper, int step)
{
    m_bar.SetRange32(lower, upper);
    m_bar.SetStep(step);
}

int CProgressWnd::OffsetPos(int offset)
{
    return m_bar.OffsetPos(offset);
}

int CProgressWnd::SetPos(int pos)
{
    return m_bar.SetPos(pos);
}

int CProgressWnd::SetStep(int step)
{
    return m_bar.SetStep(step);
}

int CProgressWnd::StepIt()
{
    return m_bar.StepIt();
}

void CProgressWnd::SetText(const std::string& text)
{
    if (m_text != nullptr && m_text->IsWindow())
        m_text->SetWindowText(text);
}

void CProgressWnd::Clear()
{
    SetText({});
    // Clamped to the range: with 10 to 20 the bar goes back to 10. Range and step stay as they
    // are.
    SetPos(0);
    m_cancelled = false;
}

void CProgressWnd::Hide()
{
    // The owner stays disabled and IsActive stays true while the window is hidden.
    ShowWindow(SW_HIDE);
}

void CProgressWnd::Show()
{
    ShowWindow(SW_SHOW);
}

void CProgressWnd::SetWindowSize(int textLines, int width)
{
    if (!IsWindow())
        return;
    auto* text = static_cast<QLabel*>(m_text->GetWidget());
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * std::max(1, textLines));
    GetWidget()->resize(width, GetWidget()->sizeHint().height());
}

void CProgressWnd::PeekAndPump(bool cancelOnEscape)
{
    // Stored before the guard, so a nested call still changes what Escape does.
    m_cancelOnEscape = cancelOnEscape;
    if (g_pumping)
        return;
    // The destructor lowers the flag even when an exception leaves processEvents; otherwise later
    // calls on any progress window would return without handling events.
    struct CGuard {
        CGuard() { g_pumping = true; }
        ~CGuard() { g_pumping = false; }
    } guard;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool CProgressWnd::IsActive()
{
    return g_windows > 0;
}

} // namespace platform::ui
