// Tavrimo's start-up and about box.
#include "DB APP/Tavrimo/app/TavrimoApp.h"

#include "DB APP/Tavrimo/app/MainFrm.h"
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace tavrimo {

using namespace platform::ui;

const CModuleVersion* TavrimoModule()
{
    // The record is built on the first call and lives until the program ends. Each call returns
    // the same address, which the caller must not free.
    static const CModuleVersion module = ProductModuleVersion("Tavrimo", {6, 17, 12, 8});
    return &module;
}

CTavrimoApp::CTavrimoApp(int& argc, char** argv) : CWinApp("Tavrimo", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CTavrimoApp::OnAppAbout);
    AddCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

bool CTavrimoApp::InitInstance()
{
    CWinApp::InitInstance();
    // Resources and option dialogs are registered before the template is built and the program
    // started, since the template refers to its resources by IDR_MAINFRAME.
    AddTavrimoResources();
    YqRegisterOptionDialogs();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CTavrimoDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CTavrimoView>());
    // Ownership of the template passes to the start routine, whose result decides whether the
    // program goes on running.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CTavrimoApp::OnAppAbout()
{
    // The title comes from the string resources added in InitInstance, so the box can be shown
    // only after that.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), TavrimoModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace tavrimo
