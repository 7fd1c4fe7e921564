// Scripted runs: the script's grammar, the dialog blocks run in the modal hook, pictures and the end when the program is idle.
#include "platform/ui/ScriptedRun.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/TreeClick.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/Wnd.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/base/WipeText.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace platform::ui {

namespace {

// A script holds a few dozen lines.
constexpr std::uint64_t kMaxScriptBytes = 1 << 20;

// The modal window as the standard error stream shows it (UTF-8): a dialog by
// its template id and title, a message box by its title and text.
std::string Described(const CModalRun& run)
{
    // Quoted so that an empty title still shows up in the message as a pair of quotes.
    std::string title = Cp1252ToUtf8(run.GetCaption());
    title.insert(title.begin(), '"');
    title.push_back('"');
    if (const CDialog* dialog = run.GetDialog())
        return "dialog " + std::to_string(dialog->GetTemplate().id) + " " + title;
    // A type or a text is enough to make it a message box: one of type 0 is still recognised by
    // its text. RunBlock uses the same test.
    if (run.GetType() != 0 || !run.GetText().empty())
        return "message box " + title + ": " + Cp1252ToUtf8(run.GetText());
    return "window " + title;
}

} // namespace

CScriptedRun::CScriptedRun(const std::filesystem::path& script)
{
    // Reading and parsing happen inside Load, so that their exceptions end in its catch and not in
    // the caller of the constructor.
    Load([&] { return ParseScript(platform::ReadFileText(script, kMaxScriptBytes)); });
}

CScriptedRun::CScriptedRun(std::vector<CScriptStep> steps)
{
    Load([&] { return std::move(steps); });
}

// Fills m_steps from either source. A failure is stored in m_failed and m_failure instead of being
// thrown, and Start then does nothing.
void CScriptedRun::Load(const std::function<std::vector<CScriptStep>()>& read)
{
    try {
        m_steps = read();
        TakeScriptSecrets(m_steps);
    } catch (const std::exception& error) {
        // Some values may already have been read from their descriptors when a later one fails, so
        // they are wiped before clear gives up their memory.
        for (CScriptStep& step : m_steps)
            if (step.descriptor >= 0)
                WipeText(step.value);
        m_steps.clear();
        m_failed = true;
        m_failure = std::string("YQ_SCRIPT: ") + error.what();
        std::cerr << m_failure << std::endl;
        return;
    }
    for (const CScriptStep& step : m_steps)
        if (step.kind == CScriptStep::Kind::ExpectNothing)
            m_expectNothing = step.line;
}

// Wipes the values of steps that were not reached; RunBlock has wiped those it used.
CScriptedRun::~CScriptedRun()
{
    for (CScriptStep& step : m_steps)
        if (step.descriptor >= 0)
            WipeText(step.value);
}

void CScriptedRun::Start()
{
    // A second call changes nothing, so the blocks are not pushed twice.
    if (m_failed || m_driver)
        return;
    m_driver = std::make_unique<CModalDriver>();
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (!m_steps[i].IsBlockStart())
            continue;
        ++m_pendingBlocks;
        // Blocks are pushed in script order, one handler for each. A handler keeps the index of
        // its block's first step, which stays right because m_steps keeps its size after Load.
        m_driver->Push([this, i](CModalRun& run) { RunBlock(i, run); });
    }
    m_driver->SetUnansweredHandler([this](CModalRun& run) { Unanswered(run); });
    m_since = std::chrono::steady_clock::now();
    // The hook runs only when a modal window appears; this timer moves the script on while there
    // is none and notices when an expected window does not come.
    m_watch = std::make_unique<QTimer>();
    QObject::connect(m_watch.get(), &QTimer::timeout, [this] { Watch(); });
    m_watch->start(100);
}

void CScriptedRun::Fail(int line, const std::string& why)
{
    // The first failure is the one reported; what follows from it would only hide the cause.
    if (m_failed)
        return;
    m_failed = true;
    m_failure = "YQ_SCRIPT line " + std::to_string(line) + ": " + why;
    std::cerr << m_failure << std::endl;
    if (m_watch)
        m_watch->stop();
    // Asks the event loop to return 2 but comes back here, so callers must leave their own work
    // after Fail.
    QCoreApplication::exit(2);
}

void CScriptedRun::Unanswered(CModalRun& run)
{
    if (m_failed)
        return;
    // With an ExpectNothing step a window beyond the script's blocks fails the run; otherwise it
    // is only logged.
    if (m_expectNothing != 0) {
        Fail(m_expectNothing, "expected nothing more, found " + Described(run));
        return;
    }
    std::cerr << "YQ_SCRIPT: not answered, closed as Escape would close it: " << Described(run) << std::endl;
}

// Answers one modal window with the block that starts at first: checks that the window is the
// expected one, then sets its controls and presses its buttons in script order.
void CScriptedRun::RunBlock(std::size_t first, CModalRun& run)
{
    --m_pendingBlocks;
    if (m_failed)
        return;
    // Steps before this block that wait for no window (pictures of the main window) come first.
    RunIdleSteps(true);
    // A picture or click just run may have failed, and the window must then be left alone.
    if (m_failed)
        return;
    m_next = first + 1;
    const CScriptStep& head = m_steps[first];
    CDialog* dialog = run.GetDialog();
    // A dialog must match by its template id. A message block names no box, only the answer to
    // press, so any message box will do for it.
    if (head.kind == CScriptStep::Kind::Dialog && (dialog == nullptr || dialog->GetTemplate().id != head.id)) {
        Fail(head.line, "expected dialog " + std::to_string(head.id) + ", found \"" + run.GetCaption() + "\"" +
                            (dialog != nullptr ? " (dialog " + std::to_string(dialog->GetTemplate().id) + ")" : ""));
        return;
    }
    if (head.kind == CScriptStep::Kind::Message && (dialog != nullptr || (run.GetType() == 0 && run.GetText().empty()))) {
        Fail(head.line, "expected a message box, found \"" + run.GetCaption() + "\"");
        return;
    }
    // A block is its head and the Set and Press steps directly behind it: for Dialog, Set, Press,
    // Picture with first 0, end becomes 3.
    std::size_t end = first + 1;
    while (end < m_steps.size() && (m_steps[end].kind == CScriptStep::Kind::Set || m_steps[end].kind == CScriptStep::Kind::Press))
        ++end;
    // Must move past the block before anything is pressed. If a press opens another window, the
    // block for that window starts with RunIdleSteps, which would otherwise skip over this block's
    // remaining steps as its own.
    m_next = end;
    m_since = std::chrono::steady_clock::now();
    if (head.kind == CScriptStep::Kind::Message) {
        try {
            run.Press(head.id);
        } catch (const std::exception&) {
            // A box without a button for that answer makes Press throw; this turns it into a
            // failure with the script's line.
            Fail(head.line, "the message box \"" + run.GetText() + "\" has no answer " + std::to_string(head.id));
        }
        return;
    }
    // m_failed is tested on each round because Set, or a block run during a press, can fail the
    // script.
    for (std::size_t i = first + 1; i < end && !m_failed; ++i) {
        const CScriptStep& step = m_steps[i];
        if (step.kind == CScriptStep::Kind::Set) {
            Set(step, run);
            // A value read from a descriptor is kept no longer than it is needed.
            if (step.descriptor >= 0)
                WipeText(m_steps[i].value);
            continue;
        }
        // An earlier press in the same block may have closed the dialog.
        if (!run.IsRunning()) {
            Fail(step.line, "dialog " + std::to_string(head.id) + " has ended already");
            return;
        }
        auto* button = dialog->GetDlgItemAs<CButton>(step.id);
        // Tested before pressing, so that a wrong id in the script is reported with its line.
        if (button == nullptr || qobject_cast<QAbstractButton*>(button->GetWidget()) == nullptr) {
            Fail(step.line, "dialog " + std::to_string(head.id) + " has no button " + std::to_string(step.id));
            return;
        }
        run.Press(step.id);
    }
    // The wait for the next window counts from the end of this block, so the time its own steps
    // took is not held against it.
    m_since = std::chrono::steady_clock::now();
}

// Puts the step's value into the control as its widget type asks: text for edits, an entry for
// combos and lists, 0 or 1 for check boxes and radio buttons, a number for sliders and spin boxes.
// Whatever fits none of these fails.
void CScriptedRun::Set(const CScriptStep& step, CModalRun& run)
{
    const std::string& value = step.value;
    // A value read from a descriptor is named by its descriptor, never shown.
    std::string shown;
    if (step.descriptor >= 0)
        shown = std::string("<&").append(std::to_string(step.descriptor));
    else
        shown = value;
    CDialog* dialog = run.GetDialog();
    // Controls are looked up only while the dialog runs; one that has ended is reported like a
    // missing control.
    CWnd* control = dialog != nullptr && run.IsRunning() ? dialog->GetDlgItem(step.id) : nullptr;
    QWidget* widget = control != nullptr ? control->GetWidget() : nullptr;
    if (widget == nullptr) {
        Fail(step.line, "the dialog has no control " + std::to_string(step.id));
        return;
    }
    const QString text = ToQString(value);
    int number = 0;
    // Worked out for all controls but used only by buttons, sliders and spin boxes; an edit takes
    // "12" as plain text.
    const bool isNumber = platform::ParseScriptNumber(value, number);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setPlainText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // MatchFixedString ignores case, so "yes" finds the entry "Yes". A listed entry is
        // preferred, and free text is used only where the combo box is editable.
        const int index = combo->findText(text, Qt::MatchFixedString);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            Fail(step.line, "control " + std::to_string(step.id) + " has no entry \"" + shown + "\"");
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchFixedString);
        if (items.isEmpty())
            Fail(step.line, "control " + std::to_string(step.id) + " has no entry \"" + shown + "\"");
        else
            list->setCurrentItem(items.front());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
        if (!isNumber || (number != 0 && number != 1)) {
            Fail(step.line, "control " + std::to_string(step.id) + " takes 0 or 1");
            return;
        }
        // Clicked as the user clicks, so that its handler runs.
        if (button->isChecked() != (number == 1))
            button->click();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget); slider != nullptr && isNumber) {
        // Qt limits the number to the slider's range, so a value beyond it ends at the limit
        // without a failure.
        slider->setValue(number);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget); spin != nullptr && isNumber) {
        spin->setValue(number);
    } else {
        // Also reached by a button that cannot be checked and by a slider or spin box given
        // something other than a number.
        Fail(step.line, "control " + std::to_string(step.id) + " takes no value \"" + shown + "\"");
    }
}

// Finds the tree by its control id, follows the path of item texts down from the root and clicks
// the state image of the last item.
void CScriptedRun::Click(const CScriptStep& step)
{
    // The first tree of that id: a splitter and its first pane share one.
    CWnd* main = AfxGetMainWnd();
    CTreeCtrl* tree = nullptr;
    const QList<QWidget*> children = main != nullptr && main->GetWidget() != nullptr
                                         ? main->GetWidget()->findChildren<QWidget*>()
                                         : QList<QWidget*>();
    for (QWidget* child : children) {
        // Many child widgets are Qt's own and have no window object, hence the null test below.
        CWnd* control = CWnd::FromHandle(child);
        if (control == nullptr || control->GetDlgCtrlID() != step.id)
            continue;
        tree = dynamic_cast<CTreeCtrl*>(control);
        // A tree view carries the id itself while the items are in the tree control inside it.
        if (auto* view = dynamic_cast<CTreeView*>(control))
            tree = &view->GetTreeCtrl();
        if (tree != nullptr)
            break;
    }
    if (tree == nullptr) {
        Fail(step.line, "the main window has no tree " + std::to_string(step.id));
        return;
    }
    // Down the tree one text at a time: "2022 ALDERA SERENO > LEFT FRONT SEAT > CHEST".
    HTREEITEM item = nullptr;
    HTREEITEM level = tree->GetRootItem();
    std::size_t from = 0;
    // For "A > B" the first round reads "A" and sets from to 4; the second finds no separator,
    // reads up to 5 and sets from to 8, which ends the loop. The <= lets a path ending in a
    // separator ask for an empty text, which fails unless such an item exists.
    while (from <= step.value.size()) {
        const std::size_t to = std::min(step.value.find(" > ", from), step.value.size());
        const std::string text(platform::TrimSpace(std::string_view(step.value).substr(from, to - from)));
        item = level;
        // The text must match exactly, case included, and the first such sibling is taken.
        while (item != nullptr && tree->GetItemText(item) != text)
            item = tree->GetNextSiblingItem(item);
        if (item == nullptr) {
            Fail(step.line, "tree " + std::to_string(step.id) + " has no item \"" + text + "\" there");
            return;
        }
        // Null for an item without children; a further text in the path then fails as not found.
        level = tree->GetChildItem(item);
        from = to + 3;
    }
    if (!ClickStateImage(*tree, item))
        Fail(step.line, "the item \"" + step.value + "\" has no check box");
}

// Runs the steps that need no modal window, up to the next block. It is called from Watch when the
// program is idle and, with fromHook, from RunBlock when a window appears before those steps have
// had their turn.
void CScriptedRun::RunIdleSteps(bool fromHook)
{
    while (!m_failed && m_next < m_steps.size() && !m_steps[m_next].IsBlockStart()) {
        // m_next moves on before the step runs: a click may open a dialog whose block calls this
        // method again, and the click must not be repeated.
        const CScriptStep& step = m_steps[m_next++];
        m_since = std::chrono::steady_clock::now();
        switch (step.kind) {
        case CScriptStep::Kind::Timeout:
            // Counts in seconds and holds for the waits that follow, until another Timeout step;
            // Wait counts in milliseconds.
            m_timeout = std::chrono::seconds(step.id);
            break;
        case CScriptStep::Kind::Click:
            Click(step);
            break;
        case CScriptStep::Kind::Wait:
            // A dialog that came first ends the wait.
            if (fromHook)
                break;
            // Returns instead of sleeping, so the program goes on handling events. Watch resumes
            // at the first tick after that time: with ticks 100 ms apart, a wait of 250 ends
            // somewhat later than 250 ms.
            m_waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.id);
            return;
        case CScriptStep::Kind::Picture: {
            CWnd* main = AfxGetMainWnd();
            QWidget* window = main != nullptr ? main->GetWidget() : nullptr;
            if (window == nullptr) {
                Fail(step.line, "the program has no main window");
                return;
            }
            // The bars as the user sees them a moment later: their update handlers run on an idle timer.
            if (auto* frame = dynamic_cast<CFrameWnd*>(main))
                frame->OnIdleUpdateCmdUI();
            try {
                SaveWindowPicture(window, std::filesystem::path(Cp1252ToUtf8(step.value)));
            } catch (const std::exception& error) {
                // A picture that cannot be saved fails the run; the loop condition then stops the
                // remaining steps.
                Fail(step.line, error.what());
            }
            break;
        }
        case CScriptStep::Kind::Exit:
            // Queued, so that OnAppExit runs from the event loop after this call has returned, not
            // in the middle of a tick or the modal hook.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] {
                    if (CWinApp* app = CWinApp::Get())
                        app->OnAppExit();
                },
                Qt::QueuedConnection);
            if (fromHook)
                return;
            break;
        // Nothing to run here, as for ExpectNothing, which Load has already noted.
        default:
            break;
        }
    }
}

// Called on each tick: at a block start it only checks the time limit, as the hook runs the block
// itself; otherwise it runs the idle steps once the program is at rest.
void CScriptedRun::Watch()
{
    if (m_failed || m_next >= m_steps.size())
        return;
    const CScriptStep& step = m_steps[m_next];
    if (step.IsBlockStart()) {
        // The limit applies only while no modal window is open, and it is measured from the last
        // step or block that ran.
        if (QApplication::activeModalWidget() == nullptr && std::chrono::steady_clock::now() - m_since > m_timeout)
            Fail(step.line, step.kind == CScriptStep::Kind::Dialog ? "no dialog " + std::to_string(step.id) + " appeared"
                                                                   : "no message box appeared");
        return;
    }
    // A Wait step is still running; the next tick looks again.
    if (std::chrono::steady_clock::now() < m_waitUntil)
        return;
    // The program waits for the user: no modal window, and the queue was handled before this tick;
    // not inside the loop of a modal window that has just ended and whose caller has not yet gone on.
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
        QThread::currentThread()->loopLevel() <= 1)
        RunIdleSteps(false);
}

} // namespace platform::ui
