// Prastovel's start-up and about box.
#include "DB APP/Prastovel/app/PrastovelApp.h"

#include "DB APP/Prastovel/app/MainFrm.h"
#include "DB APP/Prastovel/app/PrastovelDoc.h"
#include "DB APP/Prastovel/app/PrastovelView.h"
#include "DB APP/Prastovel/app/Resource.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/VersionStrings.h"

#include <memory>

namespace prastovel {

using namespace platform::ui;

const CModuleVersion* PrastovelModule()
{
    static const CModuleVersion module = [] {
        CModuleVersion version;
        const unsigned parts[4] = {6, 17, 12, 8};
        for (int i = 0; i < 4; ++i)
            version.fileVersion[i] = version.productVersion[i] = parts[i];
        const char* block = "040904b0\\";
        version.strings[std::string(block) + "ProductName"] = "Prastovel";
        version.strings[std::string(block) + "CompanyName"] = "ZORVA Vazuderizuzuroz Research";
        version.strings[std::string(block) + "FileVersion"] = "6.17.12.8";
        version.strings[std::string(block) + "ProductVersion"] = "6.17.12.8";
        version.strings[std::string(block) + "InternalName"] = "Prastovel.exe";
        version.strings[std::string(block) + "OriginalFilename"] = "Prastovel.exe";
        return version;
    }();
    return &module;
}

CPrastovelApp::CPrastovelApp(int& argc, char** argv) : CWinApp("Prastovel", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CPrastovelApp::OnAppAbout);
    AddCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
}

bool CPrastovelApp::InitInstance()
{
    CWinApp::InitInstance();
    AddPrastovelResources();
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(0);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CPrastovelDoc>(),
                                                        RuntimeClass<CMainFrame>(), RuntimeClass<CPrastovelView>()));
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

void CPrastovelApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), PrastovelModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace prastovel
