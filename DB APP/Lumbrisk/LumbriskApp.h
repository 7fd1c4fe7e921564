// The Lumbrisk application: start-up and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace lumbrisk {

class CLumbriskApp : public platform::ui::CWinApp {
public:
    CLumbriskApp(int& argc, char** argv);

    bool InitInstance() override;
    void ShowAboutBox();
};

} // namespace lumbrisk
