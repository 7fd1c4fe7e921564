// Image lists over pixmaps, and the check-box state images drawn once.
#include "platform/ui/ImageList.h"

#include "platform/ui/Colour.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

// Fixes the cell size that later images must match and drops the images held; a size that is not
// positive returns false and leaves the list as it was.
bool CImageList::Create(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return false;
    m_size = {cx, cy};
    m_images.clear();
    return true;
}

// Cuts a strip into cells of width cx and the strip's full height: 64 by 16 with cx 16 gives
// images 0 to 3. A width that cx does not divide is refused before the old images are dropped.
bool CImageList::Create(const QImage& strip, int cx, COLORREF mask)
{
    if (strip.isNull() || cx <= 0 || strip.width() % cx != 0)
        return false;
    Create(cx, strip.height());
    return Add(strip, mask) >= 0;
}

// Appends the strip's cells from left to right and returns the index of the first, or -1 with the
// list unchanged. The cell size must have been set by Create.
int CImageList::Add(const QImage& strip, COLORREF mask)
{
    if (m_size.cx <= 0 || strip.isNull() || strip.height() != m_size.cy || strip.width() % m_size.cx != 0)
        return -1;
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    if (mask != CLR_NONE) {
        // Alpha is masked off here and in the pixels, so the match is on colour alone; a match
        // becomes 0, fully transparent.
        const QRgb transparent = ToQColor(mask).rgb() & 0xFFFFFF;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == transparent)
                    line[x] = 0;
            }
        }
    }
    const int first = GetImageCount();
    for (int x = 0; x < image.width(); x += m_size.cx)
        m_images.push_back(QPixmap::fromImage(image.copy(x, 0, m_size.cx, m_size.cy)));
    return first;
}

// Stretches the pixmap to the cell without keeping its proportions, where the strip overload
// refuses a wrong height.
int CImageList::Add(const QPixmap& image)
{
    if (m_size.cx <= 0 || image.isNull())
        return -1;
    m_images.push_back(image.scaled(m_size.cx, m_size.cy));
    return GetImageCount() - 1;
}

void CImageList::DeleteImageList()
{
    m_images.clear();
    // With a zero size both Add overloads answer -1 until Create is called again.
    m_size = {};
}

QPixmap CImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return {};
    return m_images[static_cast<std::size_t>(index)];
}

bool CImageList::Draw(QPainter& painter, int index, CPoint point, UINT style) const
{
    if (index < 0 || index >= GetImageCount())
        return false;
    const double opacity = painter.opacity();
    // Blending multiplies the painter's own opacity, so 0.8 draws at 0.4; the old value is put
    // back afterwards.
    if ((style & ILD_BLEND50) != 0)
        painter.setOpacity(opacity * 0.5);
    painter.drawPixmap(point.x, point.y, m_images[static_cast<std::size_t>(index)]);
    painter.setOpacity(opacity);
    return true;
}

// The push order fixes the indices: 0 blank, 1 empty box, 2 checked, 3 grey checked, 4 crossed, 5
// grey crossed.
CImageList CImageList::CheckBoxStates()
{
    constexpr int kSize = 16;
    CImageList list;
    list.Create(kSize, kSize);
    const auto draw = [&](bool grey, int mark) { // mark: 0 none, 1 check, 2 cross
        QImage image(kSize, kSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor frame = grey ? QColor(160, 160, 160) : QColor(28, 28, 28);
        const QColor ink = grey ? QColor(128, 128, 128) : QColor(0, 0, 0);
        painter.setPen(QPen(frame, 1));
        painter.setBrush(grey ? QColor(224, 224, 224) : QColor(255, 255, 255));
        // The half-pixel offset makes the one-pixel pen fill whole pixels, 1 and 13, so
        // antialiasing does not blur the frame.
        painter.drawRect(QRectF(1.5, 1.5, 12, 12));
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (mark == 1) {
            QPainterPath check;
            check.moveTo(4.5, 7.5);
            check.lineTo(6.8, 10.2);
            check.lineTo(11.0, 4.6);
            painter.drawPath(check);
        } else if (mark == 2) {
            painter.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
            painter.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
        }
        // Painting must be finished before the image is turned into a pixmap.
        painter.end();
        list.m_images.push_back(QPixmap::fromImage(image));
    };
    QImage blank(kSize, kSize, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    list.m_images.push_back(QPixmap::fromImage(blank));
    draw(false, 0);
    draw(false, 1);
    draw(true, 1);
    draw(false, 2);
    draw(true, 2);
    return list;
}

} // namespace platform::ui
