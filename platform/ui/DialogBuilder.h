// Building a dialog's controls from its template: fonts, dialog units, control widgets, radio groups, the plain form.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace platform::ui {

QFont DialogQFont(const DialogFont& font);
// The dialog base units of a font: its average character width (over the 52
// Latin letters, rounded) and its character height, in pixels.
QSize DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const DialogRect& rect, QSize baseUnits);

// Creates the controls of the template as children of the window (a dialog or
// a dialog bar, its font set), in template order, places them, joins the radio
// buttons into their groups, and gives the window its size.
std::vector<std::unique_ptr<CWnd>> BuildControls(QWidget& window, const DialogTemplate& dialogTemplate);

// Calls notify with the notification and control id whenever a control built
// by BuildControls tells something (a button clicked, an edit changed); the
// connections live as long as the context object.
void ConnectNotifications(const std::vector<std::unique_ptr<CWnd>>& controls, const DialogTemplate& dialogTemplate,
                          QObject* context, std::function<void(Notification, int)> notify);

} // namespace platform::ui
