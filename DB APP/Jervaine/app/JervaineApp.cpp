// Jervaine's start-up and about box.
#include "DB APP/Jervaine/app/JervaineApp.h"

#include "DB APP/Jervaine/app/MainFrm.h"
#include "DB APP/Jervaine/ui/JervaineDoc.h"
#include "DB APP/Jervaine/ui/JervaineView.h"
#include "DB APP/Jervaine/ui/Resource.h"

#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/VersionStrings.h"

#include <memory>

namespace jervaine {

using namespace platform::ui;

const CModuleVersion* JervaineModule()
{
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and callers must not delete it.
    static const CModuleVersion module = ProductModuleVersion("Jervaine", {6, 17, 12, 8});
    return &module;
}

CJervaineApp::CJervaineApp(int& argc, char** argv) : CWinApp("Jervaine", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CJervaineApp::OnAppAbout);
}

bool CJervaineApp::InitInstance()
{
    CWinApp::InitInstance();
    // The resources go in before the template and the title lookup below, which refer to them by
    // identifier.
    AddJervaineResources();
    YqRegisterOptionDialogs();
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(4);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CJervaineDoc>(),
                                                        RuntimeClass<CMainFrame>(), RuntimeClass<CJervaineView>()));
    // The frame comes into being while the command is processed. The null check protects the
    // window calls below, and false ends the start-up.
    if (!ParseCommandLine(m_commandInfo) || !ProcessShellCommand(m_commandInfo) || m_pMainWnd == nullptr)
        return false;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    // Replaces the title the frame was created with. It stays free of the document's name because
    // CMainFrame::PreCreateWindow clears FWS_ADDTOTITLE.
    m_pMainWnd->SetWindowText(CResources::Get().LoadString(AFX_IDS_APP_TITLE));
    if (m_commandInfo.IsEmpty())
        m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    return true;
}

void CJervaineApp::OnAppAbout() { ShowJervaineAbout(); }

// A free function, so the box can also be opened without the application object.
void ShowJervaineAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), JervaineModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Utility Program for Jervaine");
}

} // namespace jervaine
