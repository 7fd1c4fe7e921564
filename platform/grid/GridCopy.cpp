// TAB text and HTML fragments of a grid's cells.
#include "platform/grid/GridCopy.h"

#include "platform/grid/GridModel.h"

#include <cstdio>

namespace platform::grid {

// Turns a grid's cells into text for use elsewhere, either TAB-separated or as an HTML table,
// without changing the model. TabAllText puts the one-row texts together; HtmlTableFragment has
// AppendCells write each table row, where the text passes through EscapeHtml and the background
// through CellColour and FormatHtmlColour. Column ranges include both ends, so a first column past
// the last gives rows without cells.
std::string TabRowText(const CGridModel& model, long row, int firstCol, int lastCol)
{
    std::string text;
    for (int col = firstCol; col <= lastCol; ++col) {
        text += model.GetText(col, row);
        if (col != lastCol)
            text += "\t ";
    }
    return text;
}

std::string TabAllText(const CGridModel& model, bool withHeadings, int firstCol, int lastCol)
{
    std::string text;
    for (long row = withHeadings ? -1 : 0; row < model.GetNumberRows(); ++row) {
        text += TabRowText(model, row, firstCol, lastCol);
        text += '\n';
    }
    return text;
}

std::string FormatHtmlColour(COLORREF colour)
{
    char buffer[8];
    // Eight bytes hold the #, six digits and the closing zero. COLORREF keeps red in its low byte,
    // so RGB(0, 120, 215) gives #0078d7.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return buffer;
}

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // A single pass over the input keeps the & of an entity just added from being escaped again.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

COLORREF CellColour(const CGridModel& model, int col, long row, HtmlHeadingColour headings)
{
    // Looks at the heading cell as set, because GetCellIndirect would already have filled in the
    // heading default's colour.
    if (row < 0 && headings == HtmlHeadingColour::Window) {
        const CUGCell* cell = model.GetCell(col, row);
        return cell != nullptr && cell->IsPropertySet(CUGCell::kBackColour) ? cell->GetBackColor() : kWindowColour;
    }
    return model.GetCellIndirect(col, row).GetBackColor();
}

void AppendCells(std::string& html, const CGridModel& model, long row, int firstCol, int lastCol,
                 HtmlHeadingColour headings)
{
    for (int col = firstCol; col <= lastCol; ++col) {
        html += "<TD ALIGN=CENTER bgcolor=\"";
        html += FormatHtmlColour(CellColour(model, col, row, headings));
        html += "\" >";
        html += EscapeHtml(model.GetText(col, row));
        html += "</TD>\r\n";
    }
}

} // namespace

std::string HtmlTableFragment(const CGridModel& model, HtmlKind kind, long row, int firstCol, int lastCol,
                              HtmlHeadingColour headings)
{
    std::string html;
    if (kind == HtmlKind::Row) {
        html += "<TABLE BORDER=1 WIDTH=90%><TR>\r\n";
        AppendCells(html, model, row, firstCol, lastCol, headings);
        html += "</TR></TABLE>\r\n";
        return html;
    }
    html += kind == HtmlKind::All ? "<TABLE BORDER=1 WIDTH=90%>\r\n" : "<TABLE BORDER=1 WIDTH=90%>";
    // The row argument plays no part here. Headings add row -1 alone; heading rows from -2 outward
    // are not copied.
    for (long r = kind == HtmlKind::AllWithHeadings ? -1 : 0; r < model.GetNumberRows(); ++r) {
        html += "<TR>\r\n";
        AppendCells(html, model, r, firstCol, lastCol, headings);
        html += "</TR>\r\n";
    }
    html += "</TABLE>\r\n";
    return html;
}

} // namespace platform::grid
