// A test page drawn the way the reports draw theirs: 1000 x 1000 units over the printable area, titled boxes in shades, text in the system's faces, every pen, a table and a picture.
#pragma once

#include "platform/base/PackedDib.h"
#include "platform/print/DC.h"

#include <string>
#include <vector>

namespace platform::print::test {

// The page's font: its character height the point size at the device's resolution, in page units.
inline CFont PageFont(CDC& dc, int points, const char* face, bool bold = false, bool italic = false)
{
    // The height in pixels, then in the page's units, as a report's page converts it.
    CSize size(0, MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72));
    // Turns the pixel height into page units, so the mapping must be set before this call. With
    // 1000 units over 6300 pixels, 12 points at 600 pixels an inch is 100 pixels, or about 16
    // units.
    dc.DPtoLP(&size);
    LOGFONT lf;
    // Negative asks for the height of the characters alone; a positive value would be taken as the
    // whole cell, internal leading included, and give smaller text.
    lf.lfHeight = -size.cy;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    SetFaceName(lf, face);
    CFont font;
    font.CreateFontIndirect(lf);
    return font;
}

// Works down the page with a running y that each section moves past its own height, so a taller
// section pushes the later ones down. The title, shaded boxes and footer have fixed places. The
// page must already be started, and the mapping set here is still in force on return.
inline void DrawTestPage(CDC& dc, int pageNumber = 1)
{
    // Read in pixels before the mapping changes. With 4800 x 6300 pixels a unit is 4.8 pixels
    // across and 6.3 down, so equal sides in units don't print as a square.
    const int width = dc.GetDeviceCaps(HORZRES), height = dc.GetDeviceCaps(VERTRES);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportOrg(0, 0);
    dc.SetViewportExt(width, height);

    // Title and the page's frame.
    CFont title = PageFont(dc, 16, "Times New Roman", true);
    // Holds the caller's font until the last line selects it again.
    CFont previous = dc.SelectObject(title);
    CRect titleBox(0, 0, 1000, 40);
    dc.DrawText("Test Page of the Printing Layer", &titleBox, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect subtitle(0, 40, 1000, 70);
    dc.SelectObject(PageFont(dc, 12, "Arial"));
    dc.DrawText("Test Number: 1234        Curve Number: 5", &subtitle, DT_CENTER | DT_SINGLELINE);

    // Boxes with framed titles in every shade; white text on the dark ones.
    const struct {
        int brush;
        const char* name;
        bool white;
    } shades[] = {{NULL_BRUSH, "None", false},
                  {LTGRAY_BRUSH, "Light Gray", false},
                  {GRAY_BRUSH, "Gray", false},
                  {DKGRAY_BRUSH, "Dark Gray", true},
                  {BLACK_BRUSH, "Black", true}};
    for (int i = 0; i < 5; ++i) {
        // Five columns of 200 units, each inset by 5: the first box spans 5 to 195, the last 805
        // to 995.
        const int left = i * 200 + 5, right = left + 190;
        // Hollow again on each pass, because the previous pass left its shade selected and the
        // frame would be filled with it.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(left, 90, right, 200);
        dc.SelectStockObject(shades[i].brush);
        CRect band(left, 90, right, 115);
        dc.Rectangle(band);
        dc.SelectObject(PageFont(dc, 11, "Arial", true));
        // The old colour is kept and set back after the title; otherwise the body text of a dark
        // box would be white on white.
        const COLORREF text = dc.SetTextColor(shades[i].white ? RGB(255, 255, 255) : RGB(0, 0, 0));
        dc.DrawText(shades[i].name, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SetTextColor(text);
        dc.SelectObject(PageFont(dc, 9, "Times New Roman"));
        CRect body(left + 5, 120, right - 5, 198);
        dc.DrawText("Text in a box wraps at word breaks inside its rectangle.", &body, DT_WORDBREAK | DT_LEFT);
    }

    // The faces and their styles.
    const char* faces[] = {"Times New Roman", "Arial", "Courier New", "MS Sans Serif"};
    // Starts 20 units below the boxes, which end at 200. Four faces at 28 units each bring it to
    // 332.
    int y = 220;
    for (const char* face : faces) {
        dc.SelectObject(PageFont(dc, 12, face));
        CRect line(10, y, 600, y + 30);
        dc.DrawText(std::string(face) + ": The quick brown fox jumps over the lazy dog 0123456789", &line,
                    DT_SINGLELINE | DT_NOCLIP);
        y += 28;
    }
    LOGFONT styled;
    // One Arial description serves as the base. Each pass below sets all four style fields, so
    // nothing carries over from the style before.
    PageFont(dc, 12, "Arial").GetLogFont(&styled);
    const struct {
        const char* text;
        int weight;
        bool italic, underline, strike;
    } styles[] = {{"Bold", FW_BOLD, false, false, false},
                  {"Italic", FW_NORMAL, true, false, false},
                  {"Underlined", FW_NORMAL, false, true, false},
                  {"Struck out", FW_NORMAL, false, false, true}};
    int x = 10;
    for (const auto& s : styles) {
        styled.lfWeight = s.weight;
        styled.lfItalic = s.italic;
        styled.lfUnderline = s.underline;
        styled.lfStrikeOut = s.strike;
        CFont font;
        font.CreateFontIndirect(styled);
        dc.SelectObject(font);
        CRect r(x, y, x + 200, y + 30);
        // Measures without drawing and pulls r.right in to the end of the text, which places both
        // this word and the next one. The 200 units above are only a starting width.
        dc.DrawText(s.text, &r, DT_SINGLELINE | DT_CALCRECT);
        dc.DrawText(s.text, &r, DT_SINGLELINE);
        x = r.right + 30;
    }
    y += 40;

    // Alignment in three boxes, and tabs.
    dc.SelectObject(PageFont(dc, 10, "Arial"));
    const struct {
        unsigned format;
        const char* text;
    } aligned[] = {{DT_LEFT, "Left"}, {DT_CENTER, "Centre"}, {DT_RIGHT, "Right"}};
    for (int i = 0; i < 3; ++i) {
        CRect r(10 + i * 330, y, 320 + i * 330, y + 40);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(r);
        // Done after the frame is drawn, so only the text moves in: the first box is framed from
        // 10 to 320 and its text runs from 18 to 312.
        r.DeflateRect(8, 0);
        dc.DrawText(aligned[i].text, &r, aligned[i].format | DT_VCENTER | DT_SINGLELINE);
    }
    y += 50;
    CRect tabs(10, y, 990, y + 25);
    dc.DrawText("Tabs:\tone\ttwo\tthree", &tabs, DT_EXPANDTABS | DT_SINGLELINE);
    y += 35;

    // Pens: every style, thin and wide.
    const int penStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    const char* penNames[] = {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"};
    for (int i = 0; i < 5; ++i) {
        dc.SelectObject(PageFont(dc, 9, "Arial"));
        CRect label(10, y - 8, 150, y + 12);
        dc.DrawText(penNames[i], &label, DT_SINGLELINE | DT_VCENTER);
        for (const int w : {1, 4}) {
            CPen pen(penStyles[i], w, RGB(0, 0, 0));
            CPen old = dc.SelectObject(pen);
            // Thin lines run from 160 to 560 and wide ones from 580 to 980, side by side in the
            // same row.
            const int x0 = w == 1 ? 160 : 580;
            dc.MoveTo(x0, y);
            dc.LineTo(x0 + 400, y);
            // Takes the pen out of the device before it goes out of scope, and leaves the earlier
            // pen for the table's lines.
            dc.SelectObject(old);
        }
        y += 22;
    }
    y += 10;

    // A table: heading band in gray, lined cells.
    const int top = y, rowHeight = 24, columns = 4, rows = 4;
    dc.SelectStockObject(LTGRAY_BRUSH);
    dc.Rectangle(0, top, 1000, top + rowHeight);
    // The outer frame covers the heading band too, so it has to be hollow or it would paint over
    // the gray.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(0, top, 1000, top + rowHeight * (rows + 1));
    for (int r = 1; r <= rows; ++r) {
        dc.MoveTo(0, top + r * rowHeight);
        dc.LineTo(1000, top + r * rowHeight);
    }
    for (int c = 1; c < columns; ++c) {
        dc.MoveTo(c * 250, top);
        dc.LineTo(c * 250, top + rowHeight * (rows + 1));
    }
    const char* headings[] = {"Channel", "Units", "Minimum", "Maximum"};
    // The array sizes must agree with columns and rows above, since the loops index by those
    // counts.
    const char* cells[][4] = {{"11HEAD0000ACXA", "G", "-3.125", "58.400"},
                              {"11CHST0000ACXA", "G", "-12.500", "41.250"},
                              {"11FEMRLE00FOZA", "N", "-6500.000", "120.000"},
                              {"11NECKUP00FOXA", "N", "-950.000", "1800.500"}};
    for (int c = 0; c < columns; ++c) {
        dc.SelectObject(PageFont(dc, 10, "Arial", true));
        CRect h(c * 250 + 2, top + 2, c * 250 + 248, top + rowHeight - 2);
        dc.DrawText(headings[c], &h, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(PageFont(dc, 10, "Courier New"));
        for (int r = 0; r < rows; ++r) {
            // The extra 1 skips the heading: row 0 runs from top + 26 to top + 46, 2 units clear
            // of the lines on either side.
            CRect cell(c * 250 + 4, top + (r + 1) * rowHeight + 2, c * 250 + 246, top + (r + 2) * rowHeight - 2);
            dc.DrawText(cells[r][c], &cell, (c >= 2 ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
        }
    }
    y = top + rowHeight * (rows + 1) + 20;

    // Shapes: a filled polygon, a polyline, a check box, and a picture stretched over a box.
    dc.SelectStockObject(GRAY_BRUSH);
    CPen black(PS_SOLID, 2, RGB(0, 0, 0));
    dc.SelectObject(black);
    // The points go to every second tip, so the edges cross into a star, and Polygon joins the
    // last point to the first.
    const CPoint star[] = {{100, y}, {125, y + 70}, {30, y + 25}, {170, y + 25}, {75, y + 70}};
    dc.Polygon(star, 5);
    const CPoint wave[] = {{220, y + 40}, {260, y}, {300, y + 70}, {340, y + 10}, {380, y + 50}};
    dc.Polyline(wave, 5);
    // Replaces the gray left from the star, which would otherwise fill the check box.
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(430, y + 20, 455, y + 45);
    dc.MoveTo(430, y + 20);
    dc.LineTo(455, y + 45);
    dc.MoveTo(430, y + 45);
    dc.LineTo(455, y + 20);
    dc.SelectObject(PageFont(dc, 10, "Arial"));
    CRect checkLabel(465, y + 20, 600, y + 45);
    dc.DrawText("Checked", &checkLabel, DT_SINGLELINE | DT_VCENTER);

    std::vector<std::uint32_t> pixels;
    // Each pixel is an index into the four colours: the low bit makes a checkerboard of 4-pixel
    // squares, and 2 is added where px > py. So px 0, py 0 gives 1, px 5, py 0 gives 2, and px 8,
    // py 0 gives 3.
    for (int py = 0; py < 16; ++py)
        for (int px = 0; px < 16; ++px)
            pixels.push_back(static_cast<std::uint32_t>(((px / 4 + py / 4) % 2 == 0 ? 1 : 0) + (px > py ? 2 : 0)));
    const std::vector<std::uint32_t> colours = {0x000000, 0xFFFFFF, 0x2050C0, 0xF0C020};
    const auto picture = EncodePackedDib(16, 16, 4, pixels, colours);
    const int bounds[4] = {650, y, 300, 80};
    dc.Escape(SET_BOUNDS, sizeof bounds, bounds, nullptr);
    dc.StretchPackedDib(CRect(650, y, 950, y + 80), picture);

    // Footer.
    dc.SelectObject(PageFont(dc, 12, "Times New Roman"));
    // Both texts share this rectangle, one centred and one at the left. Its place is fixed, so the
    // sections above must end before 960; the shapes now end at 797.
    CRect footer(0, 960, 1000, 1000);
    dc.DrawText("Page: " + std::to_string(pageNumber), &footer, DT_CENTER | DT_SINGLELINE);
    dc.DrawText("Date: 3/7/2017", &footer, DT_LEFT | DT_SINGLELINE);
    dc.SelectObject(previous);
}

} // namespace platform::print::test
