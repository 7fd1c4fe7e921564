// The Kelvadra application: start-up with its command line, and the about box.
#pragma once

#include "platform/ui/WinApp.h"
#include "yqres/common/MyCommandInfo.h"

struct CModuleVersion;

namespace kelvadra {

class CKelvadraApp : public platform::ui::CWinApp {
public:
    CKelvadraApp(int& argc, char** argv);

    // The template of document, main frame and view, the options editor of
    // the criteria, the main window at its normal size titled "Kelvadra".
    // File Open is posted (the test selection opens as soon as the program
    // waits for the user) only when the command line names nothing; its
    // names and switches are read but not used further.
    bool InitInstance() override;
    void OnAppAbout();

    const yqres::CMyCommandInfo& GetCommandInfo() const { return m_commandInfo; }

private:
    yqres::CMyCommandInfo m_commandInfo;
};

// The about box: title "Kelvadra", caption "About: Kelvadra", the version record, icon and description.
void ShowKelvadraAbout();

// Kelvadra's version record: product "Kelvadra", version 3.2.0.4.
const CModuleVersion* KelvadraModule();

} // namespace kelvadra
