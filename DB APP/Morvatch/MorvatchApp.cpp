// Morvatch's start-up and about box.
#include "DB APP/Morvatch/MorvatchApp.h"

#include "DB APP/Morvatch/MainFrm.h"
#include "DB APP/Morvatch/MorvatchDoc.h"
#include "DB APP/Morvatch/MorvatchView.h"
#include "DB APP/Morvatch/Resource.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace morvatch {

using namespace platform::ui;

CMorvatchApp::CMorvatchApp(int& argc, char** argv) : CWinApp("Morvatch", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CMorvatchApp::OnAppAbout);
}

bool CMorvatchApp::InitInstance()
{
    CWinApp::InitInstance();
    AddMorvatchResources();
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(0);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClass<CMorvatchDoc>(), RuntimeClass<CMainFrame>(),
                                          RuntimeClass<CMorvatchView>()));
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

void CMorvatchApp::OnAppAbout()
{
    ShowMorvatchAbout();
}

void ShowMorvatchAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Plotting tool for evaluating FMVSS 216 Test Data");
}

} // namespace morvatch
