// Toolbar pictures made in memory: the style's own or a text on a plain key.
#include "platform/ui/ToolbarPictures.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QString>

namespace platform::ui {

// Paints the pictures from left to right into one transparent image, picture n starting at x = 16
// n, so the third covers 32 to 47. An empty list gives an image of no width.
QImage ToolbarPictureStrip(std::initializer_list<ToolbarPicture> pictures)
{
    const int count = static_cast<int>(pictures.size());
    QImage strip(16 * count, 16, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    int i = 0;
    for (const ToolbarPicture& picture : pictures) {
        // The index moves on here, before the branch, so that the early continue below advances to
        // the next cell too.
        const QRect cell(16 * i++, 0, 16, 16);
        if (picture.text == nullptr && qApp != nullptr) {
            painter.drawPixmap(cell, QApplication::style()->standardIcon(picture.standard).pixmap(16, 16));
            continue;
        }
        painter.setPen(QColor(40, 70, 140));
        painter.setBrush(QColor(225, 232, 245));
        painter.drawRoundedRect(cell.adjusted(0, 1, -1, -2), 2, 2);
        painter.setFont(font);
        // A standard picture gets here only without an application; its text is null and the key
        // stays blank.
        painter.drawText(cell.adjusted(0, 0, 0, -1), Qt::AlignCenter,
                         QString::fromUtf8(picture.text != nullptr ? picture.text : ""));
    }
    return strip;
}

} // namespace platform::ui
