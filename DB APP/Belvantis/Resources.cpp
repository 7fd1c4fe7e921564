// The resources of the Belvantis program: menu, toolbar and its pictures, accelerators, prompts and dialog templates.
#include "DB APP/Belvantis/Resource.h"

#include "DB APP/Belvantis/Artwork.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

namespace belvantis {

using namespace platform::ui;

namespace {

// Layout of the modal criterion choice, built afresh on each call. The list spans x 7 to 149 of
// the 157 wide dialog and ends at y 190, 5 units above the buttons. OK runs from 26 to 76 and
// Cancel from 80 to 130, so the pair sits centred; moving or widening one control means
// recomputing the others.
DialogTemplate ChooseInjuryTypeTemplate()
{
    // The list is sorted, so a row's position is no criterion number; find an entry by its text.
    // By the Win32 dialog rules, Group on OK ends the list's group, and Cancel, which lacks it,
    // stays in OK's group for the arrow keys.
    return {IDD_CHOOSE_INJURY_TYPE,
            "Choose an Injury Type",
            {"MS Shell Dlg", 8},
            DialogSize{157, 214},
            {
                {IDC_INJURY_LIST, ControlKind::ListBox, "", style::Sorted | style::Group, DialogRect{7, 7, 142, 183}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{26, 195, 50, 14}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{80, 195, 50, 14}},
            }};
}

// Strip with a label and a drop-down list, hosted by the main frame; it has no caption or buttons
// because it is a child window, not a popup. The label ends at x 59 and the list runs from 62 to
// 242 of 250.
DialogTemplate CriteriaBarTemplate()
{
    // Both controls start hidden, as there is no criterion to switch before the first batch. Code
    // that reveals the bar has to show the label as well as the list.
    return {IDD_CRITERIA_BAR,
            "",
            {"MS Sans Serif", 8},
            DialogSize{250, 16},
            {
                {IDC_CRITERIA_LABEL, ControlKind::Static, "Injury Criteria", style::Hidden, DialogRect{7, 4, 52, 8}},
                {IDC_CRITERIA_COMBO, ControlKind::DropList, "", style::Sorted | style::DropDownList | style::Hidden,
                 DialogRect{62, 2, 180, 12}},
            },
            dialog_style::Child};
}

} // namespace

// Fills the process-wide resource table, which has to happen before a window, menu or dialog is
// looked up by these ids. Further calls return at once, so several callers can ask for it.
void AddBelvantisResources()
{
    static bool added = false;
    if (added)
        return;
    // Set before the registering starts, so a call that fails part way is not repeated by the next
    // one. The flag is a plain bool without a lock, so calls belong on one thread.
    added = true;
    CResources& r = CResources::Get();
    // MFC document string: seven fields split by \n and read by position, here window title,
    // document name, new-file name, filter name, filter extension, registry type id and registry
    // type name. The empty fields must keep their \n, or the later ones shift.
    r.AddString(IDR_MAINFRAME, "Belvantis\n\nBelvantis\n\n\nBelvantis.Document\nBelvantis.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Belvantis");
    // By the MFC convention, the text before \n is the status bar prompt and the text after it the
    // tooltip.
    r.AddStrings({
        {ID_FILE_OPEN, "Open Injury Tests\nOpen"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_PATH_OPTIONS, "Edit Path Options\nEdit Path Options"},
        {ID_EDIT_TRUNCATE_OPTIONS, "Edit Truncate Options\nEdit Truncate Options"},
        {ID_EDIT_QUESTIONABLE_OPTION, "Enable/Disable Questionable Data\nQuestionable Data"},
        {ID_EDIT_INJURY_OPTIONS, "Edit Injury Options\nInjury Options"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_VIEW_FILE_INFORMATION, "Display the filenames for the injury criteria\nView File(s)"},
        {ID_TOOL_FILE_INFORMATION, "Display the filenames for the injury criteria\nView File(s)"},
        {ID_VIEW_INJURY_INFORMATION, "Display the Injury Information\nView Injury Information"},
        {ID_TOOL_INJURY_INFORMATION, "Dispaly the Injury Information\nView Injury Information"},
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
    // For Open, Save and Print, the text after \t only names the key; AddAccelerators below binds
    // it, so change both together. Questionable Option starts ticked, and the tick later follows
    // the document's setting.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open\tCtrl+O"},
                                   {ID_FILE_SAVE, "&Save\tCtrl+S"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                   {ID_FILE_PAGE_MARGIN_SETUP, "Print Page &Margin Setup"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_EDIT_COPY, "&Copy\tCtrl+C"},
                                   MenuSeparator(),
                                   {ID_EDIT_PATH_OPTIONS, "&Path Options"},
                                   {ID_EDIT_TRUNCATE_OPTIONS, "&Truncate Options"},
                                   MenuSeparator(),
                                   {ID_EDIT_QUESTIONABLE_OPTION, "Questionable Option", menu::Checked},
                                   {ID_EDIT_INJURY_OPTIONS, "&Injury Options"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_VIEW_FILE_INFORMATION, "&File Information"},
                                   {ID_VIEW_INJURY_INFORMATION, "&Injury Information"},
                                   MenuSeparator(),
                                   {ID_VIEW_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_VIEW_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_VIEW_ERROR_MESSAGES, "E&rror Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Belvantis..."}})});
    // F1 and Shift+F1 reach ID_HELP and ID_CONTEXT_HELP, which have no menu item or toolbar
    // button.
    r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_FILE_SAVE},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"Ctrl+Ins", ID_EDIT_COPY},
                                      {"F1", ID_HELP},
                                      {"Shift+F1", ID_CONTEXT_HELP}});
    // A 0 separates groups of buttons. The information and specification buttons send ID_TOOL_ ids
    // where the View menu sends ID_VIEW_ ids, so each such command needs its handling under both.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_COPY, 0, ID_FILE_PRINT, ID_HELP_FINDER, 0,
                                  ID_TOOL_FILE_INFORMATION, ID_TOOL_INJURY_INFORMATION, 0, ID_TOOL_UDS_SPECIFICATION,
                                  ID_TOOL_TEST_SPECIFICATION}});
    // Shares IDR_MAINFRAME with the string, menu, accelerators and toolbar, the MFC way of giving
    // a frame its resources under one id.
    r.AddBitmap(IDR_MAINFRAME, ToolbarStrip());
    r.AddBitmap(IDB_BAR_BACKGROUND, BarBackground());
    r.AddDialog(ChooseInjuryTypeTemplate());
    r.AddDialog(CriteriaBarTemplate());
}

} // namespace belvantis
