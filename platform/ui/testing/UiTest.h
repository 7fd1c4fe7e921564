// What window tests share: one application object per test program, typing as the user types, and picture files.
#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/Wnd.h"

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::ui::test {

// The test program's application object, made on first use (offscreen without a
// display, as every program chooses). It lives until the process ends: Qt must not be torn down by the
// destructors of static objects.
inline CWinApp& Application()
{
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

// Saves a picture of the window as <name>.png in $YQ_PICTURE_DIR, or else in
// "yq-pictures" of the temporary folder, and answers its path.
inline std::filesystem::path SavePicture(const QWidget* window, const std::string& name)
{
    const char* folder = std::getenv("YQ_PICTURE_DIR");
    const std::filesystem::path dir = folder != nullptr && *folder != '\0'
                                          ? std::filesystem::path(folder)
                                          : std::filesystem::temp_directory_path() / "yq-pictures";
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / (name + ".png");
    SaveWindowPicture(window, png);
    return png;
}

} // namespace platform::ui::test
