// The Opralind application: its template, the first File Open and the about box.
#include "DB APP/Opralind/OpralindApp.h"

#include "DB APP/Opralind/MainFrm.h"
#include "DB APP/Opralind/OpralindDoc.h"
#include "DB APP/Opralind/OpralindView.h"
#include "DB APP/Opralind/PlotView.h"
#include "DB APP/Opralind/Resource.h"
#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace opralind {

using namespace platform::ui;

COpralindApp::COpralindApp(int& argc, char** argv) : CWinApp("Opralind", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &COpralindApp::OnAppAbout);
}

// Resources and option dialogs are registered before the program starts, because the template
// refers to IDR_MAINFRAME and documents may open dialogs. The return value is that of the shared
// start-up.
bool COpralindApp::InitInstance()
{
    CWinApp::InitInstance();
    AddOpralindResources();
    YqRegisterOptionDialogs();
    // The template ties the document, frame and view classes together. The view class is the same
    // one that CMainFrame puts in the upper pane of its splitter.
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<COpralindDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<COpralindView>());
    // Ownership of the template passes on here, so docTemplate is empty afterwards and must not be
    // used again.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void COpralindApp::OnAppAbout()
{
    // The title and icon are read from the resources, while the notice about the rating is held in
    // the code.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "This frontal star-rating is based on the obsolete NCAP (new car assessment program). The new star-rating is "
                            "based on combined IAVs (injury assessement valus) computed from data recorded during the frontal, side-MDB "
                            "and side-pole impact tests. Please utilize appliaction, 'Welbranth', to experience the latest ZORVA NCAP.");
}

} // namespace opralind
