// Modal runs and the hook through which tests and scripted runs drive them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace platform::ui {

class CDialog;

// A modal dialog or message box while its loop runs.
class CModalRun {
public:
    virtual ~CModalRun() = default;

    virtual QWidget* GetWindow() const = 0;
    // The caption (Windows-1252).
    std::string GetCaption() const;
    // The message of a message box; empty for a dialog.
    virtual std::string GetText() const { return {}; }
    // The MB_ flags of a message box; 0 for a dialog.
    virtual unsigned GetType() const { return 0; }
    // The dialog; nullptr for a message box.
    virtual CDialog* GetDialog() const { return nullptr; }
    // Clicks a button as the user does: a dialog's control id (IDOK, IDCANCEL,
    // any button), or a message box's answer (IDYES, IDNO, ...). Throws
    // std::logic_error when there is no such button.
    virtual void Press(int id) = 0;
    bool IsRunning() const;
    // Ends the run as Escape would, or with IDCANCEL when Escape does not end it.
    virtual void End() = 0;
};

// While a driver exists, every modal run takes the next hook pushed onto it and
// calls it once its loop has started, with the window on screen. The hook sets
// controls and presses buttons through the run; a nested run (a message box that
// an OK handler shows) takes the next hook while the outer hook waits in its
// click. A run still open when its hook returns, or one that finds no hook, is
// ended as Escape would end it; one without a hook is also listed as unexpected,
// and first handed to the handler of unanswered runs when one is set.
// Drivers nest; the innermost one serves.
class CModalDriver {
public:
    using Hook = std::function<void(CModalRun&)>;

    CModalDriver();
    CModalDriver(const CModalDriver&) = delete;
    CModalDriver& operator=(const CModalDriver&) = delete;
    ~CModalDriver();

    void Push(Hook hook);
    // Called with every run that finds no hook, before it is ended.
    void SetUnansweredHandler(Hook handler) { m_unanswered = std::move(handler); }
    std::size_t GetPendingCount() const { return m_hooks.size(); }
    // Captions of the runs that found no hook.
    const std::vector<std::string>& GetUnexpectedRuns() const { return m_unexpected; }

    static CModalDriver* Current();

private:
    friend int RunModal(QDialog& window, CModalRun& run);
    void Start(CModalRun& run);

    std::vector<Hook> m_hooks;
    Hook m_unanswered;
    std::vector<std::string> m_unexpected;
    CModalDriver* m_previous{nullptr};
};

// Runs the window's modal loop (for the layer's modal windows): hands the run to
// the driver when there is one, shows the normal cursor over a wait cursor for
// the time of the run, and answers the loop's result.
int RunModal(QDialog& window, CModalRun& run);

} // namespace platform::ui
