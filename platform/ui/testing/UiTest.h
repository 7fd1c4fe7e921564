// What window tests share: one application object per test program, typing as the user types, and picture files.
#pragma once

#include "platform/base/tests/TempDir.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/Wnd.h"

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace platform::ui::test {

// The test program's application object, made on first use (offscreen without a
// display, as every program chooses). It lives until the process ends: Qt must not be torn down by the
// destructors of static objects. Unless the test chose its own, the program's
// settings live in a folder of this process alone, so that tests run side by
// side never read or change each other's profile.
inline CWinApp& Application()
{
    static const bool privateSettings = [] {
        const char* chosen = std::getenv("XDG_CONFIG_HOME");
        if (chosen != nullptr && *chosen != '\0')
            return false;
        static const platform::test::STempDir folder("yq-ui-settings");
        ::setenv("XDG_CONFIG_HOME", (folder.path / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder.path / "data").c_str(), 1);
        return true;
    }();
    (void)privateSettings;
    static int argc = 1;
    static char name[] = "UiTest";
    static char* argv[] = {name, nullptr};
    static CWinApp* application = new CWinApp("UiTest", argc, argv);
    return *application;
}

// Types the text into the control key by key, through its validator and notifications.
inline void Type(CWnd* control, const std::string& text)
{
    for (const QChar c : ToQString(text))
        QTest::sendKeyEvent(QTest::Click, control->GetWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The folder of the tests' pictures ($YQ_PICTURE_DIR, else yq-pictures in the temporary folder), made when missing.
inline std::filesystem::path PictureFolder()
{
    const char* folder = std::getenv("YQ_PICTURE_DIR");
    const std::filesystem::path dir = folder != nullptr && *folder != '\0'
                                          ? std::filesystem::path(folder)
                                          : std::filesystem::temp_directory_path() / "yq-pictures";
    std::filesystem::create_directories(dir);
    return dir;
}

// Saves a picture of the window as <name>.png in $YQ_PICTURE_DIR, or else in
// "yq-pictures" of the temporary folder, and answers its path.
inline std::filesystem::path SavePicture(const QWidget* window, const std::string& name)
{
    const std::filesystem::path png = PictureFolder() / (name + ".png");
    SaveWindowPicture(window, png);
    return png;
}

// Pictures of the window as it fills a laptop's 1366 x 768 screen and a 1920 x 1080 one, saved as
// <name>-1366 and <name>-1920; settle runs after each resize (idle updates, pending events). The window
// gets its size back afterwards.
inline void SaveScreenSizePictures(QWidget* window, const std::string& name, const std::function<void()>& settle)
{
    const QSize before = window->size();
    for (const auto& [width, height] : {std::pair{1366, 740}, std::pair{1920, 1050}}) {
        window->resize(width, height);
        settle();
        SavePicture(window, name + "-" + std::to_string(width));
    }
    window->resize(before);
    settle();
}

} // namespace platform::ui::test
