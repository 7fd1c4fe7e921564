// The resources of the Gilvarro program: the main menu, toolbar, accelerators and strings.
#include "DB APP/Gilvarro/app/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolbarPictures.h"
#include "yqres/common/AboutDlg.h"

#include <QImage>

#include <iterator>

namespace gilvarro {

namespace {

// The toolbar's pictures, one per button: the style's own where it has one, else a short text on a key.
QImage ToolbarPictures()
{
    // The order here is tied to the toolbar below: the 17 pictures pair one by one with the 17
    // non-zero ids given to AddToolbar, the zeros taking none. The ninth picture, "Av", thus falls
    // to the ninth id, ID_AVERAGE. Adding or moving a button needs the same change here, or the
    // pictures after it shift onto other commands.
    return platform::ui::ToolbarPictureStrip({
        QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, "C", "P", "60", "180", "600", "1k", "Av", "d", "S",
        "\u03c3", "Al", QStyle::SP_BrowserReload, QStyle::SP_DialogHelpButton, "U", "T",
    });
}

} // namespace

// Registers the program's resources in the shared CResources store under ids that the windows look
// up later, as the main frame does when it loads its toolbar by IDR_MAINFRAME. It must therefore
// run before the frame is created. A repeated call after a successful one adds nothing.
void AddGilvarroProgramResources()
{
    // The initialiser of a function-local static runs on the first call, and C++ makes concurrent
    // callers wait for it. Should it throw, the static stays uninitialised and the next call runs
    // the whole block again, including the additions that had succeeded.
    static const bool added = [] {
        using namespace platform::ui;
        CResources& r = CResources::Get();
        // IDR_MAINFRAME is the key for menu, toolbar, picture strip, accelerators and title string
        // alike. The text after a tab in a menu entry only displays the shortcut; the key itself
        // is bound in AddAccelerators, so both places need changing together. An ampersand marks
        // the letter that picks the entry from the keyboard.
        r.AddMenu(IDR_MAINFRAME,
                  {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                       MenuSeparator(),
                                       {ID_SAVE_ASCII, "Save ACSII"},
                                       {ID_SAVE_GRAPH, "Save Graph"},
                                       {ID_SAVE_UDS, "&Save UDS\tCtrl+S"},
                                       MenuSeparator(),
                                       {ID_PRINT_GRAPH, "&Print...\tCtrl+P"},
                                       MenuSeparator(),
                                       {ID_APP_EXIT, "E&xit"}}),
                   MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"},
                                       {ID_COPY_DATA, "Copy &Data"},
                                       MenuSeparator(),
                                       {ID_CUSTOMIZE_GRAPH, "Customize Graph"},
                                       MenuSeparator(),
                                       {ID_SPAWN_PATH, "Spawn Path"}}),
                   MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                       {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                       {ID_WINDOW_SPLIT, "S&plit"},
                                       MenuSeparator(),
                                       {ID_VIEW_SUMMARY, "S&ummary"},
                                       {ID_VIEW_SIGNAL_LIST, "S&ignal List"},
                                       MenuSeparator(),
                                       {ID_VIEW_UDS_SPECIFICATION, "&UDS Specification"},
                                       {ID_VIEW_TEST_SPECIFICATION, "T&est Specification"}}),
                   MenuPopup("O&perate", {{ID_FENNICK, "Fennick"},
                                          MenuSeparator(),
                                          {ID_ALIGN_SIGNALS, "Align Signals"},
                                          {ID_AVERAGE, "Average"},
                                          {ID_DERIVATE, "Derivate"},
                                          {ID_FILTER, "Filter ..."},
                                          {ID_INTEGRATE, "Integrate"},
                                          {ID_RESAMPLE, "Resample"},
                                          {ID_STANDARD_DEVIATION, "Standard Deviation"},
                                          {ID_TRUNCATE, "Truncate"}}),
                   MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                       MenuSeparator(),
                                       {ID_APP_ABOUT, "&About Gilvarro..."}})});
        // A 0 separates groups of buttons and is not a command. ID_RELOAD and the four CFC filters
        // are offered here but not in the menu. The two specification buttons have ids of their
        // own, although the main frame gives them the same handlers as the matching View menu
        // entries.
        r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                     {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_GRAPH, 0,
                                      ID_FILTER_CFC60, ID_FILTER_CFC180, ID_FILTER_CFC600, ID_FILTER_CFC1000, 0,
                                      ID_AVERAGE, ID_DERIVATE, ID_INTEGRATE, ID_STANDARD_DEVIATION, ID_ALIGN_SIGNALS,
                                      0, ID_RELOAD, 0, ID_HELP_FINDER, 0, ID_UDS_SPECIFICATION_BUTTON,
                                      ID_TEST_SPECIFICATION_BUTTON}});
        // Stored under the toolbar's id, so that one id leads to both the buttons and their
        // pictures.
        r.AddBitmap(IDR_MAINFRAME, ToolbarPictures());
        // Ctrl+C and Ctrl+Ins lead to the same command. The commands on the function keys do not
        // appear in the menu above, so this table is where their keys are set.
        r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                          {"Ctrl+S", ID_SAVE_UDS},
                                          {"Ctrl+P", ID_PRINT_GRAPH},
                                          {"Ctrl+C", ID_COPY_PLOT},
                                          {"Ctrl+Ins", ID_COPY_PLOT},
                                          {"F1", ID_HELP},
                                          {"Shift+F1", ID_CONTEXT_HELP},
                                          {"F6", ID_NEXT_PANE},
                                          {"Shift+F6", ID_PREV_PANE}});
        // A command's text has two parts split by a newline: the status bar prompt, then the
        // tooltip, as in MFC. The IDR_MAINFRAME string instead holds seven newline-separated
        // fields in the order of MFC's document template string, starting with the window title;
        // blank fields must keep their newlines, or the later ones, such as the file type id, move
        // out of position.
        r.AddStrings({
            {IDR_MAINFRAME, "Gilvarro\n\nGilvarro\n\n\nGilvarro.Document\nGilvarro.Document"},
            {AFX_IDS_APP_TITLE, "Gilvarro"},
            {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
            {ID_INDICATOR_CAPS, "CAP"},
            {ID_INDICATOR_NUM, "NUM"},
            {ID_INDICATOR_SCRL, "SCRL"},
            {ID_FILE_OPEN, "Open an existing document\nOpen"},
            {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
            {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
            {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
            {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
            {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
            {ID_HELP, "Display help for current task or command\nHelp"},
            {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
            {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
            {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
            {ID_VIEW_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
            {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
            {ID_VIEW_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
            {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
            {ID_VIEW_SUMMARY, "View Summary\nSummary"},
            {ID_COPY_PLOT, "Copy the current plot\nCopy Plot"},
            {ID_CUSTOMIZE_GRAPH, "Customize the current graph\nCustomize Graph"},
            {ID_SAVE_ASCII, "Save ACSII File\nSave ACSII"},
            {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
            {ID_SAVE_UDS, "Save &UDS Specification\nSave &UDS Specification"},
            {ID_COPY_DATA, "Copy the current plot data\nCopy Plot Data"},
            {ID_PRINT_GRAPH, "Print the active graph\nPrint Graph"},
            {ID_SPAWN_PATH, "Edit Spawn Path\nSpawn Path to Lauch Applications"},
            {ID_VIEW_SIGNAL_LIST, "View Signal List\nSignal List"},
            {ID_DERIVATE, "Derivate\nDerivate"},
            {ID_INTEGRATE, "Integrate\nIntegrate"},
            {ID_FILTER_CFC60, "Filter Signal - CFC 60\nFilter Signal - CFC 60"},
            {ID_FILTER_CFC180, "Filter Signal - CFC 180\nFilter Signal - CFC 180"},
            {ID_FILTER_CFC600, "Filter Signal - CFC 600\nFilter Signal - CFC 600"},
            {ID_FILTER_CFC1000, "Filter Signal - CFC 1000\nFilter Signal - CFC 1000"},
            {ID_FILTER, "Filter ...\nFilter"},
            {ID_RESAMPLE, "Resample\nResample"},
            {ID_TRUNCATE, "Truncate\nTruncate"},
            {ID_AVERAGE, "Average\nAverage"},
            {ID_RELOAD, "Run Reload Signal Data\nReload Signal"},
            {ID_STANDARD_DEVIATION, "Standard Deviation\nStandard Deviation"},
            {ID_FENNICK, "Fennick\nFennick"},
            {ID_ALIGN_SIGNALS, "Align Signals\nAlign Signals"},
        });
        // Kept inside the one-time block so that the about box's artwork is added along with the
        // rest and not on later calls.
        yqres::AddAboutArtwork();
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)added;
}

} // namespace gilvarro
