// Window pictures as PNG files.
#include "platform/ui/WindowPicture.h"

#include "platform/ui/Wnd.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace platform::ui {

// Draws the widget into a pixmap with QWidget::grab and writes that as PNG, turning Qt's false
// into an exception; the CWnd overload passes its widget on, so an empty window fails the same
// null check.
void SaveWindowPicture(const QWidget* window, const std::filesystem::path& png)
{
    if (window == nullptr)
        throw std::runtime_error("Cannot save a picture of a window that does not exist");
    // grab() is not const in Qt, hence the cast.
    const QPixmap picture = const_cast<QWidget*>(window)->grab();
    if (!picture.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("Cannot write the picture \"" + png.string() + "\"");
}

void SaveWindowPicture(const CWnd& window, const std::filesystem::path& png)
{
    SaveWindowPicture(window.GetWidget(), png);
}

} // namespace platform::ui
