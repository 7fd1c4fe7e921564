// Morvatch's application: start-up into the test selection, and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace morvatch {

// Start-up registers the single-document template (CMorvatchDoc, CMainFrame,
// CMorvatchView), shows the main window titled "Morvatch" and posts File
// Open, so that the test selection shows as soon as the event loop runs.
class CMorvatchApp : public platform::ui::CWinApp {
public:
    CMorvatchApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

// The about box: "About: Morvatch", the program's version, icon and description.
void ShowMorvatchAbout();

} // namespace morvatch
