// A device to draw on as drawing code knows it: mapping modes, selected pens, brushes and fonts, text, shapes, pictures and print jobs.
#pragma once

#include "platform/base/Rect.h"
#include "platform/print/DevMode.h"
#include "platform/print/GdiObjects.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QTransform;

namespace platform::print {

struct DOCINFO {
    int cbSize{sizeof(DOCINFO)};
    std::string lpszDocName;
    std::string lpszOutput; // a file for this job; empty: the printer's own
    std::string lpszDatatype;
    unsigned fwType{0};
};

// A device context. It has two sides: the attribute device, which all
// measuring and conversions use (GetDeviceCaps, LPtoDP, text metrics and
// extents, DrawText's layout), and the output, where the drawing lands. They
// are the same device except in a print preview, which measures on the printer
// and draws the printer's pixels shrunk onto the screen, so that a page
// previews exactly as it prints.
//
// Coordinates are logical units mapped to device pixels by the mapping mode,
// rounded to the nearest pixel as Windows rounds (halves away from zero).
// Drawing calls answer false (or 0) when there is nothing to draw on, such as a
// printer between pages; nothing is thrown. Texts are Windows-1252. A device
// belongs to the thread that draws on it.
//
// Text is drawn over what is there (TRANSPARENT) until SetBkMode(OPAQUE).
// The device's own font, selected until another is, is Courier New of 12
// points at the device's resolution, whatever the mapping.
class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // Set on printers and previews.
    bool m_bPrinting{false};
    bool IsPrinting() const { return m_bPrinting; }

    int GetDeviceCaps(int index) const;
    const CDeviceCaps& GetCaps() const { return m_caps; }

    // Mapping. MM_TEXT: one unit a pixel. MM_ANISOTROPIC and MM_ISOTROPIC take
    // the window and viewport extents (the isotropic mode shrinks the viewport
    // so that units are square); the metric and English modes count up from the
    // bottom in their fixed units. Extents of 0 are refused.
    int GetMapMode() const;
    int SetMapMode(int mode); // answers the previous mode, 0 for an unknown one
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CSize GetWindowExt() const;
    CSize SetWindowExt(int cx, int cy);
    CPoint GetViewportOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CSize GetViewportExt() const;
    CSize SetViewportExt(int cx, int cy);
    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void LPtoDP(CSize* size) const; // lengths: no origins, no sign
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;
    void DPtoLP(CSize* size) const;

    // The whole drawing state: mapping, selected objects, colours, modes, clip
    // and current position. SaveDC answers the level (1 for the first), 0 on
    // failure; RestoreDC takes a level, or -1 for the last one saved.
    int SaveDC();
    bool RestoreDC(int saved);

    // Each answers what was selected before; selecting an object that was
    // never made changes nothing and answers an empty object.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    CGdiObject SelectObject(const CGdiObject& object);
    CGdiObject SelectStockObject(int index);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const;

    // Clipping to a rectangle of logical units. Region answers: 0 error, 1 none left, 2 a rectangle.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect& rect) { return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom); }
    int SelectClipRgn(std::nullptr_t); // no clipping
    int GetClipBox(CRect* rect) const; // logical units; the printable area without a clip

    // Text, measured on the attribute device in logical units.
    bool GetTextMetrics(TEXTMETRIC* metrics) const;
    CSize GetTextExtent(std::string_view text) const;
    CSize GetOutputTextExtent(std::string_view text) const { return GetTextExtent(text); }
    // Lays the text out in the rectangle by the DT_ format and draws it;
    // answers the height of the text in logical units. With DT_CALCRECT nothing
    // is drawn: the rectangle becomes the text's own (its left and top kept, as
    // wide as the widest line, as high as the lines) and the answer its height.
    // Lines break at line ends unless DT_SINGLELINE, and with DT_WORDBREAK
    // between words (a word wider than the rectangle stands on a line of its
    // own); DT_VCENTER and DT_BOTTOM place a single line. Tabs stop every eight
    // average characters with DT_EXPANDTABS and are blanks without it; "&" is
    // always drawn as it is. The text is clipped to the rectangle unless DT_NOCLIP.
    int DrawText(std::string_view text, CRect* rect, unsigned format);
    bool TextOut(int x, int y, std::string_view text);
    bool ExtTextOut(int x, int y, unsigned options, const CRect* rect, std::string_view text);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    bool LineTo(int x, int y);
    bool LineTo(CPoint point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    bool Polyline(const CPoint* points, int count);
    // Filled with the brush (alternate filling), outlined with the pen.
    bool Polygon(const CPoint* points, int count);
    // The right and bottom edges lie outside, as Windows draws them.
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    int FillRect(const CRect& rect, const CBrush* brush);
    void FillSolidRect(const CRect& rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) { FillSolidRect(CRect(x, y, x + cx, y + cy), colour); }

    // A picture's source rectangle (pixels, y counted from its bottom row for a
    // picture stored from the bottom) stretched over the destination (logical
    // units). `info` holds the 40-byte header and the colour table, `bits` the
    // rows; both are checked against the header's sizes, and a picture that
    // does not fit its bytes draws nothing. Only DIB_RGB_COLORS and SRCCOPY.
    // Answers the number of source rows drawn, 0 on failure.
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, std::span<const std::uint8_t> bits, std::span<const std::uint8_t> info,
                      unsigned usage, unsigned rop);
    // A packed picture (header, colour table and rows in one block) stretched whole over the rectangle.
    int StretchPackedDib(const CRect& dest, std::span<const std::uint8_t> packed);

    // Paints with Qt in the device's pixels (the attribute device's: a preview
    // shrinks them), for what the calls above do not draw, such as rich text or
    // a chart. The painter comes clipped as the device is, its state put back
    // afterwards. Answers false when nothing can be drawn now.
    bool PaintPixels(const std::function<void(QPainter&)>& paint);

    // Printer escapes: SET_BOUNDS is accepted and has no effect (answers 1);
    // QUERYESCSUPPORT answers 1 for SET_BOUNDS and itself; anything else 0.
    int Escape(int escape, int inputSize, const void* input, void* output);

    // Print jobs, on printer devices: answers above 0 are success (StartDoc
    // answers the job's number), SP_ERROR otherwise; other devices answer
    // SP_ERROR. EndDoc writes the job's file (a failed write is SP_ERROR, with
    // the cause in GetPrintError); AbortDoc writes nothing.
    int StartDoc(const DOCINFO* info);
    int StartDoc(std::string_view documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    // New settings for the pages that follow (orientation, paper); not inside a page.
    bool ResetDC(const DEVMODE& mode);
    const std::string& GetPrintError() const { return m_printError; }

protected:
    explicit CDC(const CDeviceCaps& caps);

    // The output's painter; nullptr when nothing can be drawn now.
    virtual QPainter* OutputPainter() = 0;
    // What takes device pixels to the painter's coordinates.
    virtual QTransform OutputTransform() const;
    virtual int DoStartDoc(const DOCINFO& info);
    virtual int DoStartPage();
    virtual int DoEndPage();
    virtual int DoEndDoc();
    virtual int DoAbortDoc();
    virtual bool DoResetDC(const DEVMODE& mode);
    void SetCaps(const CDeviceCaps& caps) { m_caps = caps; }
    void SetPrintError(std::string text) { m_printError = std::move(text); }

private:
    struct State;
    struct Realised;
    class CDrawing;

    // Logical units to device pixels on one axis, and lengths.
    int XtoDP(int x) const;
    int YtoDP(int y) const;
    CPoint ToDP(CPoint p) const;
    CRect ToDP(const CRect& r) const; // normalised
    int LengthXtoDP(int length) const;
    int LengthYtoDP(int length) const;
    int LengthXtoLP(int length) const;
    int LengthYtoLP(int length) const;
    void FixIsotropic();
    const Realised& Font() const; // the selected font at its device size

    CDeviceCaps m_caps;
    std::unique_ptr<State> m_state;
    std::vector<State> m_saved;
    mutable std::vector<std::unique_ptr<Realised>> m_fonts; // fonts realised at a device size, newest last
    std::string m_printError;
};

// The logical font of the device's own font for a device of that resolution.
LOGFONT DeviceDefaultFont(int logPixelsY);

// a × b / c rounded to the nearest integer, halves away from zero; -1 when c is
// 0 or the result does not fit an int (as the system's MulDiv answers).
int MulDiv(int a, int b, int c);

} // namespace platform::print
