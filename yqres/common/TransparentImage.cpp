// Pictures with a magenta mask on labels.
#include "yqres/common/TransparentImage.h"

#include <QLabel>
#include <QPixmap>

// Turns the magenta of a picture into transparency and shows the result on a Qt label, at its top
// left corner and without a filled background.
QImage TransparentImage(const QImage& picture)
{
    // ARGB32 gives 32 bits a pixel, which the cast to QRgb below relies on, and an alpha channel
    // to clear.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == 0x00FF00FF)
                line[x] = qRgba(255, 0, 255, 0);
        }
    }
    return image;
}

void CTransparentImage::SetBitmap(const QImage& picture)
{
    if (auto* label = qobject_cast<QLabel*>(GetWidget())) {
        label->setAutoFillBackground(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setPixmap(QPixmap::fromImage(TransparentImage(picture)));
    }
}
