// The start-up every single-document program of the suite shares.
#include "yqres/common/ProgramStart.h"

#include "platform/base/Process.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

#include <iostream>

namespace yqres {

using namespace platform::ui;

// Takes a program from the check of its own folder to a visible main window with File Open waiting
// in its queue, returning false at the first failure, so that a missing folder stops the start
// before the profile, the template or the command line is touched.
bool FindProgramFolder(const CWinApp& app)
{
    try {
        platform::ExecutableFolder();
        return true;
    } catch (const platform::CProgramError& error) {
        std::cerr << app.GetProgramName() << ": " << error.what() << std::endl;
        AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
        return false;
    }
}

bool StartSingleDocumentProgram(CWinApp& app, std::unique_ptr<CDocTemplate> docTemplate, int recentFiles)
{
    if (!FindProgramFolder(app))
        return false;
    app.SetRegistryKey("ZORVA Vazuderizuzuroz");
    app.LoadStdProfileSettings(recentFiles);
    app.AddDocTemplate(std::move(docTemplate));
    CCommandLineInfo info;
    if (!app.ParseCommandLine(info) || !app.ProcessShellCommand(info) || app.m_pMainWnd == nullptr)
        return false;
    app.m_pMainWnd->ShowWindow(SW_SHOW);
    app.m_pMainWnd->UpdateWindow();
    app.m_pMainWnd->SetWindowText(CResources::Get().LoadString(AFX_IDS_APP_TITLE));
    // Posted rather than sent: the command waits in the message queue, so this function returns
    // before File Open is handled.
    app.m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    return true;
}

} // namespace yqres
