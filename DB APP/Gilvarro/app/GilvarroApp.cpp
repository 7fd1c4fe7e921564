// Gilvarro's start-up and about box.
#include "DB APP/Gilvarro/app/GilvarroApp.h"

#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/MainFrm.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace gilvarro {

using namespace platform::ui;

CGilvarroApp::CGilvarroApp(int& argc, char** argv) : CWinApp("Gilvarro", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CGilvarroApp::OnAppAbout);
}

bool CGilvarroApp::InitInstance()
{
    CWinApp::InitInstance();
    AddGilvarroProgramResources();
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(0);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClass<CGilvarroDoc>(), RuntimeClass<CMainFrame>(),
                                          RuntimeClass<CGilvarroView>()));
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info) || m_pMainWnd == nullptr)
        return false;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->SetWindowText(CResources::Get().LoadString(AFX_IDS_APP_TITLE));
    m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    return true;
}

void CGilvarroApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace gilvarro
