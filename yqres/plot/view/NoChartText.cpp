// A chart view's text in the place of its chart.
#include "yqres/plot/view/NoChartText.h"

#include "platform/print/DC.h"
#include "platform/print/GdiObjects.h"

#include <algorithm>

namespace yqres {

namespace print = platform::print;

namespace {

// Draws a text centred in a view, in the place of a chart. The text is laid out twice over the
// same width: first only to measure the height of its wrapped lines, then to draw them from the
// top that centres this height. The font and text colour found in the device context are put back
// at the end.
constexpr platform::COLORREF kTextColour = 0x404040;
constexpr int kMargin = 20;

} // namespace

void DrawNoChartText(print::CDC& dc, const platform::ui::CRect& client, const std::string& text)
{
    if (text.empty())
        return;
    print::CFont font;
    font.CreatePointFont(110, "Arial", &dc);
    const print::CFont before = dc.SelectObject(font);
    const platform::COLORREF colour = dc.SetTextColor(kTextColour);
    const int left = client.left + kMargin;
    // Keeps the width at 1 or more when the view is narrower than its two margins.
    const int right = std::max(client.right - kMargin, left + 1);
    platform::ui::CRect lines(left, 0, right, 0);
    const int height = dc.DrawText(text, &lines, print::DT_CENTER | print::DT_WORDBREAK | print::DT_CALCRECT);
    // A text 60 high in a client 300 high starts 120 below its top. One taller than the client
    // starts at the top, and DT_NOCLIP lets it run past the bottom.
    platform::ui::CRect place(left, client.top + std::max(0, (client.Height() - height) / 2), right, client.bottom);
    dc.DrawText(text, &place, print::DT_CENTER | print::DT_WORDBREAK | print::DT_NOCLIP);
    dc.SetTextColor(colour);
    dc.SelectObject(before);
}

} // namespace yqres
