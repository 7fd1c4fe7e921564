// The window of a 3-D chart: the scene drawn by our own projection on QPainter, turned by dragging.
#pragma once

#include "platform/chart/ChartModel.h"
#include "platform/chart/Plot2D.h"

#include <QWidget>

#include <memory>

class QPaintDevice;
class QPainter;

namespace platform::chart {

// Draws the titles and the 3-D scene of the model into the rectangle, seen
// from the view angle (the model's, or the one given when not negative).
void DrawScene(QPainter& painter, const QRect& rect, const ChartModel& model, int angle = -1);

class CScene3DView : public QWidget {
public:
    explicit CScene3DView(QWidget* parent);

    void Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options);
    void Render(QPaintDevice& device, int width, int height) const;
    // Back to the model's view angle.
    void ResetView();
    int GetAngle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const ChartModel> m_model{std::make_shared<const ChartModel>()};
    int m_turn{0}; // degrees the user turned the view by dragging
    int m_pressX{0};
    int m_pressTurn{0};
};

} // namespace platform::chart
