// The Opralind application: start-up into File Open and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace opralind {

class COpralindApp : public platform::ui::CWinApp {
public:
    COpralindApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace opralind
