// The normal cell type and the drawing helpers of every cell type.
#include "platform/grid/UGCellType.h"

#include "platform/grid/UGCtrl.h"
#include "platform/ui/Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace platform::grid {

namespace {

QColor ToQColor(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// DrawText and MeasureText both use this margin; if they differed, a column fitted to its text
// would cut it.
constexpr int kTextMargin = 2;

} // namespace

// The base type handles no clicks, moves or keys, so false leaves them to the grid.
bool CUGCellType::OnLClicked(int, long, int, const QRect&, const QPoint&)
{
    return false;
}

bool CUGCellType::OnDClicked(int, long, const QRect&, const QPoint&)
{
    return false;
}

bool CUGCellType::OnMouseMove(int, long, const QPoint&, unsigned)
{
    return false;
}

bool CUGCellType::OnKeyDown(int, long, unsigned*)
{
    return false;
}

// The border comes first because it shrinks the rectangle: background and text then stay off the
// grid lines.
void CUGCellType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected, bool)
{
    QRect inside = rect;
    DrawBorder(dc, &inside, col, row, *cell);
    DrawBackground(dc, inside, BackColour(*cell, selected));
    DrawText(dc, inside, *cell, TextColour(*cell, selected), cell->GetText());
}

void CUGCellType::GetBestSize(QSize* size, CUGCell* cell)
{
    MeasureText(size, *cell, cell->GetText());
}

// A pen of width 0 is cosmetic in Qt and stays one device pixel wide when the painter is scaled,
// as in printing. The right column and bottom row of pixels belong to the lines, so a 50 x 20 cell
// leaves 49 x 19 inside.
void CUGCellType::DrawBorder(QPainter* dc, QRect* rect, int col, long row, const CUGCell&) const
{
    const bool heading = col < 0 || row < 0;
    dc->save();
    dc->setPen(QPen(ToQColor(heading ? kHeadingLineColour : kGridLineColour), 0));
    dc->drawLine(rect->topRight(), rect->bottomRight());
    dc->drawLine(rect->bottomLeft(), rect->bottomRight());
    dc->restore();
    rect->adjust(0, 0, -1, -1);
}

void CUGCellType::DrawBackground(QPainter* dc, const QRect& rect, COLORREF colour) const
{
    dc->fillRect(rect, ToQColor(colour));
}

COLORREF CUGCellType::BackColour(const CUGCell& cell, bool selected) const
{
    return selected ? cell.GetHBackColor() : cell.GetBackColor();
}

COLORREF CUGCellType::TextColour(const CUGCell& cell, bool selected) const
{
    return selected ? cell.GetHTextColor() : cell.GetTextColor();
}

// A type that is not registered with a grid has no font table to look in and gets Qt's default
// font.
QFont CUGCellType::Font(const CUGCell& cell) const
{
    return m_ctrl != nullptr ? m_ctrl->GetCellFont(cell) : QFont();
}

void CUGCellType::DrawText(QPainter* dc, const QRect& rect, const CUGCell& cell, COLORREF colour,
                           const std::string& text) const
{
    if (text.empty() || rect.width() <= 2 * kTextMargin || rect.height() <= 0)
        return;
    const short align = cell.GetAlignment();
    int flags = 0;
    // Centring is tested before right and bottom, so it wins when several bits are set; with no
    // bit set the text goes left and top.
    flags |= (align & UG_ALIGNCENTER) != 0  ? Qt::AlignHCenter
             : (align & UG_ALIGNRIGHT) != 0 ? Qt::AlignRight
                                            : Qt::AlignLeft;
    flags |= (align & UG_ALIGNVCENTER) != 0  ? Qt::AlignVCenter
             : (align & UG_ALIGNBOTTOM) != 0 ? Qt::AlignBottom
                                             : Qt::AlignTop;
    const long style = cell.GetCellTypeEx();
    const QString qtext = platform::ui::ToQString(text);
    const QRect area = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const QFont font = Font(cell);
    dc->save();
    dc->setFont(font);
    dc->setPen(ToQColor(colour));
    // Intersecting keeps the clip the painter already has, so a partly exposed cell does not draw
    // outside it.
    dc->setClipRect(rect, Qt::IntersectClip);
    if ((style & UGCT_NORMALMULTILINE) != 0) {
        dc->drawText(area, flags | Qt::TextWordWrap, qtext);
    } else if ((style & UGCT_NORMALELLIPSIS) != 0) {
        // The metrics are taken for the device being painted, so that the ellipsis falls where the
        // text really ends on a printer too.
        const QFontMetrics metrics(font, dc->device());
        dc->drawText(area, flags | Qt::TextSingleLine, metrics.elidedText(qtext, Qt::ElideRight, area.width()));
    } else if ((style & UGCT_NORMALSINGLELINE) != 0) {
        dc->drawText(area, flags | Qt::TextSingleLine, qtext);
    } else {
        // Line breaks in the text break the lines; nothing else does.
        dc->drawText(area, flags, qtext);
    }
    dc->restore();
}

// The large rectangle leaves line breaks in the text as the way to get a new line. The extra pixel
// each way is the grid line that DrawBorder takes: a text 40 wide needs 40 + 4 + 1 = 45. An empty
// text still gets the height of one line.
void CUGCellType::MeasureText(QSize* size, const CUGCell& cell, const std::string& text) const
{
    const QFontMetrics metrics(Font(cell));
    const QString qtext = platform::ui::ToQString(text);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, qtext);
    *size = QSize(bounds.width() + 2 * kTextMargin + 1, std::max(bounds.height(), metrics.height()) + 1);
}

} // namespace platform::grid
