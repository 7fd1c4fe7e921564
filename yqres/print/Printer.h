// Device output of one page state: text in a rectangle with a font made from the state, lines and shaded boxes.
#pragma once

#include "yqres/print/PageState.h"

// The font record of a state's text on a device of that vertical resolution:
// the character height the point size at the resolution, bold and the styles
// from the text flags, the state's face.
platform::print::LOGFONT PageLogFont(const CPageState& state, int logPixelsY);
// The DrawText format of a state's text flags.
unsigned PageTextFormat(unsigned textFlags);
// The stock brush of fill flags (NULL_BRUSH for none) and the pen style of line flags for lines and for boxes.
int PageFillBrush(unsigned fillFlags);
int PageLinePenStyle(unsigned lineFlags);
int PageBoxPenStyle(unsigned lineFlags);

// Works on the device the state names and keeps nothing between calls: every
// font, pen and brush it selects is put back, and the device is back in the
// page's mapping after each text operation.
class CPrinter {
public:
    virtual ~CPrinter() = default;

    // Lays the text out in the state's rectangle without drawing; the text's
    // rectangle goes to textRect and its right edge to lastRight.
    virtual void MeasureText(CPageState& state);
    // Draws the text (framed and shaded with PT_FRAMED), then records its
    // rectangle as MeasureText does and fills the metrics record. An empty text
    // draws nothing and changes nothing. A rectangle whose right and bottom are
    // both 0 is first sized to the text.
    virtual void OutputText(CPageState& state);
    // A black line from (left, top) to (right, bottom); the width in page units.
    virtual void OutputLine(CPageState& state, int penWidth);
    // The state's rectangle as a polygon filled with the fill flags' shade.
    virtual void OutputBox(CPageState& state, int penWidth);

private:
    void LayOut(CPageState& state, bool draw);
};
