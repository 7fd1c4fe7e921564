// Saves a picture of the whole screen of an X display, window manager's frames included, as a PNG file:
// ScreenPicture -display :N file.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (arguments.size() != 2 || screen == nullptr) {
        std::fputs("Usage: ScreenPicture -display :N file.png\n", stderr);
        return 2;
    }
    return screen->grabWindow(0).save(arguments[1], "PNG") ? 0 : 1;
}
