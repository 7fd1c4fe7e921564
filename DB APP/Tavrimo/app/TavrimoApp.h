// The Tavrimo application: start-up, the about box and the program's version record.
#pragma once

#include "platform/ui/WinApp.h"

struct CModuleVersion;

namespace tavrimo {

class CTavrimoApp : public platform::ui::CWinApp {
public:
    CTavrimoApp(int& argc, char** argv);

    // The template of document, main frame and view, the options editor of
    // the criteria, the main window titled "Tavrimo", and File Open posted so
    // that the test selection opens as soon as the program waits for the user.
    bool InitInstance() override;
    void OnAppAbout();
};

// Tavrimo's version record: product "Tavrimo", version 6.17.12.8.
const CModuleVersion* TavrimoModule();

} // namespace tavrimo
