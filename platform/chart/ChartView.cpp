// The chart views: the 2-D plot over QCustomPlot and the 3-D scene.
#include "platform/chart/ChartView.h"

#include "platform/chart/Qcp.h"
#include "platform/chart/Scene3DView.h"

namespace platform::chart {

namespace {

// Adapts two drawing classes to the CChartView interface, so a chart can hold either one without
// knowing which. MakeChartView picks the adapter from the object type; the calls made on it
// afterwards are forwarded to the plot or the scene. The 2-D adapter holds its plot by value and
// passes on the whole interface, cursor and ranges included.
class CView2D : public CChartView {
public:
    explicit CView2D(QWidget* parent) : m_plot(parent) {}

    QWidget* Widget() const override { return m_plot.Widget(); }
    void Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options) override
    {
        m_plot.Show(std::move(model), options);
    }
    void Render(QPaintDevice& device, int width, int height, bool vector) override
    {
        m_plot.Render(device, width, height, vector);
    }
    void ResetZoom() override { m_plot.ResetZoom(); }
    CursorPoint GetCursor() const override { return m_plot.GetCursor(); }
    std::pair<double, double> VisibleXRange() const override { return m_plot.VisibleXRange(); }
    std::vector<std::size_t> DrawnPointCounts() const override { return m_plot.DrawnPointCounts(); }
    bool PlaceCursor(double x, double y) override { return m_plot.PlaceCursor(x, y); }
    void SetCursorHandler(std::function<void(CursorPoint)> handler) override { m_plot.SetCursorHandler(std::move(handler)); }

private:
    CPlot2D m_plot;
};

// Leaves the cursor and range methods at the CChartView defaults, so PlaceCursor answers false and
// the visible range is 0 to 0. The scene widget is not deleted here, so a parent is needed to free
// it.
class CView3D : public CChartView {
public:
    explicit CView3D(QWidget* parent) : m_view(new CScene3DView(parent)) {}

    QWidget* Widget() const override { return m_view; }
    void Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options) override
    {
        m_view->Show(std::move(model), options);
    }
    // The vector flag is dropped: a scene renders the same way for every device.
    void Render(QPaintDevice& device, int width, int height, bool) override { m_view->Render(device, width, height); }
    void ResetZoom() override { m_view->ResetView(); }

private:
    CScene3DView* m_view; // owned by its parent widget
};

} // namespace

std::unique_ptr<CChartView> MakeChartView(int objectType, QWidget* parent)
{
    if (objectType == CHART_3D)
        return std::make_unique<CView3D>(parent);
    return std::make_unique<CView2D>(parent);
}

} // namespace platform::chart
