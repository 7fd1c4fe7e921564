// Drawing a chart model of lines, points, bars, contours, reference lines and markers with QCustomPlot.
#pragma once

#include "platform/chart/ChartModel.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCustomPlot;
class QPaintDevice;
class QWidget;

namespace platform::chart {

// What the user changed in the chart's own customisation that is no property.
struct ViewOptions {
    bool hideLegend{false};
    char numberFormat{'g'}; // 'g' general, 'f' fixed, 'e' exponent
    int numberPrecision{6};
};

// The cursor: the curve and point nearest to where the user clicked.
struct CursorPoint {
    int curve{-1};
    int point{-1};
};

// Owns one QCustomPlot widget and shows a model in it: one plot area per group
// of vertical axes, the curves reduced per pixel column whenever the plot lays
// itself out (zoom, resize, export at another size), zoom by rectangle and
// wheel, home ranges on double click, and the cursor on a click.
class CPlot2D {
public:
    explicit CPlot2D(QWidget* parent);
    ~CPlot2D();
    CPlot2D(const CPlot2D&) = delete;
    CPlot2D& operator=(const CPlot2D&) = delete;

    QCustomPlot* Widget() const;
    // Keeps the model (the chart's, shared) until the next one.
    void Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options);
    // Back to the ranges the model gives (or its data spans).
    void ResetZoom();
    // Called when the cursor moves to a point.
    void SetCursorHandler(std::function<void(CursorPoint)> handler);
    CursorPoint GetCursor() const;
    // Moves the cursor to the data point nearest to a position in the widget
    // (at most 20 pixels away); answers whether it found one.
    bool PlaceCursor(double x, double y);
    // Draws the chart at that size onto the device (at least that large);
    // vector: for PDF and printers, without pixel caches.
    void Render(QPaintDevice& device, int width, int height, bool vector = false);
    // The X range shown now (after zooming).
    std::pair<double, double> VisibleXRange() const;
    // The points of each curve as the last layout reduced them.
    std::vector<std::size_t> DrawnPointCounts() const;

private:
    class CImpl;
    std::unique_ptr<CImpl> m_impl;
};

} // namespace platform::chart
