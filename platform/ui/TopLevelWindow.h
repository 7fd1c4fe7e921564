// What the windows ask of a top-level window that not every Qt platform does: raising it, and its size constraints.
#pragma once

class QWidget;

namespace platform::ui {

// Whether the windows are drawn by Qt's offscreen platform (tests, and scripted runs without a display). It keeps
// no stacking order and takes no size hints once a window exists; asked for either, it only prints that it cannot.
bool IsOffscreenPlatform();

// Puts the top-level window above the others; on the offscreen platform nothing is asked.
void RaiseWindow(QWidget& window);

// Before the top-level window is shown: on the offscreen platform its layout sets the window's minimum size now,
// while no platform window exists, so that showing it asks the platform for no size hints. Elsewhere nothing
// changes: the layout does so as the window is shown.
void SettleSizeConstraints(QWidget& window);

} // namespace platform::ui
