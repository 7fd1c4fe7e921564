// The check box, drop list, sort arrow and bar cell types.
#include "platform/grid/CellTypes.h"

#include "platform/grid/UGCtrl.h"
#include "platform/ui/Text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform::grid {

namespace {

// A COLORREF holds red in its lowest byte, the reverse of Qt's own packed colours, so the parts
// are passed one by one.
QColor ToQColor(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

constexpr int kBoxSize = 13;
constexpr int kButtonWidth = 16;

// The box of a check box cell, placed by the cell's alignment.
QRect BoxRect(const QRect& rect, short align)
{
    // Left is the default, three pixels in from the edge. Centred in a cell 40 pixels wide, the
    // box starts (40 - 13) / 2 = 13 pixels from the left.
    int x = rect.left() + 3;
    if ((align & UG_ALIGNCENTER) != 0)
        x = rect.left() + (rect.width() - kBoxSize) / 2;
    else if ((align & UG_ALIGNRIGHT) != 0)
        x = rect.right() - kBoxSize - 3;
    // Vertically the centre is the default; only a top alignment without the centre flag moves the
    // box up.
    int y = rect.top() + (rect.height() - kBoxSize) / 2;
    if ((align & UG_ALIGNTOP) != 0 && (align & UG_ALIGNVCENTER) == 0)
        y = rect.top() + 1;
    return {x, y, kBoxSize, kBoxSize};
}

// Draws an arrow head of fixed size around the middle of the area, whatever the area's size. The
// painter's state is saved and restored, so callers keep their pen and brush.
void DrawTriangle(QPainter* dc, const QRect& area, bool up, const QColor& colour)
{
    const int cx = area.center().x();
    const int cy = area.center().y();
    QPolygon triangle;
    if (up)
        triangle << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 3);
    else
        triangle << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->setPen(Qt::NoPen);
    dc->setBrush(colour);
    dc->drawPolygon(triangle);
    dc->restore();
}

} // namespace

// ---------------------------------------------------------------- check box

void CUGCheckBoxType::Toggle(int col, long row)
{
    // The one way by which mouse and keyboard change the box. The grid is asked with the new state
    // before it is stored, and an answer of 0 leaves the cell as it was. Read-only cells stop
    // earlier, without a notification.
    CUGCtrl* grid = GetGrid();
    if (grid == nullptr)
        return;
    CUGCell cell;
    grid->GetCellIndirect(col, row, &cell);
    if (cell.GetReadOnly())
        return;
    const bool state = !cell.GetBool();
    if (grid->OnCellTypeNotify(grid->GetCellTypeIndex(this), col, row, UGCT_CHECKBOXSET, state ? 1 : 0) == 0)
        return;
    grid->QuickSetBool(col, row, state);
}

bool CUGCheckBoxType::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&)
{
    // Only the press toggles. The release is claimed as well but changes nothing, or each click
    // would toggle twice.
    if (updn == 1)
        Toggle(col, row);
    return true;
}

bool CUGCheckBoxType::OnDClicked(int col, long row, const QRect&, const QPoint&)
{
    // The second click of a double click toggles again, as two clicks do.
    Toggle(col, row);
    return true;
}

// Takes the space bar alone. Setting the caller's key code to 0 marks the key as used up, even
// when the cell is read-only and Toggle did nothing; other keys keep their code.
bool CUGCheckBoxType::OnKeyDown(int col, long row, unsigned* vcKey)
{
    if (*vcKey != VK_SPACE)
        return false;
    Toggle(col, row);
    *vcKey = 0;
    return true;
}

void CUGCheckBoxType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected, bool)
{
    QRect inside = rect;
    DrawBorder(dc, &inside, col, row, *cell);
    DrawBackground(dc, inside, BackColour(*cell, selected));
    const QRect box = BoxRect(inside, cell->GetAlignment());
    dc->save();
    // The box has a fixed size and can be larger than a small cell. Intersecting keeps a clip that
    // the caller has already set.
    dc->setClipRect(inside, Qt::IntersectClip);
    dc->fillRect(box, cell->GetReadOnly() ? QColor(230, 230, 230) : QColor(Qt::white));
    dc->setPen(QPen(QColor(96, 96, 96), 0));
    dc->setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, so it is shrunk by one to stay on the box.
    dc->drawRect(box.adjusted(0, 0, -1, -1));
    if (cell->GetBool()) {
        QPen tick(QColor(0, 0, 0));
        tick.setWidth(2);
        dc->setPen(tick);
        const QPoint a(box.left() + 3, box.top() + 6);
        const QPoint b(box.left() + 5, box.top() + 9);
        const QPoint c(box.left() + 10, box.top() + 3);
        dc->drawLine(a, b);
        dc->drawLine(b, c);
    }
    dc->restore();
}

void CUGCheckBoxType::GetBestSize(QSize* size, CUGCell*)
{
    *size = QSize(kBoxSize + 7, kBoxSize + 4);
}

// ---------------------------------------------------------------- drop list

namespace {

// Splits a label into one entry per line, for both kinds of line end. An empty line in the middle
// stays an entry, a final line break adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b". An empty
// label gives no entries.
std::vector<std::string> Entries(const std::string& lines)
{
    std::vector<std::string> entries;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        entries.push_back(line);
    }
    return entries;
}

} // namespace

bool CUGDropListType::OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point)
{
    // Only a press on the button strip at the right opens the list; other clicks are reported as
    // not handled.
    if (updn != 1 || point.x() < rect.right() - kButtonWidth)
        return false;
    OpenList(col, row);
    return true;
}

bool CUGDropListType::OnDClicked(int col, long row, const QRect&, const QPoint&)
{
    OpenList(col, row);
    return true;
}

// Lays a temporary combo box over the cell, filled from the lines of the cell's label. The cell's
// text changes only when the user picks an entry and the grid agrees. Nothing opens without a cell
// area, for a read-only cell or for an empty list.
void CUGDropListType::OpenList(int col, long row)
{
    CUGCtrl* grid = GetGrid();
    QWidget* area = grid != nullptr ? grid->GetCellArea() : nullptr;
    if (area == nullptr)
        return;
    CUGCell cell;
    grid->GetCellIndirect(col, row, &cell);
    if (cell.GetReadOnly())
        return;
    const std::vector<std::string> entries = Entries(cell.GetLabelText());
    if (entries.empty())
        return;
    // On the grid window itself, so that it stands above a frozen columns' overlay too.
    QWidget* window = grid->GetWidget();
    auto* combo = new QComboBox(window);
    combo->setObjectName("gridDropList");
    for (const std::string& entry : entries)
        combo->addItem(platform::ui::ToQString(entry));
    // A text that is not among the entries selects nothing (-1); with duplicates the first one is
    // selected.
    const auto current = std::find(entries.begin(), entries.end(), cell.GetText());
    combo->setCurrentIndex(current == entries.end() ? -1 : static_cast<int>(current - entries.begin()));
    // The cell's rectangle is relative to the cell area while the combo box is a child of the
    // window, so it is shifted by the area's position there.
    combo->setGeometry(grid->GetCellRect(col, row).translated(area->mapTo(window, QPoint(0, 0))));
    combo->setFont(grid->GetCellFont(cell));
    const int id = grid->GetCellTypeIndex(this);
    // The handler runs after OpenList has returned, hence the entries are captured by value. With
    // the combo box as context, the connection ends together with it. The signal comes from the
    // user's choice only, not from setCurrentIndex above.
    QObject::connect(combo, &QComboBox::activated, combo, [grid, combo, entries, id, col, row](int index) {
        if (index >= 0 && index < static_cast<int>(entries.size()) &&
            grid->OnCellTypeNotify(id, col, row, UGCT_DROPLISTSELECT, index) != 0)
            grid->QuickSetText(col, row, entries[static_cast<std::size_t>(index)]);
        // The combo box is still sending its signal here, so it is hidden now and deleted later
        // from the event loop.
        combo->hide();
        combo->deleteLater();
    });
    combo->show();
    combo->raise();
    combo->setFocus();
    combo->showPopup();
}

void CUGDropListType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected, bool)
{
    QRect inside = rect;
    DrawBorder(dc, &inside, col, row, *cell);
    DrawBackground(dc, inside, BackColour(*cell, selected));
    QRect text = inside;
    // The button appears only if the cell can be changed and more than half of the width remains
    // for the text: 33 pixels leave 17, while at 32 no button is drawn.
    if (!cell->GetReadOnly() && inside.width() > kButtonWidth * 2) {
        // QRect::right() is the last pixel inside, hence the + 1: with right at 99 the button
        // covers pixels 84 to 99, which is 16.
        const QRect button(inside.right() - kButtonWidth + 1, inside.top(), kButtonWidth, inside.height());
        dc->fillRect(button, ToQColor(kButtonFaceColour));
        dc->save();
        dc->setPen(QPen(ToQColor(kHeadingLineColour), 0));
        dc->drawLine(button.topLeft(), button.bottomLeft());
        dc->restore();
        DrawTriangle(dc, button, false, QColor(0, 0, 0));
        text.setRight(button.left() - 1);
    }
    DrawText(dc, text, *cell, TextColour(*cell, selected), cell->GetText());
}

// Wide enough for the longest entry plus the button, so that the column need not grow after
// another choice. The height comes from the current text alone.
void CUGDropListType::GetBestSize(QSize* size, CUGCell* cell)
{
    int widest = 0;
    QSize one;
    for (const std::string& entry : Entries(cell->GetLabelText())) {
        MeasureText(&one, *cell, entry);
        widest = std::max(widest, one.width());
    }
    MeasureText(size, *cell, cell->GetText());
    size->setWidth(std::max(widest, size->width()) + kButtonWidth);
}

// ---------------------------------------------------------------- sort arrow

void CUGArrowType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected, bool)
{
    QRect inside = rect;
    DrawBorder(dc, &inside, col, row, *cell);
    DrawBackground(dc, inside, BackColour(*cell, selected));
    QRect text = inside;
    // In a narrow cell the arrow is left out and the text gets all the room.
    if (inside.width() > 2 * kButtonWidth) {
        const QRect arrow(inside.right() - 12, inside.top(), 12, inside.height());
        // The arrow points up unless the cell's extended type has the down flag.
        DrawTriangle(dc, arrow, (cell->GetCellTypeEx() & UGCT_SORTARROWDOWN) == 0, QColor(64, 64, 64));
        text.setRight(arrow.left() - 1);
    }
    DrawText(dc, text, *cell, TextColour(*cell, selected), cell->GetText());
}

void CUGArrowType::GetBestSize(QSize* size, CUGCell* cell)
{
    MeasureText(size, *cell, cell->GetText());
    // Room for the 12-pixel arrow strip and a small gap.
    size->setWidth(size->width() + 14);
}

// ---------------------------------------------------------------- bar

void CUGBarType::SetRange(int minimum, int maximum)
{
    // An empty or reversed range is ignored and the former one stays, so the maximum remains above
    // the minimum for the clamp in OnDraw.
    if (maximum > minimum) {
        m_minimum = minimum;
        m_maximum = maximum;
    }
}

// Drops the fraction towards zero: 41.9 gives 41 and -0.5 gives 0. Infinity and NaN count as 0.
// The clamp comes before the cast, because casting a double that does not fit the integer type is
// undefined.
long CUGBarType::GetValue(const CUGCell& cell)
{
    const double number = cell.GetNumber();
    if (!std::isfinite(number))
        return 0;
    return static_cast<long>(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0));
}

// Drawing and measuring both take the text from here, so the best size fits what is shown.
std::string CUGBarType::GetDisplayText(const CUGCell& cell) const
{
    return cell.GetText();
}

// How far the point lies along the direction in which the bar grows. From left to right, with left
// 10 and width 200, x = 60 gives 25. The opposite directions measure from the far edge and divide
// by a negative extent, so the result is positive again. Points outside the rectangle give values
// below 0 or above 100.
double CUGBarType::Percent(const QRect& rect, const QPoint& point) const
{
    switch (m_direction) {
    case kTopDown:
        return rect.height() == 0 ? 0.0 : 100.0 * (point.y() - rect.top()) / rect.height();
    case kRightToLeft:
        return rect.width() == 0 ? 0.0 : 100.0 * (point.x() - rect.right()) / -rect.width();
    case kBottomUp:
        return rect.height() == 0 ? 0.0 : 100.0 * (point.y() - rect.bottom()) / -rect.height();
    default:
        return rect.width() == 0 ? 0.0 : 100.0 * (point.x() - rect.left()) / rect.width();
    }
}

bool CUGBarType::OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point)
{
    if (!m_canAdjust)
        return false;
    // The release ends the drag and is left to others to handle.
    if (updn != 1) {
        m_dragging = false;
        return false;
    }
    // The exact ends are hard to hit: in a width of 200 the last pixel gives only 99.5. Values
    // above 98 therefore become 100 and values below 2 become 0.
    double percent = static_cast<float>(Percent(rect, point));
    if (percent > 98.0)
        percent = 100.0;
    if (percent < 2.0)
        percent = 0.0;
    // The drag remembers its cell and rectangle, since OnMouseMove goes by these and not by the
    // cell under the mouse.
    m_dragging = true;
    m_dragCol = col;
    m_dragRow = row;
    m_dragRect = rect;
    if (CUGCtrl* grid = GetGrid())
        grid->QuickSetNumber(col, row, percent);
    return true;
}

// The second press of a double click acts as an ordinary press, so it also sets the value and
// starts a drag.
bool CUGBarType::OnDClicked(int col, long row, const QRect& rect, const QPoint& point)
{
    return OnLClicked(col, row, 1, rect, point);
}

bool CUGBarType::OnMouseMove(int, long, const QPoint& point, unsigned keyFlags)
{
    // The button flag is checked besides m_dragging, so a drag whose release never arrived here
    // does not go on.
    if ((keyFlags & MK_LBUTTON) == 0 || !m_canAdjust || !m_dragging)
        return false;
    // Outside the cell the value stays at the nearest edge, which keeps the percentage between 0
    // and 100.
    const QPoint inside(std::clamp(point.x(), m_dragRect.left(), m_dragRect.right()),
                        std::clamp(point.y(), m_dragRect.top(), m_dragRect.bottom()));
    if (CUGCtrl* grid = GetGrid())
        grid->QuickSetNumber(m_dragCol, m_dragRow, static_cast<float>(Percent(m_dragRect, inside)));
    return true;
}

// Works out the text's place first, then paints the coloured sections, the unfilled rest, the
// margins and the graduation. The text is drawn anew within each painted piece, because every fill
// covers what lay beneath it.
void CUGBarType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected, bool)
{
    QRect inside = rect;
    DrawBorder(dc, &inside, col, row, *cell);
    if (inside.width() <= 0 || inside.height() <= 0)
        return;
    const COLORREF back = BackColour(*cell, selected);
    const long v = std::clamp(GetValue(*cell), static_cast<long>(m_minimum), static_cast<long>(m_maximum));
    const QString text = platform::ui::ToQString(GetDisplayText(*cell));
    const QFont font = Font(*cell);
    const QFontMetrics metrics(font, dc->device());
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    const short align = cell->GetAlignment();
    // The text is placed in the whole interior, not in the filled part, so it stays put while the
    // value changes.
    int tx = inside.left() + 3;
    if ((align & UG_ALIGNCENTER) != 0)
        tx = inside.left() + (inside.width() - textWidth) / 2;
    else if ((align & UG_ALIGNRIGHT) != 0)
        tx = inside.right() + 1 - textWidth - 3;
    int ty = inside.top() + 1;
    if ((align & UG_ALIGNVCENTER) != 0)
        ty = inside.top() + (inside.height() - textHeight) / 2;
    else if ((align & UG_ALIGNBOTTOM) != 0)
        ty = inside.bottom() + 1 - textHeight - 1;

    // Edges as numbers: left, top, right (exclusive), bottom (exclusive).
    const int left = inside.left();
    const int top = inside.top();
    const int right = inside.right() + 1;
    const int bottom = inside.bottom() + 1;
    const bool across = m_direction == kLeftToRight || m_direction == kRightToLeft;
    // The margin narrows the bar across its direction only; along it the bar uses the full length.
    int wLeft = left, wTop = top, wRight = right, wBottom = bottom;
    if (across) {
        wTop += m_margin;
        wBottom -= m_margin;
    } else {
        wLeft += m_margin;
        wRight -= m_margin;
    }
    // For right to left and bottom up, end is smaller than start. The signed difference then
    // carries the direction through the calculations below.
    int start = 0, end = 0;
    switch (m_direction) {
    case kTopDown:
        start = wTop, end = wBottom;
        break;
    case kRightToLeft:
        start = wRight, end = wLeft;
        break;
    case kBottomUp:
        start = wBottom, end = wTop;
        break;
    default:
        start = wLeft, end = wRight;
        break;
    }
    // Accepts the edges in either order. They are exclusive at the far side while QRect's corner
    // points are inclusive, hence the - 1.
    const auto piece = [&](int from, int to) {
        const int a = std::min(from, to);
        const int b = std::max(from, to);
        return across ? QRect(QPoint(a, wTop), QPoint(b - 1, wBottom - 1))
                      : QRect(QPoint(wLeft, a), QPoint(wRight - 1, b - 1));
    };
    // Each call draws the complete text at the same place and lets the clip cut it, so a letter
    // across an edge changes colour exactly there.
    const auto drawTextIn = [&](const QRect& clip, COLORREF colour) {
        if (text.isEmpty() || clip.isEmpty())
            return;
        dc->save();
        dc->setClipRect(clip, Qt::IntersectClip);
        dc->setFont(font);
        dc->setPen(ToQColor(colour));
        // drawText expects the baseline, which lies the ascent below the text's top.
        dc->drawText(tx, ty + metrics.ascent(), text);
        dc->restore();
    };
    int nearEdge = start;
    // Each section goes on where the one before ended, up to its own end or the value. With
    // maximum 100, a length of 200, value 60 and sections ending at 50 and 100, the first fills 0
    // to 100 and the second 100 to 120.
    for (const Section& section : m_sections) {
        const double share = static_cast<double>(std::min<long>(v, section.end)) / m_maximum;
        const int farEdge = start + static_cast<int>((end - start) * share);
        const bool forward = end >= start;
        // Keeps the edge from moving back, so a section that adds nothing has no length and is
        // skipped.
        const int to = forward ? std::max(farEdge, nearEdge) : std::min(farEdge, nearEdge);
        const QRect segment = piece(nearEdge, to);
        if (to != nearEdge) {
            dc->fillRect(segment, ToQColor(section.colour));
            drawTextIn(segment, cell->IsPropertySet(CUGCell::kHTextColour) ? cell->GetHTextColor() : kHighlightTextColour);
        }
        nearEdge = to;
    }
    // What the value does not reach gets the background and the normal text colour; at the maximum
    // there is no rest.
    if (v < m_maximum && nearEdge != end) {
        const QRect rest = piece(nearEdge, end);
        dc->fillRect(rest, ToQColor(back));
        drawTextIn(rest, cell->GetTextColor());
    }
    // The sections and the rest leave the margins out, so these strips are painted separately.
    if (m_margin > 0) {
        if (across) {
            dc->fillRect(QRect(left, top, right - left, m_margin), ToQColor(back));
            dc->fillRect(QRect(left, bottom - m_margin, right - left, m_margin), ToQColor(back));
        } else {
            dc->fillRect(QRect(left, top, m_margin, bottom - top), ToQColor(back));
            dc->fillRect(QRect(right - m_margin, top, m_margin, bottom - top), ToQColor(back));
        }
    }
    if (across && m_graduation > 0) {
        // A tick that would run into the text is left out, so that the text stays readable;
        // one pixel of space is kept on either side of it.
        const int textLeft = tx - 1;
        const int textRight = tx + textWidth + 1;
        const int textTop = ty;
        const int textBottom = ty + textHeight;
        // The tick reaches from y down to the bar's lower edge and covers the columns x to x2; it
        // counts as crossing only if it overlaps the text in both directions.
        const auto crossesText = [&](int x, int x2, int y) {
            return !text.isEmpty() && x2 >= textLeft && x < textRight && y < textBottom && wBottom > textTop;
        };
        const int height = wBottom - wTop;
        dc->save();
        dc->setPen(QPen(QColor(0, 0, 0), 0));
        // The steps are percentages of the length: with 200 pixels and a graduation of 5 there is
        // a tick every 10 pixels, and none at 100. Every 25 percent a taller tick, two pixels
        // wide, stands out, but only with a graduation of 5.
        for (int o = 0; o < 100; o += m_graduation) {
            const int x = start + o * (end - start) / 100;
            const bool major = m_graduation == 5 && o % 25 == 0;
            const int tick = major ? height / 3 : height / 4;
            // In a bar less than four pixels high the quarter rounds down to 0 and the small ticks
            // disappear.
            if (tick <= 0 || crossesText(x, major ? x + 1 : x, wBottom - tick))
                continue;
            dc->drawLine(x, wBottom - 1, x, wBottom - tick);
            if (major)
                dc->drawLine(x + 1, wBottom - 1, x + 1, wBottom - tick);
        }
        dc->restore();
    }
}

void CUGBarType::GetBestSize(QSize* size, CUGCell* cell)
{
    // Only the text counts; the bar itself adapts to whatever size the cell has.
    MeasureText(size, *cell, GetDisplayText(*cell));
}

} // namespace platform::grid
