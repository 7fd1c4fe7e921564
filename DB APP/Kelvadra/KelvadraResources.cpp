// The resources of the Kelvadra program: menu, toolbar, accelerators, strings and the "Plot Type" bar.
#include "DB APP/Kelvadra/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace kelvadra {

using namespace platform::ui;

namespace {

// Registers the user interface that the frame and its bars are later built from: strings, menu,
// accelerators, toolbar and the dialog template of the plot list. AddKelvadraResources does it all
// in one pass and must run before the main window is created, because the frame looks these
// resources up by id. The command ids used here are the ones the main frame and the document
// attach their handlers to.
DialogTemplate PlotTypeBarTemplate()
{
    // Sizes are in dialog units. The label ends at 7 + 40 = 47 and the list starts at 52 and ends
    // at 52 + 130 = 182, inside the width of 190. The list's height of 100 goes far beyond the
    // bar's 16 because, for a drop-down list, it includes the opened part.
    return {IDD_PLOT_TYPE_BAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{190, 16},
            {
                {IDC_STATIC, ControlKind::Static, "Plot Type", style::Right, DialogRect{7, 4, 40, 8}},
                {IDC_PLOT_TYPE, ControlKind::DropList, "", style::DropDownList | style::Group,
                 DialogRect{52, 2, 130, 100}},
            },
            dialog_style::Child};
}

} // namespace

void AddKelvadraResources()
{
    // A repeated call returns at once, so no string, menu or toolbar is registered twice.
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    // The document template string in the MFC layout: seven fields parted by newlines. A field is
    // known by its position, so an empty one must keep its newline or the later ones move up.
    r.AddString(IDR_MAINFRAME, "Kelvadra\n\nKelvadra\n\n\nKelvadra.Document\nKelvadra.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Kelvadra");
    // In each text the part before the newline is the status bar prompt and the part after it the
    // tooltip.
    r.AddStrings({
        {ID_FILE_OPEN, "Open a vehicle, biomechanics or component test\nOpen"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification"},
        {ID_SAVE_ASCII, "Save ASCII X-Y File\nSave ASCII X-Y File"},
        {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
        {ID_SAVE_UDS, "Save UDS File\nSave UDS Signal File"},
        {ID_PRINT_GRAPH, "Print the current graph\nPrint Graph"},
        {ID_COPY_DATA, "Copy the plotted data to the clipboard\nCopy Data"},
        {ID_COPY_PLOT, "Copy the plot to the clipboard\nCopy Plot"},
        {ID_PATH_OPTIONS, "Choose the folder of the analysis programs\nPath Options"},
        {ID_CUSTOMIZE_GRAPH, "Customize the current graph\nCustomize Graph"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification"},
        {ID_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // Menu, accelerators and toolbar share IDR_MAINFRAME, the id the document template is made
    // with, and the frame finds them by it. An ampersand marks the access key: "E&xit" answers to
    // x.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_SAVE_GRAPH, "Save Graph"},
                                   {ID_SAVE_ASCII, "Save ASCII"},
                                   {ID_SAVE_UDS, "Save UDS"},
                                   MenuSeparator(),
                                   {ID_PRINT_GRAPH, "&Print...\tCtrl+P"},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"},
                                   {ID_COPY_DATA, "Copy &Data\tCtrl+D"},
                                   MenuSeparator(),
                                   {ID_CUSTOMIZE_GRAPH, "Customize Graph"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_ERROR_MESSAGES, "&Error Messages"}}),
               MenuPopup("&Options", {{ID_PATH_OPTIONS, "&Path Options"}}),
               MenuPopup("&Help", {{ID_APP_ABOUT, "&About Kelvadra..."}})});
    r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_SAVE_GRAPH},
                                      {"Ctrl+P", ID_PRINT_GRAPH},
                                      {"Ctrl+C", ID_COPY_PLOT},
                                      {"F1", ID_HELP},
                                      {"Shift+F1", ID_CONTEXT_HELP}});
    // Buttons are 16 by 16 pixels, and a 0 is a separator, which gives seven buttons in five
    // groups. The two specification buttons have ids of their own, apart from the menu's, so the
    // main frame attaches its handlers to both.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_GRAPH, 0,
                                  ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON, 0, ID_APP_ABOUT}});
    // CMainFrame::OnCreate builds its plot bar from this template and gives up on the window if
    // the bar can't be made.
    r.AddDialog(PlotTypeBarTemplate());
    yqres::AddAboutArtwork();
}

} // namespace kelvadra
