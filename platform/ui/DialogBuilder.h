// Building a dialog's controls from its template: fonts, dialog units, control widgets, radio groups, the plain form.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QDialog;

namespace platform::ui {

QFont DialogQFont(const DialogFont& font);
// The dialog base units of a font: its average character width (over the 52
// Latin letters, rounded) and its character height, in pixels.
QSize DialogBaseUnits(const QFont& font);
// A rectangle in dialog units in pixels: a quarter of the base width across,
// an eighth of the base height down, each rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogRect& rect, QSize baseUnits);

// Creates the controls of the template as children of the window (its font
// set), in template order, places them, joins the radio buttons into their
// groups, and gives the window its size.
std::vector<std::unique_ptr<CWnd>> BuildControls(QDialog& window, const DialogTemplate& dialogTemplate);

} // namespace platform::ui
