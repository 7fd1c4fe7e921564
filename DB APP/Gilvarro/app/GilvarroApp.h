// Gilvarro's application: start-up into the batch selection, and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace gilvarro {

// Start-up registers the single-document template (CGilvarroDoc,
// CMainFrame, CGilvarroView; the frame's splitter adds the chart pane),
// shows the main window titled "Gilvarro" and posts File Open, so that the
// batch test-number dialog shows as soon as the event loop runs.
class CGilvarroApp : public platform::ui::CWinApp {
public:
    CGilvarroApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace gilvarro
