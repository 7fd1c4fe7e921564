// Gilvarro's start-up and about box.
#include "DB APP/Gilvarro/app/GilvarroApp.h"

#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/MainFrm.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace gilvarro {

using namespace platform::ui;

// Only ties the About command to its handler; resources and the document template wait for
// InitInstance.
CGilvarroApp::CGilvarroApp(int& argc, char** argv) : CWinApp("Gilvarro", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CGilvarroApp::OnAppAbout);
}

bool CGilvarroApp::InitInstance()
{
    CWinApp::InitInstance();
    // Comes before the template and the start-up, which refer to the program's resources by
    // IDR_MAINFRAME.
    AddGilvarroProgramResources();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CGilvarroDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CGilvarroView>());
    // Ownership of the template is handed over here, so docTemplate must not be used afterwards.
    // The result of the start-up is passed on as that of InitInstance.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CGilvarroApp::OnAppAbout()
{
    // Title and icon are looked up when the box is opened, so the resources must have been added
    // by then.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME));
}

} // namespace gilvarro
