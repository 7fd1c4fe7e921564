// The resources of Opralind: menu, accelerators, toolbar and its pictures, prompts and the page-margin layout.
#include "DB APP/Opralind/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yqres/common/Resource.h"

#include <QPainter>

namespace opralind {

using namespace platform::ui;

namespace {

// The toolbar's six pictures, 16 x 16 each: open, save graph, copy plot, print grid, help, test specification.
QImage ToolbarStrip()
{
    // A new QImage has undefined pixels, so the strip is cleared first and whatever no shape
    // covers stays transparent. The order of the cells has to follow the non-zero command ids
    // given to AddToolbar below, six of each, or the buttons would show each other's pictures.
    QImage strip(6 * 16, 16, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    // Without antialiasing the lines fall on whole pixels, which keeps such small shapes sharp and
    // free of half-transparent edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor outline(70, 70, 70);
    // Open: a folder.
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    // An outlined rectangle covers one pixel more than its width and height: this one takes x 1 to
    // 14 and y 4 to 13. A shape reaching past 15 would run into the neighbouring picture.
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    // Save graph: a disk with a small curve.
    p.translate(16, 0);
    // The translations add up, so each picture is drawn in coordinates 0 to 15 while the origin
    // moves on to 16, 32, 48 and so forth. Pen and brush carry over from the previous picture and
    // are therefore set anew.
    p.setPen(QColor(20, 40, 90));
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 9, 6);
    p.setPen(QColor(200, 0, 0));
    p.drawLine(4, 5, 7, 3);
    p.drawLine(7, 3, 11, 5);
    // Copy plot: two sheets.
    p.translate(16, 0);
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    // Painted second and filled white, this sheet hides the lower right corner of the first, so
    // the two look stacked.
    p.drawRect(6, 4, 8, 10);
    p.setPen(QColor(0, 160, 0));
    p.drawLine(8, 11, 10, 8);
    p.drawLine(10, 8, 13, 10);
    // Print grid: a printer.
    p.translate(16, 0);
    p.setPen(outline);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    // The lower sheet is drawn after the body so that its white fill covers part of the body's
    // bottom edge at y 12.
    p.drawRect(4, 10, 8, 5);
    // Help: a question mark.
    p.translate(16, 0);
    p.setPen(QPen(QColor(0, 84, 166), 2));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 and
    // 180 * 16 give the upper half. Its right end lies near (12, 5), where the next line continues
    // the stroke.
    p.drawArc(4, 1, 8, 7, 0, 180 * 16);
    p.drawLine(12, 5, 8, 9);
    p.drawLine(8, 9, 8, 11);
    p.drawPoint(8, 14);
    // Test specification: a sheet of lines.
    p.translate(16, 0);
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 14);
    p.setPen(QColor(120, 120, 120));
    for (int y = 4; y <= 12; y += 2)
        p.drawLine(4, y, 11, y);
    return strip;
}

// The four margin labels lie within the picture's area, x 64 to 169 and y 21 to 95, and the edits
// stand around it on the side they set. Labels and group box share IDC_STATIC, so a single one of
// them cannot be picked out by its id.
DialogTemplate PageMarginTemplate()
{
    return {IDD_PAGE_MARGIN_SETUP,
            "Dialog",
            {"MS Shell Dlg", 8},
            DialogSize{233, 130},
            {
                {IDC_MARGIN_TOP, ControlKind::Edit, "", style::Group, DialogRect{97, 4, 40, 12}},
                {IDC_STATIC, ControlKind::Static, "Unit", 0, DialogRect{181, 1, 48, 8}},
                {IDC_MARGIN_UNIT, ControlKind::DropList, "", style::DropDownList, DialogRect{181, 10, 48, 12}},
                {IDC_STATIC, ControlKind::GroupBox, "", 0, DialogRect{58, 14, 117, 83}},
                {yqres::IDC_MARGIN_PICTURE, ControlKind::Static, "", 0, DialogRect{64, 21, 105, 74}},
                {IDC_STATIC, ControlKind::Static, "Top Margin", style::Center, DialogRect{82, 24, 70, 8}},
                {IDC_STATIC, ControlKind::Static, "Left Margin", 0, DialogRect{67, 54, 45, 8}},
                {IDC_STATIC, ControlKind::Static, "Right Margin", style::Right, DialogRect{120, 54, 46, 8}},
                {IDC_STATIC, ControlKind::Static, "Bottom Margin", style::Center, DialogRect{82, 84, 70, 8}},
                {IDC_MARGIN_LEFT, ControlKind::Edit, "", 0, DialogRect{10, 51, 40, 12}},
                {IDC_MARGIN_RIGHT, ControlKind::Edit, "", 0, DialogRect{183, 51, 40, 12}},
                {IDC_MARGIN_BOTTOM, ControlKind::Edit, "", 0, DialogRect{97, 98, 40, 12}},
                {IDC_MARGIN_ZERO, ControlKind::PushButton, "Zero Margin", style::Group, DialogRect{179, 96, 50, 14}},
                {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{125, 114, 50, 14}},
                {IDC_MARGIN_DEFAULT, ControlKind::PushButton, "Default", 0, DialogRect{180, 114, 50, 14}},
            }};
}

} // namespace

void AddOpralindResources()
{
    // Later calls return at once, so nothing is registered twice. The flag is a plain bool without
    // a lock, so first calls must not overlap on two threads.
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    // Seven fields separated by line breaks and told apart by position. The second, fourth and
    // fifth are empty but must stay, since dropping one would shift those behind it.
    r.AddString(IDR_MAINFRAME, "Opralind\n\nOpralind\n\n\nOpralind.Document\nOpralind.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Frontal Opralind (old standard)");
    // Each text holds a long prompt, a line break and a short label. The two test specification
    // commands carry the same text because the menu and the toolbar use different ids for it.
    r.AddStrings({
        {ID_FILE_OPEN, "Open an existing Signal Data\nOpen"},
        {ID_SAVE_GRAPH, "Save the current graph\nSave Graph"},
        {ID_PRINT_GRAPH, "Print the current Signal Plot\nPrint"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_COPY_PLOT, "Copy the plot to the clipboard.\nCopy Plot"},
        {ID_CUSTOMIZE_GRAPH, "Customize Graph\nCustomize Graph"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_VIEW_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_TOOL_TEST_SPECIFICATION, "View Test Specification\nTest Specification Dialog"},
        {ID_VIEW_ERROR_MESSAGES, "View Error Messages\nError Messages"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    });
    // A key named after a tab is only caption text; the binding is in the accelerator table below,
    // so both have to change together. The plain print commands of this menu concern the grid,
    // while the plot has ID_PRINT_GRAPH.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_SAVE_GRAPH, "&Save Graph"},
                                   MenuSeparator(),
                                   {ID_PRINT_GRAPH, "Print &Graph"},
                                   {ID_FILE_PAGE_MARGIN_SETUP, "Print Page &Margin Setup"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print Grid...\tCtrl+P"},
                                   {ID_FILE_PRINT_PREVIEW, "Print Pre&view Grid"},
                                   {ID_FILE_PRINT_SETUP, "P&rint Setup Grid..."},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_COPY_PLOT, "&Copy Plot\tCtrl+C"}, {ID_CUSTOMIZE_GRAPH, "Customize Graph"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_VIEW_TEST_SPECIFICATION, "T&est Specification"},
                                   MenuSeparator(),
                                   {ID_VIEW_ERROR_MESSAGES, "&Error Messages"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Help Topics"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Opralind..."}})});
    // Ctrl+C goes to the plot; the grid's copy commands have ids of their own and no key here.
    // Ctrl+S works although the menu caption does not show it.
    r.AddAccelerators(IDR_MAINFRAME, {{"Shift+F1", ID_CONTEXT_HELP},
                                      {"Ctrl+C", ID_COPY_PLOT},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_SAVE_GRAPH},
                                      {"F1", ID_HELP}});
    // A zero stands between groups and takes no picture. The last button sends
    // ID_TOOL_TEST_SPECIFICATION, not the menu's ID_VIEW_TEST_SPECIFICATION, so a handler has to
    // cover both ids.
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_SAVE_GRAPH, 0, ID_COPY_PLOT, 0, ID_FILE_PRINT, ID_HELP_FINDER, 0,
                                  ID_TOOL_TEST_SPECIFICATION}});
    r.AddBitmap(IDR_MAINFRAME, ToolbarStrip());
    r.AddDialog(PageMarginTemplate());
}

} // namespace opralind
