// The resources of the Dremholt program: menu, accelerators, toolbars and their pictures, prompts and the dialog bars.
#include "DB APP/Dremholt/app/DremholtResources.h"

#include "DB APP/Dremholt/app/Resource.h"
#include "DB APP/Dremholt/document/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace dremholt {

using namespace platform::ui;

namespace {

// Shared by the outlines and the solid bars of the animation pictures, so that pen and fill match.
const QColor kDark(30, 60, 120);

// Draws with the painter's current pen and brush. x is the upright base, not the middle, and the
// tip lies 6 to the right or left of it: Triangle(p, 12, 8, false) has its tip at x = 6. The
// height runs from y - 4.5 to y + 4.5, so for y = 8 it is 3.5 to 12.5, the same span as the bars
// drawn beside it.
void Triangle(QPainter& p, double x, double y, bool right)
{
    const double d = right ? 6.0 : -6.0;
    p.drawPolygon(QPolygonF({QPointF(x, y - 4.5), QPointF(x + d, y), QPointF(x, y + 4.5)}));
}

// The animation toolbar's buttons, 16 by 16, in the order of its commands.
QImage AnimationStrip()
{
    // Eight cells of 16 pixels, one for each command of the toolbar; a ninth button needs a wider
    // strip as well.
    QImage strip(8 * 16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before anything is painted on it.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kDark);
    p.setBrush(QColor(60, 110, 200));
    // Moves the origin to the left edge of a cell, for example x = 48 for index 3. The reset comes
    // first because translate adds to the transform already there. Pen and brush are not reset, so
    // each picture inherits the brush of the one before it unless it sets its own.
    const auto at = [&p](int index) {
        p.resetTransform();
        p.translate(16.0 * index, 0.0);
    };
    at(0); // beginning
    p.fillRect(QRectF(3, 3.5, 2, 9), kDark);
    Triangle(p, 12, 8, false);
    at(1); // previous frame
    // The tips lie at 2 and 7, so the two arrows overlap by one pixel.
    Triangle(p, 8, 8, false);
    Triangle(p, 13, 8, false);
    at(2); // start and stop
    // One command both starts and stops, so its picture holds the arrow and the pause bars
    // together.
    Triangle(p, 3, 8, true);
    p.fillRect(QRectF(10, 3.5, 2, 9), kDark);
    p.fillRect(QRectF(13, 3.5, 2, 9), kDark);
    at(3); // next frame
    Triangle(p, 3, 8, true);
    Triangle(p, 8, 8, true);
    at(4); // end
    Triangle(p, 4, 8, true);
    p.fillRect(QRectF(11, 3.5, 2, 9), kDark);
    at(5); // properties: a sheet with lines
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    // Runs for y = 4, 7 and 10. The added half puts the one-pixel pen on the middle of a pixel
    // row, which keeps the lines sharp under antialiasing.
    for (int y = 4; y < 13; y += 3)
        p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
    at(6); // bitmap series: three stacked frames
    // Counts down so that the rear frame is painted first and the front one covers it. The rear
    // one, k = 2, sits at (5.5, 1.5) in the darkest blue; the front one, k = 0, sits at (1.5, 5.5)
    // in white.
    for (int k = 2; k >= 0; --k) {
        p.setBrush(QColor(255 - 40 * k, 255 - 20 * k, 255));
        p.drawRect(QRectF(1.5 + 2 * k, 5.5 - 2 * k, 10, 8));
    }
    at(7); // film
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    // Four holes along each edge, at x = 3, 6, 9 and 12.
    for (int x = 3; x < 14; x += 3) {
        p.fillRect(QRectF(x, 4.5, 1.5, 1.5), Qt::white);
        p.fillRect(QRectF(x, 10, 1.5, 1.5), Qt::white);
    }
    return strip;
}

// The bands' background: a light fade from the top.
QImage BarBackground()
{
    // The colour changes only from top to bottom, so a narrow picture is enough. It needs no
    // clearing, as the fade covers every pixel.
    QImage image(8, 40, QImage::Format_RGB32);
    QPainter p(&image);
    // Both ends have x = 0, which makes the fade vertical. The 40 is the height of the image and
    // has to change with it.
    QLinearGradient fade(0, 0, 0, 40);
    fade.setColorAt(0.0, QColor(252, 252, 255));
    fade.setColorAt(1.0, QColor(226, 232, 242));
    p.fillRect(image.rect(), fade);
    return image;
}

// Gives the dialog bars one font, one height and the child style; they differ only in id, width
// and controls. The controls have to fit a height of 16.
DialogTemplate Bar(int id, int width, std::vector<ControlTemplate> controls)
{
    return {id, "", {"MS Sans Serif", 8}, DialogSize{width, 16}, std::move(controls), dialog_style::Child};
}

} // namespace

// The command ids tie the tables together: the same id finds the prompt, the menu item, the key
// and the button. A new command therefore usually needs an entry in several of the tables below.
void AddDremholtResources()
{
    static bool added = false;
    if (added)
        return;
    // Set before the first addition, so a call that comes while the tables are being filled adds
    // nothing twice.
    added = true;
    CResources& r = CResources::Get();
    // Seven fields parted by newlines, as in MFC's document template string. They are told apart
    // by position, so the empty ones must stay.
    r.AddString(IDR_MAINFRAME, "Dremholt\n\nDremholt\n\n\nDremholt.Document\nDremholt.Document");
    r.AddString(AFX_IDS_APP_TITLE, "Dremholt");
    // The part before the newline is the status bar prompt, the part after it the tooltip. The two
    // specification commands appear twice because the menu and the toolbar use different ids for
    // them.
    r.AddStrings({
        {ID_FILE_OPEN, "Open a vehicle test with a load-cell barrier\nOpen"},
        {ID_SAVE_UDS, "Save the plotted curves as UDS files\nSave UDS"},
        {ID_SAVE_ASCII, "Save the plotted curves as ASCII files\nSave ASCII"},
        {ID_SAVE_GRAPH, "Save the graph\nSave Graph"},
        {ID_FILE_PRINT, "Print the graph\nPrint"},
        {ID_FILE_PRINT_DIRECT, "Print the graph\nPrint"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_APP_EXIT, "Quit the application\nExit"},
        {ID_EDIT_COPY, "Copy the graph and put it on the Clipboard\nCopy"},
        {ID_COPY_DATA, "Copy the plotted data as text\nCopy Data"},
        {ID_CUSTOMIZE_GRAPH, "Customize the graph\nCustomize Graph"},
        {ID_OPTIONS, "Line style, questionable data and truncation\nOptions"},
        {ID_EDIT_BARRIER_LAYOUT, "Edit the layout of the barrier\nEdit Barrier Layout"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_UDS_SPECIFICATION, "View UDS Specification\nUDS Specification"},
        {ID_UDS_SPECIFICATION_BUTTON, "View UDS Specification\nUDS Specification"},
        {ID_TEST_SPECIFICATION, "View Test Specification\nTest Specification"},
        {ID_TEST_SPECIFICATION_BUTTON, "View Test Specification\nTest Specification"},
        {ID_BARRIER_LAYOUT, "Show the barrier layout\nBarrier Layout"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_ANIMATION_BEGIN, "Go to the beginning\nBeginning"},
        {ID_ANIMATION_PREVIOUS, "Previous frame\nPrevious Frame"},
        {ID_ANIMATION_RUN, "Start or stop the animation\nStart/Stop"},
        {ID_ANIMATION_NEXT, "Next frame\nNext Frame"},
        {ID_ANIMATION_END, "Go to the end\nEnd"},
        {ID_ANIMATION_PROPERTIES, "Animation properties\nProperties"},
        {ID_ANIMATION_MOVIE, "Save the animation as bitmaps\nBitmaps"},
        {ID_ANIMATION_AVI, "Save the animation as an AVI file\nAVI File"},
    });
    // The key named after a tab is only text. The key itself works through the accelerator table
    // below, so the two must be changed together.
    r.AddMenu(IDR_MAINFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"},
                                   MenuSeparator(),
                                   {ID_SAVE_UDS, "Save UDS\tCtrl+S"},
                                   {ID_SAVE_ASCII, "Save ASCII"},
                                   {ID_SAVE_GRAPH, "Save Graph"},
                                   MenuSeparator(),
                                   {ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                   MenuSeparator(),
                                   {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Edit", {{ID_EDIT_COPY, "&Copy\tCtrl+C"},
                                   {ID_COPY_DATA, "Copy &Data"},
                                   MenuSeparator(),
                                   {ID_CUSTOMIZE_GRAPH, "Customize Graph"},
                                   {ID_OPTIONS, "&Options"},
                                   {ID_EDIT_BARRIER_LAYOUT, "&Edit Barrier Layout"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"},
                                   {ID_VIEW_STATUS_BAR, "&Status Bar"},
                                   MenuSeparator(),
                                   {ID_UDS_SPECIFICATION, "&UDS Specification"},
                                   {ID_TEST_SPECIFICATION, "T&est Specification"},
                                   {ID_BARRIER_LAYOUT, "Barrier Layout"}}),
               MenuPopup("&Help", {{ID_HELP_FINDER, "&Contents"},
                                   MenuSeparator(),
                                   {ID_APP_ABOUT, "&About Dremholt..."}})});
    // Ctrl+Ins is a second key for Copy. The last three keys belong to commands that have no menu
    // item.
    r.AddAccelerators(IDR_MAINFRAME, {{"Ctrl+O", ID_FILE_OPEN},
                                      {"Ctrl+S", ID_SAVE_UDS},
                                      {"Ctrl+P", ID_FILE_PRINT},
                                      {"Ctrl+C", ID_EDIT_COPY},
                                      {"Ctrl+Ins", ID_EDIT_COPY},
                                      {"Ctrl+Shift+L", ID_COPY_MARKERS},
                                      {"F1", ID_HELP},
                                      {"Shift+F1", ID_CONTEXT_HELP}});
    r.AddToolbar(IDR_MAINFRAME, {{16, 16},
                                 {ID_FILE_OPEN, ID_SAVE_UDS, 0, ID_EDIT_COPY, 0, ID_FILE_PRINT, ID_HELP_FINDER, 0,
                                  ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}});
    // The 0 is a gap and takes no picture: the eight commands use cells 0 to 7 of the strip, so
    // ID_ANIMATION_PROPERTIES, after the gap, has cell 5. Reordering the commands means reordering
    // AnimationStrip too.
    r.AddToolbar(IDR_ANIMATION, {{16, 16},
                                 {ID_ANIMATION_BEGIN, ID_ANIMATION_PREVIOUS, ID_ANIMATION_RUN, ID_ANIMATION_NEXT,
                                  ID_ANIMATION_END, 0, ID_ANIMATION_PROPERTIES, ID_ANIMATION_MOVIE, ID_ANIMATION_AVI}});
    r.AddBitmap(IDR_ANIMATION, AnimationStrip());
    r.AddBitmap(IDB_BAR_BACKGROUND, BarBackground());
    // The list's height of 120 exceeds the bar's 16 because, as in Windows dialogs, it includes
    // the opened list.
    r.AddDialog(Bar(IDD_PLOT_TYPE_BAR, 250,
                    {{IDC_PLOT_TYPE_LABEL, ControlKind::Static, "Plot Type ", 0, DialogRect{5, 4, 40, 8}},
                     {IDC_PLOT_TYPE, ControlKind::DropList, "", style::DropDownList, DialogRect{45, 2, 200, 120}}}));
    r.AddDialog(Bar(IDD_ACCELEROMETER_BAR, 90,
                    {{IDC_SELECT_ACCELEROMETERS, ControlKind::PushButton, "Select Accelerometers", 0,
                      DialogRect{4, 1, 82, 14}}}));
    r.AddDialog(Bar(IDD_LOAD_CELL_BAR, 76,
                    {{IDC_SELECT_LOAD_CELLS, ControlKind::PushButton, "Select Loadcells", 0,
                      DialogRect{4, 1, 68, 14}}}));
    // The label ends at 75 and the list starts at 76, ending at 196 of 200; a longer label needs
    // the list moved.
    r.AddDialog(Bar(IDD_SENSOR_BAR, 200,
                    {{IDC_SENSOR_LABEL, ControlKind::Static, "Displacement Sensor", 0, DialogRect{5, 4, 70, 8}},
                     {IDC_DISPLACEMENT_SENSOR, ControlKind::DropList, "", style::DropDownList,
                      DialogRect{76, 2, 120, 120}}}));
    r.AddDialog(Bar(IDD_TIME_SPAN_BAR, 76,
                    {{IDC_CHANGE_TIME_SPAN, ControlKind::PushButton, "Change Timespan ...", 0,
                      DialogRect{4, 1, 68, 14}}}));
}

} // namespace dremholt
