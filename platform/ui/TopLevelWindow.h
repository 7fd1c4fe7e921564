// Top-level windows: raising them and settling their size constraints as far as the Qt platform does either, and
// dialogs centred on their owners.
#pragma once

#include <QShowEvent>
#include <QWidget>

class QRect;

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

// Whether the window stands in its normal state: neither maximised, minimised nor full-screen.
bool StandsNormally(const QWidget& window);

// Has the window manager keep the top-level window's outer frame where it
// stands when the window is hidden and shown again, by the program (a print
// preview takes its place) or behind its back (a task bar may unmap and map
// it): the window then asks for a place of its frame. A window the program
// has placed or sized by its own area alone would come back placed anew, or
// off by the height of its title bar. A maximised, minimised or full-screen
// window is left as it is.
void KeepFramePlace(QWidget& window);

// Where a window stands on the screen, its frame included: a maximised window
// fills the available area of its screen (a full-screen one the screen), also
// while the window manager has not yet made it so and its geometry is still
// the one from before.
QRect StandingFrame(const QWidget& window);
// Moves a window that is about to be shown so that its frame stands centred on
// its owner's window as that stands, or on the screen when it has no owner on
// the screen, and inside the available area of that screen.
void CentreOnOwner(QWidget& window);
// For the showEvent of a dialog, message box or progress window, after the
// base's: a window that the program has not placed itself (placedBefore, its
// Qt::WA_Moved before the base ran) stands centred on its owner. Each show is
// centred anew, as Qt's own placement is.
void CentreShownOnOwner(QWidget& window, bool placedBefore, const QShowEvent& event);

// A dialog, message box, property sheet or progress window of the base's kind
// that stands centred on its owner each time it is shown (CentreShownOnOwner).
template <class Base>
class CCentredOnOwner : public Base {
public:
    using Base::Base;

protected:
    void showEvent(QShowEvent* event) override
    {
        const bool placed = this->testAttribute(Qt::WA_Moved);
        Base::showEvent(event);
        CentreShownOnOwner(*this, placed, *event);
    }
};

} // namespace platform::ui
