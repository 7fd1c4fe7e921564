// Dremholt's start-up and about box.
#include "DB APP/Dremholt/app/DremholtApp.h"

#include "DB APP/Dremholt/app/DremholtResources.h"
#include "DB APP/Dremholt/app/DremholtView.h"
#include "DB APP/Dremholt/app/MainFrm.h"
#include "DB APP/Dremholt/app/Resource.h"
#include "DB APP/Dremholt/dialogs/BarrierDialogs.h"
#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace dremholt {

using namespace platform::ui;

// Sets the program up in two stages: the constructor connects the commands, and InitInstance
// registers resources and the layout editor before handing the document template to the shared
// start-up. The version record made here is what the about box shows.
const CModuleVersion* DremholtModule()
{
    // Built once, at the first call, and kept until the program ends, so the returned pointer
    // stays valid.
    static const CModuleVersion module = ProductModuleVersion("Dremholt", {3, 2, 0, 14});
    return &module;
}

CDremholtApp::CDremholtApp(int& argc, char** argv) : CWinApp("Dremholt", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CDremholtApp::OnAppAbout);
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

bool CDremholtApp::InitInstance()
{
    CWinApp::InitInstance();
    // Resources and the layout editor are registered first, because the start-up call below
    // already works with the template and its IDR_MAINFRAME.
    AddDremholtResources();
    RegisterBarrierLayoutEditor();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CDremholtDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CDremholtView>());
    // The template's ownership passes to the start-up; docTemplate is empty afterwards.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CDremholtApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), DremholtModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace dremholt
