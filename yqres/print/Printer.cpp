// Device output of one page state.
#include "yqres/print/Printer.h"

using namespace platform::print;
using platform::CPoint;
using platform::CRect;
using platform::RGB;

LOGFONT PageLogFont(const CPageState& state, int logPixelsY)
{
    LOGFONT lf;
    // A negative height asks for the height of the characters rather than of the whole cell. There
    // are 72 points to the inch, so 12 points at 600 pixels per inch give -100.
    lf.lfHeight = -MulDiv(state.fontSize, logPixelsY, 72);
    lf.lfWeight = (state.textFlags & PT_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (state.textFlags & PT_ITALIC) != 0 ? 1 : 0;
    lf.lfUnderline = (state.textFlags & PT_UNDERLINE) != 0 ? 1 : 0;
    lf.lfStrikeOut = (state.textFlags & PT_STRIKEOUT) != 0 ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    SetFaceName(lf, state.fontName);
    return lf;
}

unsigned PageTextFormat(unsigned textFlags)
{
    // DT_NOPREFIX prints an ampersand as it stands instead of underlining the character after it.
    unsigned format = DT_NOPREFIX;
    // Centring wins when PT_CENTER and PT_RIGHT are both set; with neither the text goes left.
    if ((textFlags & PT_CENTER) != 0)
        format |= DT_CENTER;
    else if ((textFlags & PT_RIGHT) != 0)
        format |= DT_RIGHT;
    else
        format |= DT_LEFT;
    if ((textFlags & PT_VCENTER) != 0)
        format |= DT_VCENTER;
    if ((textFlags & PT_EXPANDTABS) != 0)
        format |= DT_EXPANDTABS;
    if ((textFlags & PT_NOCLIP) != 0)
        format |= DT_NOCLIP;
    format |= (textFlags & PT_SINGLELINE) != 0 ? DT_SINGLELINE : DT_WORDBREAK;
    return format;
}

// The flags are tested in a fixed order and the first match wins: gray and black together give
// gray.
int PageFillBrush(unsigned fillFlags)
{
    if ((fillFlags & FILL_GRAY) != 0)
        return GRAY_BRUSH;
    if ((fillFlags & FILL_LIGHTGRAY) != 0)
        return LTGRAY_BRUSH;
    if ((fillFlags & FILL_DARKGRAY) != 0)
        return DKGRAY_BRUSH;
    if ((fillFlags & FILL_BLACK) != 0)
        return BLACK_BRUSH;
    return NULL_BRUSH;
}

int PageLinePenStyle(unsigned lineFlags)
{
    if ((lineFlags & LINE_DASHED) != 0)
        return PS_DASH;
    if ((lineFlags & LINE_DOTTED) != 0)
        return PS_DOT;
    if ((lineFlags & LINE_DASHDOT) != 0)
        return PS_DASHDOT;
    if ((lineFlags & LINE_DASHDOTDOT) != 0)
        return PS_DASHDOTDOT;
    return PS_SOLID;
}

// Boxes have two broken styles only: LINE_DASHDOT or LINE_DASHDOTDOT alone gives a solid edge,
// unlike in PageLinePenStyle.
int PageBoxPenStyle(unsigned lineFlags)
{
    if ((lineFlags & LINE_DASHED) != 0)
        return PS_DASH;
    if ((lineFlags & LINE_DOTTED) != 0)
        return PS_DOT;
    return PS_SOLID;
}

void CPrinter::MeasureText(CPageState& state)
{
    LayOut(state, false);
}

void CPrinter::OutputText(CPageState& state)
{
    if (state.text.empty())
        return;
    LayOut(state, true);
}

// The text is laid out in device pixels (the device switched to MM_TEXT), so
// that the font's height is exactly the point size at the device's resolution.
void CPrinter::LayOut(CPageState& state, bool draw)
{
    CDC& dc = *state.dc;
    const bool sizeToText = state.right == 0 && state.bottom == 0;
    CRect rect(state.left, state.top, state.right, state.bottom);
    // The conversion needs the page's mapping, so it has to come before the switch to MM_TEXT.
    // Zeros for right and bottom also turn into some device position, which is why a rectangle to
    // be sized is collapsed onto its top left corner afterwards.
    dc.LPtoDP(&rect);
    if (sizeToText)
        rect.right = rect.left, rect.bottom = rect.top;

    // Keeps the page's mapping for RestoreDC below, since everything up to there works in pixels.
    const int saved = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    CFont font;
    font.CreateFontIndirect(PageLogFont(state, dc.GetDeviceCaps(LOGPIXELSY)));
    const CFont previousFont = dc.SelectObject(font);
    unsigned format = PageTextFormat(state.textFlags);
    if (sizeToText) {
        // No width to wrap in: lines break only at their ends, and the rectangle takes the text's size.
        format &= ~DT_WORDBREAK;
        dc.DrawText(state.text, &rect, format | DT_CALCRECT);
    }
    // The final measuring overwrites the rectangle it is given, so it gets a copy and the drawing
    // keeps the real one.
    CRect own = rect;
    if (draw) {
        const bool framed = (state.textFlags & PT_FRAMED) != 0;
        CBrush previousBrush;
        platform::COLORREF previousColour = 0;
        bool white = false;
        if (framed) {
            CBrush shade;
            const int brush = PageFillBrush(state.fillFlags);
            shade.CreateStockObject(brush);
            previousBrush = dc.SelectObject(shade);
            dc.Rectangle(rect);
            // Black text would be lost on the two darkest shades, so it is drawn in white there
            // and the old colour is put back after it.
            white = brush == DKGRAY_BRUSH || brush == BLACK_BRUSH;
            if (white)
                previousColour = dc.SetTextColor(RGB(255, 255, 255));
        }
        dc.DrawText(state.text, &rect, format);
        if (white)
            dc.SetTextColor(previousColour);
        if (framed)
            dc.SelectObject(previousBrush);
    }
    // Measures with the same font and format as the drawing, so this has to happen before the
    // previous font is selected again. When only measuring, this call gives the result.
    dc.DrawText(state.text, &own, format | DT_CALCRECT);
    dc.SelectObject(previousFont);
    if (saved != 0)
        dc.RestoreDC(saved);

    // The mapping has to be restored by now, because the measured pixels are turned back into page
    // units with it.
    dc.DPtoLP(&own);
    state.textRect = own;
    state.lastRight = own.right;
    if (draw && state.metrics != nullptr)
        dc.GetTextMetrics(state.metrics);
}

void CPrinter::OutputLine(CPageState& state, int penWidth)
{
    CDC& dc = *state.dc;
    CPen pen(PageLinePenStyle(state.lineFlags), penWidth, RGB(0, 0, 0));
    const CPen previous = dc.SelectObject(pen);
    const CPoint points[2] = {{state.left, state.top}, {state.right, state.bottom}};
    dc.Polyline(points, 2);
    // The pen is local and ends with this method, so the device must let go of it first.
    dc.SelectObject(previous);
}

void CPrinter::OutputBox(CPageState& state, int penWidth)
{
    CDC& dc = *state.dc;
    CBrush brush;
    brush.CreateStockObject(PageFillBrush(state.fillFlags));
    CPen pen(PageBoxPenStyle(state.lineFlags), penWidth, RGB(0, 0, 0));
    const CBrush previousBrush = dc.SelectObject(brush);
    const CPen previousPen = dc.SelectObject(pen);
    // Four corners are enough, as Polygon joins the last one to the first. With no fill flag the
    // NULL_BRUSH leaves the inside unpainted.
    const CPoint corners[4] = {
        {state.left, state.top}, {state.right, state.top}, {state.right, state.bottom}, {state.left, state.bottom}};
    dc.Polygon(corners, 4);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}
