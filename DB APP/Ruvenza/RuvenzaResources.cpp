// The Ruvenza program's resources: menus 128 and 129, accelerators and toolbar 128, its strings, and dialogs 103, 132, 134 and 142.
#include "DB APP/Ruvenza/RuvenzaResources.h"

#include "DB APP/Ruvenza/Resource.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

namespace ruvenza {
namespace {

using namespace platform::ui;

DialogTemplate WebOrWinTemplate()
{
    // Group on the first radio button opens a group that the second, without the flag, joins, so
    // choosing one clears the other. Group on OK closes it. Rectangles are left, top, width and
    // height: the radio buttons end at 18 + 205 = 223 of 232.
    return {IDD_WEB_OR_WIN,
            "WEB or WIN Entry?",
            {"MS Shell Dlg", 8},
            DialogSize{232, 97},
            {
                {IDC_WEB_ENTRY, ControlKind::RadioButton, "WEB Entry -- no username and password required",
                 style::Group, DialogRect{18, 14, 205, 12}},
                {IDC_WIN_ENTRY, ControlKind::RadioButton, "WIN Entry -- username, password and DSN reqired", 0,
                 DialogRect{18, 32, 205, 12}},
                {IDC_STATIC, ControlKind::Static, "for query from  more databases with a set of test numbers ", 0,
                 DialogRect{30, 46, 195, 10}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{91, 72, 50, 14}},
            }};
}

DialogTemplate LoginTemplate()
{
    // The labels share IDC_STATIC, so only the fields and buttons can be told apart by id. Labels
    // end at 18 + 48 = 66, fields begin at 72 and rows are 24 apart, which a new row should keep.
    // The Password style hides what is typed.
    return {IDD_DB_LOGIN,
            "Login your desired database",
            {"MS Shell Dlg", 8},
            DialogSize{223, 127},
            {
                {IDC_STATIC, ControlKind::Static, "Username:", style::Right, DialogRect{18, 20, 48, 10}},
                {IDC_USERNAME, ControlKind::Edit, "", style::Group, DialogRect{72, 18, 128, 13}},
                {IDC_STATIC, ControlKind::Static, "Password:", style::Right, DialogRect{18, 44, 48, 10}},
                {IDC_PASSWORD, ControlKind::Edit, "", style::Password | style::Group, DialogRect{72, 42, 128, 13}},
                {IDC_STATIC, ControlKind::Static, "Database:", style::Right, DialogRect{18, 68, 48, 10}},
                {IDC_DATABASE, ControlKind::ComboBox, "", style::Group, DialogRect{72, 66, 128, 13}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{48, 98, 50, 14}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{124, 98, 50, 14}},
            }};
}

DialogTemplate HelpTemplate()
{
    // The list box starts empty and takes the full width but for a margin of 7 on each side: 7 +
    // 406 = 413 of 420. OK is centred, at 185 + 50 / 2 = 210.
    return {IDD_HELP,
            "Ruvenza Help",
            {"MS Shell Dlg", 8},
            DialogSize{420, 270},
            {
                {IDC_HELP_LIST, ControlKind::ListBox, "", style::Group, DialogRect{7, 7, 406, 236}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{185, 250, 50, 14}},
            }};
}

DialogTemplate RangeSelectionTemplate()
{
    // The limit shows in a read-only field and cannot be typed there, which leaves the slider as
    // the one control that sets a number. The first text has an id of its own, unlike the
    // IDC_STATIC ones, so code can replace "Note"; its height of 20 is twice that of the other
    // texts.
    return {IDD_RANGE_SELECTION,
            "Select Number Range for Tests",
            {"MS Shell Dlg", 8},
            DialogSize{239, 110},
            {
                {IDC_RANGE_NOTE, ControlKind::Static, "Note", 0, DialogRect{10, 7, 219, 20}},
                {IDC_STATIC, ControlKind::Static, "It is better to limite the number of tests to about 200 or less.", 0,
                 DialogRect{10, 30, 219, 10}},
                {IDC_RANGE_SLIDER, ControlKind::Slider, "", style::TicksBoth | style::AutoTicks | style::Group,
                 DialogRect{10, 44, 219, 22}},
                {IDC_STATIC, ControlKind::Static, "You have limited the number of tests to", 0,
                 DialogRect{10, 72, 140, 10}},
                {IDC_RANGE_LIMIT, ControlKind::Edit, "", style::ReadOnly | style::Group, DialogRect{152, 70, 40, 13}},
                {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{94, 90, 50, 14}},
            }};
}

DialogTemplate RelatedTestInfoTemplate()
{
    // The list covers the whole dialog, 421 by 142, with no OK or Cancel button, so a size changed
    // in one place must be changed in the other. ShowSelAlways keeps the selection visible when
    // the focus is elsewhere.
    return {IDD_RELATED_TEST_INFO,
            "Test Information Related to Listed Instrumentation Information",
            {"MS Shell Dlg", 8},
            DialogSize{421, 142},
            {
                {IDC_RELATED_LIST, ControlKind::ListCtrl, "", style::ShowSelAlways | style::Group,
                 DialogRect{0, 0, 421, 142}},
            }};
}

DialogTemplate DialogBarTemplate()
{
    // A child window without a title, meant to sit inside another window. GetPrintTitles reads
    // IDC_DBNAME and IDC_TESTNUMBERS back, so those ids must stay on these controls. The database
    // list is Sorted: an entry's place follows the alphabet, not the order in which entries are
    // added. WantReturn lets Enter start a new line in the test numbers instead of pressing the
    // default button. Production and Holding form one group, opened by Group on the first.
    return {IDD_DIALOGBAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{583, 57},
            {
                {IDC_STATIC, ControlKind::GroupBox, "DB Type:", 0, DialogRect{4, 1, 100, 41}},
                {IDC_DBNAME, ControlKind::DropList, "", style::DropDownList | style::Sorted | style::UpperCase | style::Group,
                 DialogRect{9, 11, 90, 12}},
                {IDC_PRODUCTION, ControlKind::RadioButton, "Production", style::Group, DialogRect{9, 27, 46, 10}},
                {IDC_HOLDING, ControlKind::RadioButton, "Holding", 0, DialogRect{57, 27, 42, 10}},
                {IDC_STATIC, ControlKind::GroupBox, "Conditions", 0, DialogRect{108, 1, 388, 41}},
                {IDC_STATIC, ControlKind::Static, "Test numbers\rand/or ranges", 0, DialogRect{113, 10, 46, 18}},
                {IDC_TESTNUMBERS, ControlKind::Edit, "", style::Multiline | style::WantReturn | style::Group,
                 DialogRect{160, 8, 120, 31}},
                {IDC_STATIC, ControlKind::Static, "INST", 0, DialogRect{286, 10, 18, 10}},
                {IDC_INST_CONDITION, ControlKind::Edit, "", style::Group, DialogRect{306, 8, 185, 13}},
                {IDC_STATIC, ControlKind::Static, "TEST", 0, DialogRect{286, 26, 18, 10}},
                {IDC_TEST_CONDITION, ControlKind::Edit, "", style::Group, DialogRect{306, 24, 185, 13}},
                {IDC_LIST_INST, ControlKind::DefPushButton, "List INST", style::Group, DialogRect{502, 3, 38, 14}},
                {IDC_LIST_ALL_TESTS, ControlKind::DefPushButton, "List All TESTS", 0, DialogRect{502, 19, 78, 14}},
                {IDC_LIST_TEST, ControlKind::PushButton, "List TEST", 0, DialogRect{542, 3, 38, 14}},
                {IDC_STATIC, ControlKind::Static, "Found:", 0, DialogRect{502, 38, 24, 10}},
                {IDC_FOUND, ControlKind::Edit, "", style::ReadOnly, DialogRect{528, 36, 52, 13}},
                {IDC_STATUS_TEXT, ControlKind::Static, "", 0, DialogRect{6, 45, 470, 10}},
            },
            dialog_style::Child};
}

MenuItem Item(int id, const char* text, unsigned state = 0)
{
    return {id, text, state, {}};
}

} // namespace

// Everything goes into the one CResources object, so this must run before anything is looked up
// there by id. The same id serves several kinds of resource: IDR_MAINFRAME names a string, a menu,
// keys and the toolbar, IDR_RUVENZATYPE a string, a menu and keys.
void AddRuvenzaResources()
{
    CResources& resources = CResources::Get();
    // In a command's string the part before the newline is the status bar prompt and the part
    // after it the tooltip. The IDR_RUVENZATYPE string holds seven fields known by position alone,
    // so the empty ones must keep their newlines.
    resources.AddStrings({
        {AFX_IDS_APP_TITLE, "Ruvenza"},
        {IDR_MAINFRAME, "Ruvenza"},
        {IDR_RUVENZATYPE, "\nRuvenza\nRuvenza\n\n\nRuvenza.Document\nRuvenza Document"},
        {ID_DB_ACCESS, "Open production DB for WEB entry\nOpen PROD DB For WEB entry"},
        {ID_FILE_SAVE, "Save the file name list in the active document\nSave"},
        {ID_FILE_PRINT, "Print INST info table in an active document\nPrint"},
        {ID_EDIT_COPY, "Copy selected file names and put them on the Clipboard\nCopy"},
        {ID_HELP_GUIDE, "Help\nHelp"},
    });

    // recent and view are built once and put into both menus, so a change here shows in both. The
    // recent entry is greyed and cannot be chosen as it stands.
    const MenuItem recent = Item(ID_FILE_MRU_FILE1, "Recent File", menu::Grayed);
    const MenuItem view = MenuPopup("&View", {Item(ID_VIEW_TOOLBAR, "&Toolbar"), Item(ID_VIEW_STATUS_BAR, "&Status Bar")});
    resources.AddMenu(IDR_MAINFRAME,
                      {MenuPopup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), MenuSeparator(),
                                           Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."), MenuSeparator(), recent,
                                           MenuSeparator(), Item(ID_APP_EXIT, "E&xit")}),
                       view,
                       MenuPopup("&Help", {Item(ID_APP_ABOUT, "&About Ruvenza..."), Item(ID_HELP_GUIDE, "&Help")})});
    // Beyond the menu above, this one has the commands that work on a document, such as saving,
    // printing and copying. The text after a tab is only shown; the key itself works through the
    // accelerator table, so a new key needs an entry there too.
    resources.AddMenu(
        IDR_RUVENZATYPE,
        {MenuPopup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_DB_ACCESS, "&DB Access\tCtrl+A"),
                             Item(ID_FILE_CLOSE, "&Close"), Item(ID_FILE_SAVE, "&Save Curve Names\tCtrl+S"),
                             Item(ID_FILE_SAVE_AS, "Save &As..."), MenuSeparator(),
                             Item(ID_FILE_PRINT, "&Print...\tCtrl+P"), Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
                             Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."), MenuSeparator(), recent, MenuSeparator(),
                             Item(ID_APP_EXIT, "E&xit")}),
         MenuPopup("&Edit", {Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"), MenuSeparator(), Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"),
                             Item(ID_EDIT_COPY, "&Copy\tCtrl+C"), Item(ID_EDIT_PASTE, "&Paste\tCtrl+V")}),
         view,
         MenuPopup("&Window", {Item(ID_WINDOW_NEW, "&New Window"), Item(ID_WINDOW_CASCADE, "&Cascade"),
                               Item(ID_WINDOW_TILE_HORZ, "&Tile"), Item(ID_WINDOW_ARRANGE, "&Arrange Icons")}),
         MenuPopup("&Help", {Item(ID_APP_ABOUT, "&About Ruvenza...")})});

    // Undo, cut, copy and paste each have a second key: Alt+Backspace, Shift+Del, Ctrl+Ins and
    // Shift+Ins. Both ids get the whole table, so the keys are the same under either menu.
    const std::vector<Accelerator> keys{
        {"Ctrl+N", ID_FILE_NEW},          {"Ctrl+O", ID_DB_ACCESS},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},        {"Ctrl+Z", ID_EDIT_UNDO},        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},         {"Ctrl+V", ID_EDIT_PASTE},       {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Del", ID_EDIT_CUT},       {"Ctrl+Ins", ID_EDIT_COPY},      {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},             {"Shift+F6", ID_PREV_PANE},
    };
    resources.AddAccelerators(IDR_MAINFRAME, keys);
    resources.AddAccelerators(IDR_RUVENZATYPE, keys);
    // A 0 between the ids is a separator, not a command, which leaves six buttons in four groups.
    resources.AddToolbar(IDR_MAINFRAME, {{25, 25},
                                         {ID_FILE_NEW, ID_DB_ACCESS, ID_FILE_SAVE, 0, ID_EDIT_COPY, 0, ID_FILE_PRINT, 0,
                                          ID_APP_ABOUT}});

    // The template functions are local to this file and called from nowhere else, so a new dialog
    // needs its own line here.
    resources.AddDialog(WebOrWinTemplate());
    resources.AddDialog(LoginTemplate());
    resources.AddDialog(HelpTemplate());
    resources.AddDialog(DialogBarTemplate());
    resources.AddDialog(RangeSelectionTemplate());
    resources.AddDialog(RelatedTestInfoTemplate());
}

} // namespace ruvenza
