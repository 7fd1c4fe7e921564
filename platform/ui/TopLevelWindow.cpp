// Raising a top-level window and settling its size constraints, as far as the Qt platform does either.
#include "platform/ui/TopLevelWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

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

} // namespace platform::ui
