// Toolbar pictures made in memory: a strip of 16 x 16 cells, one per button.
#pragma once

#include <QImage>
#include <QStyle>

#include <initializer_list>

namespace platform::ui {

// One button's picture: the style's standard picture, or a short text (UTF-8)
// drawn on a plain key.
struct ToolbarPicture {
    ToolbarPicture(QStyle::StandardPixmap picture) : standard(picture) {}
    ToolbarPicture(const char* key) : text(key) {}

    QStyle::StandardPixmap standard{QStyle::SP_CustomBase};
    const char* text{nullptr};
};

// The strip of the pictures side by side in their order. Without an
// application (and so without a style) a standard picture is an empty key.
QImage ToolbarPictureStrip(std::initializer_list<ToolbarPicture> pictures);

} // namespace platform::ui
