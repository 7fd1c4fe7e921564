// Where the texts of markers and of the cursor stand beside their points, kept inside the plot area.
#pragma once

#include "platform/chart/ChartModel.h"

#include <QRectF>

#include <vector>

namespace platform::chart {

// The box moved the least so that it lies inside the area (its left and top
// edges win when it is larger than the area).
QRectF KeepInside(QRectF box, const QRectF& area);

// The box of a marker's text of that size (ascent: the font's, above the
// baseline) at the point `at`: a left-aligned text starts `gap` right of the
// point, a right-aligned one ends `gap` left of it, a centred one stands above
// a symbol (gap > 0) or on the point. A text that would leave the area goes to
// the other side of the point (at least 6 pixels from it; below a symbol when
// there is no room above) and is then kept inside.
QRectF PlaceMarkerLabel(QPointF at, QSizeF size, double ascent, double gap, MarkerText::Align align,
                        const QRectF& area);

// The box moved up, a line at a time, until it overlaps none of the texts
// placed before and keeps a quarter of a line (at least 2 pixels) from them
// (down when the area's top is reached); unmoved when no free line is found.
QRectF AvoidPlaced(const QRectF& box, const std::vector<QRectF>& placed, const QRectF& area);

// The cursor's box of that size: above and right of the point, to the left
// or below where the area ends, and kept inside.
QRectF PlaceCursorLabel(QPointF at, QSizeF size, const QRectF& area);

} // namespace platform::chart
