// A chart window: the property map, the model read from it, the drawing in a window, pictures, printing and the chart's own commands.
#pragma once

#include "platform/chart/ChartModel.h"
#include "platform/chart/Plot2D.h"
#include "platform/chart/PropertyMap.h"
#include "platform/print/DevMode.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QPrinter;

namespace platform::chart {

// A chart's handle as the programs keep it (0: no chart).
using HCHART = std::uint64_t;

// A rectangle in the parent's client area: right and bottom just outside it.
using ChartRect = platform::ui::CRect;

class CChartView;

// The common dialogs the save and print commands ask: a file to save to (the
// title, the filter entries as "Text (*.ext)" and the default extension; no
// answer when the user cancels), and the print dialog, which may change the
// printer settings (false when cancelled). An empty member is the windows
// layer's own dialog: its file window (CFileDialog) to save, and its print
// window (CPrintDialog), which prints on the printer or into the PDF file the
// user chooses there. A program or a test may set its own; a print dialog of
// its own prints with the print layer's settings it answers (the suite's
// printer: a PDF file, or PNG pictures).
struct ChartDialogs {
    std::function<std::optional<std::filesystem::path>(platform::ui::CWnd* owner, const std::string& title,
                                                       const std::vector<std::string>& filters, const std::string& extension)>
        saveFile;
    std::function<bool(platform::ui::CWnd* owner, platform::print::DEVMODE& settings)> print;
};
void SetChartDialogs(ChartDialogs dialogs);
const ChartDialogs& GetChartDialogs();

// One chart window, a child of its parent window. Callers set properties and
// then Refresh (33) or Rebuild (24); the window shows the model read then.
// SendMessage(WM_CHART_LAYOUT) lays it out again; when its cursor reaches a
// data point and 2622 is 1, the parent gets WM_COMMAND with the control id in
// the low and CHART_NOTIFY_CURSOR in the high 16 bits of wParam, the chart's
// handle as lParam.
// File operations throw std::runtime_error (platform::CFileError for files)
// with the text the user sees; the chart's commands catch them and answer as
// the callers expect.
class CChart : public platform::ui::CWnd {
public:
    // Throws std::invalid_argument for an object type other than 300, 304 and
    // 312, or a parent that is no window.
    CChart(int objectType, const ChartRect& rect, platform::ui::CWnd& parent, int id);
    ~CChart() override;

    int GetObjectType() const { return m_objectType; }
    CPropertyMap& Properties() { return m_properties; }
    const CPropertyMap& Properties() const { return m_properties; }
    // Integer properties as read: the cursor's curve and point, 0 for the exponents.
    int GetInt(int property) const;
    // The model of the last Refresh, until the next.
    const ChartModel& GetModel() const { return *m_model; }
    ViewOptions& Options() { return m_options; }

    // Reads the properties into the model and redraws (33); false when the
    // model holds data that cannot be drawn (GetModel().error says why).
    bool Refresh();
    // The same, the last call of every fill (24).
    bool Rebuild() { return Refresh(); }
    // First call of every fill of a 3-D chart (54): the scene is read anew at the next refresh.
    void Prepare3D();
    // Lays the window out again over its parent (message 3958): the layout
    // rectangle (2210) in layout units (2200 across, 2205 down) of the parent's
    // client area, the whole client area when they are not set.
    void LayOut();
    // Back to the home ranges of the axes (as a double click does).
    void ResetZoom();
    // The X range the 2-D chart shows now, and how many points of each curve it drew for it.
    std::pair<double, double> GetVisibleXRange() const;
    std::vector<std::size_t> GetDrawnPointCounts() const;
    // Moves the cursor to the point nearest to the place in the window; the
    // notification follows when 2622 asks for it.
    bool PlaceCursor(int x, int y);
    // The handle the parent's notifications carry (0 for a chart made without ChartCreate).
    HCHART GetHandle() const { return m_handle; }

    // The chart drawn at that size.
    QImage RenderImage(int width, int height) const;
    // A picture file: PNG, BMP or JPEG by the file's extension (other
    // extensions: PNG), written whole or not at all.
    void SaveImage(const std::filesystem::path& file, int width, int height) const;
    // One page: the chart fills the printable area at the window's aspect.
    void PrintTo(QPrinter& printer) const;
    // A PDF file of one page: landscape Letter, or the paper and orientation of the settings.
    void WritePdf(const std::filesystem::path& file) const;
    void WritePdf(const std::filesystem::path& file, const platform::print::DEVMODE& settings) const;

    // The chart's commands as the programs call them.
    int Customize();                                                   // 25: 1 OK, 0 cancelled, -1 failure
    // 26: a PNG, BMP or JPEG file of the window's size; 1 written, 0 on failure, IDCANCEL (2) when
    // the user cancelled (not a failure: the callers tell only 0). A failure to write the file puts
    // why into failure, where given, naming the file ("Cannot write "<file>": No such file or directory").
    int SaveDialog(std::string* failure = nullptr);
    // 29: the print dialog, then one landscape page on the chosen printer;
    // false on failure or cancel.
    bool PrintDialog();
    bool CopyPicture(int width, int height);                           // 36
    // 39: a BMP file of that size; false when it cannot be written, with why in failure as for SaveDialog.
    bool ExportBitmap(int width, int height, const std::filesystem::path& file, std::string* failure = nullptr);

private:
    // One page on the printer the settings name: a printer of the system, a
    // PDF file or a PNG picture; false when the printer is not there.
    bool PrintWith(const platform::print::DEVMODE& settings) const;

    friend HCHART ChartCreate(int, unsigned, const ChartRect&, platform::ui::CWnd*, int);

    int m_objectType;
    HCHART m_handle{0};
    platform::ui::CWnd* m_parent;
    QPointer<QWidget> m_parentWindow;
    CPropertyMap m_properties;
    // Shared with the view, which draws from it.
    std::shared_ptr<const ChartModel> m_model{std::make_shared<const ChartModel>()};
    ViewOptions m_options;
    std::unique_ptr<CChartView> m_view;
    QMetaObject::Connection m_windowGone;
};

} // namespace platform::chart
