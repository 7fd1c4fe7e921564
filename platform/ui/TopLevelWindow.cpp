// Raising a top-level window and settling its size constraints, as far as the Qt platform does either; dialogs
// centred on their owners.
#include "platform/ui/TopLevelWindow.h"

#include "platform/ui/FrameWnd.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

bool IsOffscreenPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void RaiseWindow(QWidget& window)
{
    if (!IsOffscreenPlatform())
        window.raise();
}

void SettleSizeConstraints(QWidget& window)
{
    if (!IsOffscreenPlatform() || window.windowHandle() != nullptr)
        return;
    // Polished first, as showing it would, so that the style's sizes are those the layout settles on.
    window.ensurePolished();
    if (QLayout* layout = window.layout())
        layout->activate();
}

bool StandsNormally(const QWidget& window)
{
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
}

void KeepFramePlace(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!window.isWindow() || handle == nullptr || !StandsNormally(window))
        return;
    handle->setFramePosition(window.frameGeometry().topLeft());
}

QRect StandingFrame(const QWidget& window)
{
    const Qt::WindowStates state = window.windowState();
    if ((state & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 && (state & Qt::WindowMinimized) == 0) {
        if (const QScreen* screen = window.screen())
            return (state & Qt::WindowFullScreen) != 0 ? screen->geometry() : screen->availableGeometry();
    }
    return window.frameGeometry();
}

void CentreOnOwner(QWidget& window)
{
    if (!window.isWindow())
        return;
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner != nullptr && (!owner->isVisible() || owner->isMinimized()))
        owner = nullptr;
    const QRect standing = owner != nullptr ? StandingFrame(*owner) : QRect();
    const QScreen* screen = owner != nullptr ? QGuiApplication::screenAt(standing.center()) : window.screen();
    if (screen == nullptr)
        screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // A window not yet on the screen has no frame yet; the window manager gives it one like its owner's.
    QSize margins = window.frameGeometry().size() - window.size();
    if (margins.width() <= 0 && margins.height() <= 0 && owner != nullptr)
        margins = owner->frameGeometry().size() - owner->size();
    QRect frame(QPoint(0, 0), window.size() + margins.expandedTo(QSize(0, 0)));
    frame.moveCenter(owner != nullptr ? standing.center() : screen->availableGeometry().center());
    const QPoint place = FrameKeptInside(frame, screen->availableGeometry()).topLeft();
    window.move(place);
    // The place is the frame's: the window manager keeps the frame there, also when the window is hidden and
    // shown again. A window not yet made takes the position as its frame's.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(place);
}

void CentreShownOnOwner(QWidget& window, bool placedBefore, const QShowEvent& event)
{
    if (placedBefore || event.spontaneous() || !window.isWindow())
        return;
    CentreOnOwner(window);
    window.setAttribute(Qt::WA_Moved, false);
}

} // namespace platform::ui
