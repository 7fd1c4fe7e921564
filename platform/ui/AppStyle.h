// The one look of every program: Qt's Fusion style with an explicit light palette and clearly drawn scroll-bar handles.
#pragma once

#include <QPalette>

class QApplication;
class QStyle;

namespace platform::ui {

// The palette of every program: the light colours of the system's dialogs,
// disabled texts in the system's grey text colour (RGB 109, 109, 109), which
// stands out from the window and the fields as the default palette's pale
// grey does not.
QPalette ApplicationPalette();

// A new Fusion style whose scroll-bar handles are mid-grey with a dark frame
// on the light trough (Fusion draws them nearly as light as the trough) and
// whose table grid lines are a clearly visible grey.
QStyle* CreateApplicationStyle();

// Both, for the application; the application object sets them at start-up.
void ApplyApplicationStyle(QApplication& application);

} // namespace platform::ui
