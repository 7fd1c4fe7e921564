// The resources of the Jervaine program: menu, toolbar, accelerators, strings, the two bars and the results dialog.
#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace jervaine {

using namespace platform::ui;

namespace {

// Describes the program's menu, toolbar, accelerators, strings and dialogs as data and registers
// them with the shared CResources object. AddJervaineResources is the entry point; the template
// functions only build and return values that it passes on. Command ids tie a menu item to its
// key, button and string, except that the toolbar uses separate ids for the two specification
// commands. The results dialog computes many of its edit ids by adding offsets, so its layout
// tables and the ids in Resource.h must change together.
DialogTemplate SelectionBarTemplate()
{
    return {IDD_SELECTION_BAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{371, 16},
            {
                {IDC_VEHICLE_LABEL, ControlKind::Static, "Vehicle Number:", 0, DialogRect{7, 4, 54, 8}},
                {IDC_VEHICLE, ControlKind::DropList, "", style::DropDownList | style::Group, DialogRect{62, 2, 40, 80}},
                {IDC_OCCUPANT_LABEL, ControlKind::Static, "Occupant Number:", 0, DialogRect{112, 4, 60, 8}},
                {IDC_OCCUPANT, ControlKind::DropList, "", style::DropDownList, DialogRect{173, 2, 40, 80}},
                {IDC_PLOT_TYPE_LABEL, ControlKind::Static, "Plot Type:", style::Right, DialogRect{220, 4, 40, 8}},
                {IDC_PLOT_TYPE, ControlKind::DropList, "", style::DropDownList, DialogRect{263, 2, 104, 80}},
            },
            dialog_style::Child};
}

// The boxes stand in the order X, Y, Z, but their ids run X 1073, Z 1074, Y 1075. Code that
// handles them must name each id and not add an axis index to IDC_AXIS_X.
DialogTemplate AxisBarTemplate()
{
    return {IDD_AXIS_BAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{133, 16},
            {
                {IDC_AXIS_X, ControlKind::CheckBox, "X-Axis", style::Group, DialogRect{7, 3, 38, 10}},
                {IDC_AXIS_Y, ControlKind::CheckBox, "Y-Axis", 0, DialogRect{49, 3, 38, 10}},
                {IDC_AXIS_Z, ControlKind::CheckBox, "Z-Axis", 0, DialogRect{91, 3, 38, 10}},
            },
            dialog_style::Child};
}

// Collects the controls in one vector through three small lambdas, then moves it into the
// template. Most positions come from tables, so a row or field is added by extending its table and
// checking that the surrounding group box still encloses it.
DialogTemplate AnkleResultsTemplate()
{
    std::vector<ControlTemplate> c;
    // Labels share IDC_STATIC and so cannot be told apart by id; only controls that the dialog
    // reads or fills get their own.
    const auto label = [&](const char* text, int x, int y, int w, std::uint64_t s = 0) {
        c.push_back({IDC_STATIC, ControlKind::Static, text, s, DialogRect{x, y, w, 8}});
    };
    const auto edit = [&](int id, int x, int y, int w) {
        c.push_back({id, ControlKind::Edit, "", 0, DialogRect{x, y, w, 12}});
    };
    const auto group = [&](const char* text, int x, int y, int w, int h) {
        c.push_back({IDC_STATIC, ControlKind::GroupBox, text, 0, DialogRect{x, y, w, h}});
    };
    group("Test", 7, 7, 316, 64);
    const struct {
        const char* text;
        int id, x, y;
    } fields[] = {{"Test Number:", IDC_TEST_NUMBER, 14, 20},        {"Reference Number:", IDC_REFERENCE, 160, 20},
                  {"Vehicle Number:", IDC_VEHICLE_NUMBER, 14, 36},  {"Occupant Location:", IDC_OCCUPANT_LOCATION, 160, 36},
                  {"Occupant Type:", IDC_OCCUPANT_TYPE, 14, 52},    {"Dummy Size:", IDC_DUMMY_SIZE, 160, 52}};
    for (const auto& f : fields) {
        // Labels are 8 high and edits 12, so a label set 2 lower is centred on its edit. The edit
        // starts 66 to the right of the label: 80 for the left column and 226 for the right.
        label(f.text, f.x, f.y + 2, 64);
        // The x position tells the columns apart: at 14 the edit is 72 wide and ends at 152, short
        // of the right column's 160; at 160 it is 90 wide and ends at 316, inside the group's edge
        // at 323.
        edit(f.id, f.x + 66, f.y, f.x < 100 ? 72 : 90);
    }
    // The peaks: one group per foot, a value and its time per row.
    group("FOTL", 96, 77, 111, 123);
    group("FOTR", 212, 77, 111, 123);
    // Each heading pair starts 6 inside its foot's group, at 96 + 6 and 212 + 6, with the time
    // column 52 further on. The edits below repeat these four positions as 102, 154, 218 and 270,
    // so both places must move together.
    for (const int x : {102, 218}) {
        label("Peak", x, 88, 48, style::Center);
        label("Time of Peak", x + 52, 88, 48, style::Center);
    }
    // These two boxes are drawn around the rows by height alone: Max spans 98 to 154 and holds the
    // rows at 108, 123 and 138, Min spans 158 to 200 and holds those at 168 and 183.
    group("Max", 7, 98, 86, 56);
    group("Min", 7, 158, 86, 42);
    // The rows are not in id order, because the Z maximum (1034) stands before the X minimum
    // (1033). Each row therefore carries its own id. Y has a maximum row only.
    const struct {
        const char* text;
        int id, y;
    } rows[] = {{"Dorsiflexion - Y:", IDC_LEFT_MAX_Y, 108},
                {"Eversion - X:", IDC_LEFT_MAX_X, 123},
                {"Internal Rotation - Z:", IDC_LEFT_MAX_Z, 138},
                {"Inversion - X:", IDC_LEFT_MIN_X, 168},
                {"External Rotation - Z:", IDC_LEFT_MIN_Z, 183}};
    for (const auto& r : rows) {
        label(r.text, 12, r.y + 2, 80);
        // The four edits of a row come from one id. For the first row 1031 is the left peak, 1036
        // its time, 1041 the right peak and 1046 its time; the last row runs 1035, 1040, 1045,
        // 1050, so no two rows collide.
        edit(r.id, 102, r.y, 48);
        edit(r.id + IDC_TIME_OFFSET, 154, r.y, 48);
        edit(r.id + IDC_RIGHT_OFFSET, 218, r.y, 48);
        edit(r.id + IDC_RIGHT_OFFSET + IDC_TIME_OFFSET, 270, r.y, 48);
    }
    group("Initial Angle", 7, 206, 316, 46);
    const struct {
        const char* foot;
        int first, y;
    } initial[] = {{"FOTL", IDC_INITIAL_LX, 218}, {"FOTR", IDC_INITIAL_RX, 234}};
    for (const auto& f : initial) {
        label(f.foot, 14, f.y + 2, 30);
        const char* axes[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            label(axes[i], 60 + 88 * i, f.y + 2, 10);
            // Relies on the X, Y and Z ids of a foot being consecutive: 1000 to 1002 for the left
            // and 1005 to 1007 for the right. The step of 88 puts the edits at 72, 160 and 248.
            edit(f.first + i, 72 + 88 * i, f.y, 60);
        }
    }
    c.push_back({IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{7, 260, 50, 14}});
    c.push_back({IDC_COPY, ControlKind::PushButton, "Copy", 0, DialogRect{63, 260, 50, 14}});
    c.push_back({IDC_INCLUDE_LABELS, ControlKind::CheckBox, "Include Labels", 0, DialogRect{122, 262, 80, 10}});
    return {IDD_ANKLE_RESULTS, "Ankle Results", {"MS Shell Dlg", 8}, DialogSize{330, 282}, std::move(c)};
}

} // namespace

// A static flag lets the first call through and turns later ones away, so nothing is registered
// twice. The flag is set before the work begins, not after it.
void AddJervaineResources()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    // The fields are separated by line breaks and known by position, as in an MFC document string.
    // The empty ones must stay, or the document type names at the end would move into other
    // places.
    r.AddString(IDR_MAINFRAME, "Jervaine\n\nJervaine\n\n\nJervaine.Document\nJervaine.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Jervaine");
    // As with MFC command strings, the part before the line break is the longer prompt and the
    // part after it the short tip. The specification commands appear twice because their toolbar
    // buttons have ids of their own.
    r.AddStrings({
        {ID_FILE_OPEN, "Open a vehicle or biomechanics test\nOpen"},
        {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
        {ID_PRINT_GRAPH, "Print the active graph\nPrint Graph"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_COPY_PLOT, "Copy the plot to the clipboard.\nCopy Plot"},
        {ID_COPY_DATA, "Copy the signal data to clipboard.\nCopy Signal Data"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_ANGLE_RESULTS, "View Angle Results\nAngle Results"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification Dialog"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification Dialog"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification Dialog"},
        {ID_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // The key named after a TAB is display text only; the accelerator table is what binds it, so a
    // changed key has to be edited in both.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   {ID_SAVE_GRAPH, "&Save\tCtrl+S"},
                                   MenuSeparator(),
                                   {ID_PRINT_GRAPH, "&Print...\tCtrl+P"},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"}, {ID_COPY_DATA, "Copy &Data\tCtrl+D"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_ANGLE_RESULTS, "&Angle Results"},
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_ERROR_MESSAGES, "E&rrors Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Jervaine..."}})});
    // Ctrl+D stays unbound, as the menu's text promises more than the table gives.
    r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_SAVE_GRAPH},
                                      {"Ctrl+P", ID_PRINT_GRAPH},
                                      {"Ctrl+C", ID_COPY_PLOT},
                                      {"F1", ID_HELP},
                                      {"Shift+F1", ID_CONTEXT_HELP}});
    // A 0 in the list is a separator between buttons, not a command.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_GRAPH, ID_HELP_FINDER, 0,
                                  ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
    // This template's id is 128, the same number as IDR_MAINFRAME, so only the kind of resource
    // tells it from the frame's menu and toolbar.
    r.AddDialog(SelectionBarTemplate());
    r.AddDialog(AxisBarTemplate());
    r.AddDialog(AnkleResultsTemplate());
    yqres::AddAboutArtwork();
}

} // namespace jervaine
