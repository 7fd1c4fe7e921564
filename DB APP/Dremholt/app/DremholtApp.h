// The Dremholt application: start-up, the about box and the program's version record.
#pragma once

#include "platform/ui/WinApp.h"

struct CModuleVersion;

namespace dremholt {

class CDremholtApp : public platform::ui::CWinApp {
public:
    CDremholtApp(int& argc, char** argv);

    // The template of document, main frame and chart view, the barrier
    // layout editor, the main window titled "Dremholt", and File Open posted
    // so that the test selection opens as soon as the program waits for the user.
    bool InitInstance() override;
    void OnAppAbout();
};

// Dremholt's version record: product "Dremholt", version 3.2.0.14.
const CModuleVersion* DremholtModule();

} // namespace dremholt
