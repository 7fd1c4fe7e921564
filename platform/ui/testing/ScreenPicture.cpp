// Saves a picture of the whole desktop of an X display (every screen, window manager's frames included) as a PNG
// file: ScreenPicture -display :N file.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (arguments.size() != 2 || primary == nullptr) {
        std::fputs("Usage: ScreenPicture -display :N file.png\n", stderr);
        return 2;
    }
    const QRect desktop = primary->virtualGeometry();
    QImage picture(desktop.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QScreen* screen : QGuiApplication::screens())
        painter.drawPixmap(screen->geometry().topLeft() - desktop.topLeft(), screen->grabWindow(0));
    painter.end();
    return picture.save(arguments[1], "PNG") ? 0 : 1;
}
