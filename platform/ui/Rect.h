// Points, sizes and rectangles in pixels, as the window code measures and moves windows: those of platform/base.
#pragma once

#include "platform/base/Rect.h"

namespace platform::ui {

using CPoint = platform::CPoint;
using CSize = platform::CSize;
using CRect = platform::CRect;

} // namespace platform::ui
