// Pictures drawn with magenta as the transparent colour.
#pragma once

#include "platform/ui/Wnd.h"

#include <QImage>

// The picture with every magenta pixel (red 255, green 0, blue 255) made transparent.
QImage TransparentImage(const QImage& picture);

// A picture label: magenta pixels of its picture, and the part of the label
// the picture does not cover, show what lies behind it.
class CTransparentImage : public platform::ui::CStatic {
public:
    void SetBitmap(const QImage& picture);
};
