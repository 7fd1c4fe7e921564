// The drawing surface over QPainter.
#include "platform/ui/DC.h"

#include "platform/ui/Text.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace platform::ui {

namespace {

// Fills, lines and text go straight to the borrowed painter, while the text colour and the current
// point are kept in the device between calls.
QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

void CDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    m_painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    return previous;
}

void CDC::TextOut(int x, int y, const std::string& text)
{
    m_painter->save();
    m_painter->setPen(ToQColor(m_textColour));
    // drawText takes the baseline, so the ascent is added: with y 10 and an ascent of 12 it draws
    // at 22, and the text's top is at 10.
    m_painter->drawText(x, y + QFontMetrics(m_painter->font()).ascent(), ToQString(text));
    m_painter->restore();
}

void CDC::MoveTo(int x, int y)
{
    m_position = {x, y};
}

void CDC::LineTo(int x, int y)
{
    m_painter->drawLine(m_position.x, m_position.y, x, y);
    m_position = {x, y};
}

} // namespace platform::ui
