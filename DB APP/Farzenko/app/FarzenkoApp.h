// Farzenko's application: start-up into the test selection, and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace farzenko {

// Start-up registers the single-document template (CFarzenkoDoc, CMainFrame,
// CFarzenkoView) and the barrier parameters dialog as the layout editor,
// shows the main window titled "Farzenko" and posts File Open, so that the
// test selection shows as soon as the event loop runs.
class CFarzenkoApp : public platform::ui::CWinApp {
public:
    CFarzenkoApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace farzenko
