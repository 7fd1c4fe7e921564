// The Lumbrisk application: its template, the first File Open and the about box.
#include "DB APP/Lumbrisk/LumbriskApp.h"

#include "DB APP/Lumbrisk/LumbriskDoc.h"
#include "DB APP/Lumbrisk/LumbriskView.h"
#include "DB APP/Lumbrisk/MainFrm.h"
#include "DB APP/Lumbrisk/Resource.h"
#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace lumbrisk {

using namespace platform::ui;

// The constructor only wires commands; resources, option dialogs and the document template wait
// for InitInstance.
CLumbriskApp::CLumbriskApp(int& argc, char** argv) : CWinApp("Lumbrisk", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CLumbriskApp::ShowAboutBox);
    // Print setup goes straight to the handler of the base class; this program adds nothing to it.
    AddCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup);
}

bool CLumbriskApp::InitInstance()
{
    CWinApp::InitInstance();
    // The resources must be registered before the program start below: the template is made with
    // IDR_MAINFRAME, and the frame builds its toolbar from the same id.
    AddLumbriskResources();
    YqRegisterOptionDialogs();
    // This ties the document, frame and view classes together; the start function takes over
    // ownership of the template, and its result decides what InitInstance returns.
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CLumbriskDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CLumbriskView>());
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CLumbriskApp::ShowAboutBox()
{
    yqres::ShowProgramAbout(GetAppTitle(), ProgramModule(), CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Lumbrisk evaluates the load-cell force curves of a batch of vehicle tests for rear-impact "
                            "studies: the minimum force with its time and the impulses of two windows about it.");
}

} // namespace lumbrisk
