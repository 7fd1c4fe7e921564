// Pictures of windows, to check how a dialog looks.
#pragma once

#include <filesystem>

class QWidget;

namespace platform::ui {

class CWnd;

// Saves a picture of the window as it is drawn now (a PNG file). Throws
// std::runtime_error when the window does not exist or the file cannot be written.
void SaveWindowPicture(const QWidget* window, const std::filesystem::path& png);
void SaveWindowPicture(const CWnd& window, const std::filesystem::path& png);

} // namespace platform::ui
