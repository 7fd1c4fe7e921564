// The Belvantis application: its template, the first File Open, the about box and Print Setup.
#include "DB APP/Belvantis/BelvantisApp.h"

#include "DB APP/Belvantis/BelvantisDoc.h"
#include "DB APP/Belvantis/BelvantisView.h"
#include "DB APP/Belvantis/MainFrm.h"
#include "DB APP/Belvantis/Resource.h"
#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"
#include "yqres/common/VersionStrings.h"

#include <memory>
#include <utility>

namespace belvantis {

using namespace platform::ui;

// Connects the about box and Print Setup commands to their handlers, then brings the program up
// with one document template. Start-up adds the resources and registers the option dialogs before
// it hands the template, which ties document, frame and view together, to the shared start
// routine. Print Setup records a confirmed choice in a flag that other code can query through
// IsPrinterChosen.
CBelvantisApp::CBelvantisApp(int& argc, char** argv) : CWinApp("Belvantis", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CBelvantisApp::ShowAboutBox);
    AddCommand(ID_FILE_PRINT_SETUP, &CBelvantisApp::OnPrintSetup);
}

bool CBelvantisApp::InitInstance()
{
    CWinApp::InitInstance();
    AddBelvantisResources();
    YqRegisterOptionDialogs();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CBelvantisDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CBelvantisView>());
    // The template's ownership passes to the start routine. A false result ends InitInstance with
    // false.
    if (!yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0))
        return false;
    // Cleared after the start routine has run, so only a Print Setup confirmed later counts.
    m_printerChosen = false;
    return true;
}

void CBelvantisApp::ShowAboutBox()
{
    yqres::ShowProgramAbout(GetAppTitle(), ProgramModule(), CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "The computation of an injury criterion is based on the type of a dummy in a vehicle or "
                            "biomachinics test. It will not compute an injury criterion unless all of the expected data "
                            "channels are found.");
}

void CBelvantisApp::OnPrintSetup()
{
    CPrintDialog setup(true, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_COLLATE | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                 PD_NOSELECTION,
                       m_pMainWnd);
    // Cancelling does not clear the flag, so an earlier confirmation still holds.
    if (setup.DoModal() == IDOK)
        m_printerChosen = true;
}

} // namespace belvantis
