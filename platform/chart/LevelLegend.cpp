// The colour scale of levels.
#include "platform/chart/LevelLegend.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::chart {

namespace {

// Paints a vertical colour scale for the chart's levels, lowest at the bottom, as stacked boxes
// with the level values beside them. The column takes 16 pixels per level and shrinks to the
// area's height less 20 when there are more levels than fit.
QColor Colour(COLORREF c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

void DrawLevelLegend(QPainter& painter, const QRect& area, const LevelSet& levels, const ChartModel& model)
{
    if (levels.levels.empty())
        return;
    const int n = static_cast<int>(levels.levels.size());
    const int height = std::min(area.height() - 20, 16 * n);
    const double step = static_cast<double>(height) / n;
    const int left = area.right() - 60;
    const int top = area.top() + (area.height() - height) / 2;
    painter.setFont(QFont("DejaVu Sans", 7));
    // Numbers need about 12 pixels each, so crowded scales skip some: 40 levels in 300 pixels give
    // 280 / 40 = 7 pixels a box, and ceil(12 / 7) = 2 numbers every second box.
    const int every = std::max(1, static_cast<int>(std::ceil(12.0 / step)));
    for (int i = 0; i < n; ++i) {
        const double y = top + height - (i + 1) * step;
        const std::size_t c = std::min<std::size_t>(static_cast<std::size_t>(i), levels.colours.size() - 1);
        painter.fillRect(QRectF(left, y, 14, step + 0.5), Colour(levels.colours[c]));
        if (i % every == 0) {
            painter.setPen(Colour(model.deskFore));
            // Six digits show forces of tens of thousands of newtons without an exponent, narrow enough for the column.
            painter.drawText(QPointF(left + 18, y + step + 3), QString::number(levels.levels[static_cast<std::size_t>(i)], 'g', 6));
        }
    }
}

} // namespace platform::chart
