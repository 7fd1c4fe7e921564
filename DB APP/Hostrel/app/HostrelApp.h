// Hostrel's application: start-up, the about box, and the program's resources.
#pragma once

#include "platform/ui/WinApp.h"

namespace hostrel {

// Menu 128, toolbar 128, the accelerators and the strings of the program.
void AddHostrelResources();

// Start-up registers the single-document template (CHostrelDoc, CMainFrame,
// CHostrelView), makes the empty document and posts File Open, so that the
// test selection shows as soon as the event loop runs.
class CHostrelApp : public platform::ui::CWinApp {
public:
    CHostrelApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace hostrel
