// The resources of the Farzenko program: menu, toolbar, accelerators, strings and the dialog bars of the rebar.
#include "DB APP/Farzenko/app/Resource.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolbarPictures.h"
#include "yqres/common/AboutDlg.h"

#include <QImage>

namespace farzenko {

namespace {

using namespace platform::ui;

// The bars share one font, and since dialog units scale with the font, changing it resizes every
// rectangle below.
const DialogFont kBarFont{"MS Shell Dlg", 8};

// The toolbar's pictures, one per button: the style's own where it has one, else a short text on a key.
QImage ToolbarPictures()
{
    // The pictures are matched to the buttons by position, so their order must follow the button
    // list given to AddToolbar: open, save graph, copy, print, help, UDS and test specification.
    // The separators there take no picture, which leaves seven of each.
    return platform::ui::ToolbarPictureStrip({
        QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, "C", "P", QStyle::SP_DialogHelpButton, "U", "T",
    });
}

std::vector<DialogTemplate> BarTemplates()
{
    // Sizes and rectangles are in dialog units, the rectangles as left, top, width and height. In
    // the time shift bar the button starts at 98 and is 30 wide, so it ends at 128 within the
    // width of 130. A drop list's height, such as 120 in a bar only 16 high, includes its opened
    // list.
    return {
        {IDD_PLOT_TYPE_BAR,
         "",
         kBarFont,
         DialogSize{190, 16},
         {
             {IDC_STATIC, ControlKind::Static, "Plot Type", 0, DialogRect{4, 4, 34, 8}},
             {IDC_PLOT_TYPE, ControlKind::DropList, "", style::DropDownList, DialogRect{40, 2, 146, 120}},
         }},
        {IDD_SENSOR_BAR,
         "",
         kBarFont,
         DialogSize{170, 16},
         {
             {IDC_STATIC, ControlKind::Static, "Displacement Sensor", 0, DialogRect{4, 4, 68, 8}},
             {IDC_DISPLACEMENT_SENSOR, ControlKind::DropList, "", style::DropDownList, DialogRect{74, 2, 92, 100}},
         }},
        {IDD_REGION_BAR,
         "",
         kBarFont,
         DialogSize{92, 16},
         {
             {IDC_CHANGE_DISPLACEMENT, ControlKind::PushButton, "Change Displacement ...", 0,
              DialogRect{2, 1, 88, 14}},
         }},
        {IDD_TIME_SHIFT_BAR,
         "",
         kBarFont,
         DialogSize{130, 16},
         {
             {IDC_STATIC, ControlKind::Static, "Time Shift (ms)", 0, DialogRect{4, 4, 52, 8}},
             {IDC_TIME_SHIFT, ControlKind::Edit, "", 0, DialogRect{58, 2, 36, 12}},
             {IDC_APPLY_TIME_SHIFT, ControlKind::PushButton, "Apply", 0, DialogRect{98, 1, 30, 14}},
         }},
        {IDD_ACCELEROMETER_BAR,
         "",
         kBarFont,
         DialogSize{88, 16},
         {
             {IDC_SELECT_ACCELEROMETERS, ControlKind::PushButton, "Select Accelerometers", 0,
              DialogRect{2, 1, 84, 14}},
         }},
    };
}

} // namespace

// The resources must be in place before a window or dialog asks for them by id. IDR_MAINFRAME ties
// together the menu, toolbar, bitmap, accelerators and document string of the main window.
void AddFarzenkoResources()
{
    // The lambda initialises a function-local static, so it runs on the first call and later calls
    // add nothing twice. C++ also makes that first run safe against simultaneous calls.
    static const bool added = [] {
        CResources& r = CResources::Get();
        // In the item texts, & marks the access key, and what follows the tab is shown in the
        // right-hand column of the menu.
        r.AddMenu(IDR_MAINFRAME,
                  {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                       MenuSeparator(),
                                       {ID_SAVE_ASCII, "Save ASCII"},
                                       {ID_SAVE_GRAPH, "Save Graph"},
                                       {ID_SAVE_UDS, "Save UDS"},
                                       MenuSeparator(),
                                       {ID_PRINT_CHART, "&Print...\tCtrl+P"},
                                       MenuSeparator(),
                                       {ID_APP_EXIT, "E&xit"}}),
                   MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"},
                                       {ID_COPY_DATA, "Copy &Data\tCtrl+D"},
                                       MenuSeparator(),
                                       {ID_CUSTOMIZE_GRAPH, "Customize Graph"},
                                       {ID_OPTIONS, "&Options"}}),
                   MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                       {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                       MenuSeparator(),
                                       {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                       {ID_TEST_SPECIFICATION, "&Test Specification"},
                                       {ID_BARRIER_LAYOUT, "&Barrier Layout"},
                                       {ID_ERROR_MESSAGES, "&Error Messages"}}),
                   MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                       MenuSeparator(),
                                       {ID_APP_ABOUT, "&About Farzenko..."}})});
        // The buttons are 16 x 16 pixels and a 0 stands for a separator. The two specification
        // buttons have command ids of their own, different from the menu items, so a change to one
        // of these commands has to cover both ids.
        r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                     {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_PRINT_CHART, 0,
                                      ID_HELP_FINDER, 0, ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
        // The picture strip is stored under the toolbar's own id, which is how the two are brought
        // together.
        r.AddBitmap(IDR_MAINFRAME, ToolbarPictures());
        // These entries turn key presses into the same command ids that the menu and toolbar send,
        // so keys need no handlers of their own.
        r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                          {"Ctrl+S", ID_SAVE_GRAPH},
                                          {"Ctrl+C", ID_COPY_PLOT},
                                          {"Ctrl+P", ID_PRINT_CHART},
                                          {"F1", ID_HELP},
                                          {"Shift+F1", ID_CONTEXT_HELP}});
        // The IDR_MAINFRAME string is a document string of seven fields parted by line breaks,
        // starting with the window title; the empty fields must stay, since a field is known by
        // its position. In the command strings the part before the break is the status bar prompt
        // and the part after it the tooltip.
        r.AddStrings({
            {IDR_MAINFRAME, "Farzenko\n\nFarzenko\n\n\nFarzenko.Document\nFarzenko.Document"},
            {AFX_IDS_APP_TITLE, "Farzenko"},
            {AFX_IDS_IDLEMESSAGE, "Ready"},
            {ID_INDICATOR_CAPS, "CAP"},
            {ID_INDICATOR_NUM, "NUM"},
            {ID_INDICATOR_SCRL, "SCRL"},
            {ID_FILE_OPEN, "Open a vehicle test\nOpen"},
            {ID_APP_EXIT, "Quit the application\nExit"},
            {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
            {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
            {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
            {ID_SAVE_ASCII, "Save the curves as X-Y text files\nSave ASCII"},
            {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
            {ID_SAVE_UDS, "Save the curves as UDS files\nSave UDS"},
            {ID_PRINT_CHART, "Print the graph\nPrint"},
            {ID_COPY_PLOT, "Copy the graph as a picture\nCopy Plot"},
            {ID_COPY_DATA, "Copy the curves' data\nCopy Data"},
            {ID_CUSTOMIZE_GRAPH, "Customize the graph\nCustomize Graph"},
            {ID_OPTIONS, "Edit Options\nOptions"},
            {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification"},
            {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification"},
            {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification"},
            {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification"},
            {ID_BARRIER_LAYOUT, "Show the barrier's load-cell layout\nBarrier Layout"},
            {ID_ERROR_MESSAGES, "Show the error messages\nError Messages"},
        });
        // The loop variable is a non-const reference so that each template can be moved out of the
        // temporary list, which lives until the loop ends.
        for (DialogTemplate& bar : BarTemplates())
            r.AddDialog(std::move(bar));
        // The shared about box needs its artwork registered as well, in addition to the program's
        // own icon.
        yqres::AddAboutArtwork();
        // The value carries no meaning; the static merely needs something to be initialised with.
        return true;
    }();
    (void)added;
}

} // namespace farzenko
