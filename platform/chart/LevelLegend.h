// The colour scale of a chart's levels: one box per level, numbered beside.
#pragma once

#include "platform/chart/ChartModel.h"

class QPainter;
class QRect;

namespace platform::chart {

// The scale stands at the right edge of the area, about 60 pixels wide, centred down it.
void DrawLevelLegend(QPainter& painter, const QRect& area, const LevelSet& levels, const ChartModel& model);

} // namespace platform::chart
