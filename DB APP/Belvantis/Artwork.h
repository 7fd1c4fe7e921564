// The pictures of the Belvantis main frame.
#pragma once

#include <QImage>

namespace belvantis {

// The toolbar's buttons, 16 by 16 each, in the order of the toolbar's commands.
QImage ToolbarStrip();
// The background of the toolbar's and the criterion bar's bands: a light fade from the top.
QImage BarBackground();

} // namespace belvantis
