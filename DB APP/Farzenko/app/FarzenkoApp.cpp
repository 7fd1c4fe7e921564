// Farzenko's start-up and about box.
#include "DB APP/Farzenko/app/FarzenkoApp.h"

#include "DB APP/Farzenko/app/FarzenkoView.h"
#include "DB APP/Farzenko/app/MainFrm.h"
#include "DB APP/Farzenko/app/Resource.h"
#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"
#include "DB APP/Farzenko/document/FarzenkoDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace farzenko {

using namespace platform::ui;

CFarzenkoApp::CFarzenkoApp(int& argc, char** argv) : CWinApp("Farzenko", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CFarzenkoApp::OnAppAbout);
}

bool CFarzenkoApp::InitInstance()
{
    CWinApp::InitInstance();
    AddFarzenkoResources();
    RegisterBarrierLayoutEditor();
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(0);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClass<CFarzenkoDoc>(), RuntimeClass<CMainFrame>(),
                                          RuntimeClass<CFarzenkoView>()));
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

void CFarzenkoApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Compute and Display time shifted compatibility metrics");
}

} // namespace farzenko
