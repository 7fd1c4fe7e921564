// The application object of a program: its name, its profile, and Qt started the way the programs need it.
#pragma once

#include "platform/base/Profile.h"

#include <memory>
#include <string>

class QApplication;

namespace platform::ui {

// One per program, made first thing in main. It starts Qt and then sets
// LC_NUMERIC (and Qt's default locale) back to "C", so that numbers are read and
// written the C way whatever the user's locale. A program that shows nothing, or
// may run without a display, asks for offscreenWithoutDisplay: with no X11 or
// Wayland display (and no QT_QPA_PLATFORM chosen) Qt then runs on its offscreen
// platform instead of failing. Throws std::logic_error when an application
// object exists already.
class CWinApp {
public:
    CWinApp(std::string programName, int& argc, char** argv, bool offscreenWithoutDisplay = false);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    ~CWinApp();

    // The application object, nullptr when there is none.
    static CWinApp* Get();

    const std::string& GetProgramName() const { return m_profile.GetProgramName(); }
    CProfile& GetProfile() { return m_profile; }
    // Runs the event loop until the program quits; answers its exit code.
    int Run();

private:
    CProfile m_profile;
    std::unique_ptr<QApplication> m_application;
};

inline CWinApp* AfxGetApp()
{
    return CWinApp::Get();
}

} // namespace platform::ui
