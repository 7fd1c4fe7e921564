// Ruvenza's start-up, its commands and its about box.
#include "DB APP/Ruvenza/RuvenzaApp.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/RuvenzaResources.h"
#include "DB APP/Ruvenza/RuvenzaView.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/VersionStrings.h"

namespace ruvenza {

using namespace platform::ui;

CRuvenzaApp::CRuvenzaApp(int& argc, char** argv) : CWinApp("Ruvenza", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CRuvenzaApp::OnAbout);
    AddCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

// Closes the windows here, while the application object is still whole, instead of leaving them to
// the base class destructor.
CRuvenzaApp::~CRuvenzaApp()
{
    CloseMainFrame();
}

// False ends the program. The order matters: resources and the document template have to be there
// before the frame loads, and the frame before the shell command opens the first child window.
bool CRuvenzaApp::InitInstance()
{
    // The command line is read before any window: --help or one the program
    // does not take ends it here. It is processed where the start-up does so.
    CCommandLineInfo info;
    if (!ParseCommandLine(info))
        return false;
    SetRegistryKey("ZORVA Vazuderizuzuroz");
    LoadStdProfileSettings(4);
    AddRuvenzaResources();
    yqres::AddAboutArtwork();
    // A start-up may follow CloseMainFrame in the same run, so the template is added just once.
    if (GetDocTemplates().empty())
        AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_RUVENZATYPE, RuntimeClass<CRuvenzaDoc>(),
                                                           RuntimeClass<CChildFrame>(), RuntimeClass<CRuvenzaView>()));

    auto owned = std::make_unique<CMainFrame>();
    if (!owned->LoadFrame(IDR_MAINFRAME))
        return false;
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    CMainFrame* frame = owned.get();
    SetMainFrame(std::move(owned));
    frame->ActivateFrame();

    // The first child window opens without a prompt: no entry is chosen yet.
    if (!ProcessShellCommand(info))
        return false;
    frame->SetTitle(kMainTitle);
    frame->OnUpdateFrameTitle(true);

    if (!frame->ChooseEntryMode())
        return false;
    if (frame->EntryMode == 1) {
        // The result is stored in the frame, since LogOn does not set the flag itself and the
        // views look there.
        frame->LoggedOn = frame->LogOn();
        return frame->LoggedOn;
    }
    // Posted, not called, so the command is handled after the start-up has returned. The first
    // document could not post it: EntryMode was still -1 when it was made.
    frame->PostMessage(WM_COMMAND, ID_DB_ACCESS);
    return true;
}

CMainFrame* CRuvenzaApp::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

// Documents close first because their child windows live inside the main frame. Afterwards
// GetMainFrame answers nullptr.
void CRuvenzaApp::CloseMainFrame()
{
    CloseAllDocuments();
    SetMainFrame(nullptr);
}

void CRuvenzaApp::OnAbout()
{
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDI_RUVENZA),
                            "Get, filter, validate and list major curve information of databases accordance with the "
                            "filterring conditions. It also list major 'General Test Information' from all tests for a "
                            "production or a holding in the production or test database, respectively.");
}

} // namespace ruvenza
