// Device contexts: mapping, saved states, selected objects, lines, shapes, pictures, escapes and the order of print-job calls.
#include "platform/print/DC.h"

#include "platform/base/PackedDib.h"
#include "platform/print/DCState.h"

#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace platform::print {

namespace {

// v × b / c rounded to the nearest integer, halves away from zero, held to the range of int.
int Scale(std::int64_t v, int b, int c)
{
    // A zero divisor gives 0 here, whereas MulDiv below answers -1, so a degenerate extent
    // collapses coordinates onto the origin instead of dividing by zero.
    if (c == 0)
        return 0;
    std::int64_t num = v * b;
    std::int64_t den = c;
    // The rounding below needs a positive denominator, so a negative one hands its sign to the
    // numerator first.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Adding half the divisor before an integer division rounds to nearest, and doubling both
    // sides keeps that half exact for odd divisors. Negative values are rounded as positives and
    // negated, because integer division truncates towards zero: 5 × 1 / 2 gives (10 + 2) / 4 = 3,
    // and -5 × 1 / 2 gives -3.
    const std::int64_t q = num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
    return static_cast<int>(std::clamp<std::int64_t>(q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The dashes of the pen styles in pixels of a 96-pixel-an-inch screen, on and off in turn.
std::vector<double> DashPattern(int style)
{
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    // An empty list means a solid line to MakeQPen, so a style without an entry here draws solid.
    default:
        return {};
    }
}

} // namespace

// Works on absolute values and puts the sign back at the end, so halves round away from zero on
// both sides. A result of -1 is ambiguous: it is also the right answer to, say, MulDiv(-1, 1, 1).
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t num = static_cast<std::int64_t>(a) * b;
    const std::int64_t den = c;
    const std::int64_t absNum = num < 0 ? -num : num;
    const std::int64_t absDen = den < 0 ? -den : den;
    std::int64_t q = (2 * absNum + absDen) / (2 * absDen);
    if ((num < 0) != (den < 0))
        q = -q;
    // The range is checked while the quotient still has 64 bits, since after the cast an overflow
    // could no longer be seen.
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(q);
}

// Starts with a pen, a brush and a font already selected. The line and shape calls dereference the
// pen's GetSpec() without a null check, so a created pen has to be selected at all times; the
// SelectObject overloads keep it so by turning away objects that were not created.
CDC::CDC(const CDeviceCaps& caps) : m_caps(caps), m_state(std::make_unique<State>())
{
    m_state->pen.CreateStockObject(BLACK_PEN);
    m_state->brush.CreateStockObject(WHITE_BRUSH);
    m_state->font.CreateStockObject(DEVICE_DEFAULT_FONT);
}

// Defined here and not in the header because State and Realised are only declared there, and
// destroying the unique_ptr members needs the complete types.
CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case TECHNOLOGY:
        return m_caps.technology;
    case HORZSIZE:
        // Millimetres from pixels: 25.4 / dpi, with both sides multiplied by ten to stay in
        // integers. 4800 pixels at 600 dpi give 4800 × 254 / 6000 = 203.2, answered as 203.
        return MulDiv(m_caps.horzRes, 254, m_caps.logPixelsX * 10);
    case VERTSIZE:
        return MulDiv(m_caps.vertRes, 254, m_caps.logPixelsY * 10);
    case HORZRES:
        return m_caps.horzRes;
    case VERTRES:
        return m_caps.vertRes;
    case BITSPIXEL:
        return 24;
    case PLANES:
        return 1;
    case NUMCOLORS:
        // Windows also answers -1 for devices with more than 8 bits a pixel, where a count of
        // colours has no use.
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
        return m_caps.logPixelsX;
    case LOGPIXELSY:
        return m_caps.logPixelsY;
    case PHYSICALWIDTH:
        return m_caps.physicalWidth;
    case PHYSICALHEIGHT:
        return m_caps.physicalHeight;
    case PHYSICALOFFSETX:
        return m_caps.physicalOffsetX;
    case PHYSICALOFFSETY:
        return m_caps.physicalOffsetY;
    default:
        return 0;
    }
}

// ---- mapping

int CDC::GetMapMode() const
{
    return m_state->mapMode;
}

// Switching the mode replaces the extents for MM_TEXT and the fixed modes but leaves both origins
// as they are. An unknown mode returns before anything is stored, so the old mapping stays whole.
int CDC::SetMapMode(int mode)
{
    State& s = *m_state;
    const int previous = s.mapMode;
    // Units an inch of the fixed modes, which count upwards.
    int perInch = 0;
    switch (mode) {
    case MM_TEXT:
        s.windowExt = s.viewportExt = CSize(1, 1);
        break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        // The two free modes carry on with the extents of the previous mode until the caller sets
        // others.
        break;
    case MM_LOMETRIC:
        perInch = 254;
        break;
    case MM_HIMETRIC:
        perInch = 2540;
        break;
    case MM_LOENGLISH:
        perInch = 100;
        break;
    case MM_HIENGLISH:
        perInch = 1000;
        break;
    case MM_TWIPS:
        perInch = 1440;
        break;
    default:
        return 0;
    }
    if (perInch != 0) {
        s.windowExt = CSize(perInch, perInch);
        // One inch of logical units maps to one inch of pixels. The negative y extent makes y grow
        // upwards: in MM_LOMETRIC at 600 dpi, a y of 254 lies 600 pixels above the viewport
        // origin, so drawing below the origin takes negative y values.
        s.viewportExt = CSize(m_caps.logPixelsX, -m_caps.logPixelsY);
    }
    s.mapMode = mode;
    // Runs after the mode and extents are stored, as it works on the state itself.
    if (mode == MM_ISOTROPIC)
        FixIsotropic();
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    return m_state->windowOrg;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint previous = m_state->windowOrg;
    m_state->windowOrg = CPoint(x, y);
    return previous;
}

CSize CDC::GetWindowExt() const
{
    return m_state->windowExt;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize previous = m_state->windowExt;
    const int mode = m_state->mapMode;
    // Outside the two free modes, or with a 0 in either direction, the call changes nothing. The
    // answer is the previous extent either way, so a caller has to read the extent back to learn
    // whether it was taken. Refusing 0 also protects the divisions by the window extent in
    // FixIsotropic.
    if ((mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        m_state->windowExt = CSize(cx, cy);
        if (mode == MM_ISOTROPIC)
            FixIsotropic();
    }
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    return m_state->viewportOrg;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint previous = m_state->viewportOrg;
    m_state->viewportOrg = CPoint(x, y);
    return previous;
}

CSize CDC::GetViewportExt() const
{
    return m_state->viewportExt;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize previous = m_state->viewportExt;
    const int mode = m_state->mapMode;
    // In the isotropic mode the extent is stored already shrunk and the requested one is not kept.
    // Set the window extent first and the viewport extent second; in the other order the viewport
    // is fitted to the old window and the lost size does not come back.
    if ((mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        m_state->viewportExt = CSize(cx, cy);
        if (mode == MM_ISOTROPIC)
            FixIsotropic();
    }
    return previous;
}

// Square units: the viewport extent of the axis that would get the larger
// units shrinks, keeping its sign, measured in pixels of the device's resolution.
void CDC::FixIsotropic()
{
    // The units are compared as physical lengths, pixels a unit divided by dpi, so they come out
    // square even where the two resolutions differ. With 600 × 300 dpi, a window of 1000 × 1000
    // and a viewport of 1200 × 1200, x has 0.002 inch a unit and y 0.004; cy becomes 0.002 × 300 ×
    // 1000 = 600, and both axes span two inches.
    State& s = *m_state;
    const double unitX = std::abs(static_cast<double>(s.viewportExt.cx) / s.windowExt.cx) / m_caps.logPixelsX;
    const double unitY = std::abs(static_cast<double>(s.viewportExt.cy) / s.windowExt.cy) / m_caps.logPixelsY;
    if (unitX > unitY) {
        const int cx = static_cast<int>(std::lround(unitY * m_caps.logPixelsX * std::abs(s.windowExt.cx)));
        s.viewportExt.cx = (s.viewportExt.cx < 0) != (s.windowExt.cx < 0) ? -cx : cx;
    } else if (unitY > unitX) {
        const int cy = static_cast<int>(std::lround(unitX * m_caps.logPixelsY * std::abs(s.windowExt.cy)));
        s.viewportExt.cy = (s.viewportExt.cy < 0) != (s.windowExt.cy < 0) ? -cy : cy;
    }
    // Rounding can bring a tiny extent down to 0. It is lifted to 1 because the device-to-logical
    // conversions divide by the viewport extent.
    if (s.viewportExt.cx == 0)
        s.viewportExt.cx = 1;
    if (s.viewportExt.cy == 0)
        s.viewportExt.cy = 1;
}

// The window origin is subtracted in 64 bits, since the difference of two ints may not fit an int.
// With a window extent of 1440 and a viewport extent of 600, x = 720 lands 300 pixels from the
// viewport origin when the window origin is 0.
int CDC::XtoDP(int x) const
{
    const State& s = *m_state;
    return s.viewportOrg.x + Scale(static_cast<std::int64_t>(x) - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx);
}

int CDC::YtoDP(int y) const
{
    const State& s = *m_state;
    return s.viewportOrg.y + Scale(static_cast<std::int64_t>(y) - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy);
}

CPoint CDC::ToDP(CPoint p) const
{
    return CPoint(XtoDP(p.x), YtoDP(p.y));
}

CRect CDC::ToDP(const CRect& r) const
{
    CRect d(XtoDP(r.left), YtoDP(r.top), XtoDP(r.right), YtoDP(r.bottom));
    // With y counting upwards, or with mirrored extents, the converted top ends up below the
    // bottom. The drawing and clipping calls rely on getting an ordered rectangle from here.
    d.NormalizeRect();
    return d;
}

// Lengths ignore the origins and the direction of the axes, so a pen width stays positive under a
// mapping that counts upwards.
int CDC::LengthXtoDP(int length) const
{
    return std::abs(Scale(length, std::abs(m_state->viewportExt.cx), std::abs(m_state->windowExt.cx)));
}

int CDC::LengthYtoDP(int length) const
{
    return std::abs(Scale(length, std::abs(m_state->viewportExt.cy), std::abs(m_state->windowExt.cy)));
}

int CDC::LengthXtoLP(int length) const
{
    return std::abs(Scale(length, std::abs(m_state->windowExt.cx), std::abs(m_state->viewportExt.cx)));
}

int CDC::LengthYtoLP(int length) const
{
    return std::abs(Scale(length, std::abs(m_state->windowExt.cy), std::abs(m_state->viewportExt.cy)));
}

void CDC::LPtoDP(CPoint* points, int count) const
{
    for (int i = 0; points != nullptr && i < count; ++i)
        points[i] = ToDP(points[i]);
}

void CDC::LPtoDP(CRect* rect) const
{
    // The corners are converted without being put in order, unlike in ToDP, so in a mode that
    // counts upwards the result may have its bottom above its top.
    if (rect != nullptr)
        *rect = CRect(XtoDP(rect->left), YtoDP(rect->top), XtoDP(rect->right), YtoDP(rect->bottom));
}

void CDC::LPtoDP(CSize* size) const
{
    // The signs of the extents are dropped but the size keeps its own: a negative cx stays
    // negative.
    if (size != nullptr)
        *size = CSize(Scale(size->cx, std::abs(m_state->viewportExt.cx), std::abs(m_state->windowExt.cx)),
                      Scale(size->cy, std::abs(m_state->viewportExt.cy), std::abs(m_state->windowExt.cy)));
}

// The inverse of ToDP, with origins and extents trading places. Both ways round to whole units, so
// a round trip need not return the starting value: with 1440 units to 600 pixels, logical 1
// becomes pixel 0 and comes back as 0.
void CDC::DPtoLP(CPoint* points, int count) const
{
    const State& s = *m_state;
    for (int i = 0; points != nullptr && i < count; ++i)
        points[i] = CPoint(s.windowOrg.x + Scale(static_cast<std::int64_t>(points[i].x) - s.viewportOrg.x,
                                                 s.windowExt.cx, s.viewportExt.cx),
                           s.windowOrg.y + Scale(static_cast<std::int64_t>(points[i].y) - s.viewportOrg.y,
                                                 s.windowExt.cy, s.viewportExt.cy));
}

void CDC::DPtoLP(CRect* rect) const
{
    if (rect == nullptr)
        return;
    CPoint corners[2] = {rect->TopLeft(), rect->BottomRight()};
    DPtoLP(corners, 2);
    *rect = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

void CDC::DPtoLP(CSize* size) const
{
    if (size != nullptr)
        *size = CSize(Scale(size->cx, std::abs(m_state->windowExt.cx), std::abs(m_state->viewportExt.cx)),
                      Scale(size->cy, std::abs(m_state->windowExt.cy), std::abs(m_state->viewportExt.cy)));
}

// ---- saved states

int CDC::SaveDC()
{
    // The state is copied whole, so later changes do not touch the saved level. The device
    // capabilities and the print error are members of the context itself and are not saved with
    // it.
    m_saved.push_back(*m_state);
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int saved)
{
    const int levels = static_cast<int>(m_saved.size());
    // Negative numbers count back from the newest level: with three saved, -1 gives 3 - 1 + 1 = 3
    // and -3 gives 1. A 0 falls outside the range below and is refused.
    const int level = saved < 0 ? levels + saved + 1 : saved;
    if (level < 1 || level > levels)
        return false;
    *m_state = m_saved[level - 1];
    // Drops the restored level together with those saved after it, so restoring level 1 of 3
    // empties the stack and the same number cannot be restored twice. The state has to be copied
    // out before this.
    m_saved.resize(level - 1);
    return true;
}

// ---- objects, colours and modes

CPen CDC::SelectObject(const CPen& pen)
{
    // An empty answer therefore means that nothing was selected and the previous pen is still in
    // use.
    if (!pen.IsCreated())
        return CPen();
    return std::exchange(m_state->pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    if (!brush.IsCreated())
        return CBrush();
    return std::exchange(m_state->brush, brush);
}

CFont CDC::SelectObject(const CFont& font)
{
    if (!font.IsCreated())
        return CFont();
    return std::exchange(m_state->font, font);
}

// Finds out which kind of object it holds and passes it to the overload for that kind; an object
// holding none of the three changes nothing.
CGdiObject CDC::SelectObject(const CGdiObject& object)
{
    if (const CPen* pen = object.GetPen())
        return SelectObject(*pen);
    if (const CBrush* brush = object.GetBrush())
        return SelectObject(*brush);
    if (const CFont* font = object.GetFont())
        return SelectObject(*font);
    return {};
}

// Stock indices share one number range, so the index is offered to a pen, a brush and a font in
// turn, and the first that accepts it is selected.
CGdiObject CDC::SelectStockObject(int index)
{
    CPen pen;
    if (pen.CreateStockObject(index))
        return SelectObject(pen);
    CBrush brush;
    if (brush.CreateStockObject(index))
        return SelectObject(brush);
    CFont font;
    if (font.CreateStockObject(index))
        return SelectObject(font);
    return {};
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    // The top byte of a COLORREF can hold palette flags; masking it leaves the plain red, green
    // and blue, which GetTextColor then answers.
    return std::exchange(m_state->textColour, colour & 0xFFFFFF);
}

COLORREF CDC::GetTextColor() const
{
    return m_state->textColour;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(m_state->bkColour, colour & 0xFFFFFF);
}

COLORREF CDC::GetBkColor() const
{
    return m_state->bkColour;
}

int CDC::SetBkMode(int mode)
{
    // An unknown mode leaves the current one in place, and its answer of 0 cannot be confused with
    // either valid mode.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_state->bkMode, mode);
}

int CDC::GetBkMode() const
{
    return m_state->bkMode;
}

unsigned CDC::SetTextAlign(unsigned align)
{
    return std::exchange(m_state->textAlign, align);
}

unsigned CDC::GetTextAlign() const
{
    return m_state->textAlign;
}

// ---- clipping

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // The clip is kept in device pixels, so a later change of mapping does not move it. The first
    // rectangle is taken as it is, and later ones can only make it smaller until SelectClipRgn
    // lifts it.
    State& s = *m_state;
    const CRect d = ToDP(CRect(left, top, right, bottom));
    if (s.clipped)
        s.clip.IntersectRect(s.clip, d);
    else
        s.clip = d.IsRectEmpty() ? CRect() : d;
    // An empty clip still counts as a clip. This flag is what tells "nothing left to draw in" from
    // "no clipping".
    s.clipped = true;
    return s.clip.IsRectEmpty() ? 1 : 2;
}

int CDC::SelectClipRgn(std::nullptr_t)
{
    // The old rectangle stays in the state but is not read while the flag is off; the next
    // IntersectClipRect overwrites it.
    m_state->clipped = false;
    return 2;
}

int CDC::GetClipBox(CRect* rect) const
{
    if (rect == nullptr)
        return 0;
    const State& s = *m_state;
    *rect = s.clipped ? s.clip : CRect(0, 0, m_caps.horzRes, m_caps.vertRes);
    // Emptiness is judged in pixels, before the conversion. Afterwards a rectangle could look
    // empty because y counts upwards, or because it rounds away: one pixel at 600 dpi is 0.17
    // units in MM_LOENGLISH and may become 0 wide.
    const bool empty = rect->IsRectEmpty();
    DPtoLP(rect);
    rect->NormalizeRect();
    return empty ? 1 : 2;
}

// ---- lines and shapes

namespace {

// The device's pen: its width in pixels (at least one), dashes that keep their
// look at any resolution and width.
QPen MakeQPen(const PenSpec& spec, int widthPixels, int logPixelsX)
{
    if (spec.style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(spec.colour));
    // A pen of width 0, or one thinner than a pixel after mapping, still draws a line one pixel
    // wide.
    const int width = std::max(1, widthPixels);
    pen.setWidth(width);
    const std::vector<double> dashes = DashPattern(spec.style);
    if (dashes.empty()) {
        pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
        return pen;
    }
    // The dash unit grows with the resolution or with the pen, whichever is larger. Qt measures
    // dash patterns in pen widths, hence the division by the width below. PS_DOT at 600 dpi with a
    // 1-pixel pen has a unit of 6.25 and dashes of 18.75 pixels; with a 10-pixel pen it has dashes
    // of 3 widths, or 30 pixels.
    const double unit = std::max({1.0, logPixelsX / 96.0, static_cast<double>(width)});
    QList<qreal> pattern;
    for (const double d : dashes)
        pattern.append(d * unit / width);
    // Round caps would lengthen the dashes and eat into the gaps, so dashed pens take flat ones
    // even when thick.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setDashPattern(pattern);
    return pen;
}

QBrush MakeQBrush(const CBrush& brush)
{
    const BrushSpec* spec = brush.GetSpec();
    // A hollow brush and one without a spec both become NoBrush, which the fill calls test for to
    // skip painting.
    if (spec == nullptr || spec->hollow)
        return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(spec->colour));
}

} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    // The position is held in logical units and converted when a line is drawn, so changing the
    // mapping between MoveTo and LineTo moves the line's start on the device.
    return std::exchange(m_state->position, CPoint(x, y));
}

CPoint CDC::GetCurrentPosition() const
{
    return m_state->position;
}

bool CDC::LineTo(int x, int y)
{
    const CPoint from = ToDP(m_state->position);
    const CPoint to = ToDP(CPoint(x, y));
    // The position moves on before the check for an output, so it follows the caller's path even
    // while there is nothing to draw on. The start point has to be converted before this line.
    m_state->position = CPoint(x, y);
    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return false;
    const PenSpec* pen = m_state->pen.GetSpec();
    drawing->setPen(MakeQPen(*pen, LengthXtoDP(pen->width), m_caps.logPixelsX));
    drawing->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    return true;
}

bool CDC::Polyline(const CPoint* points, int count)
{
    // Draws from its own points alone; the current position is neither used nor moved.
    if (points == nullptr || count < 2)
        return false;
    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return false;
    QPolygon polygon;
    for (int i = 0; i < count; ++i) {
        const CPoint d = ToDP(points[i]);
        polygon << QPoint(d.x, d.y);
    }
    const PenSpec* pen = m_state->pen.GetSpec();
    drawing->setPen(MakeQPen(*pen, LengthXtoDP(pen->width), m_caps.logPixelsX));
    drawing->drawPolyline(polygon);
    return true;
}

bool CDC::Polygon(const CPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return false;
    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return false;
    QPolygon polygon;
    for (int i = 0; i < count; ++i) {
        const CPoint d = ToDP(points[i]);
        polygon << QPoint(d.x, d.y);
    }
    const PenSpec* pen = m_state->pen.GetSpec();
    drawing->setPen(MakeQPen(*pen, LengthXtoDP(pen->width), m_caps.logPixelsX));
    drawing->setBrush(MakeQBrush(m_state->brush));
    // Qt closes the outline from the last point to the first, so callers need not repeat the first
    // point.
    drawing->drawPolygon(polygon, Qt::OddEvenFill);
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    const CRect d = ToDP(CRect(left, top, right, bottom));
    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return false;
    const QBrush brush = MakeQBrush(m_state->brush);
    // The fill comes first so that the outline lies on top of it. A rectangle from 0 to 10 fills
    // pixels 0 to 9, and its outline runs through pixels 0 and 9.
    if (brush.style() != Qt::NoBrush && !d.IsRectEmpty())
        drawing->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), brush);
    const PenSpec* pen = m_state->pen.GetSpec();
    if (pen->style != PS_NULL && d.Width() > 0 && d.Height() > 0) {
        // The outline runs along the last pixels inside, as the right and bottom edges lie outside.
        QPolygon outline;
        outline << QPoint(d.left, d.top) << QPoint(d.right - 1, d.top) << QPoint(d.right - 1, d.bottom - 1)
                << QPoint(d.left, d.bottom - 1);
        drawing->setPen(MakeQPen(*pen, LengthXtoDP(pen->width), m_caps.logPixelsX));
        drawing->setBrush(Qt::NoBrush);
        drawing->drawPolygon(outline);
    }
    return true;
}

int CDC::FillRect(const CRect& rect, const CBrush* brush)
{
    if (brush == nullptr || !brush->IsCreated())
        return 0;
    const CRect d = ToDP(rect);
    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return 0;
    const QBrush b = MakeQBrush(*brush);
    // A hollow brush or an empty rectangle paints nothing and still counts as success; 0 is kept
    // for a missing brush or a missing output.
    if (b.style() != Qt::NoBrush && !d.IsRectEmpty())
        drawing->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), b);
    return 1;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    // The brush is passed along without being selected, so the selected brush and the background
    // colour stay as they were.
    const CBrush brush(colour);
    FillRect(rect, &brush);
}

// ---- pictures and escapes

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, std::span<const std::uint8_t> bits, std::span<const std::uint8_t> info,
                       unsigned usage, unsigned rop)
{
    if (usage != DIB_RGB_COLORS || rop != SRCCOPY)
        return 0;
    try {
        const CDibView dib(info, bits);
        // The sums are taken in 64 bits so that a large offset plus a large size cannot wrap round
        // and pass the test. A source reaching outside the picture is refused whole, not cut down
        // to fit.
        if (srcWidth <= 0 || srcHeight <= 0 || xSrc < 0 || ySrc < 0 ||
            static_cast<std::int64_t>(xSrc) + srcWidth > dib.GetWidth() ||
            static_cast<std::int64_t>(ySrc) + srcHeight > dib.GetHeight())
            return 0;
        // The source's y counts from the bottom row of a picture stored from the bottom.
        const int firstRow = dib.IsTopDown() ? ySrc : dib.GetHeight() - ySrc - srcHeight;
        QImage image(srcWidth, srcHeight, QImage::Format_RGB32);
        std::vector<std::uint32_t> row(static_cast<std::size_t>(dib.GetWidth()));
        // A whole row is decoded into the buffer and the wanted columns are copied from it.
        // Decoding finishes before anything is drawn, so a CDibError on the way leaves no partial
        // picture on the device.
        for (int r = 0; r < srcHeight; ++r) {
            dib.DecodeRow(firstRow + r, row.data());
            auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(r));
            std::copy_n(row.begin() + xSrc, srcWidth, line);
        }
        // Both corners are converted, not the corner and a length, so pictures that share a
        // logical edge also share the device edge, with no gap from rounding. The corners stay
        // unordered because their order tells whether to mirror.
        const CPoint a = ToDP(CPoint(xDest, yDest));
        const CPoint b = ToDP(CPoint(xDest + destWidth, yDest + destHeight));
        if (a.x == b.x || a.y == b.y)
            return 0;
        // A negative destination size mirrors the picture, and so does an axis that runs the other
        // way. In MM_LOMETRIC a positive height puts the second corner above the first, so the
        // picture is flipped top to bottom; pass a negative height to keep it upright.
        if ((b.x < a.x) || (b.y < a.y))
            image = image.mirrored(b.x < a.x, b.y < a.y);
        CDrawing drawing(*this, *m_state);
        if (!drawing)
            return 0;
        drawing->drawImage(QRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)),
                           image);
        return srcHeight;
    } catch (const CDibError&) {
        return 0;
    }
}

int CDC::StretchPackedDib(const CRect& dest, std::span<const std::uint8_t> packed)
{
    try {
        const CDibView dib = CDibView::FromPacked(packed);
        // GetInfoSize marks where the header and colour table end and the rows begin, which splits
        // the block into the two spans StretchDIBits takes. Width and height come from the
        // rectangle as given, so one with its edges reversed mirrors the picture.
        return StretchDIBits(dest.left, dest.top, dest.Width(), dest.Height(), 0, 0, dib.GetWidth(), dib.GetHeight(),
                             packed.subspan(dib.GetInfoSize()), packed.first(dib.GetInfoSize()), DIB_RGB_COLORS,
                             SRCCOPY);
    } catch (const CDibError&) {
        return 0;
    }
}

bool CDC::PaintPixels(const std::function<void(QPainter&)>& paint)
{
    CDrawing drawing(*this, *m_state);
    // An empty function is caught here, since calling an empty std::function throws.
    if (!drawing || !paint)
        return false;
    paint(*drawing);
    return true;
}

int CDC::Escape(int escape, int inputSize, const void* input, void* /*output*/)
{
    switch (escape) {
    case SET_BOUNDS:
        // Bounds of what follows: a printer of this layer needs none.
        return 1;
    case QUERYESCSUPPORT: {
        // The size is checked before the input is read as an int, so a short or absent buffer
        // answers "not supported".
        if (input == nullptr || inputSize < static_cast<int>(sizeof(int)))
            return 0;
        const int asked = *static_cast<const int*>(input);
        return asked == SET_BOUNDS || asked == QUERYESCSUPPORT ? 1 : 0;
    }
    default:
        return 0;
    }
}

// ---- print jobs

int CDC::StartDoc(const DOCINFO* info)
{
    // The public job calls pass straight to the virtual Do… methods, and the null check here lets
    // DoStartDoc take a reference. No order of calls is checked at this level; that is left to the
    // overrides.
    if (info == nullptr)
        return SP_ERROR;
    return DoStartDoc(*info);
}

int CDC::StartDoc(std::string_view documentName)
{
    DOCINFO info;
    // The other fields keep their defaults, so the output name stays empty and the job goes to the
    // printer's own destination.
    info.lpszDocName = std::string(documentName);
    return StartDoc(&info);
}

int CDC::StartPage()
{
    return DoStartPage();
}

int CDC::EndPage()
{
    return DoEndPage();
}

int CDC::EndDoc()
{
    return DoEndDoc();
}

int CDC::AbortDoc()
{
    return DoAbortDoc();
}

bool CDC::ResetDC(const DEVMODE& mode)
{
    return DoResetDC(mode);
}

QTransform CDC::OutputTransform() const
{
    // The identity: device pixels are the painter's coordinates. A device whose output differs in
    // scale or position from the one it measures on has to override this.
    return QTransform();
}

// The defaults from here on refuse every job call, so a device without print jobs need not
// override them, while a printer has to supply its own.
int CDC::DoStartDoc(const DOCINFO&)
{
    return SP_ERROR;
}

int CDC::DoStartPage()
{
    return SP_ERROR;
}

int CDC::DoEndPage()
{
    return SP_ERROR;
}

int CDC::DoEndDoc()
{
    return SP_ERROR;
}

int CDC::DoAbortDoc()
{
    return SP_ERROR;
}

bool CDC::DoResetDC(const DEVMODE&)
{
    return false;
}

} // namespace platform::print
