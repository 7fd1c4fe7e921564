// The chart window: refresh, layout, cursor, pictures, printing and the chart's commands.
#include "platform/chart/Chart.h"

#include "platform/base/FileIO.h"
#include "platform/chart/ChartView.h"
#include "platform/chart/CustomizeDialog.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/WinApp.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace platform::chart {

namespace {

// The container window: the chart's view fills it.
QWidget* MakeWindow(QWidget* parent, const ChartRect& rect, int id)
{
    auto* window = new QWidget(parent);
    window->setObjectName(QString("chart%1").arg(id));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // A rectangle whose right or bottom lies before its left or top gives a size of 0 instead of a
    // negative one: left 10 and right 5 make a width of 0.
    window->setGeometry(rect.left, rect.top, std::max(rect.right - rect.left, 0), std::max(rect.bottom - rect.top, 0));
    return window;
}

// The paper, orientation and margins of the settings. The chart lays itself
// out in pixels, so the printer works at screen resolution: texts and margins
// keep their proportions on paper.
void SetUpPage(QPrinter& printer, const platform::print::DEVMODE& settings)
{
    double width = 8.5, height = 11;
    platform::print::PaperInches(settings.dmPaperSize, width, height);
    // The size is that of the upright sheet and the orientation turns it, so width and height are
    // not swapped here for landscape. The margins come last, once the page they apply to is
    // settled.
    printer.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Inch));
    printer.setPageOrientation(settings.dmOrientation == platform::print::DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(settings.marginInches, settings.marginInches, settings.marginInches,
                                     settings.marginInches),
                           QPageLayout::Inch);
}

// The picture in the format of the file it is for; a failure names that file, as a failed write does.
QByteArray Encode(const QImage& image, const char* format, const std::filesystem::path& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is compared by its text, not its pointer, and has to be spelled "JPG" as FormatOf
    // returns it to get quality 92. The -1 leaves the quality to Qt's default for the other
    // formats.
    if (!image.save(&buffer, format, std::string_view(format) == "JPG" ? 92 : -1))
        throw std::runtime_error("Cannot write \"" + file.string() + "\": the picture could not be encoded as " +
                                 format);
    return bytes;
}

// The extension alone decides, in any case of letters: "Plot.JPEG" gives "JPG". A name without an
// extension, or with one not listed here, gets PNG data under the name it has.
const char* FormatOf(const std::filesystem::path& file)
{
    std::string ext = file.extension().string();
    // Taking each character as unsigned char matters for names beyond ASCII, because tolower is
    // undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".bmp")
        return "BMP";
    if (ext == ".jpg" || ext == ".jpeg")
        return "JPG";
    return "PNG";
}

} // namespace

CChart::CChart(int objectType, const ChartRect& rect, platform::ui::CWnd& parent, int id)
    : CWnd(nullptr, id), m_objectType(objectType), m_parent(&parent), m_parentWindow(parent.GetWidget())
{
    // Both checks come before MakeWindow, so a constructor that throws here leaves no stray widget
    // in the parent.
    if (objectType != CHART_GRAPH && objectType != CHART_SCIENTIFIC && objectType != CHART_3D)
        throw std::invalid_argument("Unknown chart type " + std::to_string(objectType));
    if (parent.GetWidget() == nullptr)
        throw std::invalid_argument("A chart needs a parent window");
    QWidget* window = MakeWindow(parent.GetWidget(), rect, id);
    Attach(window);
    // A parent that goes takes the window with it; the chart then has none.
    m_windowGone = QObject::connect(window, &QObject::destroyed, [this] { Attach(nullptr); });
    m_view = MakeChartView(objectType, window);
    window->layout()->addWidget(m_view->Widget());
    // The handler ignores the position it is given and only tells the parent that the cursor
    // moved; the parent can then read curve and point through GetInt, which asks the view. Nothing
    // is sent while CursorNotify is 0 or once the parent window is gone.
    m_view->SetCursorHandler([this](CursorPoint) {
        if (m_properties.GetInt(prop::CursorNotify) == 0 || m_parentWindow == nullptr)
            return;
        // The high 16 bits carry the notification code and the low 16 the control's id. The mask
        // keeps a large id out of the code: 70000 arrives as 4464.
        const auto wParam = static_cast<platform::ui::WPARAM>((static_cast<unsigned>(CHART_NOTIFY_CURSOR) << 16) |
                                                             (static_cast<unsigned>(GetDlgCtrlID()) & 0xFFFF));
        m_parent->SendMessage(platform::ui::WM_COMMAND, wParam, static_cast<platform::ui::LPARAM>(m_handle));
    });
    AddMessage(WM_CHART_LAYOUT, [this](platform::ui::WPARAM, platform::ui::LPARAM) -> platform::ui::LRESULT {
        LayOut();
        return 0;
    });
    window->show();
    // This first Refresh also gives m_model its value, which Customize reads without a null check,
    // so it has to stay in the constructor.
    Refresh();
}

CChart::~CChart()
{
    // The connection is cut first because deleting the window emits destroyed, and the handler
    // would then call Attach on a chart already being torn down. If the parent took the window
    // earlier, GetWidget gives null and the delete does nothing.
    QObject::disconnect(m_windowGone);
    delete GetWidget();
}

// The two cursor properties are answered from the view's present cursor, not from the property
// map, so a value stored in the map under either of them is not what a caller gets back.
int CChart::GetInt(int property) const
{
    if (property == prop::CursorCurve)
        return m_view->GetCursor().curve;
    if (property == prop::CursorPoint)
        return m_view->GetCursor().point;
    return m_properties.GetInt(property);
}

// Changed properties show only after this call, which builds a whole new model from them. The view
// and m_model share it as const, so a model is replaced and never edited. A model with an error
// text is still shown, and the result is then false.
bool CChart::Refresh()
{
    m_model = std::make_shared<const ChartModel>(BuildChartModel(m_properties, m_objectType));
    m_view->Show(m_model, m_options);
    return m_model->error.empty();
}

void CChart::Prepare3D()
{
    // Every fill sets the scene anew; the view angle the user turned to is kept
    // only until the program gives one.
    m_view->ResetZoom();
}

// Places the window in its parent by LayoutRect, which holds left, top, right and bottom in units
// of a grid of LayoutWidthUnits by LayoutHeightUnits. With no usable grid, fewer than four
// numbers, or an empty or reversed rectangle, the chart fills the parent.
void CChart::LayOut()
{
    QWidget* window = GetWidget();
    if (window == nullptr || window->parentWidget() == nullptr)
        return;
    const QSize parent = window->parentWidget()->size();
    const int across = m_properties.GetInt(prop::LayoutWidthUnits);
    const int down = m_properties.GetInt(prop::LayoutHeightUnits);
    const std::vector<int>& r = m_properties.Ints(prop::LayoutRect);
    if (across <= 0 || down <= 0 || r.size() < 4 || r[2] <= r[0] || r[3] <= r[1]) {
        window->setGeometry(0, 0, parent.width(), parent.height());
        return;
    }
    // The product is taken in 64 bits so that large units times pixels cannot overflow an int; the
    // division then drops the fraction.
    const auto scale = [](int v, int units, int pixels) {
        return static_cast<int>(static_cast<long long>(v) * pixels / units);
    };
    const int left = scale(r[0], across, parent.width());
    const int top = scale(r[1], down, parent.height());
    // Width and height are differences of scaled edges, not scaled sizes, so charts that share an
    // edge meet without a gap. With 3 units over 100 pixels the edges fall at 0, 33, 66 and 100,
    // and the last column is 34 wide.
    window->setGeometry(left, top, scale(r[2], across, parent.width()) - left, scale(r[3], down, parent.height()) - top);
}

void CChart::ResetZoom()
{
    m_view->ResetZoom();
}

std::pair<double, double> CChart::GetVisibleXRange() const
{
    return m_view->VisibleXRange();
}

std::vector<std::size_t> CChart::GetDrawnPointCounts() const
{
    return m_view->DrawnPointCounts();
}

bool CChart::PlaceCursor(int x, int y)
{
    // The caller counts from the corner of the chart's window, while the view counts from its own
    // widget's corner.
    const QPoint at = m_view->Widget()->mapFrom(GetWidget(), QPoint(x, y));
    return m_view->PlaceCursor(at.x(), at.y());
}

QImage CChart::RenderImage(int width, int height) const
{
    // Sizes out of range are adjusted, not refused: 0 becomes 1 and 20000 becomes 16000. At four
    // bytes a pixel the largest picture already takes about 1 GB.
    width = std::clamp(width, 1, 16000);
    height = std::clamp(height, 1, 16000);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    image.fill(Qt::white);
    m_view->Render(image, width, height, false);
    return image;
}

void CChart::SaveImage(const std::filesystem::path& file, int width, int height) const
{
    // The picture is encoded in memory first, so one that cannot be encoded throws before the
    // target file is touched.
    const QByteArray bytes = Encode(RenderImage(width, height), FormatOf(file), file);
    platform::WriteFileAtomic(file, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void CChart::PrintTo(QPrinter& printer) const
{
    // The paint rectangle is the page less its margins, in the printer's pixels, so the page has
    // to be set up before this is called.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QWidget* window = GetWidget();
    // The chart at the window's aspect (or 2:1 without a window), as large as the page allows.
    double aspect = window != nullptr && window->height() > 0 ? double(window->width()) / window->height() : 2.0;
    // An extreme window is brought to a usable shape: 2000 by 100, an aspect of 20, prints as 4.
    aspect = std::clamp(aspect, 0.5, 4.0);
    int width = page.width();
    int height = static_cast<int>(width / aspect);
    // The full width is tried first and the height limits it if needed. On a page of 1000 by 700,
    // an aspect of 2 gives 1000 by 500, while an aspect of 1 would need a height of 1000 and
    // becomes 700 by 700.
    if (height > page.height()) {
        height = page.height();
        width = static_cast<int>(height * aspect);
    }
    m_view->Render(printer, width, height, true);
}

void CChart::WritePdf(const std::filesystem::path& file) const
{
    platform::print::DEVMODE settings;
    settings.dmOrientation = platform::print::DMORIENT_LANDSCAPE;
    WritePdf(file, settings);
}

void CChart::WritePdf(const std::filesystem::path& file, const platform::print::DEVMODE& settings) const
{
    // Written beside the target and renamed over it once complete.
    const std::filesystem::path temp = file.string() + ".part";
    {
        // The inner block ends the printer's life before the file is looked at, since the PDF is
        // complete only when the printer has finished with it.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(temp.string()));
        SetUpPage(printer, settings);
        PrintTo(printer);
    }
    std::error_code error;
    // QPrinter does not throw when it cannot write, so a missing or empty file is how a failure is
    // noticed here.
    if (!std::filesystem::exists(temp, error) || std::filesystem::file_size(temp, error) == 0) {
        std::filesystem::remove(temp, error);
        throw platform::CFileError("Cannot write " + file.string());
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, error);
        throw platform::CFileError("Cannot write " + file.string() + ": " + error.message());
    }
}

// Returns 1 when the settings were applied, 0 when the dialog ended without OK, and -1 without an
// application or window or after an exception. The dialog is filled from the properties, the
// current model and the view options, and its answers go back to the properties and options before
// one Refresh.
int CChart::Customize()
{
    if (platform::ui::CWinApp::Get() == nullptr || GetWidget() == nullptr)
        return -1;
    try {
        ChartSettings s;
        s.title = m_properties.GetText(prop::Title);
        s.subtitle = m_properties.GetText(prop::Subtitle);
        s.xLabel = m_properties.GetText(prop::XAxisLabel);
        s.yLabel = m_properties.GetTextOf(prop::YAxisLabel, 0);
        // An axis counts as automatic when either limit is missing from the model; 0 and 1 then
        // merely fill the dialog's fields.
        s.xAuto = !m_model->xRange.min || !m_model->xRange.max;
        s.xMin = m_model->xRange.min.value_or(0.0);
        s.xMax = m_model->xRange.max.value_or(1.0);
        const Range y = m_model->axes.empty() ? Range{} : m_model->axes.front().range;
        s.yAuto = !y.min || !y.max;
        s.yMin = y.min.value_or(0.0);
        s.yMax = y.max.value_or(1.0);
        s.background = m_model->graphBack == 0 ? 1 : 0;
        s.legend = !m_options.hideLegend;
        s.grid = m_model->horizontalGrid || m_model->verticalGrid;
        s.format = m_options.numberFormat == 'f' ? 1 : m_options.numberFormat == 'e' ? 2 : 0;
        s.decimals = m_options.numberPrecision;
        CCustomizeDialog dialog(s, this);
        if (dialog.DoModal() != platform::ui::IDOK)
            return 0;
        s = dialog.GetSettings();
        CPropertyMap& p = m_properties;
        p.SetText(prop::Title, s.title);
        p.SetText(prop::Subtitle, s.subtitle);
        p.SetText(prop::XAxisLabel, s.xLabel);
        // The Y label and range are written with the first axis as the working one, matching index
        // 0 used to read them. The program's own working axis is put back afterwards, so the
        // dialog does not change it.
        const int working = p.GetInt(prop::WorkingAxis);
        p.SetInt(prop::WorkingAxis, 0);
        p.SetText(prop::YAxisLabel, s.yLabel);
        p.SetInt(prop::YRangeMode, s.yAuto ? 0 : RANGE_MANUAL);
        // In automatic mode the limits are not written, only the mode.
        if (!s.yAuto) {
            p.SetElement(prop::YMin, 0, s.yMin);
            p.SetElement(prop::YMax, 0, s.yMax);
        }
        p.SetInt(prop::WorkingAxis, working);
        p.SetInt(prop::XRangeMode, s.xAuto ? 0 : RANGE_MANUAL);
        if (!s.xAuto) {
            p.SetElement(prop::XMin, 0, s.xMin);
            p.SetElement(prop::XMax, 0, s.xMax);
        }
        if (s.lines > 0) {
            // One type goes to every curve, and 0 or less in s.lines leaves the types alone. With
            // three curves and s.lines at 2 the list is 5, 5, 5; without curves it still has one
            // element.
            const int type = s.lines == 1 ? 0 : s.lines == 2 ? 5 : 6;
            const std::vector<int> types(static_cast<std::size_t>(std::max(p.GetInt(prop::CurveCount), 1)), type);
            p.SetInts(prop::LineTypes, std::span<const int>(types));
        }
        // m_model is still the one from before the dialog, so this tells whether the user changed
        // the background. If not, the four colours stay as the program set them: a grey background
        // reads as 0 here and is not turned white by an OK.
        if (s.background != (m_model->graphBack == 0 ? 1 : 0)) {
            const bool black = s.background == 1;
            p.SetInt(prop::GraphBackColour, black ? 0 : 0xFFFFFF);
            p.SetInt(prop::GraphForeColour, black ? 0x00FF00 : 0);
            p.SetInt(prop::DeskBackColour, black ? 0 : 0xFFFFFF);
            p.SetInt(prop::DeskForeColour, black ? 0xFFFFFF : 0);
        }
        p.SetInt(prop::GridLines, s.grid ? 3 : 0);
        m_options.hideLegend = !s.legend;
        m_options.numberFormat = s.format == 1 ? 'f' : s.format == 2 ? 'e' : 'g';
        m_options.numberPrecision = s.decimals;
        Refresh();
        return 1;
    } catch (const std::exception&) {
        return -1;
    }
}

namespace {

ChartDialogs& Dialogs()
{
    // One set of dialogs serves all charts. Being local to the function, it is made at first use
    // and so is ready even for a call from another static object's constructor.
    static ChartDialogs dialogs;
    return dialogs;
}

// The entries "PNG Picture (*.png)" as the file window's filter text: each
// entry's name, then the patterns between its parentheses.
std::string FilterText(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries) {
        const std::size_t open = entry.rfind('(');
        const std::size_t close = entry.rfind(')');
        // The last pair of parentheses counts, and an entry with none or with nothing between them
        // is skipped. "PNG Picture (*.png)" becomes "PNG Picture (*.png)|*.png|", and the bar
        // added at the end closes the list with "||".
        if (open == std::string::npos || close == std::string::npos || close < open + 2)
            continue;
        text += entry + "|" + entry.substr(open + 1, close - open - 1) + "|";
    }
    return text + "|";
}

// The windows layer's file window, saving.
std::optional<std::filesystem::path> ChooseFileToSave(platform::ui::CWnd* owner, const std::string& title,
                                                      const std::vector<std::string>& filters,
                                                      const std::string& extension)
{
    platform::ui::CFileDialog dlg(false, extension, {}, platform::ui::OFN_HIDEREADONLY | platform::ui::OFN_OVERWRITEPROMPT,
                                  FilterText(filters), owner);
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != platform::ui::IDOK)
        return std::nullopt;
    return dlg.GetPathName();
}

// The size a saved picture takes: the window's, or the 640 x 480 of an exported frame without one.
QSize PictureSize(const QWidget* window)
{
    // Both sides must exceed 10 pixels, so a window collapsed to 800 by 8 is saved at 640 by 480.
    if (window != nullptr && window->width() > 10 && window->height() > 10)
        return window->size();
    return {640, 480};
}

} // namespace

void SetChartDialogs(ChartDialogs dialogs)
{
    // The whole set is replaced, for existing charts too. Where saveFile or print is left empty,
    // the chart falls back to the windows layer's own dialog.
    Dialogs() = std::move(dialogs);
}

const ChartDialogs& GetChartDialogs()
{
    return Dialogs();
}

// Returns 1 when saved, IDCANCEL when no file was chosen, and 0 without a window or on failure.
// The failure text is set only from an exception, so it stays untouched when there is no window.
int CChart::SaveDialog(std::string* failure)
{
    if (GetWidget() == nullptr)
        return 0;
    try {
        const ChartDialogs& dialogs = Dialogs();
        const auto& choose = dialogs.saveFile ? dialogs.saveFile : ChooseFileToSave;
        const std::optional<std::filesystem::path> file = choose(
            this, "Save Graph", {"PNG Picture (*.png)", "Windows Bitmap (*.bmp)", "JPEG Picture (*.jpg)"}, "png");
        if (!file)
            return platform::ui::IDCANCEL;
        const QSize size = PictureSize(GetWidget());
        // Only the path comes back from the dialog, so its extension picks the format, not the
        // filter that was selected.
        SaveImage(*file, size.width(), size.height());
        return 1;
    } catch (const std::exception& error) {
        if (failure != nullptr)
            *failure = error.what();
        return 0;
    }
}

// False covers a missing window, a cancelled dialog and a failed print alike; the caller cannot
// tell them apart.
bool CChart::PrintDialog()
{
    if (GetWidget() == nullptr)
        return false;
    try {
        platform::print::DEVMODE settings;
        const ChartDialogs& dialogs = Dialogs();
        if (dialogs.print) {
            platform::print::GetPrinterDeviceDefaults(settings);
            settings.dmOrientation = platform::print::DMORIENT_LANDSCAPE; // a chart is wider than high
            if (!dialogs.print(this, settings))
                return false;
        } else {
            // The layer's print window: a printer of the system, or a PDF file.
            platform::ui::CPrintDialog dlg(false, platform::ui::PD_ALLPAGES | platform::ui::PD_USEDEVMODECOPIES |
                                                      platform::ui::PD_NOPAGENUMS | platform::ui::PD_HIDEPRINTTOFILE |
                                                      platform::ui::PD_NOSELECTION,
                                           this);
            if (dlg.DoModal() != platform::ui::IDOK)
                return false;
            settings = dlg.GetDevMode();
            // Set after the dialog, this replaces whatever orientation it returned; in the branch
            // above landscape is set before the call.
            settings.dmOrientation = platform::print::DMORIENT_LANDSCAPE;
        }
        return PrintWith(settings);
    } catch (const std::exception&) {
        return false;
    }
}

// A printer job reports failure through the result, but the PNG and PDF paths throw when the file
// cannot be written. PrintDialog turns that into false; another caller has to catch it.
bool CChart::PrintWith(const platform::print::DEVMODE& settings) const
{
    if (settings.format == platform::print::EPrintFormat::Printer) {
        // The name is looked up before a QPrinter is made, so no job is started for a printer the
        // system does not list.
        if (!QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(settings.dmDeviceName)))
            return false;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(settings.dmDeviceName));
        SetUpPage(printer, settings);
        // A copy count of 0 or less prints one copy.
        printer.setCopyCount(std::max<int>(1, settings.dmCopies));
        std::string title = m_properties.GetText(prop::Title);
        printer.setDocName(QString::fromStdString(title.empty() ? std::string("Graph") : title));
        PrintTo(printer);
        return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    }
    std::string name = m_properties.GetText(prop::Title);
    if (name.empty())
        name = "Graph";
    const std::filesystem::path file = platform::print::PrintOutputFile(settings, name);
    // As for every print job: the print folder is made when missing, a folder the settings name must exist.
    if (settings.output.empty())
        std::filesystem::create_directories(platform::print::GetPrintFolder());
    if (settings.format == platform::print::EPrintFormat::Png) {
        const platform::print::CDeviceCaps caps = platform::print::PrinterCaps(settings);
        // The picture is as wide as the page and at most three quarters as high: 2550 by 3300
        // gives 2550 by 1912. RenderImage still limits each side to 16000.
        SaveImage(file, caps.horzRes, std::min(caps.vertRes, caps.horzRes * 3 / 4));
    } else {
        WritePdf(file, settings);
    }
    return true;
}

bool CChart::CopyPicture(int width, int height)
{
    if (width <= 0 || height <= 0 || GetWidget() == nullptr)
        return false;
    // The aspect of the size asked for, at a resolution a document can use.
    const int w = 1600;
    // The width is fixed and the height follows the aspect asked for: 800 by 400 gives 1600 by
    // 800. Extreme shapes are cut off, so 300 by 10 would be 53 high and becomes 100.
    const int h = std::clamp(static_cast<int>(static_cast<long long>(w) * height / width), 100, 6400);
    return platform::ui::CopyPictureToClipboard(RenderImage(w, h), this);
}

bool CChart::ExportBitmap(int width, int height, const std::filesystem::path& file, std::string* failure)
{
    if (width <= 0 || height <= 0)
        return false;
    try {
        // The data is BMP whatever the file's extension says, unlike SaveImage, which goes by the
        // name.
        const QByteArray bytes = Encode(RenderImage(width, height), "BMP", file);
        platform::WriteFileAtomic(file, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
    } catch (const std::exception& error) {
        if (failure != nullptr)
            *failure = error.what();
        return false;
    }
}

} // namespace platform::chart
