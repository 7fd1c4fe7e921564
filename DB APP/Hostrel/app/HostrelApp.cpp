// Hostrel's start-up, about box and resources.
#include "DB APP/Hostrel/app/HostrelApp.h"

#include "DB APP/Hostrel/app/HostrelDoc.h"
#include "DB APP/Hostrel/app/HostrelView.h"
#include "DB APP/Hostrel/app/MainFrm.h"
#include "DB APP/Hostrel/app/Resource.h"

#include "criteria/dialogs/OptionDialogs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"
#include "yqres/common/ProgramStart.h"

#include <memory>
#include <utility>

namespace hostrel {

using namespace platform::ui;

// Fills the shared resource table that the template, the frame and the about box later read by id.
// It has to run before the frame is created, because CMainFrame::OnCreate fails when the toolbar
// of IDR_MAINFRAME cannot be loaded.
void AddHostrelResources()
{
    CResources& r = CResources::Get();
    // The text after the tab only displays the shortcut. The key itself is bound in the
    // accelerator table below, so a changed shortcut has to be changed in both places.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   {ID_FILE_SAVE, "&Save\tCtrl+S"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_EDIT_COPY, "&Copy\tCtrl+C"}, {ID_EDIT_SELECT_ALL, "Select A&ll\tCtrl+A"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Hostrel..."}})});
    // A 0 separates groups of buttons. The two specification buttons have ids of their own,
    // different from the menu's, so CMainFrame registers its handlers for both ids of each
    // command.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_COPY, 0, ID_FILE_PRINT, 0, ID_APP_ABOUT,
                                  ID_HELP_FINDER, 0, ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
    // Copy has two keys, Ctrl+C and Ctrl+Insert, of which the menu shows only the first.
    r.AddAccelerators(IDR_MAINFRAME, {{"Esc", ID_CANCEL_EDIT_CNTR},
                                      {"Shift+F1", ID_CONTEXT_HELP},
                                      {"Ctrl+C", ID_EDIT_COPY},
                                      {"Ctrl+Insert", ID_EDIT_COPY},
                                      {"Ctrl+A", ID_EDIT_SELECT_ALL},
                                      {"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"Ctrl+S", ID_FILE_SAVE},
                                      {"F1", ID_HELP},
                                      {"F6", ID_NEXT_PANE},
                                      {"Alt+Return", ID_OLE_EDIT_PROPERTIES},
                                      {"Shift+F6", ID_PREV_PANE}});
    // The document string is read by position, its fields parted by line feeds, so the empty
    // fields must stay. In the command strings the part before the line feed is the status bar
    // text and the part after it the tooltip.
    r.AddStrings({
        {IDR_MAINFRAME, "Hostrel\n\nHostrel\n\n\nHostrel.Document\nHostrel.Document"},
        {AFX_IDS_APP_TITLE, "Hostrel"},
        {IDP_OLE_INIT_FAILED, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
    });
    yqres::AddAboutArtwork();
}

// The application answers only these two commands, which need no document. File Open belongs to
// the document, Save and printing to the view, and the specification commands to the frame.
CHostrelApp::CHostrelApp(int& argc, char** argv) : CWinApp("Hostrel", argc, argv)
{
    AddCommand(ID_APP_ABOUT, &CHostrelApp::OnAppAbout);
    AddCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

// The order matters: resources and option dialogs are registered first, because the start-up call
// at the end creates the frame and can already need them.
bool CHostrelApp::InitInstance()
{
    AddHostrelResources();
    // The TTI criterion of the criteria listing shows its options through these.
    YqRegisterOptionDialogs();
    // The template only names the classes to create. Its ownership passes to the start-up call, so
    // docTemplate is empty afterwards.
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CHostrelDoc>(),
                                                            RuntimeClass<CMainFrame>(), RuntimeClass<CHostrelView>());
    return yqres::StartSingleDocumentProgram(*this, std::move(docTemplate), 4);
}

void CHostrelApp::OnAppAbout()
{
    // The title comes from the string table, so the name in the box follows AFX_IDS_APP_TITLE.
    yqres::ShowProgramAbout(CResources::Get().LoadString(AFX_IDS_APP_TITLE), ProgramModule(),
                            CResources::Get().LoadIcon(IDR_MAINFRAME),
                            "Verifies the records of a vehicle test and reports the findings.");
}

} // namespace hostrel
