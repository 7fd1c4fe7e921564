// The Jervaine application: start-up with its command line, and the about box.
#pragma once

#include "platform/ui/WinApp.h"
#include "yqres/common/MyCommandInfo.h"

struct CModuleVersion;

namespace jervaine {

class CJervaineApp : public platform::ui::CWinApp {
public:
    CJervaineApp(int& argc, char** argv);

    // The template of document, main frame and view, the options editor of
    // the criteria, the main window maximised and titled "Jervaine". File
    // Open is posted (the test selection opens as soon as the program waits
    // for the user) only when the command line names nothing; its names and
    // switches are read but not used further.
    bool InitInstance() override;
    void OnAppAbout();

    const yqres::CMyCommandInfo& GetCommandInfo() const { return m_commandInfo; }

private:
    yqres::CMyCommandInfo m_commandInfo;
};

// The about box: title "Jervaine", caption "About: Jervaine", the version record, icon and description.
void ShowJervaineAbout();

// Jervaine's version record: product "Jervaine", version 6.17.12.8.
const CModuleVersion* JervaineModule();

} // namespace jervaine
