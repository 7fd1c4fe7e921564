// Nestovar's start-up, about box and resources.
#include "DB APP/Nestovar/app/NestovarApp.h"

#include "DB APP/Nestovar/app/MainFrm.h"
#include "DB APP/Nestovar/app/NestovarDoc.h"
#include "DB APP/Nestovar/app/NestovarView.h"
#include "DB APP/Nestovar/app/Resource.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace nestovar {

using namespace platform::ui;

// Registers the menu, toolbar, accelerators and strings, then starts the program on them.
// InitInstance calls the registration first and then hands a template of document, frame and view
// classes to the shared start-up. The resources and the template share IDR_MAINFRAME, the id under
// which the frame loads its toolbar and the about box its icon.
void AddNestovarResources()
{
    CResources& r = CResources::Get();
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_ADD_COMMENTS, "&Add Comments"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Nestovar..."}})});
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, 0, ID_FILE_PRINT, ID_HELP_FINDER, 0, ID_UDS_SPECIFICATION_BUTTON,
                                  ID_TEST_SPECIFICATION_BUTTON}});
    r.AddAccelerators(IDR_MAINFRAME, {{"Shift+F1", ID_CONTEXT_HELP},
                                      {"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"F1", ID_HELP}});
    // Newlines separate the fields of a string. In the IDR_MAINFRAME entry the empty fields keep
    // the later ones in position, so none may be dropped. In the command strings the text before
    // the newline is the longer prompt and the text after it the tooltip.
    r.AddStrings({
        {IDR_MAINFRAME, "Nestovar\n\nNestovar\n\n\nNestovar.Document\nNestovar.Document"},
        {AFX_IDS_APP_TITLE, "Nestovar"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
    });
    yqres::AddAboutArtwork();
}

CNestovarApp::CNestovarApp(int& argc, char** argv) : CWinApp("Nestovar", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CNestovarApp::OnAppAbout);
    // OnFilePrintSetup is inherited from the base class; the lambda calls it on this application.
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

bool CNestovarApp::InitInstance()
{
    // Has to come before the start-up: the frame's OnCreate loads its toolbar from these resources
    // and returns -1 if that fails.
    AddNestovarResources();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CNestovarDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CNestovarView>());
    // The template is moved into the call, so docTemplate is empty afterwards and must not be used
    // again here.
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 0);
}

void CNestovarApp::OnAppAbout()
{
    // The title is looked up among the strings added by AddNestovarResources, so the box relies on
    // InitInstance having run.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "The generated report lists main test information in tables.");
}

} // namespace nestovar
