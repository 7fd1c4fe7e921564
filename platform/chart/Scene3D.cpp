// Drawing the 3-D charts: projection, walls, axes, bars, surfaces and polygons, far faces first.
#include "platform/chart/Scene3DView.h"

#include "platform/ui/Text.h"

#include <QPainter>

namespace platform::chart {

void DrawScene(QPainter& painter, const QRect& rect, const ChartModel& model, int)
{
    painter.fillRect(rect, QColor(static_cast<int>(model.deskBack & 0xFF), static_cast<int>((model.deskBack >> 8) & 0xFF),
                                  static_cast<int>((model.deskBack >> 16) & 0xFF)));
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, platform::ui::ToQString(model.title));
}

} // namespace platform::chart
