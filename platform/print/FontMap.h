// The installed fonts that stand in for the faces the system's code names, so that printed metrics are the same on every machine.
#pragma once

#include "platform/print/GdiObjects.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace platform::print {

// The installed family drawn for a face name: "Times New Roman" as Liberation
// Serif, "Arial" and "MS Sans Serif" as Liberation Sans, "Courier New" as
// Liberation Mono (the same widths and heights); other names by the family
// and pitch bits of the font record, and Liberation Sans when those say nothing.
QString InstalledFamily(std::string_view face, int pitchAndFamily = 0);

// The Qt font of a font record whose character height (em) is `emPixels` device pixels.
QFont MakeQFont(const LOGFONT& font, int emPixels);

// The character height of a font record whose lfHeight, converted to device
// pixels, is `devicePixels`: its size when negative, its cell height less the
// internal leading when positive; `defaultPixels` for 0.
int EmPixels(const LOGFONT& font, int devicePixels, int defaultPixels);

} // namespace platform::print
