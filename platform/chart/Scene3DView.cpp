// The 3-D chart window.
#include "platform/chart/Scene3DView.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace platform::chart {

// Shows a chart's 3-D scene and lets the user turn it. A drag changes m_turn, GetAngle adds it to
// the model's angle, and paintEvent and Render both draw at that sum. Show leaves m_turn alone, so
// a new model keeps the user's turn.
CScene3DView::CScene3DView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void CScene3DView::Show(std::shared_ptr<const ChartModel> model, const ViewOptions&)
{
    m_model = std::move(model);
    update();
}

int CScene3DView::GetAngle() const
{
    const int base = m_model->scene ? m_model->scene->angle : 0;
    // Kept in 0 to 359, since DrawScene reads a negative angle as the model's own: 0 - 30 gives
    // 330.
    return ((base + m_turn) % 360 + 360) % 360;
}

void CScene3DView::Render(QPaintDevice& device, int width, int height) const
{
    QPainter painter(&device);
    DrawScene(painter, QRect(0, 0, width, height), *m_model, GetAngle());
}

void CScene3DView::ResetView()
{
    m_turn = 0;
    update();
}

void CScene3DView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawScene(painter, rect(), *m_model, GetAngle());
}

void CScene3DView::mousePressEvent(QMouseEvent* event)
{
    m_pressX = static_cast<int>(event->position().x());
    m_pressTurn = m_turn;
}

void CScene3DView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_model->scene || !m_model->scene->mouseRotation)
        return;
    // Counted from the press, so halves lost in rounding don't add up.
    m_turn = m_pressTurn + (static_cast<int>(event->position().x()) - m_pressX) / 2;
    update();
}

void CScene3DView::mouseDoubleClickEvent(QMouseEvent*)
{
    ResetView();
}

} // namespace platform::chart
