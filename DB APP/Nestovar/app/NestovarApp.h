// Nestovar's application: start-up, the about box, and the program's resources.
#pragma once

#include "platform/ui/WinApp.h"

namespace nestovar {

// Menu 128, toolbar 128, the accelerators and the strings of the program.
void AddNestovarResources();

// Start-up registers the single-document template (CNestovarDoc, CMainFrame,
// CNestovarView), makes the empty document and posts File Open, so that the
// test selection shows as soon as the event loop runs.
class CNestovarApp : public platform::ui::CWinApp {
public:
    CNestovarApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace nestovar
