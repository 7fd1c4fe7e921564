// What draws a chart model in the chart window: the 2-D plot or the 3-D scene.
#pragma once

#include "platform/chart/ChartModel.h"
#include "platform/chart/Plot2D.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;
class QWidget;

namespace platform::chart {

class CChartView {
public:
    virtual ~CChartView() = default;
    virtual QWidget* Widget() const = 0;
    // The view keeps the chart's model, shared, until the next one.
    virtual void Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options) = 0;
    // Draws at that size onto the device; vector for PDF and printers.
    virtual void Render(QPaintDevice& device, int width, int height, bool vector) = 0;
    virtual void ResetZoom() = 0;
    virtual CursorPoint GetCursor() const { return {}; }
    virtual std::pair<double, double> VisibleXRange() const { return {0.0, 0.0}; }
    virtual std::vector<std::size_t> DrawnPointCounts() const { return {}; }
    virtual bool PlaceCursor(double, double) { return false; }
    virtual void SetCursorHandler(std::function<void(CursorPoint)>) {}
};

// The view for an object type: 3-D scenes for CHART_3D, QCustomPlot otherwise.
std::unique_ptr<CChartView> MakeChartView(int objectType, QWidget* parent);

} // namespace platform::chart
