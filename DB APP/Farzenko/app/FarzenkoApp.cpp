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
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace farzenko {

using namespace platform::ui;

CFarzenkoApp::CFarzenkoApp(int& argc, char** argv) : CWinApp("Farzenko", argc, argv)
{
    // This binds the About menu item's command id to its handler; without the entry the command
    // would not reach OnAppAbout.
    AddCommand(ID_APP_ABOUT, &CFarzenkoApp::OnAppAbout);
}

bool CFarzenkoApp::InitInstance()
{
    CWinApp::InitInstance();
    // The menu, strings and dialog bars have to be registered before the template and the main
    // window, which look them up under IDR_MAINFRAME.
    AddFarzenkoResources();
    RegisterBarrierLayoutEditor();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CFarzenkoDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CFarzenkoView>());
    // The template is handed over with its ownership, so docTemplate is empty after this call.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CFarzenkoApp::OnAppAbout()
{
    // Title and icon are looked up in the resources that InitInstance has added.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Compute and Display time shifted compatibility metrics");
}

} // namespace farzenko
