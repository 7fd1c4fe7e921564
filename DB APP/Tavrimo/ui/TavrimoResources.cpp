// The resources of the Tavrimo program: menu, toolbar, accelerators, strings and dialog templates.
#include "DB APP/Tavrimo/ui/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace tavrimo {

using namespace platform::ui;

namespace {

// Rectangles give left, top, width and height in dialog units. The list starts at 7 and is 222
// wide, so it ends at 229 and leaves the same margin of 7 in the width of 236.
DialogTemplate SelectOccupantTemplate()
{
    return {IDD_SELECT_OCCUPANT,
            "Select an Occupant",
            {"MS Shell Dlg", 8},
            DialogSize{236, 126},
            {
                {IDC_OCCUPANT_LIST, ControlKind::ListBox, "", style::Sorted | style::Group, DialogRect{7, 7, 222, 92}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{60, 105, 50, 14}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{126, 105, 50, 14}},
            }};
}

// The two check boxes hold the two flags that the view's options command copies in and out. The
// first box and the OK button each open a control group, which keeps boxes and buttons apart for
// the arrow keys. The buttons run from 36 to 86 and from 100 to 150, which leaves 36 on both sides
// of the width of 186.
DialogTemplate OptionsTemplate()
{
    return {IDD_OPTIONS,
            "Application Options",
            {"MS Shell Dlg", 8},
            DialogSize{186, 70},
            {
                {IDC_INCLUDE_QUESTIONABLE, ControlKind::CheckBox, "Include Questionable Data", style::Group,
                 DialogRect{12, 10, 160, 10}},
                {IDC_OUT_OF_POSITION, ControlKind::CheckBox, "Use Low Risk Deployment Injury Criteria", 0,
                 DialogRect{12, 26, 160, 10}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{36, 48, 50, 14}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{100, 48, 50, 14}},
            }};
}

// Two lists of one size stand either side of a column of buttons: 7 to 117, 125 to 155 and 163 to
// 273 across a width of 280, with gaps of 8 and margins of 7. A change of one width has to be
// carried through to the positions right of it. Both lists take extended selection, so several
// entries can be marked at once.
DialogTemplate InjurySelectionTemplate()
{
    return {IDD_INJURY_SELECTION,
            "Injury Selection",
            {"MS Shell Dlg", 8},
            DialogSize{280, 170},
            {
                {IDC_INJURY_AVAILABLE, ControlKind::ListBox, "", style::ExtendedSel | style::Group,
                 DialogRect{7, 7, 110, 136}},
                {IDC_INJURY_ADD, ControlKind::PushButton, "", 0, DialogRect{125, 30, 30, 14}},
                {IDC_INJURY_ADD_ALL, ControlKind::PushButton, "", 0, DialogRect{125, 52, 30, 14}},
                {IDC_INJURY_REMOVE, ControlKind::PushButton, "", 0, DialogRect{125, 74, 30, 14}},
                {IDC_INJURY_REMOVE_ALL, ControlKind::PushButton, "", 0, DialogRect{125, 96, 30, 14}},
                {IDC_INJURY_CHOSEN, ControlKind::ListBox, "", style::ExtendedSel, DialogRect{163, 7, 110, 136}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{84, 149, 50, 14}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{146, 149, 50, 14}},
            }};
}

// The child style makes this a bar inside another window, not a dialog of its own. Its controls
// start hidden and appear only once code shows them. The drop lists are 60 high in a bar of 16
// because a drop list's height includes the list it opens.
DialogTemplate DialogBarTemplate()
{
    return {IDD_DIALOG_BAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{300, 16},
            {
                {IDC_VEHICLE_LABEL, ControlKind::Static, "Vehicle Number:", style::Hidden, DialogRect{7, 4, 54, 8}},
                {IDC_VEHICLE_COMBO, ControlKind::DropList, "", style::Sorted | style::DropDownList | style::Hidden,
                 DialogRect{62, 2, 36, 60}},
                {IDC_OCCUPANT_LABEL, ControlKind::Static, "Occupant Number:", style::Hidden,
                 DialogRect{108, 4, 60, 8}},
                {IDC_OCCUPANT_COMBO, ControlKind::DropList, "", style::Sorted | style::DropDownList | style::Hidden,
                 DialogRect{170, 2, 36, 60}},
                {IDC_PROCESS, ControlKind::PushButton, "Process", style::Hidden, DialogRect{216, 1, 44, 14}},
            },
            dialog_style::Child};
}

} // namespace

void AddTavrimoResources()
{
    static bool added = false;
    if (added)
        return;
    // Set before the entries go in, so a repeated call returns at once and adds nothing twice.
    added = true;
    CResources& r = CResources::Get();
    // Seven fields split by line feeds, in the order of an MFC document string: window title,
    // document name, new-file name, filter name, filter extension, registry id, registry name. An
    // empty field still needs its line feed, or the fields after it shift.
    r.AddString(IDR_MAINFRAME, "Tavrimo\n\nTavrimo\n\n\nTavrimo.Document\nTavrimo.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Tavrimo");
    // The text before the line feed is the status bar prompt, the text after it the tooltip. A
    // command that has both a menu id and a button id needs its string under each.
    r.AddStrings({
        {ID_FILE_OPEN, "Open a test and choose its occupant\nOpen Test"},
        {ID_BATCH_PROCESSING, "Evaluate the occupants of many tests\nBatch Processing"},
        {ID_FILE_PRINT, "Print the evaluation\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_COPY_VALUES_HTML, "Copy the values and references as an HTML table\nCopy Values - HTML"},
        {ID_COPY_DETAILS_HTML, "Copy the names, shares, values and references as an HTML table\nCopy Details - HTML"},
        {ID_OPTIONS, "Edit the evaluation options\nOptions"},
        {ID_PATH_OPTION, "Edit the folder of the criterion programs\nPath Option"},
        {ID_TRUNCATE_OPTIONS, "Edit the truncation of the channels\nTruncate Options"},
        {ID_INJURY_SELECTION, "Select the injury criteria\nInjury Selection"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_INJURY_DETAILS, "Display the details of the current criterion\nInjury Details"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
        {ID_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // An ampersand marks the letter that picks the entry by keyboard. The key named after a tab is
    // only shown; it works through the accelerator table below, so change both together.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open Test...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_BATCH_PROCESSING, "&Batch Processing"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_COPY_VALUES_HTML, "Copy &Values - HTML"},
                                   {ID_COPY_DETAILS_HTML, "Copy &Details - HTML"},
                                   MenuSeparator(),
                                   {ID_OPTIONS, "&Options"},
                                   {ID_PATH_OPTION, "&Path Option"},
                                   {ID_TRUNCATE_OPTIONS, "&Truncate Options"},
                                   MenuSeparator(),
                                   {ID_INJURY_SELECTION, "&Injury Selection"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_INJURY_DETAILS, "&Injury Detials"},
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_ERROR_MESSAGES, "E&rrors Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Tavrimo..."}})});
    // F1 sends ID_HELP, while the Help Topics entry and its toolbar button send ID_HELP_FINDER, so
    // each id needs its own handler.
    r.AddAccelerators(IDR_MAINFRAME,
                      {{"Ctrl+C", ID_COPY_VALUES_HTML}, {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+P", ID_FILE_PRINT}, {"F1", ID_HELP}});
    // The first pair is the image size, and each 0 is a separator. The specification buttons use
    // ids apart from the menu's, so a handler for one does not serve the other.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, 0, ID_COPY_VALUES_HTML, 0, ID_FILE_PRINT, ID_HELP_FINDER, 0,
                                  ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
    r.AddDialog(SelectOccupantTemplate());
    r.AddDialog(OptionsTemplate());
    r.AddDialog(InjurySelectionTemplate());
    r.AddDialog(DialogBarTemplate());
    yqres::AddAboutArtwork();
}

} // namespace tavrimo
