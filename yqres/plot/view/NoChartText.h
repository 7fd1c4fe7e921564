// The text a chart view shows in the place of a chart that has nothing to draw, saying why.
#pragma once

#include "platform/ui/Rect.h"

#include <string>

namespace platform::print {
class CDC;
}

namespace yqres {

// Draws the text's lines centred in the client rectangle, in a dark grey on the view's white, each line broken
// where the view is too narrow for it. Nothing for an empty text.
void DrawNoChartText(platform::print::CDC& dc, const platform::ui::CRect& client, const std::string& text);

} // namespace yqres
