// Placing the texts of markers and of the cursor inside the plot area.
#include "platform/chart/LabelPlacement.h"

#include <algorithm>

namespace platform::chart {

QRectF KeepInside(QRectF box, const QRectF& area)
{
    if (box.right() > area.right())
        box.moveRight(area.right());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    if (box.top() < area.top())
        box.moveTop(area.top());
    return box;
}

QRectF PlaceMarkerLabel(QPointF at, QSizeF size, double ascent, double gap, MarkerText::Align align,
                        const QRectF& area)
{
    // A text sent to the other side keeps clear of the point even without a symbol.
    const double flipped = std::max(gap, 6.0);
    // On the point: the baseline half an ascent below it.
    QRectF box(QPointF(at.x() - size.width() / 2, at.y() - ascent / 2 - 1), size);
    switch (align) {
    case MarkerText::Align::Left:
        box.moveLeft(at.x() + gap);
        if (box.right() > area.right())
            box.moveRight(at.x() - flipped);
        break;
    case MarkerText::Align::Right:
        box.moveRight(at.x() - gap);
        if (box.left() < area.left())
            box.moveLeft(at.x() + flipped);
        break;
    case MarkerText::Align::Centre:
        if (gap > 0) {
            box.moveTop(at.y() - gap - 1 - ascent);
            if (box.top() < area.top())
                box.moveTop(at.y() + gap + 1);
        }
        break;
    }
    return KeepInside(box, area);
}

QRectF AvoidPlaced(const QRectF& box, const std::vector<QRectF>& placed, const QRectF& area)
{
    // Lines of text keep a quarter of a line (at least 2 pixels) apart, so that their letters never touch.
    const double gap = std::max(2.0, box.height() / 4);
    const auto free = [&](const QRectF& b) {
        const QRectF apart = b.adjusted(0, -gap, 0, gap);
        for (const QRectF& p : placed)
            if (apart.intersects(p))
                return false;
        return true;
    };
    if (free(box))
        return box;
    const double line = box.height() + gap;
    for (const double step : {-line, line})
        for (QRectF b = box.translated(0, step); area.contains(b); b.translate(0, step))
            if (free(b))
                return b;
    return box;
}

QRectF PlaceCursorLabel(QPointF at, QSizeF size, const QRectF& area)
{
    QRectF box(QPointF(at.x() + 8, at.y() - 8 - size.height()), size);
    if (box.right() > area.right())
        box.moveRight(at.x() - 8);
    if (box.top() < area.top())
        box.moveTop(at.y() + 8);
    return KeepInside(box, area);
}

} // namespace platform::chart
