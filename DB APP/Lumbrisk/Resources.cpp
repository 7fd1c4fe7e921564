// The resources of the Lumbrisk program: menu, toolbar, accelerators and prompts.
#include "DB APP/Lumbrisk/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

namespace lumbrisk {

using namespace platform::ui;

// Fills the shared resource registry with what the frame, its menu and its toolbar look up by id.
// Strings, menu, accelerators and toolbar are tied to each other only through the command ids; the
// handlers are bound by the application, document, view and frame in their constructors. A new
// command therefore needs an entry here for each place it appears in and a handler there. It has
// to run before the frame is created.
void AddLumbriskResources()
{
    // The flag lasts for the whole process, so a second call returns without adding the menu,
    // strings or toolbar twice.
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    // The fields are separated by line breaks and told apart by position, as in an MFC document
    // string: the first is the window title, the second is empty, the third names the file type,
    // the fourth and fifth (filter and extension) are empty, and the last two are the registration
    // names. Empty fields must keep their line break, or the later ones shift.
    r.AddString(IDR_MAINFRAME, "Lumbrisk\n\nLumbrisk\n\n\nLumbrisk.Document\nLumbrisk.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Lumbrisk");
    // In each prompt the part before the line break is the status bar text and the part after it
    // the tooltip. The view and tool ids of one specification dialog are separate commands, so
    // each needs its own entry even though the texts are equal.
    r.AddStrings({
        {ID_FILE_OPEN, "Open an existing Signal Data\nOpen"},
        {ID_FILE_PRINT, "Print the list view\nPrint List View"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_FILE_SAVE_ASCII, "Save ASCII X-Y File\nSave ASCII X-Y File"},
        {ID_FILE_SAVE_LIST_VIEW, "Save the list view\nSave List View"},
        {ID_FILE_SAVE_UDS, "Save UDS Files\nSave UDS"},
        {ID_EDIT_COPY_DATA, "Copy the grid data to clipboard.\nCopy Grid Data"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_VIEW_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_TOOL_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_VIEW_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TOOL_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_VIEW_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // The ampersand marks the access key. The text after the tab is only shown beside the entry;
    // the key works solely through the accelerator table below, so a changed shortcut must be
    // edited in both. The specification entries use the view ids, while the toolbar uses the tool
    // ids.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_FILE_SAVE_ASCII, "Save ASCII"},
                                   {ID_FILE_SAVE_LIST_VIEW, "Save List View"},
                                   {ID_FILE_SAVE_UDS, "Save UDS"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_EDIT_COPY_DATA, "Copy &Data\tCtrl+D"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_VIEW_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_VIEW_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_VIEW_ERROR_MESSAGES, "&Error Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Lumbrisk..."}})});
    // The menu shows Ctrl+D, but Ctrl+C is the key of Copy Data; Ctrl+D is bound to nothing.
    r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_FILE_SAVE_LIST_VIEW},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"Ctrl+C", ID_EDIT_COPY_DATA},
                                      {"F1", ID_HELP},
                                      {"Shift+F1", ID_CONTEXT_HELP}});
    // A 0 is a separator, not a command: the ten entries make seven buttons in groups of two, one,
    // two and two. The order of the ids is the order of the buttons, so a command inserted here
    // shifts those after it.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_FILE_SAVE_LIST_VIEW, 0, ID_EDIT_COPY_DATA, 0, ID_FILE_PRINT,
                                  ID_HELP_FINDER, 0, ID_TOOL_UDS_SPECIFICATION, ID_TOOL_TEST_SPECIFICATION}});
}

} // namespace lumbrisk
