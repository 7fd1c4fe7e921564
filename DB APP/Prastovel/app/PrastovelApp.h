// The Prastovel application: start-up, the about box and the program's version record.
#pragma once

#include "platform/ui/WinApp.h"

struct CModuleVersion;

namespace prastovel {

class CPrastovelApp : public platform::ui::CWinApp {
public:
    CPrastovelApp(int& argc, char** argv);

    // The template of document, main frame and view, the main window titled
    // "Prastovel", and File Open posted so that the test selection opens as
    // soon as the program waits for the user.
    bool InitInstance() override;
    void OnAppAbout();
};

// Prastovel's version record: product "Prastovel", version 6.17.12.8.
const CModuleVersion* PrastovelModule();

} // namespace prastovel
