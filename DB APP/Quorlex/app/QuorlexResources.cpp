// The resources of the Quorlex program: the tree's menu, the main menu, toolbar, accelerators and strings.
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolbarPictures.h"
#include "yqres/common/AboutDlg.h"

#include <QImage>

namespace quorlex {

// Fills the shared resource table with what the program's windows look up by id, in two steps that
// each run once. The small step adds the tree's menu, which the document needs, and is called from
// the document's constructor as well as from the large step. The large step adds the main menu,
// toolbar, pictures, accelerators and strings under IDR_MAINFRAME and the command ids. A command's
// menu entry, button, key and help text are joined by nothing but its id, so a new command has to
// be entered in several of these tables.
void RegisterQuorlexResources()
{
    // The initialiser of a local static runs at the first call alone, so the menu is added once
    // however many documents are made.
    static const bool registered = [] {
        // These two ids are the ones the document's constructor binds to its dialogs. The main
        // menu and the toolbar use ids of their own for the same dialogs.
        platform::ui::CResources::Get().AddMenu(
            IDR_TREE_MENU, {platform::ui::MenuPopup("TreeMenu", {{ID_UDS_SPECIFICATION, "&UDS Specification"},
                                                                 {ID_TEST_SPECIFICATION, "Test Specification"}})});
        return true;
    }();
    (void)registered;
}

namespace {

// The toolbar's pictures, one per button: the style's own where it has one, else a short text on a key.
QImage ToolbarPictures()
{
    // The order must follow the toolbar's buttons: twelve pictures for twelve non-zero ids, the
    // zeros having none. The third, "C", falls to ID_COPY_PLOT and the eighth, "1k", to
    // ID_FILTER_CFC1000. A button added or moved there needs the same change here, or the pictures
    // after it shift to the wrong buttons.
    return platform::ui::ToolbarPictureStrip({
        QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, "C", "P", "60", "180", "600", "1k",
        QStyle::SP_BrowserReload, QStyle::SP_DialogHelpButton, "U", "T",
    });
}

} // namespace

void AddQuorlexProgramResources()
{
    static const bool added = [] {
        using namespace platform::ui;
        // The order of this call and the first document's constructor does not matter, as the
        // callee does its work once.
        RegisterQuorlexResources();
        CResources& r = CResources::Get();
        // In the texts & marks the letter that picks the entry from the keyboard, and what follows
        // \t is shown as its shortcut. That part is mere text: the key itself works through the
        // accelerator table below, so Ctrl+O and Ctrl+P have to agree in both places. View
        // Description starts checked to match m_showDescriptions, which starts as true in the
        // document; change one and the other must follow.
        r.AddMenu(IDR_MAINFRAME,
                  {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                       MenuSeparator(),
                                       {ID_SAVE_ASCII, "Save ASCII"},
                                       {ID_SAVE_GRAPH, "Save Graph"},
                                       {ID_SAVE_UDS, "Save UDS"},
                                       MenuSeparator(),
                                       {ID_PRINT_GRAPH, "&Print...\tCtrl+P"},
                                       MenuSeparator(),
                                       {ID_APP_EXIT, "E&xit"}}),
                   MenuPopup("&Edit", {{ID_COPY_PLOT, "Copy &Plot"},
                                       {ID_COPY_DATA, "Copy &Data"},
                                       MenuSeparator(),
                                       {ID_CUSTOMIZE_GRAPH, "Customize Graph"},
                                       MenuSeparator(),
                                       {ID_VIEW_DESCRIPTION, "View &Description", menu::Checked},
                                       {ID_OPTIONS, "&Options"}}),
                   MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                       {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                       {ID_WINDOW_SPLIT, "S&plit"},
                                       MenuSeparator(),
                                       {ID_VIEW_UDS_SPECIFICATION, "&UDS Specification"},
                                       {ID_VIEW_TEST_SPECIFICATION, "T&est Specification"}}),
                   MenuPopup("Injury", {{ID_INJURY_NECK208, "208 Neck"},
                                        {ID_INJURY_CLIP3MS, "3ms Clip"},
                                        {ID_INJURY_HIC, "HIC"},
                                        {ID_INJURY_NIJ, "Nij"},
                                        {ID_INJURY_TIBIA, "Tibia Index"},
                                        {ID_INJURY_VC, "V*C"},
                                        {ID_INJURY_TTC, "tcaTTC"}}),
                   MenuPopup("Operate", {MenuPopup("Bias Removal ", {{ID_ADD_CONSTANT_X, "Add Constant X"},
                                                                     {ID_ADD_CONSTANT_Y, "Add Constant Y"},
                                                                     {ID_BIAS_AUTO, "Auto"},
                                                                     {ID_BIAS_TAIL_PERCENT, "Y Tail Percent"}}),
                                         {ID_FILTER, "Filter ..."},
                                         {ID_INTEGRATE, "Integrate"},
                                         {ID_DERIVATIVE, "Derivative"},
                                         {ID_FIR100, "FIR100"},
                                         {ID_RESAMPLE, "Resample"},
                                         {ID_SCALE_X, "Scale X Axis"},
                                         {ID_SCALE_Y, "Scale Y Axis"},
                                         {ID_TRUNCATE, "Truncate"},
                                         MenuSeparator(),
                                         {ID_AVERAGE, "Average"},
                                         {ID_RESULTANT, "Resultant"},
                                         {ID_SUM, "Sum"},
                                         MenuSeparator(),
                                         {ID_RELOAD, "Reload"}}),
                   MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                       MenuSeparator(),
                                       {ID_APP_ABOUT, "&About Quorlex..."}})});
        // The first pair is the size of a button's picture, and a 0 in the list stands for a
        // separator. The four filter classes are commands of their own, apart from the menu's
        // ID_FILTER, and have no menu entry.
        r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                     {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_GRAPH, 0,
                                      ID_FILTER_CFC60, ID_FILTER_CFC180, ID_FILTER_CFC600, ID_FILTER_CFC1000, 0,
                                      ID_RELOAD, 0, ID_HELP_FINDER, 0, ID_UDS_SPECIFICATION_BUTTON,
                                      ID_TEST_SPECIFICATION_BUTTON}});
        // Stored under the same id as the toolbar, which ties the strip of pictures to its
        // buttons.
        r.AddBitmap(IDR_MAINFRAME, ToolbarPictures());
        // Ctrl+S saves the graph and Ctrl+C copies the plot, though their menu texts show no key.
        // F1 sends ID_HELP, while the Help menu and the help button send ID_HELP_FINDER, so the
        // two are separate commands to handle.
        r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                          {"Ctrl+S", ID_SAVE_GRAPH},
                                          {"Ctrl+P", ID_PRINT_GRAPH},
                                          {"Ctrl+C", ID_COPY_PLOT},
                                          {"F1", ID_HELP},
                                          {"Shift+F1", ID_CONTEXT_HELP},
                                          {"F6", ID_NEXT_PANE},
                                          {"Shift+F6", ID_PREV_PANE}});
        // A command's string has two parts, as in MFC: the status bar's prompt before \n and the
        // button's tip after it. ID_SAVE_GRAPH prompts "Save the current graph" and tips "Save
        // Graph"; ID_OPTIONS has a prompt alone. The string of IDR_MAINFRAME is different: it
        // holds the seven fields of a document template, parted by \n, with the second, fourth and
        // fifth empty. Their number and order count, so an empty field must keep its \n.
        r.AddStrings({
            {IDR_MAINFRAME, "Quorlex\n\nQuorlex\n\n\nQuorlex.Document\nQuorlex.Document"},
            {AFX_IDS_APP_TITLE, "Quorlex"},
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
            {ID_SAVE_ASCII, "Save ACSII"},
            {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
            {ID_SAVE_UDS, "Save &UDS Specification"},
            {ID_PRINT_GRAPH, "Print the active graph\nPrint Graph"},
            {ID_COPY_PLOT, "Copy the current plot\nCopy Plot"},
            {ID_COPY_DATA, "Copy the current plot data\nCopy Plot Data"},
            {ID_CUSTOMIZE_GRAPH, "Customize Graph\nCustomize Graph"},
            {ID_VIEW_DESCRIPTION, "To show Codes or Descriptions of Codes"},
            {ID_OPTIONS, "Edit Options"},
            {ID_VIEW_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
            {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
            {ID_VIEW_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
            {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
            {ID_INJURY_NECK208, "Run 208 Neck\nRun 208 Neck Application"},
            {ID_INJURY_CLIP3MS, "Run 3ms Clip\nRun 3ms Clip Application"},
            {ID_INJURY_HIC, "Run HIC\nRun HIC Application"},
            {ID_INJURY_NIJ, "Run NIJ\nRun NIJ Application"},
            {ID_INJURY_TIBIA, "Run Tibia Index\nRun Tibia Index Application"},
            {ID_INJURY_TTC, "Run TTC\nRun TTC Application for Clash-warning"},
            {ID_ADD_CONSTANT_X, "Add Constant X\nAdd Contant X to Signals"},
            {ID_ADD_CONSTANT_Y, "Add Constant Y\nAdd Contant Y to Signals"},
            {ID_FILTER, "Open Filter Dialog\nFilter Signals"},
            {ID_FILTER_CFC60, "Filter Signal - CFC 60\nChannel Frequency Class 60"},
            {ID_FILTER_CFC180, "Filter Signal - CFC 180\nChannel Frequency Class 180"},
            {ID_FILTER_CFC600, "Filter Signal - CFC 600\nChannel Frequency Class 600"},
            {ID_FILTER_CFC1000, "Filter Signal - CFC 1000\nChannel Frequency Class 1000"},
            {ID_INTEGRATE, "Integrate\nIntegrate Signals"},
            {ID_DERIVATIVE, "Derivative\nDeivative Signals"},
            {ID_FIR100, "FIR100\nApply FIR100 to Signals"},
            {ID_RESAMPLE, "Resample\nResample Signals"},
            {ID_SCALE_X, "Scale X Axis\nScale X Axis"},
            {ID_SCALE_Y, "Scale Y Axis\nScale Y Axis"},
            {ID_TRUNCATE, "Truncate\nTruncate Signals"},
            {ID_AVERAGE, "Average\nAverage Signals"},
            {ID_RESULTANT, "Resultant\nApply Resultant to Signals"},
            {ID_SUM, "Sum\nSum Signals"},
            {ID_RELOAD, "Run Reload Signal Data\nReload Signal"},
        });
        // Inside the guarded block too, so the about box's artwork is added once, and before
        // OnAppAbout can be reached through the menu.
        yqres::AddAboutArtwork();
        return true;
    }();
    (void)added;
}

} // namespace quorlex
