// Quorlex's application: start-up into the test selection, and the about box.
#pragma once

#include "platform/ui/WinApp.h"

namespace quorlex {

// Start-up registers the single-document template (CQuorlexDoc, CMainFrame,
// CQuorlexView; the frame's splitter adds the chart view), shows the
// maximised main window titled "Quorlex" and posts File Open, so that the
// test selection shows as soon as the event loop runs.
class CQuorlexApp : public platform::ui::CWinApp {
public:
    CQuorlexApp(int& argc, char** argv);

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace quorlex
