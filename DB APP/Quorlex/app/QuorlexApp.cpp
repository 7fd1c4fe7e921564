// Quorlex's start-up and about box.
#include "DB APP/Quorlex/app/QuorlexApp.h"

#include "DB APP/Quorlex/app/MainFrm.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/QuorlexView.h"
#include "DB APP/Quorlex/app/Resource.h"

#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace quorlex {

using namespace platform::ui;

// Start-up wires two commands in the constructor, then InitInstance registers the resources and
// option dialogs and hands a single-document template to the shared start routine, whose result it
// returns. The about box takes its title and icon from the resource table, so it relies on
// InitInstance having run first.
CQuorlexApp::CQuorlexApp(int& argc, char** argv) : CWinApp("Quorlex", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CQuorlexApp::OnAppAbout);
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

bool CQuorlexApp::InitInstance()
{
    CWinApp::InitInstance();
    // The template below names IDR_MAINFRAME; this call registers the menu, toolbar, accelerators
    // and strings kept under that id.
    AddQuorlexProgramResources();
    YqRegisterOptionDialogs();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CQuorlexDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CQuorlexView>());
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 4);
}

void CQuorlexApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace quorlex
