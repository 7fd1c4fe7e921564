// The Ruvenza application: start-up with the entry choice, the one multiple-document template, the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace ruvenza {

class CMainFrame;

// Start-up: the main frame and the first child window, the title, the entry
// choice; the WIN entry logs on (a cancelled or failed log-on ends the
// program), the WEB entry posts "DB Access" for the first child window.
class CRuvenzaApp : public platform::ui::CWinApp {
public:
    static constexpr const char* kMainTitle = "Ruvenza -- Retrieving Instrumentation Information from Crash Test Database";

    CRuvenzaApp(int& argc, char** argv);
    // The child windows go before the main frame that holds them.
    ~CRuvenzaApp() override;

    bool InitInstance() override;
    void OnAbout();
    // The main frame made by the last start-up; nullptr before.
    CMainFrame* GetMainFrame() const;
    // Closes every child window and the main frame without asking (a start-up may follow).
    void CloseMainFrame();
};

} // namespace ruvenza
