// The states the window manager holds for a program's windows (maximised, above the others, modal, ...), kept
// through a withdrawal behind the program's back.
#pragma once

class QApplication;

namespace platform::ui {

// On an X11 display, has every top-level window of the application keep the states the window manager last gave
// it (_NET_WM_STATE: maximised, full-screen, above or below the others, modal, sticky, shaded, ...) when another
// program, such as a task bar, unmaps it and maps it again while the program shows it: the window manager forgets
// a window it lets go of, and takes it on anew as a plain window, no longer maximised, on top or modal: once it has
// the window back, the program asks it for the states it does not give it again. Minimised is not kept (the window
// is mapped to be seen), nor the focus. A window
// that the program itself hides and shows again is left to Qt, which gives it its states as it shows it. Elsewhere
// (offscreen, Wayland) nothing is done. Called once, by the application object.
void KeepWindowStates(QApplication& application);

} // namespace platform::ui
