// The pictures of the Belvantis main frame, drawn here: the toolbar's buttons and the bars' background.
#include "DB APP/Belvantis/Artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <cstddef>
#include <iterator>

namespace belvantis {

namespace {

// Paints small pictures in code with QPainter and returns them as images. Each button has its own
// function that draws in a 16 by 16 cell with its origin at the top left, and several share the
// helpers for a sheet and for text lines. ToolbarStrip moves the origin from cell to cell and
// calls these functions in table order. Later shapes cover earlier ones, so the order of the
// drawing calls matters. BarBackground stands apart and paints a vertical fade.
const QColor kOutline(70, 70, 70);
const QColor kPaper(255, 255, 255);
const QColor kBlue(0, 84, 166);
const QColor kGreen(0, 160, 0);

// A sheet with a folded corner at (x, y), w by h.
void Sheet(QPainter& p, int x, int y, int w, int h)
{
    // The half-pixel inset keeps the outline inside the w by h box. For (1, 1), 9 by 11, it runs
    // from 1.5 to 9.5 across and 1.5 to 11.5 down, with the corner cut from (6.5, 1.5) to (9.5,
    // 4.5).
    QPainterPath path;
    path.moveTo(x + 0.5, y + 0.5);
    path.lineTo(x + w - 3.5, y + 0.5);
    path.lineTo(x + w - 0.5, y + 3.5);
    path.lineTo(x + w - 0.5, y + h - 0.5);
    path.lineTo(x + 0.5, y + h - 0.5);
    path.closeSubpath();
    p.setPen(kOutline);
    p.setBrush(kPaper);
    p.drawPath(path);
}

// Draws rows two pixels apart, every second one a pixel shorter to look like ragged text. Copy's
// first call gives rows 4, 6 and 8 from x 3, ending at 7, 6 and 7.
void Lines(QPainter& p, int x, int y, int w, int count, const QColor& colour = QColor(120, 120, 120))
{
    p.setPen(colour);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w - 1 - (i % 2), y + 2 * i);
}

void Open(QPainter& p)
{
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(1.5, 4.5, 12, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
    p.setBrush(QColor(255, 225, 120));
    // The lighter front comes last so that it overlaps the folder's back.
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void Save(QPainter& p)
{
    p.setPen(QColor(20, 40, 90));
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 1.5, 9, 6));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    // fillRect ignores the current pen, so this slot gets no outline.
    p.fillRect(QRectF(9, 11, 2, 3), QColor(40, 80, 160));
}

void Copy(QPainter& p)
{
    Sheet(p, 1, 1, 9, 11);
    Lines(p, 3, 4, 5, 3);
    // The second sheet's paper fill hides the lower right part of the first.
    Sheet(p, 6, 4, 9, 11);
    Lines(p, 8, 7, 5, 4);
}

void Print(QPainter& p)
{
    Sheet(p, 4, 1, 8, 7);
    p.setPen(kOutline);
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(1.5, 7.5, 13, 5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 11.5, 7, 3));
    p.fillRect(QRectF(12, 9, 1, 1), kGreen);
}

void Help(QPainter& p)
{
    p.setPen(kBlue.darker(130));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    // A size in pixels, unlike one in points, does not vary with the screen's resolution.
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRect(1, 1, 15, 15), Qt::AlignCenter, "?");
}

// A sheet listing file names.
void Files(QPainter& p)
{
    Sheet(p, 2, 1, 12, 14);
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRect(4, 4 + 3 * i, 2, 2), kBlue);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(7, 5 + 3 * i, 11 - (i % 2), 5 + 3 * i);
    }
}

// A table of results with coloured value cells, as the grid shows them.
void Results(QPainter& p)
{
    p.setPen(kOutline);
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    p.fillRect(QRect(1, 3, 15, 3), QColor(200, 200, 200));
    const QColor cells[] = {kGreen, QColor(255, 220, 0), kGreen, QColor(220, 40, 40)};
    // The colours fill two columns row by row: i = 0 and 1 land at (8, 7) and (12, 7), i = 2 and 3
    // at (8, 10) and (12, 10).
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(8 + 4 * (i % 2), 7 + 3 * (i / 2), 3, 2), cells[i]);
    p.setPen(QColor(150, 150, 150));
    p.drawLine(7, 3, 7, 13);
    p.drawLine(1, 9, 15, 9);
}

// A sheet with a signal trace.
void Signal(QPainter& p)
{
    Sheet(p, 1, 1, 14, 14);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 1.3));
    QPainterPath trace;
    trace.moveTo(3, 10);
    trace.cubicTo(5, 10, 6, 3, 8, 4);
    trace.cubicTo(10, 5, 10, 12, 13, 9);
    // Sheet leaves the paper brush set, and drawPath would fill the area under the open curve with
    // it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    // Only the curve is smoothed; the straight axis below stays sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 150, 150));
    p.drawLine(3, 12, 13, 12);
}

// A record sheet with labelled fields and a tick.
void Specification(QPainter& p)
{
    Sheet(p, 2, 1, 12, 14);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QColor(120, 120, 120));
        p.drawLine(4, 4 + 3 * i, 6, 4 + 3 * i);
        p.setPen(kBlue);
        p.drawLine(8, 4 + 3 * i, 11, 4 + 3 * i);
    }
    // Drawn after the fields, so the tick lies over the last row.
    p.setPen(QPen(kGreen, 2));
    p.drawLine(9, 12, 10, 13);
    p.drawLine(10, 13, 14, 9);
}

} // namespace

QImage ToolbarStrip()
{
    using Draw = void (*)(QPainter&);
    // A picture's place here fixes its place in the strip: Signal, at index 7, starts at x = 112.
    // Reordering the table changes which button shows which picture.
    const Draw pictures[] = {Open, Save, Copy, Print, Help, Files, Results, Signal, Specification};
    QImage strip(16 * static_cast<int>(std::size(pictures)), 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the pictures do not cover their whole cells.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        // Save and restore keep one picture's pen, brush, font, origin and clip from reaching the
        // next.
        painter.save();
        painter.translate(16 * static_cast<int>(i), 0);
        // Set after the translation, the clip is in the cell's own coordinates and stops a picture
        // from painting over its neighbour.
        painter.setClipRect(0, 0, 16, 16);
        pictures[i](painter);
        painter.restore();
    }
    return strip;
}

QImage BarBackground()
{
    QImage image(8, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fade(0, 0, 0, 40);
    fade.setColorAt(0, QColor(252, 252, 253));
    fade.setColorAt(1, QColor(226, 231, 239));
    // This flat fill has the fade's end colour, so the 24 rows below the fade's 40 join it without
    // a visible edge.
    painter.fillRect(image.rect(), QColor(226, 231, 239));
    painter.fillRect(QRect(0, 0, 8, 40), fade);
    return image;
}

} // namespace belvantis
