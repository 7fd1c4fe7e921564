// The resources of the Prastovel program: menu, toolbar, accelerators, strings and the dialog bar.
#include "DB APP/Prastovel/app/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/AboutDlg.h"

namespace prastovel {

using namespace platform::ui;

namespace {

// Describes the program's menu, toolbar, keys, texts and dialog bar as data and registers them
// under the ids that the frame and the application use. AddPrastovelResources does this once and
// must run before the frame is created, which builds its bars from them. The ids tie the parts
// together: a command's menu item, button, key and help text name the same id, except where a
// button has one of its own. The selectors' combo boxes start hidden until the frame has filled
// them.
DialogTemplate DialogBarTemplate()
{
    // Sorted entries stand in alphabetical order, whatever the order of adding, so the frame must
    // select by text and not by position.
    constexpr std::uint64_t kCombo = style::Sorted | style::Hidden;
    // The combo boxes' heights of 105, 44 and 46, in a bar 16 high, take in their dropped lists.
    // The "Plot Type" label is the one control without the hidden style, so it comes and goes with
    // the band.
    return {IDD_DIALOG_BAR,
            "",
            {"MS Shell Dlg", 8},
            DialogSize{347, 16},
            {
                {IDC_PLOT_TYPE_LABEL, ControlKind::Static, "Plot Type", 0, DialogRect{2, 3, 35, 8}},
                {IDC_PLOT_TYPE, ControlKind::ComboBox, "", kCombo, DialogRect{40, 1, 83, 105}},
                {IDC_VEHICLE_LABEL, ControlKind::Static, "Vehicle", style::Hidden, DialogRect{126, 3, 23, 8}},
                {IDC_VEHICLE, ControlKind::ComboBox, "", kCombo, DialogRect{154, 1, 28, 44}},
                {IDC_SIDE_LABEL, ControlKind::Static, "Occupant Location", style::Hidden, DialogRect{187, 3, 61, 8}},
                {IDC_SIDE, ControlKind::ComboBox, "", kCombo, DialogRect{255, 1, 88, 46}},
            },
            dialog_style::Child};
}

} // namespace

void AddPrastovelResources()
{
    // A second call finds the flag set and adds nothing, so no id is registered twice.
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    // Seven fields parted by newlines and known by their position, so the empty ones must stay.
    // The first is the window title; the empty fourth and fifth give no file filter.
    r.AddString(IDR_MAINFRAME, "Prastovel\n\nPrastovel\n\n\nPrastovel.Document\nPrastovel.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Prastovel");
    // In each text the part before the newline is for the status bar and the part after it for the
    // tooltip.
    r.AddStrings({
        {ID_FILE_OPEN, "Open a vehicle test with intrusion data\nOpen"},
        {ID_SAVE_IP5_FILE, "Save the test's intrusion data as an IP5 file\nSave IP5 File"},
        {ID_SAVE_DYNA_FILE, "Save the toe-pan surface as an LS-DYNA keyword file\nSave Dyna File"},
        {ID_SAVE_GRAPH, "Save the chart as a picture\nSave Graph"},
        {ID_PRINT_GRAPH, "Print the chart\nPrint"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_COPY_PLOT, "Copy the chart as a picture\nCopy Plot"},
        {ID_COPY_DATA, "Copy the IIHS points and their values as text\nCopy Data"},
        {ID_CUSTOMIZE_GRAPH, "Change the look of the chart\nCustomize Graph"},
        {ID_SHOW_INTRUSION_POINTS, "Show the values on the IIHS chart\nShow Intrusion Points"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification"},
        {ID_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // The "&" marks the letter that picks the entry. The key after the tab is text only; the
    // accelerators added below make it work, so both must be changed together.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_SAVE_IP5_FILE, "Save &IP5 File"},
                                   {ID_SAVE_DYNA_FILE, "Save &Dyna File"},
                                   {ID_SAVE_GRAPH, "&Save Graph\tCtrl+S"},
                                   MenuSeparator(),
                                   {ID_PRINT_GRAPH, "&Print...\tCtrl+P"},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_COPY_PLOT, "Copy &Plot"},
                                   {ID_COPY_DATA, "Copy &Data"},
                                   MenuSeparator(),
                                   {ID_CUSTOMIZE_GRAPH, "Customize Graph"},
                                   {ID_SHOW_INTRUSION_POINTS, "Show Intrusion Points"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_ERROR_MESSAGES, "E&rror Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Prastovel..."}})});
    r.AddAccelerators(IDR_MAINFRAME, {{"Shift+F1", ID_CONTEXT_HELP},
                                      {"Ctrl+C", ID_COPY_PLOT},
                                      {"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+P", ID_PRINT_GRAPH},
                                      {"Ctrl+S", ID_SAVE_GRAPH},
                                      {"F1", ID_HELP}});
    // A 0 is a gap between buttons: the ten entries make seven buttons. The last two have ids of
    // their own, which the frame binds together with those of the menu items.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_GRAPH, ID_HELP_FINDER, 0,
                                  ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
    r.AddDialog(DialogBarTemplate());
    yqres::AddAboutArtwork();
}

} // namespace prastovel
