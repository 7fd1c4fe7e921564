// The resources of the Morvatch program: menu, toolbar, accelerators, strings and the dialog bars of the rebar.
#include "DB APP/Morvatch/Resource.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolbarPictures.h"
#include "yqres/common/AboutDlg.h"

#include <QImage>

namespace morvatch {

namespace {

using namespace platform::ui;

// Shared by all five bars, so that they look alike side by side in the rebar.
const DialogFont kBarFont{"MS Shell Dlg", 8};

// The toolbar's pictures, one per button: the style's own where it has one, else a short text on a key.
QImage ToolbarPictures()
{
    // The order must follow the buttons of the toolbar in AddMorvatchResources, with the
    // separators left out: open, save UDS, copy plot, print, help. "C" is third here and belongs
    // to ID_COPY_PLOT, although a 0 stands before that id in the toolbar's list. A button added
    // there needs its picture at the same place here.
    return platform::ui::ToolbarPictureStrip({
        QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, "C", "P", QStyle::SP_DialogHelpButton,
    });
}

// The width is the button's; the bar is 4 wider and 16 high, which leaves 2 on each side and 1
// above and below. A width of 80 gives a bar of 84 with the button from 2 to 82.
DialogTemplate ButtonBar(int id, int button, const char* text, int width)
{
    return {id,
            "",
            kBarFont,
            DialogSize{width + 4, 16},
            {{button, ControlKind::PushButton, text, 0, DialogRect{2, 1, width, 14}}}};
}

std::vector<DialogTemplate> BarTemplates()
{
    // The combo box's height of 120 counts its dropped list, which is why it may exceed the bar's
    // 16. Because the list is sorted by text, an entry's position does not tell its plot kind.
    return {
        {IDD_PLOT_BAR,
         "",
         kBarFont,
         DialogSize{170, 16},
         {
             {IDC_PLOT_LABEL, ControlKind::Static, "Select Plot", 0, DialogRect{4, 4, 38, 8}},
             {IDC_PLOT_COMBO, ControlKind::DropList, "", style::DropDownList | style::Sorted,
              DialogRect{44, 2, 122, 120}},
         }},
        ButtonBar(IDD_DISPLACEMENT_BAR, IDC_SELECT_DISPLACEMENTS, "Select Displacements", 80),
        ButtonBar(IDD_FORCE_BAR, IDC_SELECT_FORCES, "Select Force(s)", 64),
        ButtonBar(IDD_WEIGHT_BAR, IDC_SET_VEHICLE_WEIGHT, "Set Vehicle Weight", 72),
        ButtonBar(IDD_CRITICAL_BAR, IDC_SET_CRITICAL_DISPLACEMENT, "Critical Displacement", 80),
    };
}

} // namespace

void AddMorvatchResources()
{
    // The initializer of a local static runs on the first call only, so later calls register
    // nothing twice.
    static const bool added = [] {
        CResources& r = CResources::Get();
        // The key names after "\t" are only text in the menu. The keys themselves work through the
        // accelerators below, so a changed shortcut must be changed in both places.
        r.AddMenu(IDR_MAINFRAME,
                  {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                       MenuSeparator(),
                                       {ID_SAVE_ASCII, "Save ASCII"},
                                       {ID_SAVE_GRAPH, "Save Graph"},
                                       {ID_SAVE_UDS, "&Save UDS\tCtrl+S"},
                                       MenuSeparator(),
                                       {ID_PRINT_CHART, "&Print...\tCtrl+P"},
                                       MenuSeparator(),
                                       {ID_APP_EXIT, "E&xit"}}),
                   MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"},
                                       {ID_COPY_DATA, "Copy &Data"},
                                       MenuSeparator(),
                                       {ID_CUSTOMIZE_GRAPH, "Customize Graph"}}),
                   MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                       {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                       MenuSeparator(),
                                       {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                       {ID_TEST_SPECIFICATION, "T&est Specification"},
                                       {ID_ERROR_MESSAGES, "E&rror Messages"}}),
                   MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                       MenuSeparator(),
                                       {ID_APP_ABOUT, "&About Morvatch..."}})});
        // A 0 is a separator and takes no picture, so these eight entries need five pictures of 16
        // by 16.
        r.AddToolbar(IDR_MAINFRAME,
                     {{16, 16}, {ID_FILE_OPEN, ID_SAVE_UDS, 0, ID_COPY_PLOT, 0, ID_PRINT_CHART, 0, ID_HELP_FINDER}});
        r.AddBitmap(IDR_MAINFRAME, ToolbarPictures());
        r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                          {"Ctrl+S", ID_SAVE_UDS},
                                          {"Ctrl+P", ID_PRINT_CHART},
                                          {"Ctrl+C", ID_COPY_PLOT},
                                          {"F1", ID_HELP},
                                          {"Shift+F1", ID_CONTEXT_HELP}});
        // The IDR_MAINFRAME string is the document template's, with seven fields parted by "\n":
        // window title, document name, name for new documents, filter name, filter extension, type
        // id and type name. Empty fields keep their "\n", or the later ones would move up. In the
        // command strings the part before "\n" is the status bar's prompt and the part after it
        // the tooltip.
        r.AddStrings({
            {IDR_MAINFRAME, "Morvatch\n\nMorvatch\n\n\nMorvatch.Document\nMorvatch.Document"},
            {AFX_IDS_APP_TITLE, "Morvatch"},
            {AFX_IDS_IDLEMESSAGE, "Ready"},
            {ID_INDICATOR_CAPS, "CAP"},
            {ID_INDICATOR_NUM, "NUM"},
            {ID_INDICATOR_SCRL, "SCRL"},
            {ID_FILE_OPEN, "Open a roof strength test\nOpen"},
            {ID_APP_EXIT, "Quit the application\nExit"},
            {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
            {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
            {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
            {ID_SAVE_ASCII, "Save the plotted curves as X-Y text files\nSave ASCII"},
            {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
            {ID_SAVE_UDS, "Save the plotted curves as UDS files\nSave UDS"},
            {ID_PRINT_CHART, "Print the graph\nPrint"},
            {ID_COPY_PLOT, "Copy the graph as a picture\nCopy Plot"},
            {ID_COPY_DATA, "Copy the plotted data\nCopy Data"},
            {ID_CUSTOMIZE_GRAPH, "Customize the graph\nCustomize Graph"},
            {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification"},
            {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification"},
            {ID_ERROR_MESSAGES, "Show the error messages\nError Messages"},
        });
        // The vector is a temporary that lives until the loop ends, so its templates can be moved
        // out. IDD_PLOT_BAR has the same number as IDR_MAINFRAME; they stay apart because dialogs
        // are registered separately from menus, toolbars and bitmaps.
        for (DialogTemplate& bar : BarTemplates())
            r.AddDialog(std::move(bar));
        yqres::AddAboutArtwork();
        return true;
    }();
    (void)added;
}

} // namespace morvatch
