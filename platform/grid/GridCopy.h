// A grid's cells as texts for other programs: TAB-separated rows and the HTML table fragment.
#pragma once

#include "platform/grid/GridDefs.h"

#include <string>
#include <string_view>

namespace platform::grid {

class CGridModel;

// The texts of the cells of columns firstCol to lastCol of one row (-1 is the
// visible heading), each but the last followed by a TAB and a blank ("\t "); an
// empty cell gives empty text and keeps its separator; no line end.
std::string TabRowText(const CGridModel& model, long row, int firstCol, int lastCol);
// Rows 0 to the last (from -1 with headings), each followed by "\n".
std::string TabAllText(const CGridModel& model, bool withHeadings, int firstCol, int lastCol);

// The three HTML tables of the grids' "HTML" copies.
enum class HtmlKind {
    Row = 0,             // the one row given
    All = 1,             // rows 0 to the last
    AllWithHeadings = 2, // the visible heading row (-1), then rows 0 to the last
};
// The colour that a heading cell without a background colour of its own
// carries in an HTML copy; the program chooses, the screen is not affected.
enum class HtmlHeadingColour {
    Painted, // the heading background the grid paints (the button face)
    Window,  // the system window colour, as a body cell without a colour
};
// The table fragment: each cell as <TD ALIGN=CENTER bgcolor="#rrggbb" >text</TD>
// CR LF, with the cell's background colour (its own, its column's, or the
// window colour; headings their own or the colour chosen) and its text with
// &, < and > escaped.
std::string HtmlTableFragment(const CGridModel& model, HtmlKind kind, long row, int firstCol, int lastCol,
                              HtmlHeadingColour headings);
// "#rrggbb" in lower-case hexadecimal.
std::string FormatHtmlColour(COLORREF colour);
// &, < and > as entities; every other byte as it is.
std::string EscapeHtml(std::string_view text);

} // namespace platform::grid
