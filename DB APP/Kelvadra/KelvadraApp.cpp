// Kelvadra's start-up and about box.
#include "DB APP/Kelvadra/KelvadraApp.h"

#include "DB APP/Kelvadra/KelvadraDoc.h"
#include "DB APP/Kelvadra/KelvadraView.h"
#include "DB APP/Kelvadra/MainFrm.h"
#include "DB APP/Kelvadra/Resource.h"

#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>

namespace kelvadra {

using namespace platform::ui;

// Starts the program in a fixed order: resources and option dialogs are registered, the program
// folder is found, and then the document template is added, from which the shell command makes
// document, frame and view. The window title and the about box read the title string that
// AddKelvadraResources put in place. The version record serves the about box.
const CModuleVersion* KelvadraModule()
{
    // Static, so the pointer handed out stays valid after the call and every caller gets the same
    // record.
    static const CModuleVersion module = ProductModuleVersion("Kelvadra", {3, 2, 0, 4});
    return &module;
}

CKelvadraApp::CKelvadraApp(int& argc, char** argv) : CWinApp("Kelvadra", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CKelvadraApp::OnAppAbout);
}

bool CKelvadraApp::InitInstance()
{
    CWinApp::InitInstance();
    AddKelvadraResources();
    YqRegisterOptionDialogs();
    // Without the program folder the start ends here, before a template or window exists.
    if (!yqres::FindProgramFolder(*this))
        return false;
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(0);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CKelvadraDoc>(),
                                                        RuntimeClass<CMainFrame>(), RuntimeClass<CKelvadraView>()));
    // Parsing fills m_commandInfo, which the shell command then acts on. The window test protects
    // the calls below, which use m_pMainWnd directly.
    if (!ParseCommandLine(m_commandInfo) || !ProcessShellCommand(m_commandInfo) || m_pMainWnd == nullptr)
        return false;
    m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->SetWindowText(CResources::Get().LoadString(AFX_IDS_APP_TITLE));
    if (m_commandInfo.IsEmpty())
        m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    return true;
}

void CKelvadraApp::OnAppAbout() { ShowKelvadraAbout(); }

void ShowKelvadraAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), KelvadraModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Probability of belt submarining for 10 year Hybrid III");
}

} // namespace kelvadra
