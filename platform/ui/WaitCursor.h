// The wait cursor for the time of a long operation.
#pragma once

namespace platform::ui {

// Shows the wait cursor from construction to destruction (nested ones stack).
// Modal dialogs and message boxes shown meanwhile have the normal cursor.
// Does nothing when the program has no application object.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();

private:
    bool m_shown{false};
};

} // namespace platform::ui
