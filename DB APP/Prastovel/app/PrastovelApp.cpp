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
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace prastovel {

using namespace platform::ui;

// Starts the program around one document, frame and view, and keeps its version record.
// InitInstance registers the resources, then hands the document template to the shared start-up.
// The about box later takes its title and icon from the resources and its version from
// PrastovelModule.
const CModuleVersion* PrastovelModule()
{
    // Static, so the pointer handed out stays valid until the program ends.
    static const CModuleVersion module = ProductModuleVersion("Prastovel", {6, 17, 12, 8});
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
    // Registered before the template is made, which names the frame's resources by IDR_MAINFRAME.
    AddPrastovelResources();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CPrastovelDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CPrastovelView>());
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CPrastovelApp::OnAppAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), PrastovelModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace prastovel
