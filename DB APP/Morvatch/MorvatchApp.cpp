// Morvatch's start-up and about box.
#include "DB APP/Morvatch/MorvatchApp.h"

#include "DB APP/Morvatch/MainFrm.h"
#include "DB APP/Morvatch/MorvatchDoc.h"
#include "DB APP/Morvatch/MorvatchView.h"
#include "DB APP/Morvatch/Resource.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace morvatch {

using namespace platform::ui;

// Start-up runs in order through InitInstance, while the about box is reached later through the
// command bound here.
CMorvatchApp::CMorvatchApp(int& argc, char** argv) : CWinApp("Morvatch", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CMorvatchApp::OnAppAbout);
}

bool CMorvatchApp::InitInstance()
{
    CWinApp::InitInstance();
    // The template below names its resources by IDR_MAINFRAME, so they are registered before it is
    // handed over and the main window is made.
    AddMorvatchResources();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CMorvatchDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CMorvatchView>());
    // The program start takes over ownership of the template, and its result becomes
    // InitInstance's own.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CMorvatchApp::OnAppAbout()
{
    ShowMorvatchAbout();
}

void ShowMorvatchAbout()
{
    // The title is read from the string table, so AddMorvatchResources must have run.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Plotting tool for evaluating FMVSS 216 Test Data");
}

} // namespace morvatch
